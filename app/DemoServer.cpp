/*
 * Each frame from the client is parsed into an envelope and matched against a table of predicates;
 * the first match builds the replies from the request and the session. The replies are then
 * rewritten for the account logged in, settled with the ledger, and either written to the
 * connection or handed to a test's route. The session is touched on the server's thread alone and
 * has no lock, while the counters, recorded traffic and route are shared with other threads under
 * trafficLock_.
 */
#include "DemoServer.h"

#include "DemoCardHandReplies.h"
#include "DemoChatReplies.h"
#include "DemoHistoryReplies.h"
#include "DemoLobbyReplies.h"
#include "DemoMiniGameReplies.h"
#include "DemoReplies.h"
#include "DemoShopReplies.h"
#include "DemoSlotMachineReplies.h"
#include "DemoTableReplies.h"

#include <string>
#include <utility>
#include <vector>

#include "chat.pb.h"
#include "dravo.pb.h"
#include "engine/Log.h"
#include "event.pb.h"
#include "freemoney.pb.h"
#include "google/protobuf/io/coded_stream.h"
#include "google/protobuf/io/zero_copy_stream_impl_lite.h"
#include "minigame.pb.h"
#include "minipoker.pb.h"
#include "payment.pb.h"
#include "slotmachine.pb.h"

namespace {

constexpr int kDemoRooms = 56;
constexpr int kDemoBetSeconds = 3;
constexpr int kDemoDice[] = {3, 4, 6};
// The daily reward's ladder, and today's place on it.
constexpr int kDemoDailyRewards[] = {1000, 2000, 3000, 5000, 8000, 13000, 21000};
// Counted from 0, so today's reward is the third step, 3000.
constexpr int kDemoRewardDay = 2;

bool isLoginRequest(const DravoMessage& request) {
    // The has_ check matters: protobuf reads an unset area as its default instance, whose command
    // is the enum's default, so an envelope without the area could otherwise match by accident.
    return request.msgtype() == LOGIN_CMD && request.has_loginmsg() && request.loginmsg().command() == LOGIN_REQUEST;
}

// The command is a template argument so that each instance is a plain function with the signature
// the script's rows store; a lambda capturing the command would not convert to that pointer.
template <PlayerCommand kCommand>
bool isPlayerRequest(const DravoMessage& request) {
    return request.msgtype() == PLAYER_CMD && request.has_playermsg() && request.playermsg().command() == kCommand;
}

template <PaymentCommand kCommand>
bool isPaymentRequest(const DravoMessage& request) {
    return request.msgtype() == PAYMENT_CMD && request.has_paymentmsg() && request.paymentmsg().command() == kCommand;
}

// The first log-in of a run has no daily reward, so the guided tour meets no dialog; every later one
// brings it.
Replies loginAnswer(const DravoMessage& request, DemoSession& session) {
    // The account is set while the answer is built, and repliesTo reads it afterwards, so this
    // very answer already goes out with the new account's id and name.
    session.userId = demoAccountOf(request.loginmsg().msgloginrequest());
    DravoMessage message;
    message.set_msgtype(LOGIN_CMD);
    LoginMessage* login = message.mutable_loginmsg();
    login->set_command(LOGIN_RESPONSE);
    LoginResponse* response = login->mutable_msgloginresponse();
    response->set_result(0);
    fillDemoPlayer(response->mutable_playerinfo());
    // One count serves both accounts: a guest log-in followed by a user-name log-in brings the
    // reward with the second.
    if (session.logIns++ > 0) {
        DailyRewardInfo* reward = response->mutable_dailyreward();
        for (int amount : kDemoDailyRewards) reward->add_freemoneyreward(amount);
        reward->set_freemoneyreceive(kDemoDailyRewards[kDemoRewardDay]);
        reward->set_freemoneyreceiveidx(kDemoRewardDay);
    }
    return {message};
}

// The common start of the player answers: type and command, with the area that belongs to the
// command left for the caller to fill.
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

Replies balanceAnswer(const DravoMessage&, DemoSession& session) {
    DravoMessage message = playerAnswer(GET_MONEY_PLAYER);
    PlayerInfo* player = message.mutable_playermsg()->mutable_playerprofileresponse()->mutable_playerinfo();
    fillDemoPlayer(player);
    // These two must follow fillDemoPlayer, which writes the fixed 1000000 gold and 0 paid money;
    // the other way round the client would see the starting amounts after every stake or purchase.
    player->set_free_money(session.ledger.balance(session.userId, FREE_MONEY));
    player->set_paid_money(session.ledger.balance(session.userId, PAID_MONEY));
    return {message};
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
Replies taiXiuRoundAnswer(const DravoMessage&, DemoSession& session) {
    // The count names the round in the result that follows, and the stakes go back to zero so that
    // those of the last round do not run on into this one.
    ++session.taiXiuRounds;
    session.taiXiuStakes[0] = 0;
    session.taiXiuStakes[1] = 0;
    DravoMessage round = taiXiuAnswer(TAIXIU_GET_DATA);
    MiniGameData* data = round.mutable_minigamemsg()->mutable_taixiudata();
    data->set_stage(0);
    data->set_remainbettime(kDemoBetSeconds);
    // The session text is the same for every round; what tells rounds apart is the time text of
    // the result.
    data->set_session("#1");
    for (int amount : {1000, 5000, 10000, 50000, 100000}) data->add_settingdata(amount);
    return {round};
}

// Each round's result carries its round, as a real one carries its time: the client takes a copy of
// the last result walked for a repeat.
Replies taiXiuResultAnswer(const DravoMessage&, DemoSession& session) {
    DravoMessage result = taiXiuAnswer(TAIXIU_RESULT);
    MiniGameResultMessage* message = result.mutable_minigamemsg()->mutable_resultmsg();
    // The dice are fixed, so every round ends on 3 + 4 + 6 = 13, a Tài total.
    for (int die : kDemoDice) message->add_dicevalue(die);
    // After the third round request this is "round 3". A second update request in the same round
    // gives the same text again, and only the next round request changes it.
    message->set_time("round " + std::to_string(session.taiXiuRounds));
    return {result};
}

bool isPing(const DravoMessage& request) { return request.msgtype() == PING_CMD; }

// The ping's answer is the envelope's type alone.
Replies pingAnswer(const DravoMessage&) {
    DravoMessage answer;
    answer.set_msgtype(PING_CMD);
    return {answer};
}

// The command of the area the request carries, for the log; -1 when it carries none.
int areaCommand(const DravoMessage& request) {
    const google::protobuf::Reflection* reflection = request.GetReflection();
    // Reflection finds the area without a case for each message type, so a request the script
    // knows nothing of can still be logged with its command.
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection->ListFields(request, &fields);
    for (const google::protobuf::FieldDescriptor* field : fields) {
        // Scalar fields such as the envelope's own type have no message type and are passed over.
        if (field->message_type() == nullptr) continue;
        const google::protobuf::Message& area = reflection->GetMessage(request, field);
        // The command is looked for as field number 1 of the area and taken only if it is an enum.
        // An area laid out differently is skipped and the search goes on with the next set field.
        const google::protobuf::FieldDescriptor* command = field->message_type()->FindFieldByNumber(1);
        if (command != nullptr && command->enum_type() != nullptr)
            return area.GetReflection()->GetEnumValue(area, command);
    }
    return -1;
}

bool isLogOutRequest(const DravoMessage& request) {
    return request.msgtype() == LOGIN_CMD && request.has_loginmsg() && request.loginmsg().command() == LOGOUT;
}

template <MiniPokerCommand kCommand>
bool isMiniPokerRequest(const DravoMessage& request) {
    return request.msgtype() == MINI_POKER_CMD && request.has_minipokermsg() &&
           request.minipokermsg().command() == kCommand;
}

template <ChatCommand kCommand>
bool isChatRequest(const DravoMessage& request) {
    return request.msgtype() == CHAT_CMD && request.has_chatmsg() && request.chatmsg().command() == kCommand;
}

bool isEventsRequest(const DravoMessage& request) {
    return request.msgtype() == EVENT_CMD && request.has_eventmsg() && request.eventmsg().command() == GET_LIST_EVENT;
}

template <FreeMoneyCommand kCommand>
bool isFreeCoinRequest(const DravoMessage& request) {
    return request.msgtype() == FREE_COIN_CMD && request.has_freecoinmsg() &&
           request.freecoinmsg().command() == kCommand;
}

template <CommonCommand kCommand>
bool isRoomRequest(const DravoMessage& request) {
    // Binds the command, since isCardGameRoomRequest takes two arguments and a row's predicate
    // takes one.
    return isCardGameRoomRequest(request, kCommand);
}

using Answer = Replies (*)(const DravoMessage& request, DemoSession& session);

// An answer that needs nothing remembered.
template <Replies (*kAnswer)(const DravoMessage&)>
Replies stateless(const DravoMessage& request, DemoSession&) {
    // The session is dropped here, which gives answers that need only the request the same
    // signature as those that keep state.
    return kAnswer(request);
}

// One row of the script. The request text is only a label for the log. The predicate runs before
// the answer function, so the answer may read the area its predicate has checked without checking
// it again.
struct ScriptedReply {
    const char* request;
    bool (*matches)(const DravoMessage& request);
    Answer replies;
};

// The first row that matches a request answers it.
const ScriptedReply kScript[] = {
    {"ping", &isPing, &stateless<&pingAnswer>},
    {"log-in request", &isLoginRequest, &loginAnswer},
    {"log-out request", &isLogOutRequest, &stateless<&logOutAnswer>},
    {"game-list request", &isPlayerRequest<GET_LIST_GAME>, &stateless<&gameListAnswer>},
    {"server-figures request", &isPlayerRequest<GET_SERVER_INFO>, &stateless<&serverFiguresAnswer>},
    {"balance request", &isPlayerRequest<GET_MONEY_PLAYER>, &balanceAnswer},
    {"feature switches request", &isPlayerRequest<GAME_SETTING>, &stateless<&gameSettingAnswer>},
    {"friend-list request", &isPlayerRequest<GET_FRIEND_LIST>, &stateless<&friendListAnswer>},
    {"ranking request", &isPlayerRequest<GET_TOP_PLAYER>, &stateless<&rankingAnswer>},
    {"results request", &isPlayerRequest<GET_PLAYER_ACHIVEMENT>, &stateless<&resultsAnswer>},
    {"events request", &isEventsRequest, &stateless<&eventsAnswer>},
    {"free-coin tabs request", &isFreeCoinRequest<GET_LIST_FREE_MONEY_INFO>, &stateless<&freeCoinTabsAnswer>},
    {"gift code", &isFreeCoinRequest<GIFT_CODE>, &stateless<&giftCodeAnswer>},
    {"video ad watched", &isFreeCoinRequest<VIDEO_ADS>, &stateless<&videoAdAnswer>},
    {"chat box opened", &isChatRequest<CHAT_BOX_OPEN>, &stateless<&chatOpenAnswer>},
    {"chat line", &isChatRequest<CHAT_BOX_CHAT>, &stateless<&chatLineAnswer>},
    {"chat box closed", &isChatRequest<CHAT_BOX_CLOSE>, &stateless<&chatCloseAnswer>},
    {"shop-data request", &isPaymentRequest<GET_PACKAGE_INFO>, &stateless<&shopDataAnswer>},
    {"purchase verification", &isPaymentRequest<VERIFY_PURCHASED>, &verificationAnswer},
    {"Tài Xỉu round request", &isTaiXiuRequest<TAIXIU_GET_DATA>, &taiXiuRoundAnswer},
    {"Tài Xỉu update request", &isTaiXiuRequest<TAIXIU_UPDATE_DATA>, &taiXiuResultAnswer},
    {"Tài Xỉu stake", &isTaiXiuRequest<TAIXIU_BET>, &taiXiuStakeAnswer},
    {"Tài Xỉu stakes history", &isTaiXiuRequest<TAIXIU_HISTORY>, &stateless<&taiXiuHistoryAnswer>},
    {"Tài Xỉu chart", &isTaiXiuRequest<TAIXIU_CHART>, &stateless<&taiXiuChartAnswer>},
    {"slot machine history", &isSlotMachineRequest<SLM_HISTORY>, &stateless<&slotMachineHistoryAnswer>},
    {"Mini Poker history", &isMiniPokerRequest<MP_HISTORY>, &stateless<&miniPokerHistoryAnswer>},
    {"slot machine data request", &isSlotMachineRequest<SLM_GET_DATA>, &stateless<&slotMachineDataAnswer>},
    {"slot machine jackpot poll", &isSlotMachineRequest<SLM_UPDATE_JACKPOT>, &stateless<&slotMachineJackpotAnswer>},
    {"slot machine spin", &isSlotMachineRequest<SLM_START_V2>, &slotMachineSpinAnswer},
    {"slot machine bonus box", &isSlotMachineRequest<SLM_MINIGAME_SELECT_ITEM>, &slotMachineBoxAnswer},
    {"slot machine bonus gift", &isSlotMachineRequest<SLM_MINIGAME_SELECT_GIFT>, &slotMachineGiftAnswer},
    {"Mini Poker data request", &isMiniPokerRequest<MP_GET_DATA>, &stateless<&miniPokerDataAnswer>},
    {"Mini Poker jackpot poll", &isMiniPokerRequest<MP_UPDATE_JACKPOT>, &stateless<&miniPokerJackpotAnswer>},
    {"Mini Poker spin", &isMiniPokerRequest<MP_START>, &miniPokerSpinAnswer},
    {"Tiến Lên join request", &isTienLenJoinRequest, &stateless<&tienLenJoinAnswer>},
    {"Tiến Lên play", &isTienLenPlay, &stateless<&tienLenPlayAnswer>},
    {"Tiến Lên pass", &isTienLenPass, &stateless<&tienLenPassAnswer>},
    {"Mậu Binh join request", &isMauBinhJoinRequest, &stateless<&mauBinhJoinAnswer>},
    {"Mậu Binh arrangement check", &isMauBinhArrangementCheck, &stateless<&mauBinhCheckAnswer>},
    {"Mậu Binh arrangement", &isMauBinhArrangement, &stateless<&mauBinhArrangementAnswer>},
    {"Cào join request", &isCaoJoinRequest, &caoJoinAnswer},
    {"Cào card turn", &isCaoCardTurn, &caoCardTurnAnswer},
    {"Catte join request", &isCatteJoinRequest, &stateless<&catteJoinAnswer>},
    {"Catte play", &isCattePlay, &stateless<&cattePlayAnswer>},
    {"Ba Đôi join request", &isThreePairJoinRequest, &stateless<&threePairJoinAnswer>},
    {"Ba Đôi play", &isThreePairPlay, &stateless<&threePairPlayAnswer>},
    {"Ba Đôi draw", &isThreePairDraw, &stateless<&threePairDrawAnswer>},
    {"room-list request", &isRoomRequest<GET_LIST_ROOM>, &stateless<&cardGameRoomListAnswer>},
    {"join request", &isRoomRequest<JOIN_ROOM>, &stateless<&cardGameJoinAnswer>},
    {"play-now request", &isRoomRequest<AUTO_JOIN_ROOM>, &stateless<&cardGameJoinAnswer>},
    {"leave request", &isRoomRequest<LEAVE_ROOM>, &stateless<&cardGameLeaveAnswer>},
};

}  // namespace

// The callbacks capture this and use the lock, the session and the traffic records. Members are
// initialised in the order of their declaration, and frames_ is declared last, so all of that
// state exists before the frame server does.
DemoServer::DemoServer()
    : frames_({[this] { connected(); }, [this](const std::string& envelope) { answer(envelope); },
               [this] { clientGone(); },
               [] { engine::Log::write("DemoServer: the client sent a malformed frame; closing its connection"); },
               nullptr}) {}

bool DemoServer::start() {
    if (!frames_.start()) return false;
    // The port is logged after the start because it is 0 until then.
    engine::Log::format("DemoServer: listening on 127.0.0.1:%d", frames_.port());
    return true;
}

// Handles one frame from start to finish on the server's thread. The replies are made first,
// without the lock, then sent or routed, and the request is recorded last.
void DemoServer::answer(const std::string& envelope) {
    DravoMessage request;
    // An envelope that does not parse gets no answer and is not counted among the requests, but
    // the connection stays open.
    if (!request.ParseFromString(envelope)) {
        engine::Log::format("DemoServer: dropped a request of %zu bytes that is not an envelope", envelope.size());
        return;
    }
    const Replies replies = repliesTo(request);
    AnswerRoute route;
    size_t connection = 0;
    {
        // Takes all that the sending needs in one locked step. The route is copied so that it can
        // be called after the lock is released, even if another thread replaces it meanwhile. The
        // thread id lets write tell the server's thread from others, and the connection's number
        // ties these answers to the client that is connected now.
        std::lock_guard<std::mutex> lock(trafficLock_);
        route = route_;
        serverThread_ = std::this_thread::get_id();
        connection = clientConnected_ ? traffic_.connections : 0;
    }
    // The lock has to be free here: write takes it, a route may call write, and a std::mutex
    // locked twice by one thread is undefined behaviour.
    if (route) {
        route(request, replies);
    } else {
        for (const DravoMessage& reply : replies) {
            // A failed write means that this connection is gone or has been closed, so the
            // remaining answers have nowhere to go.
            if (!write(reply, connection, false)) break;
        }
    }
    // Recorded only after the answers were written or routed, so a test that awaitRequests lets
    // through knows that the sending step for that many requests is over.
    std::lock_guard<std::mutex> lock(trafficLock_);
    requests_.push_back(request);
    trafficChanged_.notify_all();
}

Replies DemoServer::repliesTo(const DravoMessage& request) {
    // The table's order decides when several rows could match. The general room rows stand at the
    // end, behind the join rows of the single games; a new specific row belongs above any general
    // one that also matches its requests.
    for (const ScriptedReply& scripted : kScript) {
        if (!scripted.matches(request)) continue;
        engine::Log::format("DemoServer: %s; answering", scripted.request);
        Replies replies = scripted.replies(request, session_);
        // The account is read after the answer function has run, because a log-in changes it.
        addressTo(replies, session_.userId);
        // Settled after the rewriting, so the ledger meets the ids that the client will receive.
        session_.ledger.settle(replies);
        return replies;
    }
    engine::Log::format("DemoServer: no scripted answer for a request of type %d, command %d",
                        static_cast<int>(request.msgtype()), areaCommand(request));
    // An empty list is still a result: nothing is written, a route is called with no answers, and
    // the request is recorded like the others.
    return {};
}

void DemoServer::connected() {
    engine::Log::write("DemoServer: client connected");
    std::lock_guard<std::mutex> lock(trafficLock_);
    // The count doubles as the connection's number. The first client gets 1, which leaves 0 free
    // to mean no client.
    ++traffic_.connections;
    clientConnected_ = true;
    trafficChanged_.notify_all();
}

// Only the flag falls. The count stays, so the next client gets a new number and answers held for
// the old one cannot reach it. Nobody is notified, since no wait here is for a client to leave.
void DemoServer::clientGone() {
    engine::Log::write("DemoServer: client gone");
    std::lock_guard<std::mutex> lock(trafficLock_);
    clientConnected_ = false;
}

DemoServer::Traffic DemoServer::traffic() const {
    std::lock_guard<std::mutex> lock(trafficLock_);
    Traffic now = traffic_;
    // The request count is not kept in traffic_ but taken from the record under the same lock, so
    // the figures returned belong to one moment.
    now.requests = requests_.size();
    return now;
}

bool DemoServer::awaitRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(trafficLock_);
    // The count runs from the server's start, not from this call: to wait for two more requests
    // after five, ask for 7. If the number is already reached it returns true at once; on a
    // timeout it returns false.
    return trafficChanged_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

bool DemoServer::awaitClient(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(trafficLock_);
    return trafficChanged_.wait_for(lock, timeout, [this] { return clientConnected_; });
}

std::vector<DravoMessage> DemoServer::requests() const {
    std::lock_guard<std::mutex> lock(trafficLock_);
    return requests_;
}

void DemoServer::dropClient() { frames_.dropClient(); }

// Takes effect with the next request, as answer works on its own copy. An empty function sends the
// answers to the wire again.
void DemoServer::routeAnswersThrough(AnswerRoute route) {
    std::lock_guard<std::mutex> lock(trafficLock_);
    route_ = std::move(route);
}

// A test keeps this number with the answers it holds back and passes it to write later; 0 is
// refused there.
size_t DemoServer::currentConnection() const {
    std::lock_guard<std::mutex> lock(trafficLock_);
    return clientConnected_ ? traffic_.connections : 0;
}

std::vector<DemoServer::Written> DemoServer::written() const {
    std::lock_guard<std::mutex> lock(trafficLock_);
    return written_;
}

// A frame is the envelope's length as a varint followed by its bytes: an envelope of 300 bytes
// gets the prefix AC 02 and makes a frame of 302.
std::string DemoServer::frameOf(const DravoMessage& message) {
    std::string frame;
    {
        google::protobuf::io::StringOutputStream stream(&frame);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.WriteVarint32(static_cast<uint32_t>(message.ByteSizeLong()));
        message.SerializeToCodedStream(&coded);
    }
    return frame;
}

// An answer of a connection that has gone is lost with it, as on a real network.
bool DemoServer::write(const DravoMessage& envelope, size_t connection, bool repeat) {
    std::unique_lock<std::mutex> lock(trafficLock_);
    // The number must still be the current one. An answer held for connection 1 is refused once
    // the client has come back as connection 2, and nothing is recorded for it.
    if (connection == 0 || !clientConnected_ || connection != traffic_.connections) return false;
    const bool onServerThread = std::this_thread::get_id() == serverThread_;
    // Released before calling into frames_, whose callbacks take this same lock.
    lock.unlock();
    // On the server's thread the reply's outcome is known at once, and a failure closes the
    // connection. From another thread the frame is only handed over, so true then means passed on,
    // not delivered.
    if (onServerThread && !frames_.reply(frameOf(envelope))) {
        engine::Log::write("DemoServer: could not answer; closing the client's connection");
        frames_.dropClient();
        return false;
    }
    if (!onServerThread) frames_.send(frameOf(envelope));
    // Locked again to record the envelope. The count and the list grow together, so they agree for
    // any reader. There is no notification, because the waits look at requests and connections,
    // not at envelopes.
    lock.lock();
    ++traffic_.envelopes;
    written_.push_back({envelope, repeat});
    return true;
}
