#include "DemoServer.h"

#include "DemoReplies.h"
#include "DemoShopReplies.h"
#include "DemoSlotMachineReplies.h"

#include <utility>
#include <vector>

#include "dravo.pb.h"
#include "engine/Log.h"
#include "google/protobuf/io/coded_stream.h"
#include "google/protobuf/io/zero_copy_stream_impl_lite.h"
#include "minigame.pb.h"
#include "payment.pb.h"
#include "slotmachine.pb.h"
#include "tl.pb.h"

namespace {

// Tiến Lên in four kinds, Mậu Binh, Catte, both Cào, Ba Đôi, the slot machine and Mini Poker.
constexpr int kDemoGames[] = {7, 6, 8, 9, 10, 11, 12, 13, 17, 14, 16};
constexpr int kDemoRooms = 56;
constexpr int kDemoBetSeconds = 3;
constexpr int kDemoDice[] = {3, 4, 6};
constexpr int kDemoRoom = 1;
constexpr int kDemoBets[] = {1000, 5000, 10000};
constexpr int kDemoTurnSeconds = 20;
constexpr int kDemoOpponents[] = {2, 3, 4};
const char* const kDemoOpponentNames[] = {"Minh", "Hoa", "Tuấn"};
// The demo player's thirteen cards, lowest first: the three of spades leads.
constexpr int kDemoHand[] = {0, 5, 9, 14, 18, 22, 26, 30, 34, 38, 42, 46, 50};

bool isLoginRequest(const DravoMessage& request) {
    return request.msgtype() == LOGIN_CMD && request.has_loginmsg() && request.loginmsg().command() == LOGIN_REQUEST;
}

template <PlayerCommand kCommand>
bool isPlayerRequest(const DravoMessage& request) {
    return request.msgtype() == PLAYER_CMD && request.has_playermsg() && request.playermsg().command() == kCommand;
}

template <TLCommand kCommand>
bool isTienLenRequest(const DravoMessage& request) {
    return request.msgtype() == TL_CMD && request.has_tlmsg() && request.tlmsg().command() == kCommand;
}

template <CommonCommand kCommand>
bool isTienLenRoomRequest(const DravoMessage& request) {
    return isTienLenRequest<TL_COMMON>(request) && request.tlmsg().has_commonmsg() &&
           request.tlmsg().commonmsg().command() == kCommand;
}

template <PaymentCommand kCommand>
bool isPaymentRequest(const DravoMessage& request) {
    return request.msgtype() == PAYMENT_CMD && request.has_paymentmsg() && request.paymentmsg().command() == kCommand;
}

Replies loginAnswer(const DravoMessage&) {
    DravoMessage message;
    message.set_msgtype(LOGIN_CMD);
    LoginMessage* login = message.mutable_loginmsg();
    login->set_command(LOGIN_RESPONSE);
    LoginResponse* response = login->mutable_msgloginresponse();
    response->set_result(0);
    fillDemoPlayer(response->mutable_playerinfo());
    return {message};
}

DravoMessage playerAnswer(PlayerCommand command) {
    DravoMessage message;
    message.set_msgtype(PLAYER_CMD);
    message.mutable_playermsg()->set_command(command);
    return message;
}

Replies gameListAnswer(const DravoMessage&) {
    DravoMessage message = playerAnswer(GET_LIST_GAME);
    for (int game : kDemoGames) message.mutable_playermsg()->mutable_listgame()->add_gameids(game);
    message.mutable_playermsg()->mutable_listgame()->set_taixiu(true);
    return {message};
}

Replies serverFiguresAnswer(const DravoMessage&) {
    DravoMessage message = playerAnswer(GET_SERVER_INFO);
    GetServerInfo* figures = message.mutable_playermsg()->mutable_getserverinfo();
    figures->set_totaluser(kDemoUsersOnline);
    figures->set_totalroom(kDemoRooms);
    return {message};
}

Replies balanceAnswer(const DravoMessage&) {
    DravoMessage message = playerAnswer(GET_MONEY_PLAYER);
    fillDemoPlayer(message.mutable_playermsg()->mutable_playerprofileresponse()->mutable_playerinfo());
    return {message};
}

// --- One short hand of Tiến Lên Miền Nam: the demo player fills the fourth seat of a room of three
// computer players, which starts the hand at once; the demo player plays a card; Minh beats it, the others pass; the
// demo player passes and Minh goes out. ---

TLMessage* tienLen(DravoMessage& message, TLCommand command) {
    message.set_msgtype(TL_CMD);
    TLMessage* tl = message.mutable_tlmsg();
    tl->set_command(command);
    tl->set_roomid(kDemoRoom);
    return tl;
}

DravoMessage tienLenMove(int userId, const std::vector<int>& cards, int next) {
    DravoMessage message;
    TLMoveMessage* move = tienLen(message, TL_MOVE)->mutable_movemsg();
    move->mutable_cardinfo()->set_userid(userId);
    for (int card : cards) move->mutable_cardinfo()->add_cards(card);
    move->set_nextturn(next);
    return message;
}

DravoMessage tienLenSkip(int userId, int next, bool newRound) {
    DravoMessage message;
    TLSkipMessage* skip = tienLen(message, TL_SKIP)->mutable_skipmsg();
    skip->set_uidskip(userId);
    skip->set_nextturn(next);
    skip->set_isnewround(newRound);
    return message;
}

template <MiniGameCommand kCommand>
bool isTaiXiuRequest(const DravoMessage& request) {
    return request.msgtype() == MINI_GAME_CMD && request.has_minigamemsg() &&
           request.minigamemsg().command() == kCommand;
}

template <SlotMachineCommand kCommand>
bool isSlotMachineRequest(const DravoMessage& request) {
    return request.msgtype() == SLOT_MACHINE_CMD && request.has_slotmachinemsg() &&
           request.slotmachinemsg().command() == kCommand;
}

DravoMessage taiXiuAnswer(MiniGameCommand command) {
    DravoMessage message;
    message.set_msgtype(MINI_GAME_CMD);
    message.mutable_minigamemsg()->set_command(command);
    return message;
}

// One Tài Xỉu round, over and over: every round asked for opens a short betting phase, and the
// update asked for during it is answered with the round's result.
Replies taiXiuRoundAnswer(const DravoMessage&) {
    DravoMessage round = taiXiuAnswer(TAIXIU_GET_DATA);
    MiniGameData* data = round.mutable_minigamemsg()->mutable_taixiudata();
    data->set_stage(0);
    data->set_remainbettime(kDemoBetSeconds);
    data->set_session("#1");
    for (int amount : {1000, 5000, 10000, 50000, 100000}) data->add_settingdata(amount);
    return {round};
}

Replies taiXiuResultAnswer(const DravoMessage&) {
    DravoMessage result = taiXiuAnswer(TAIXIU_RESULT);
    for (int die : kDemoDice) result.mutable_minigamemsg()->mutable_resultmsg()->add_dicevalue(die);
    return {result};
}

Replies roomListAnswer(const DravoMessage&) {
    DravoMessage message;
    CommonMessage* common = tienLen(message, TL_COMMON)->mutable_commonmsg();
    common->set_command(GET_LIST_ROOM);
    GetListRoomMessage* rooms = common->mutable_getlistroom();
    rooms->set_roomtype(FREE_MONEY);
    for (int bet : kDemoBets) {
        rooms->add_listbetvalue(bet);
        rooms->add_listuserinroom(3);
        rooms->add_listtotalroom(kDemoRooms / 3);
    }
    return {message};
}

// The room, and the deal that the fourth seat taken starts.
Replies joinAnswer(const DravoMessage& request) {
    DravoMessage message;
    CommonMessage* common = tienLen(message, TL_COMMON)->mutable_commonmsg();
    common->set_command(JOIN_ROOM);
    JoinRoomMessage* join = common->mutable_joinroommsg();
    join->set_type(FREE_MONEY);
    join->set_betvalue(request.tlmsg().commonmsg().joinroommsg().betvalue());
    join->set_playtime(kDemoTurnSeconds);
    join->mutable_setting()->set_maxplayer(4);
    PlayerInfo* me = join->add_listplayer();
    fillDemoPlayer(me);
    me->set_position(0);
    for (int position = 1; position < 4; ++position) {
        PlayerInfo* other = join->add_listplayer();
        other->set_userid(kDemoOpponents[position - 1]);
        other->set_username(kDemoOpponentNames[position - 1]);
        other->set_free_money(kDemoGold);
        other->set_position(position);
    }
    DravoMessage start;
    TLStartMessage* deal = tienLen(start, TL_START)->mutable_startmsg();
    deal->set_useridmovefirst(kDemoUserId);
    deal->mutable_mycard()->set_userid(kDemoUserId);
    for (int card : kDemoHand) deal->mutable_mycard()->add_cards(card);
    return {message, start};
}

// The demo player's play comes back as the table's move; Minh beats it with a two, the others pass.
Replies playAnswer(const DravoMessage& request) {
    const auto& played = request.tlmsg().movemsg().cardinfo().cards();
    return {tienLenMove(kDemoUserId, std::vector<int>(played.begin(), played.end()), kDemoOpponents[0]),
            tienLenMove(kDemoOpponents[0], {51}, kDemoOpponents[1]),
            tienLenSkip(kDemoOpponents[1], kDemoOpponents[2], false),
            tienLenSkip(kDemoOpponents[2], kDemoUserId, false)};
}

// The demo player passes too: Minh leads his last pair and wins; everyone's cards are shown.
Replies skipAnswer(const DravoMessage&) {
    DravoMessage finish;
    TLFinishMessage* first = tienLen(finish, TL_FINISH)->mutable_finishmsg();
    first->set_userid(kDemoOpponents[0]);
    first->set_rank(1);
    DravoMessage stop;
    TLMessage* hands = tienLen(stop, TL_STOP);
    const std::pair<int, std::vector<int>> left[] = {
        {kDemoOpponents[1], {1, 6, 11, 17, 25}}, {kDemoOpponents[2], {2, 7, 13, 29}}, {kDemoUserId, {5, 9, 14}}};
    for (const auto& [userId, cards] : left) {
        CardInfo* hand = hands->add_cardinfo();
        hand->set_userid(userId);
        for (int card : cards) hand->add_cards(card);
    }
    return {tienLenSkip(kDemoUserId, kDemoOpponents[0], true),
            tienLenMove(kDemoOpponents[0], {44, 45}, kDemoOpponents[1]), finish, stop};
}

struct ScriptedReply {
    const char* request;
    bool (*matches)(const DravoMessage& request);
    Replies (*replies)(const DravoMessage& request);
};

// The first row that matches a request answers it.
const ScriptedReply kScript[] = {
    {"log-in request", &isLoginRequest, &loginAnswer},
    {"game-list request", &isPlayerRequest<GET_LIST_GAME>, &gameListAnswer},
    {"server-figures request", &isPlayerRequest<GET_SERVER_INFO>, &serverFiguresAnswer},
    {"balance request", &isPlayerRequest<GET_MONEY_PLAYER>, &balanceAnswer},
    {"shop-data request", &isPaymentRequest<GET_PACKAGE_INFO>, &shopDataAnswer},
    {"Tài Xỉu round request", &isTaiXiuRequest<TAIXIU_GET_DATA>, &taiXiuRoundAnswer},
    {"Tài Xỉu update request", &isTaiXiuRequest<TAIXIU_UPDATE_DATA>, &taiXiuResultAnswer},
    {"slot machine data request", &isSlotMachineRequest<SLM_GET_DATA>, &slotMachineDataAnswer},
    {"slot machine jackpot poll", &isSlotMachineRequest<SLM_UPDATE_JACKPOT>, &slotMachineJackpotAnswer},
    {"slot machine spin", &isSlotMachineRequest<SLM_START_V2>, &slotMachineSpinAnswer},
    {"Tiến Lên room-list request", &isTienLenRoomRequest<GET_LIST_ROOM>, &roomListAnswer},
    {"Tiến Lên join request", &isTienLenRoomRequest<JOIN_ROOM>, &joinAnswer},
    {"Tiến Lên play", &isTienLenRequest<TL_MOVE>, &playAnswer},
    {"Tiến Lên pass", &isTienLenRequest<TL_SKIP>, &skipAnswer},
};

}  // namespace

DemoServer::DemoServer()
    : frames_({[] { engine::Log::write("DemoServer: client connected"); },
               [this](const std::string& envelope) { answer(envelope); },
               [] { engine::Log::write("DemoServer: client gone"); },
               [] { engine::Log::write("DemoServer: the client sent a malformed frame; closing its connection"); },
               nullptr}) {}

bool DemoServer::start() {
    if (!frames_.start()) return false;
    engine::Log::format("DemoServer: listening on 127.0.0.1:%d", frames_.port());
    return true;
}

void DemoServer::answer(const std::string& envelope) {
    DravoMessage request;
    if (!request.ParseFromString(envelope)) {
        engine::Log::format("DemoServer: dropped a request of %zu bytes that is not an envelope", envelope.size());
        return;
    }
    for (const ScriptedReply& scripted : kScript) {
        if (!scripted.matches(request)) continue;
        engine::Log::format("DemoServer: %s; answering", scripted.request);
        for (const DravoMessage& reply : scripted.replies(request)) send(reply);
        return;
    }
    engine::Log::format("DemoServer: no scripted answer for a request of type %d", static_cast<int>(request.msgtype()));
}

void DemoServer::send(const DravoMessage& message) {
    std::string frame;
    {
        google::protobuf::io::StringOutputStream stream(&frame);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.WriteVarint32(static_cast<uint32_t>(message.ByteSizeLong()));
        message.SerializeToCodedStream(&coded);
    }
    if (!frames_.reply(frame)) {
        engine::Log::write("DemoServer: could not answer; closing the client's connection");
        frames_.dropClient();
    }
}
