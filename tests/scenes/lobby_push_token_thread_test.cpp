/*
 * Follows a push token from the messaging library to the login request. A token handed to
 * firebase::Messaging has to reach NewLoginController within a few frames, and the next login
 * request has to carry it as the push id of its device info. The tests vary when the token comes
 * in relation to the connection, since connecting is what sends the request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/LoginFixtures.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "engine/Director.h"
#include "firebase/App.h"
#include "firebase/Messaging.h"
#include "scenes/LobbyTest.h"
#include "scenes/lobby/NewSplashScene.h"
#include "support/ClientHarness.h"
#include "support/LogCapture.h"

namespace {

constexpr const char* kToken = "fcm-token-3f9a77";

class PushTokenTest : public LobbyTest {
protected:
    PushTokenTest() {
        // The splash scene starts messaging and sets its listener, so the app has to exist before
        // the scene runs.
        firebase::App::create();
        engine::Director::getInstance()->runWithScene(NewSplashScene::scene());
        login_fixtures::giveClientInfo();
    }
    // A request sent without a token adds an empty string, so the list shows how many requests
    // went out and in which order.
    std::vector<std::string> sentPushIds() const {
        std::vector<std::string> ids;
        for (const LoginMessage& message : login_fixtures::sentLoginMessages(client)) {
            if (message.has_msgloginrequest()) ids.push_back(message.msgloginrequest().deviceinfo().pushid());
        }
        return ids;
    }
    ClientHarness client;
};

}  // namespace

TEST_F(PushTokenTest, TheTokenFromTheLibrarysThreadReachesTheLogInControllerUnlogged) {
    LogCapture log;

    ASSERT_TRUE(firebase::Messaging::shared().deliverToken(kToken));
    stepper.step(2);

    EXPECT_EQ(NewLoginController::getInstance()->getDeviceToken(), kToken);
    EXPECT_TRUE(log.anyContains("push token arrived"));
    EXPECT_FALSE(log.anyContains(kToken));
}

TEST_F(PushTokenTest, ATokenThatComesAfterTheLogInRequestGoesWithTheNextOne) {
    client.connect();

    ASSERT_TRUE(firebase::Messaging::shared().deliverToken(kToken));
    stepper.step(2);
    // This second connection makes the client log in again, now with the stored token.
    client.host().deliverConnected();
    stepper.step();

    EXPECT_EQ(sentPushIds(), (std::vector<std::string>{"", kToken}));
}

TEST_F(PushTokenTest, ATokenThatArrivesJustBeforeTheConnectionGoesWithThatLogIn) {
    GlobalService::ConnectServer(ClientHarness::kServerHost, ClientHarness::kServerPort);
    // Both reach the client before the next frame: the token from the library's thread first.
    ASSERT_TRUE(firebase::Messaging::shared().deliverToken(kToken));
    client.host().deliverConnected();
    stepper.step();

    EXPECT_EQ(sentPushIds(), (std::vector<std::string>{kToken}));
}
