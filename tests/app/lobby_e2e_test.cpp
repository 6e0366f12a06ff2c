/*
 * Drives the client from launch to the main screen against a loopback server, by a tap on the
 * guest button or by a cached log-in, and checks requests, screens and layout. A case registers
 * the server's answers first, launches, and then replaces the port, which has to happen before the
 * log-in screen connects. From there engine time moves only through the frame calls, and network
 * events are awaited before the frame that delivers them. LateClientInfoHost sits between the
 * client and the desktop host, so one case can make the connection come before the client
 * information.
 */
#include "app/LobbyEndToEndFixture.h"

#include "Controller/NewLoginController/NewLoginController.h"
#include "engine/ui/PageView.h"
#include "host/DeviceInfo.h"
#include "host/HostBridge.h"
#include "host/HostLink.h"
#include "scenes/Main/PanelMyMoney.h"
#include "support/LogCapture.h"

namespace {

// The desktop host, except that its answer to "getClientInfor" waits until the test lets it go.
class LateClientInfoHost : public host::HostBridge {
public:
    // Only a reference is kept, so the desktop host must outlive this object.
    explicit LateClientInfoHost(host::DesktopHost& desktop) : desktop_(desktop) {}

    void sendCommand(int command, const std::string& first, const std::string& second) override {
        desktop_.sendCommand(command, first, second);
    }
    // The client sends on the engine's thread, so a count read there after a frame is exact.
    void sendBytes(const unsigned char* bytes, size_t length) override {
        // Counted before the bytes are passed on, so a count of zero means the client did not even
        // try to send.
        ++sends_;
        desktop_.sendBytes(bytes, length);
    }
    void showLocalNotification(const std::string& message, int delaySeconds, int id) override {
        desktop_.showLocalNotification(message, delaySeconds, id);
    }
    void cancelLocalNotification(int id) override { desktop_.cancelLocalNotification(id); }
    void sendChannelMessage(const std::string& json) override {
        // The quotes are part of the search, so a longer name that merely contains this one does
        // not match. A held message never reaches the desktop host, which therefore has nothing to
        // answer yet.
        if (json.find("\"getClientInfor\"") != std::string::npos) {
            held_.push_back(json);
            return;
        }
        desktop_.sendChannelMessage(json);
    }
    size_t heldCount() const { return held_.size(); }
    size_t sends() const { return sends_; }
    // Replays the held messages in the order they came. They go straight to the desktop host, so
    // they are not caught again, and the list is emptied so that a second call sends nothing
    // twice.
    void letTheAnswersGo() {
        for (const std::string& json : held_) desktop_.sendChannelMessage(json);
        held_.clear();
    }

private:
    host::DesktopHost& desktop_;
    std::vector<std::string> held_;
    size_t sends_ = 0;
};

// The type is checked first because protobuf returns a default message for a part that is not set,
// and its command would say nothing about the request.
bool isGameSettingRequest(const DravoMessage& request) {
    return request.msgtype() == PLAYER_CMD && request.playermsg().command() == GAME_SETTING;
}

}  // namespace

TEST_F(LobbyEndToEndTest, FromStartUpThroughAGuestLogInToTheMainScreen) {
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {acceptedLogIn()});
    ASSERT_TRUE(app.onLaunched());
    ASSERT_NE(screen<NewSplashScene>(), nullptr);
    EXPECT_EQ(GlobalService::getIP(), "127.0.0.1");
    // As the executable does for a server of its own choosing: the splash's port is replaced.
    GlobalService::setPort(server.port());

    frames.advance(3.1f);
    NewLoginScene* login = screen<NewLoginScene>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(running()->getName(), "NOT DISPLAYING CURSOR");
    frames.step();
    bool versionShown = false;
    // Position 0 means the text starts with the word. One such label is enough, whatever the
    // others say.
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(login)) {
        versionShown = versionShown || label->getString().find("Version") == 0;
    }
    EXPECT_TRUE(versionShown) << "the desktop host reported the client information";
    frames.advance(0.5f);  // the right column and the logo are in place

    ASSERT_TRUE(engine::TouchInjector::tap(login->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest)));
    ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
    frames.step();
    ASSERT_TRUE(server.waitForRequests(1));
    const DravoMessage request = server.requestMessages().front();
    ASSERT_EQ(request.msgtype(), LOGIN_CMD);
    EXPECT_EQ(request.loginmsg().msgloginrequest().accounttype(), GUEST);
    EXPECT_FALSE(request.loginmsg().msgloginrequest().openid().empty()) << "the device id";
    EXPECT_EQ(request.loginmsg().msgloginrequest().version(), "2.0.1");

    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope));
    frames.step();
    // The answer's frame sends several requests; the server's thread reads them as they come.
    size_t gameListRequests = 0;
    // Starts at 2 because the log-in was the first request. Each pass waits for one more request
    // and recounts the whole list from zero, so the result is not a sum over passes. If the game
    // list is the third request, the pass for 2 can find none and the pass for 3 finds one, which
    // ends the loop; if it never comes, the wait fails and ends it instead.
    for (size_t seen = 2; gameListRequests == 0 && server.waitForRequests(seen); ++seen) {
        gameListRequests = 0;
        for (const DravoMessage& sent : server.requestMessages()) gameListRequests += isGameListRequest(sent) ? 1 : 0;
    }
    EXPECT_EQ(gameListRequests, 1u);
    EXPECT_TRUE(NewLoginController::getInstance()->getIsLoginged());

    frames.advance(0.6f);
    EXPECT_NE(screen<NewMainScene>(), nullptr);
    EXPECT_EQ(screen<NewLoginScene>(), nullptr);
}

// Every sheet and picture the start-up, the log-in screen and the main screen ask for is in the
// build's art, and the lobby lays out on the screen with it.
TEST_F(LobbyEndToEndTest, ThePlaceholderArtLeavesNoPictureMissingAndTheLobbyOnTheScreen) {
    // Created before the launch, so that messages logged while the start-up loads its pictures are
    // counted too.
    LogCapture log;
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {acceptedLogIn()});
    // Nine games are more than the six that a page holds, so the first page is full and the rest
    // go further on.
    server.answer(LoopbackTestServer::request(isGameListRequest), {gameList({7, 6, 8, 9, 10, 11, 14, 16, 17})});
    ASSERT_TRUE(app.onLaunched());
    GlobalService::setPort(server.port());
    // The 3.1 that brings the log-in screen and the 0.5 that puts its parts in place, taken in one
    // go.
    frames.advance(3.6f);
    NewLoginScene* login = screen<NewLoginScene>();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(engine::TouchInjector::tap(login->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest)));
    ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
    frames.step();
    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope));  // the log-in answer
    frames.step();
    // The 2 is a total since the start, not two more: the log-in answer was the first envelope and
    // the game list is the second.
    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, 2));  // the game list
    frames.advance(1.5f);                                // the main screen is in and its headers have come down
    NewMainScene* lobby = screen<NewMainScene>();
    ASSERT_NE(lobby, nullptr);

    for (const char* missing : {"sprite frame not found", "sprite sheet not found", "no frames in sprite sheet",
                                "image not found", "not a PNG or JPEG picture"}) {
        EXPECT_EQ(log.countContaining(missing), 0u) << missing;
    }
    // Each node is paired with a name, which the checks below print when they fail.
    std::vector<std::pair<std::string, engine::Node*>> shown = {{"gold panel", lobby->getGoldPanel()},
                                                                {"chip panel", lobby->getChipPanel()}};
    for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(lobby)) {
        const std::string& frame = sprite->getSpriteFrameName();
        // The headers are recognised by the picture they show, so one drawn with another picture
        // is left out and makes the count below wrong.
        if (frame == "header_left.png" || frame == "header_right.png") shown.emplace_back(frame, sprite);
    }
    // An empty list would make the call to front() below undefined.
    ASSERT_FALSE(lobby->getPageView()->getPages().empty());
    for (engine::Node* icon : lobby->getPageView()->getPages().front()->getChildren()) {
        shown.emplace_back(icon->getName(), icon);
    }
    // Ten in all. Without this count, a node that was never found would simply go unmeasured and
    // the case would still pass.
    EXPECT_EQ(shown.size(), 2u + 2u + 6u) << "both balances, both headers and a first page of six games";
    engine::Director* director = engine::Director::getInstance();
    const engine::Rect screen(director->getVisibleOrigin().x, director->getVisibleOrigin().y,
                              director->getVisibleSize().width, director->getVisibleSize().height);
    for (const auto& [what, node] : shown) {
        const engine::Rect area = worldArea(node);
        // An empty area could lie within the screen's edges and pass the four checks below, so the
        // size is checked first.
        EXPECT_GT(area.size.width, 0.0f) << what;
        EXPECT_GT(area.size.height, 0.0f) << what;
        // Half a unit is allowed for rounding: with the screen's left edge at 0, a node starting
        // at -0.4 passes and one at -0.6 fails.
        EXPECT_GE(area.getMinX(), screen.getMinX() - 0.5f) << what;
        EXPECT_GE(area.getMinY(), screen.getMinY() - 0.5f) << what;
        EXPECT_LE(area.getMaxX(), screen.getMaxX() + 0.5f) << what;
        EXPECT_LE(area.getMaxY(), screen.getMaxY() + 0.5f) << what;
    }
    const engine::Rect gold = worldArea(lobby->getGoldPanel());
    const engine::Rect chips = worldArea(lobby->getChipPanel());
    EXPECT_FALSE(gold.intersectsRect(chips)) << "the chip panel stands above the gold one";
}

TEST_F(LobbyEndToEndTest, ACachedGuestLogInWaitsForTheHostsClientInformationAndCarriesIt) {
    engine::Settings* settings = engine::Settings::getInstance();
    // The cached log-in is written before the launch, so it is already there when the log-in
    // screen looks for it.
    settings->setBool(NewLoginController::kCacheIsLoginedKey, true);
    settings->setInteger(NewLoginController::kCacheAccountTypeKey, GUEST);
    LateClientInfoHost lateHost(*desktop);
    // Set before the launch as well, so that the client's first question for its information
    // already goes through the holding host.
    host::HostLink::setBridge(&lateHost);
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {acceptedLogIn()});
    ASSERT_TRUE(app.onLaunched());
    GlobalService::setPort(server.port());

    // The log-in screen logs the cached guest in by itself, and the connection comes before the
    // host's client information.
    frames.advance(3.1f);
    ASSERT_NE(screen<NewLoginScene>(), nullptr);
    ASSERT_TRUE(forwarder->waitFor(Kind::Connected));
    frames.advance(0.5f);
    // One held question proves that the client has asked and is still waiting, which gives the
    // zero sends below their meaning.
    ASSERT_EQ(lateHost.heldCount(), 1u);
    EXPECT_EQ(lateHost.sends(), 0u) << "no log-in before the information";

    // The connection was handled several frames ago, so what sets off the log-in now is the
    // arrival of the information.
    lateHost.letTheAnswersGo();
    frames.step(2);
    ASSERT_TRUE(server.waitForRequests(1));
    const DravoMessage first = server.requestMessages().front();
    ASSERT_EQ(first.msgtype(), LOGIN_CMD);
    // This refers into the message above, which stays alive to the end of the case; the bundle is
    // compared with it again further down.
    const LoginRequest& request = first.loginmsg().msgloginrequest();
    EXPECT_EQ(request.accounttype(), GUEST);
    EXPECT_EQ(request.deviceinfo().deviceid(), host::DeviceInfo::deviceId());
    // A guest has no account of its own to name, so the device id serves as the open id as well.
    EXPECT_EQ(request.openid(), host::DeviceInfo::deviceId());
    EXPECT_EQ(request.deviceinfo().bundle(), "dravo.test");
    EXPECT_EQ(request.deviceinfo().handset(), host::DeviceInfo::model());
    EXPECT_EQ(request.version(), "2.0.1");

    ASSERT_TRUE(forwarder->waitFor(Kind::Envelope));
    frames.step();
    bool settingsSeen = false;
    // Waits for one more request at a time, from the second on, and reads the whole list again on
    // each pass. Finding a setting request ends the waiting but not the inner loop, so any others
    // already received are compared too.
    for (size_t seen = 2; !settingsSeen && server.waitForRequests(seen); ++seen) {
        for (const DravoMessage& sent : server.requestMessages()) {
            if (!isGameSettingRequest(sent)) continue;
            settingsSeen = true;
            EXPECT_EQ(sent.playermsg().settingmsg().bundle(), request.deviceinfo().bundle());
        }
    }
    EXPECT_TRUE(settingsSeen);
    host::HostLink::setBridge(desktop.get());
}
