/*
 * Covers both directions of a controller's traffic: notifications broadcast to its listed screens,
 * and requests wrapped into an envelope and sent. The broadcast tests make spies leave, appear,
 * die or post again while the list is being walked, then compare who heard what with the screens
 * still listed. The request tests connect a harness client, clear the frames recorded so far, and
 * then check either the message sent or that nothing went out.
 */
#include <gtest/gtest.h>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "dravo.pb.h"
#include "engine/AutoreleasePool.h"
#include "engine/BoxedString.h"
#include "support/ClientHarness.h"
#include "support/LogCapture.h"
#include "support/NotificationSpy.h"
#include "support/WrappingController.h"

namespace {

constexpr int kCode = 11200;
// A second code lets a test follow up after a screen has left, or tell a nested broadcast from the
// one around it.
constexpr int kOtherCode = 11201;

// Gives each test a controller and one journal shared by its spies. A spy records only what it
// heard itself, so the order between screens can be seen only in the journal. Spies are locals of
// the test body and are destroyed before the journal their reactions write to.
class NotificationTest : public ::testing::Test {
protected:
    // Boxed payloads are autoreleased; the frame's end releases them.
    void TearDown() override { engine::AutoreleasePool::getInstance().drain(); }

    // Makes a spy that writes entries such as "1 11200" and adds it to the fixture's controller. A
    // later setReaction replaces the journal writing, so a test that sets its own reaction must
    // write the entry itself if it wants one.
    NotificationSpy::Holder listed(const std::string& name) {
        NotificationSpy::Holder spy = NotificationSpy::make(name);
        spy->setReaction([this](NotificationSpy& self, int code, engine::Ref*) {
            journal.push_back(self.name() + " " + std::to_string(code));
        });
        spy->listenTo(&controller);
        return spy;
    }

    std::vector<std::string> journal;
    WrappingController controller;
};

TEST_F(NotificationTest, ScreensHearInListOrderAndAScreenThatAskedToLeaveIsDroppedAfterwards) {
    NotificationSpy::Holder first = listed("1");
    NotificationSpy::Holder second = listed("2");
    NotificationSpy::Holder third = listed("3");
    // Screen 2 asks to leave while handling kCode. It still hears that code, and screen 3 after it
    // is not skipped, because the entry is taken out only once the broadcast is over.
    second->leaveOn(kCode);
    auto* payload = engine::BoxedString::create("lent");

    controller.notification(kCode, payload);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 11200", "2 11200", "3 11200"}));
    // Compares addresses: the screen gets the very object that was posted.
    EXPECT_EQ(second->received().at(0).payload, payload);
    EXPECT_EQ(controller.getScreens(), (std::vector<SceneBase*>{first.get(), third.get()}));

    journal.clear();
    controller.notification(kOtherCode, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 11201", "3 11201"}));
}

TEST_F(NotificationTest, AScreenListedTwiceHearsTwiceAndOneRemovalDropsBothEntries) {
    NotificationSpy::Holder spy = listed("1");
    // listed() has already added the spy once. The second add is not merged with the first, so one
    // broadcast reaches it twice.
    controller.addNotification(spy.get());

    controller.notification(kCode, nullptr);
    EXPECT_EQ(spy->count(kCode), 2u);

    controller.removeNotification(spy.get());
    EXPECT_TRUE(controller.getScreens().empty());
}

TEST_F(NotificationTest, AScreenConstructedDuringTheBroadcastHearsIt) {
    NotificationSpy::Holder first = listed("1");
    NotificationSpy::Holder late;
    // Replaces the journal reaction of screen 1. The new screen joins the list in the middle of
    // the walk, and the check on late keeps a further call from replacing it.
    first->setReaction([&](NotificationSpy&, int, engine::Ref*) {
        if (!late) late = listed("late");
    });

    controller.notification(kCode, nullptr);

    ASSERT_TRUE(late);
    // Exactly one entry: the walk reaches a screen appended behind the current one, and does so
    // once.
    EXPECT_EQ(late->codes(), std::vector<int>{kCode});
}

TEST_F(NotificationTest, AScreenDestroyedDuringTheBroadcastIsSkippedWithoutSkippingOthers) {
    // Screens leave the controllers every screen joins from their destructor.
    NewTaiXiuController* taiXiu = NewTaiXiuController::getInstance();
    // Made without listed(), since these spies join the Tai Xiu controller by being constructed.
    NotificationSpy::Holder first = NotificationSpy::make("1");
    NotificationSpy::Holder second = NotificationSpy::make("2");
    NotificationSpy::Holder third = NotificationSpy::make("3");
    NotificationSpy::Holder fourth = NotificationSpy::make("4");
    // Runs at the second of four entries. Removing screens 1 and 3 leaves {2, 4}, so a walk that
    // simply went on to the third position would miss screen 4, and one over a stale copy would
    // call the destroyed screen 3.
    second->setReaction([&](NotificationSpy&, int, engine::Ref*) {
        first.reset();  // already called
        third.reset();  // not called yet
    });

    taiXiu->notification(kCode, nullptr);

    EXPECT_EQ(second->count(kCode), 1u);
    EXPECT_EQ(fourth->count(kCode), 1u);
    EXPECT_EQ(taiXiu->getScreens(), (std::vector<SceneBase*>{second.get(), fourth.get()}));
}

TEST_F(NotificationTest, ANotificationPostedByAHandlerIsBroadcastWholeInsideTheOuterOne) {
    NotificationSpy::Holder first = listed("1");
    NotificationSpy::Holder second = listed("2");
    second->leaveOn(kOtherCode);
    first->setReaction([&](NotificationSpy& self, int code, engine::Ref*) {
        journal.push_back(self.name() + " " + std::to_string(code));
        // Only the outer code triggers the inner post. Without this condition the handler would
        // answer its own notification without end.
        if (code == kCode) controller.notification(kOtherCode, nullptr);
    });

    // Screen 1 hears 11200 and posts 11201, which goes to screens 1 and 2 before the outer walk
    // continues. By then screen 2 is gone from the list, so it never hears 11200.
    controller.notification(kCode, nullptr);

    // Screen 2 asked to leave during the inner broadcast and was dropped at its end.
    EXPECT_EQ(journal, (std::vector<std::string>{"1 11200", "1 11201", "2 11201"}));
    EXPECT_EQ(controller.getScreens(), std::vector<SceneBase*>{first.get()});
}

TEST(RequestTest, RequestMessageWrapsThePayloadThroughCreateMessage) {
    ClientHarness client;
    client.connect();
    // Forgets whatever connecting itself has sent, so that the later checks see only the request
    // under test.
    client.host().clear();
    WrappingController controller;
    auto* line = new ChatBoxInfo();
    line->set_msg("hello");

    controller.requestMessage(CHAT_CMD, CHAT_BOX_CHAT, line);

    const DravoMessage sent = client.sent().last();
    // Checks each layer in turn: the envelope type from the first argument, the area's command
    // from the second, and the payload in the field that belongs to that command.
    EXPECT_EQ(sent.msgtype(), CHAT_CMD);
    EXPECT_EQ(sent.chatmsg().command(), CHAT_BOX_CHAT);
    EXPECT_EQ(sent.chatmsg().chat().msg(), "hello");
}

TEST(RequestTest, ACommandThatIsNoEnvelopeTypeIsDroppedAndLogged) {
    ClientHarness client;
    client.connect();
    client.host().clear();
    WrappingController controller;
    LogCapture log;

    // The sub-command and payload are the valid pair from the test above, so only the 22 can be
    // the cause of the refusal.
    controller.requestMessage(22, CHAT_BOX_CHAT, new ChatBoxInfo());

    EXPECT_TRUE(client.host().frames().empty());
    EXPECT_TRUE(log.anyContains("22 is no envelope command; dropped"));
}

TEST(RequestTest, ARequestWhoseMessageIsRefusedSendsNothingAndThePingStillGoes) {
    ClientHarness client;
    client.connect();
    client.host().clear();
    LogCapture log;
    struct RefusedCase {
        const char* name;
        Controller* controller;
        int command;
        int subCommand;
    };
    // Both envelope commands are valid here; it is the sub-command, 99 or 0, for which the
    // controller has no message.
    const RefusedCase cases[] = {
        {"an unknown log-in command", NewLoginController::getInstance(), LOGIN_CMD, 99},
        {"an unknown player command", NewPlayerController::getInstance(), PLAYER_CMD, 0},
    };
    for (const RefusedCase& c : cases) {
        c.controller->requestMessage(c.command, c.subCommand, nullptr);
        EXPECT_TRUE(client.host().frames().empty()) << c.name;
    }
    // The reverse case: the command is known, but a chat line does not fit a ranking request.
    NewPlayerController::getInstance()->requestMessage(PLAYER_CMD, GET_TOP_PLAYER, new ChatBoxInfo());
    EXPECT_TRUE(client.host().frames().empty()) << "a payload the area has no place for";
    EXPECT_TRUE(log.anyContains("nothing sent"));

    // The same 99 that was refused under LOGIN_CMD does not matter here, because a ping carries no
    // inner message.
    NewLoginController::getInstance()->requestMessage(PING_CMD, 99, nullptr);
    ASSERT_EQ(client.sent().size(), 1u);
    EXPECT_EQ(client.sent().last().msgtype(), PING_CMD);
    // One byte for the field's tag and one for the enum value; an empty nested message would
    // already add to that.
    EXPECT_EQ(client.sent().last().ByteSizeLong(), 2u) << "the ping carries its type alone";
}

}  // namespace
