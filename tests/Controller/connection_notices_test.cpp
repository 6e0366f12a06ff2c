/*
 * Checks which controllers pass a lost connection and a failed connection attempt on to their
 * listeners, and with which codes and texts. A table pairs each controller with the notices
 * expected from it, and the first test listens to one controller at a time and compares the exact
 * sequence of codes. The second test has one spy hear several controllers at once and counts how
 * often the same loss reaches it. In both, the host events are delivered first and client.step()
 * runs before anything is checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Controller/LoginFixtures.h"
#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Controller/NotificationCodes.h"
#include "support/ClientHarness.h"
#include "support/LanguageTables.h"
#include "support/NotificationSpy.h"

namespace {

// Both texts are compared literally, so they hold only for the language table that SetUp selects.
const char* const kLostText = "No network signal, press OK to log in again.";
const char* const kFailedText = "Could not connect to the server";

struct ControllerCase {
    const char* name;
    // A function and not a pointer: the table below is built before any test starts, and the
    // controller is fetched only when the loop calls this.
    std::function<Controller*()> instance;
    bool reportsLoss;
    bool reportsFailure;
};

const ControllerCase kControllers[] = {
    {"payment", [] { return NewPaymentController::getInstance(); }, false, false},
    {"events", [] { return NewEventController::getInstance(); }, true, true},
    {"slot machine", [] { return NewSlotMachineController::getInstance(); }, true, true},
    {"Tài Xỉu", [] { return NewTaiXiuController::getInstance(); }, true, true},
    {"chat", [] { return NewChatController::getInstance(); }, true, true},
    {"Mini Poker", [] { return NewMiniPokerController::getInstance(); }, true, true},
    {"room", [] { return NewGameCoreController::getInstance(); }, true, false},
};

class ConnectionNoticesTest : public ::testing::Test {
protected:
    void SetUp() override { LanguageTables::useShipped(2); }

    ClientHarness client;
};

TEST_F(ConnectionNoticesTest, EachControllerReportsALostConnectionAndAFailedOneByTheConvention) {
    for (const ControllerCase& c : kControllers) {
        NotificationSpy::Holder spy = login_fixtures::spyOn(c.instance());
        client.connect();
        client.host().deliverDisconnected();
        client.host().deliverConnectionFailed();
        client.step();

        // The loss is delivered first, so its code leads: a row with both flags expects
        // Disconnected, HideWaiting, ShowError, while the room expects Disconnected alone and
        // payment nothing.
        std::vector<int> expected;
        if (c.reportsLoss) expected.push_back(kNewNotify_Disconnected);
        if (c.reportsFailure) expected.insert(expected.end(), {kNewNotify_HideWaiting, kNewNotify_ShowError});
        ASSERT_EQ(spy->codes(), expected) << c.name;
        // Walks the received entries in that same order: with both flags the loss text is entry 0,
        // the hide-waiting code entry 1 and the failure text entry 2.
        size_t next = 0;
        if (c.reportsLoss) {
            EXPECT_EQ(spy->received()[next++].text, kLostText) << c.name;
        }
        if (c.reportsFailure) {
            EXPECT_EQ(spy->received()[next++].payload, nullptr) << c.name;
            EXPECT_EQ(spy->received()[next].text, kFailedText) << c.name;
        }
    }
}

TEST_F(ConnectionNoticesTest, AScreenOfSeveralControllersHearsTheNoticeOnceFromEach) {
    NotificationSpy::Holder spy = NotificationSpy::make();
    spy->listenTo(NewEventController::getInstance());
    client.connect();
    client.host().deliverDisconnected();
    client.step();

    // Tài Xỉu, chat, game-wide and events report the loss; payment and player do not.
    EXPECT_EQ(spy->count(kNewNotify_Disconnected), 4u);
}

}  // namespace
