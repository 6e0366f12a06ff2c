#include "app/LobbyEndToEndFixture.h"

using Kind = ForwardingEntryPoints::Kind;

TEST_F(LobbyEndToEndTest, FromStartUpThroughAGuestLogInToTheMainScreen) {
    server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {acceptedLogIn()});
    ASSERT_TRUE(app.onLaunched());
    ASSERT_NE(engine::NodeQuery::findByType<NewSplashScene>(running()), nullptr);
    EXPECT_EQ(GlobalService::getIP(), "127.0.0.1");
    // As the executable does for a server of its own choosing: the splash's port is replaced.
    GlobalService::setPort(server.port());

    frames.advance(3.1f);
    NewLoginScene* login = engine::NodeQuery::findByType<NewLoginScene>(running());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(running()->getName(), "NOT DISPLAYING CURSOR");
    frames.step();
    bool versionShown = false;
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
    for (size_t seen = 2; gameListRequests == 0 && server.waitForRequests(seen); ++seen) {
        gameListRequests = 0;
        for (const DravoMessage& sent : server.requestMessages()) gameListRequests += isGameListRequest(sent) ? 1 : 0;
    }
    EXPECT_EQ(gameListRequests, 1u);
    EXPECT_TRUE(NewLoginController::getInstance()->getIsLoginged());

    frames.advance(0.6f);
    EXPECT_NE(engine::NodeQuery::findByType<NewMainScene>(running()), nullptr);
    EXPECT_EQ(engine::NodeQuery::findByType<NewLoginScene>(running()), nullptr);
}
