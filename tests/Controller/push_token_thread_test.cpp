/*
 * Sets the device token on a second thread while the client logs in, and checks that the next
 * log-in carries the last token.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Controller/LoginFixtures.h"

using namespace login_fixtures;

namespace {

TEST(PushTokenThreadTest, ATokenFromThePushThreadReachesTheNextLogInRequest) {
    ClientHarness client;
    giveClientInfo();
    NewLoginController::getInstance()->setAccountType(GUEST);
    std::thread pushThread([] {
        NewLoginController::getInstance()->setDeviceToken("push-1");
        NewLoginController::getInstance()->setDeviceToken("push-2");
    });
    // The log-in request is built on the engine's thread while the push thread runs.
    client.connect();
    // The first log-in races with the setters, so its token is not checked; after the join push-2
    // is certain.
    pushThread.join();
    client.step();
    EXPECT_EQ(NewLoginController::getInstance()->getDeviceToken(), "push-2");

    client.connect();
    EXPECT_EQ(client.sent().last().loginmsg().msgloginrequest().deviceinfo().pushid(), "push-2");
}

}  // namespace
