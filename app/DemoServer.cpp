#include "DemoServer.h"

#include "dravo.pb.h"
#include "engine/Log.h"
#include "google/protobuf/io/coded_stream.h"
#include "google/protobuf/io/zero_copy_stream_impl_lite.h"
#include "minigame.pb.h"

namespace {

constexpr int kDemoUserId = 1;
constexpr const char* kDemoUserName = "demo";
constexpr int64_t kDemoGold = 1000000;
// Tiến Lên in four kinds, Mậu Binh, Catte, both Cào, Ba Đôi, the slot machine and Mini Poker.
constexpr int kDemoGames[] = {7, 6, 8, 9, 10, 11, 12, 13, 17, 14, 16};
constexpr int kDemoUsersOnline = 1234;
constexpr int kDemoRooms = 56;
constexpr int kDemoBetSeconds = 3;
constexpr int kDemoDice[] = {3, 4, 6};

void fillDemoPlayer(PlayerInfo* player) {
    player->set_userid(kDemoUserId);
    player->set_username(kDemoUserName);
    player->set_free_money(kDemoGold);
    player->set_paid_money(0);
}

bool isLoginRequest(const DravoMessage& request) {
    return request.msgtype() == LOGIN_CMD && request.has_loginmsg() && request.loginmsg().command() == LOGIN_REQUEST;
}

template <PlayerCommand kCommand>
bool isPlayerRequest(const DravoMessage& request) {
    return request.msgtype() == PLAYER_CMD && request.has_playermsg() && request.playermsg().command() == kCommand;
}

DravoMessage loginAnswer() {
    DravoMessage message;
    message.set_msgtype(LOGIN_CMD);
    LoginMessage* login = message.mutable_loginmsg();
    login->set_command(LOGIN_RESPONSE);
    LoginResponse* response = login->mutable_msgloginresponse();
    response->set_result(0);
    fillDemoPlayer(response->mutable_playerinfo());
    return message;
}

DravoMessage playerAnswer(PlayerCommand command) {
    DravoMessage message;
    message.set_msgtype(PLAYER_CMD);
    message.mutable_playermsg()->set_command(command);
    return message;
}

DravoMessage gameListAnswer() {
    DravoMessage message = playerAnswer(GET_LIST_GAME);
    for (int game : kDemoGames) message.mutable_playermsg()->mutable_listgame()->add_gameids(game);
    message.mutable_playermsg()->mutable_listgame()->set_taixiu(true);
    return message;
}

DravoMessage serverFiguresAnswer() {
    DravoMessage message = playerAnswer(GET_SERVER_INFO);
    GetServerInfo* figures = message.mutable_playermsg()->mutable_getserverinfo();
    figures->set_totaluser(kDemoUsersOnline);
    figures->set_totalroom(kDemoRooms);
    return message;
}

DravoMessage balanceAnswer() {
    DravoMessage message = playerAnswer(GET_MONEY_PLAYER);
    fillDemoPlayer(message.mutable_playermsg()->mutable_playerprofileresponse()->mutable_playerinfo());
    return message;
}

template <MiniGameCommand kCommand>
bool isTaiXiuRequest(const DravoMessage& request) {
    return request.msgtype() == MINI_GAME_CMD && request.has_minigamemsg() &&
           request.minigamemsg().command() == kCommand;
}

DravoMessage taiXiuAnswer(MiniGameCommand command) {
    DravoMessage message;
    message.set_msgtype(MINI_GAME_CMD);
    message.mutable_minigamemsg()->set_command(command);
    return message;
}

// One Tài Xỉu round, over and over: every round asked for opens a short betting phase, and the
// update asked for during it is answered with the round's result.
DravoMessage taiXiuRoundAnswer() {
    DravoMessage round = taiXiuAnswer(TAIXIU_GET_DATA);
    MiniGameData* data = round.mutable_minigamemsg()->mutable_taixiudata();
    data->set_stage(0);
    data->set_remainbettime(kDemoBetSeconds);
    data->set_session("#1");
    for (int amount : {1000, 5000, 10000, 50000, 100000}) data->add_settingdata(amount);
    return round;
}

DravoMessage taiXiuResultAnswer() {
    DravoMessage result = taiXiuAnswer(TAIXIU_RESULT);
    for (int die : kDemoDice) result.mutable_minigamemsg()->mutable_resultmsg()->add_dicevalue(die);
    return result;
}

struct ScriptedReply {
    const char* request;
    bool (*matches)(const DravoMessage& request);
    DravoMessage (*reply)();
};

// The first row that matches a request answers it.
const ScriptedReply kScript[] = {
    {"log-in request", &isLoginRequest, &loginAnswer},
    {"game-list request", &isPlayerRequest<GET_LIST_GAME>, &gameListAnswer},
    {"server-figures request", &isPlayerRequest<GET_SERVER_INFO>, &serverFiguresAnswer},
    {"balance request", &isPlayerRequest<GET_MONEY_PLAYER>, &balanceAnswer},
    {"Tài Xỉu round request", &isTaiXiuRequest<TAIXIU_GET_DATA>, &taiXiuRoundAnswer},
    {"Tài Xỉu update request", &isTaiXiuRequest<TAIXIU_UPDATE_DATA>, &taiXiuResultAnswer},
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
        send(scripted.reply());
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
