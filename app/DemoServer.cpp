#include "DemoServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "dravo.pb.h"
#include "minigame.pb.h"
#include "engine/Log.h"
#include "google/protobuf/io/coded_stream.h"
#include "google/protobuf/io/zero_copy_stream_impl_lite.h"
#include "host/FrameSplitter.h"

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

void closeQuietly(int* fd) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
}

DravoMessage loginAnswer() {
    DravoMessage message;
    message.set_msgtype(LOGIN_CMD);
    LoginMessage* login = message.mutable_loginmsg();
    login->set_command(LOGIN_RESPONSE);
    LoginResponse* response = login->mutable_msgloginresponse();
    response->set_result(0);
    PlayerInfo* player = response->mutable_playerinfo();
    player->set_userid(kDemoUserId);
    player->set_username(kDemoUserName);
    player->set_free_money(kDemoGold);
    player->set_paid_money(0);
    return message;
}

bool isLoginRequest(const DravoMessage& message) {
    return message.msgtype() == LOGIN_CMD && message.has_loginmsg() && message.loginmsg().command() == LOGIN_REQUEST;
}

DravoMessage playerAnswer(PlayerCommand command) {
    DravoMessage message;
    message.set_msgtype(PLAYER_CMD);
    message.mutable_playermsg()->set_command(command);
    return message;
}

// The lobby's three questions: the game list, the server's figures and the player's balances.
bool answerPlayerRequest(const DravoMessage& request, DravoMessage* answer) {
    if (request.msgtype() != PLAYER_CMD || !request.has_playermsg()) return false;
    switch (request.playermsg().command()) {
        case GET_LIST_GAME: {
            *answer = playerAnswer(GET_LIST_GAME);
            for (int game : kDemoGames) answer->mutable_playermsg()->mutable_listgame()->add_gameids(game);
            answer->mutable_playermsg()->mutable_listgame()->set_taixiu(true);
            return true;
        }
        case GET_SERVER_INFO: {
            *answer = playerAnswer(GET_SERVER_INFO);
            GetServerInfo* figures = answer->mutable_playermsg()->mutable_getserverinfo();
            figures->set_totaluser(kDemoUsersOnline);
            figures->set_totalroom(kDemoRooms);
            return true;
        }
        case GET_MONEY_PLAYER: {
            *answer = playerAnswer(GET_MONEY_PLAYER);
            PlayerInfo* player = answer->mutable_playermsg()->mutable_playerprofileresponse()->mutable_playerinfo();
            player->set_userid(kDemoUserId);
            player->set_username(kDemoUserName);
            player->set_free_money(kDemoGold);
            player->set_paid_money(0);
            return true;
        }
        default:
            return false;
    }
}

DravoMessage taiXiuAnswer(MiniGameCommand command) {
    DravoMessage message;
    message.set_msgtype(MINI_GAME_CMD);
    message.mutable_minigamemsg()->set_command(command);
    return message;
}

// One Tài Xỉu round, over and over: every round asked for opens a short betting phase, and the
// update asked for during it is answered with the round's result.
std::vector<DravoMessage> answerTaiXiuRequest(const DravoMessage& request) {
    if (request.msgtype() != MINI_GAME_CMD || !request.has_minigamemsg()) return {};
    if (request.minigamemsg().command() == TAIXIU_GET_DATA) {
        DravoMessage round = taiXiuAnswer(TAIXIU_GET_DATA);
        MiniGameData* data = round.mutable_minigamemsg()->mutable_taixiudata();
        data->set_stage(0);
        data->set_remainbettime(kDemoBetSeconds);
        data->set_session("#1");
        for (int amount : {1000, 5000, 10000, 50000, 100000}) data->add_settingdata(amount);
        return {round};
    }
    if (request.minigamemsg().command() == TAIXIU_UPDATE_DATA) {
        DravoMessage result = taiXiuAnswer(TAIXIU_RESULT);
        for (int die : kDemoDice) result.mutable_minigamemsg()->mutable_resultmsg()->add_dicevalue(die);
        return {result};
    }
    return {};
}

}  // namespace

DemoServer::DemoServer() = default;

DemoServer::~DemoServer() {
    if (thread_.joinable()) {
        const char stop = 1;
        if (::write(wakeWrite_, &stop, 1) != 1) engine::Log::write("DemoServer: could not wake its thread");
        thread_.join();
    }
    closeClient();
    closeQuietly(&listener_);
    closeQuietly(&wakeRead_);
    closeQuietly(&wakeWrite_);
}

bool DemoServer::start() {
    int wake[2];
    if (::pipe(wake) != 0) {
        engine::Log::format("DemoServer: no wake pipe (errno %d)", errno);
        return false;
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        engine::Log::format("DemoServer: cannot listen on 127.0.0.1 (errno %d)", errno);
        return false;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&DemoServer::run, this);
    engine::Log::format("DemoServer: listening on 127.0.0.1:%d", port_);
    return true;
}

void DemoServer::run() {
    while (true) {
        std::vector<pollfd> watched = {{wakeRead_, POLLIN, 0}, {listener_, POLLIN, 0}};
        if (client_ >= 0) watched.push_back({client_, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            engine::Log::format("DemoServer: poll failed (errno %d); stopping", errno);
            return;
        }
        if (watched[0].revents != 0) return;
        if (watched[1].revents & POLLIN) acceptClient();
        if (watched.size() > 2 && watched[2].revents != 0) readClient();
    }
}

void DemoServer::acceptClient() {
    const int accepted = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0) return;
    closeClient();
    client_ = accepted;
    splitter_ = std::make_unique<host::FrameSplitter>();
    engine::Log::write("DemoServer: client connected");
}

void DemoServer::readClient() {
    unsigned char buffer[16 * 1024];
    const ssize_t n = ::recv(client_, buffer, sizeof(buffer), 0);
    if (n <= 0) {
        engine::Log::write("DemoServer: client gone");
        closeClient();
        return;
    }
    std::vector<std::string> envelopes;
    const host::FrameSplitter::Status status =
        splitter_->feed(buffer, static_cast<size_t>(n), [&envelopes](const unsigned char* frame, size_t length) {
            envelopes.emplace_back(reinterpret_cast<const char*>(frame), length);
        });
    for (const std::string& envelope : envelopes) answer(envelope);
    if (status != host::FrameSplitter::Status::Ok) {
        engine::Log::write("DemoServer: the client sent a malformed frame; closing its connection");
        closeClient();
    }
}

void DemoServer::closeClient() {
    closeQuietly(&client_);
    splitter_.reset();
}

void DemoServer::answer(const std::string& envelope) {
    DravoMessage request;
    if (!request.ParseFromString(envelope)) {
        engine::Log::format("DemoServer: dropped a request of %zu bytes that is not an envelope", envelope.size());
        return;
    }
    if (isLoginRequest(request)) {
        engine::Log::write("DemoServer: log-in request; answering with the demo player");
        send(loginAnswer());
        return;
    }
    DravoMessage reply;
    if (answerPlayerRequest(request, &reply)) {
        engine::Log::format("DemoServer: player request %d; answering", static_cast<int>(request.playermsg().command()));
        send(reply);
        return;
    }
    const std::vector<DravoMessage> taiXiu = answerTaiXiuRequest(request);
    if (!taiXiu.empty()) {
        engine::Log::format("DemoServer: Tài Xỉu request %d; answering",
                            static_cast<int>(request.minigamemsg().command()));
        for (const DravoMessage& reply : taiXiu) send(reply);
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
    size_t sent = 0;
    while (sent < frame.size()) {
        const ssize_t n = ::send(client_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            engine::Log::write("DemoServer: could not answer; closing the client's connection");
            closeClient();
            return;
        }
        sent += static_cast<size_t>(n);
    }
}
