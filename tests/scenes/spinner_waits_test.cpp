/*
 * Crosses three lobby taps that wait for the server with six ways such a wait can end, and checks
 * that the spinner goes, that the failed-connection toast shows when expected, and that the same
 * tap works again. callers() describes the taps and ways() the endings; the first test runs their
 * product, and a Way both plays its ending and returns whether the toast is due. The other tests
 * look just before and after the time-out, at data that comes late, and at a caller without a
 * time-out. Cases share one fixture, so the product test reopens the lobby and clears the sent
 * messages before it taps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/Controller.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NotificationCodes.h"
#include "engine/BoxedString.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "event.pb.h"
#include "minigames/minipoker/NewMiniPokerScene.h"
#include "minigames/slotmachine/NewSlotMachineScene.h"
#include "minipoker.pb.h"
#include "player.pb.h"
#include "scenes/MainTestBed.h"
#include "scenes/SessionOwner.h"
#include "scenes/rewards/NewGameEventScene.h"
#include "slotmachine.pb.h"
#include "system.pb.h"
#include "ui/DialogWaiting.h"

namespace {

// How each of the lobby's waits behind the spinner ends when the server gives no usable answer.
class SpinnerWaitsTest : public MainTestBed {
protected:
    // Long enough for a toast to rise and go.
    static constexpr float kToastSeconds = 10.0f;
    struct Caller {
        const char* name;
        std::function<void()> tap;
        // Picks the caller's own request out of the sent messages, so that other traffic from the
        // screen is not counted as a second request.
        std::function<bool(const DravoMessage&)> isItsRequest;
        // Whole seconds until the spinner must go by itself; the time-out test looks 0.1 s before
        // and 0.1 s after this point.
        int waitSeconds;
        // The answer without the payload its handler reads; null where the answer has none to miss.
        std::function<void()> sendAnswerWithoutPayload;
        // A game choice, like a join, may be refused by a server notice; a list only in its answer.
        bool refusableByNotice;
    };
    struct Way {
        const char* name;
        // Ends the caller's wait; true when the player is told that the server gave nothing usable.
        std::function<bool(SpinnerWaitsTest&, const Caller&)> end;
    };

    // Events are enabled by a server setting before the header's entry time runs, because one of
    // the callers taps the events button. The messages sent on the way are dropped, so a test
    // starts counting from zero.
    void SetUp() override {
        logIn();
        openMainScreen();
        PlayerMessage settings;
        settings.set_command(GAME_SETTING);
        settings.mutable_settingmsg()->set_enableevent(true);
        serverSends(PLAYER_CMD, settings);
        advance(NewMainScene::kHeaderEntrySeconds);
        clearSent();
    }

    bool spinnerShown() const { return main->getWaitingDialog()->isVisible(); }
    bool failedConnectionShown() const { return toastSays(main, text(Controller::kConnectionFailedKey)); }
    // Counts from the last clearSent(), so a test has to clear the list before a tap to read
    // exactly 1 after it.
    int requestsSent(const Caller& caller) {
        int count = 0;
        for (const DravoMessage& message : sent()) count += caller.isItsRequest(message) ? 1 : 0;
        return count;
    }

    // The lambdas capture the fixture, not the screen: main is read at the moment of the tap. That
    // matters because a test builds this list once and then opens a new main screen for each case.
    std::vector<Caller> callers() {
        return {
            {"the slot machine's game choice", [this] { main->afterTouchGameCell(SLOT_MACHINE_CMD); },
             [](const DravoMessage& m) {
                 return m.has_slotmachinemsg() && m.slotmachinemsg().command() == SLM_GET_DATA;
             },
             static_cast<int>(NewMainScene::kGameChoiceSeconds),
             [this] {
                 SlotMachineMessage bare;
                 bare.set_command(SLM_GET_DATA);
                 serverSends(SLOT_MACHINE_CMD, bare);
             },
             true},
            {"Mini Poker's game choice", [this] { main->afterTouchGameCell(MINI_POKER_CMD); },
             [](const DravoMessage& m) { return m.has_minipokermsg() && m.minipokermsg().command() == MP_GET_DATA; },
             static_cast<int>(NewMainScene::kGameChoiceSeconds),
             [this] {
                 MiniPokerMessage bare;
                 bare.set_command(MP_GET_DATA);
                 serverSends(MINI_POKER_CMD, bare);
             },
             true},
            {"the events button", [this] { engine::TouchInjector::tap(main->getEventButton()); },
             [](const DravoMessage& m) { return m.has_eventmsg() && m.eventmsg().command() == GET_LIST_EVENT; },
             DialogWaiting::kDefaultSeconds, nullptr, false},
        };
    }

    // What the server gave does not answer the caller's request: the wait goes on to its time-out.
    static bool untilItsTimeOut(SpinnerWaitsTest& t, const Caller& c) {
        // The spinner must still be up here. If the event just played had already closed it, the
        // checks after the time-out could pass for the wrong reason.
        EXPECT_TRUE(t.spinnerShown());
        t.advance(static_cast<float>(c.waitSeconds));
        return true;
    }

    static std::vector<Way> ways() {
        return {
            {"no answer", untilItsTimeOut},
            {"a server notice",
             [](SpinnerWaitsTest& t, const Caller& c) {
                 t.serverSends(SYSTEM_CMD, serverNotice(0, "Busy"));
                 // For a game choice the && stops at once and returns false: the notice alone must
                 // have closed the spinner, with no toast. The events button ignores the notice,
                 // waits out its time and returns true.
                 return !c.refusableByNotice && untilItsTimeOut(t, c);
             }},
            {"another area's refusal",
             [](SpinnerWaitsTest& t, const Caller& c) {
                 // The error comes from the payment controller while the lobby waits for something
                 // else, so it must not close the lobby's spinner.
                 NewPaymentController::getInstance()->notification(kNewNotify_ShowError,
                                                                   engine::BoxedString::create("refused"));
                 return untilItsTimeOut(t, c);
             }},
            {"an answer without its payload",
             [](SpinnerWaitsTest&, const Caller& c) {
                 // No time is advanced, so the answer itself has to close the spinner and raise
                 // the toast; a handler that left this to the time-out would fail the case.
                 c.sendAnswerWithoutPayload();
                 return true;
             }},
            {"another area's answer without its payload",
             [](SpinnerWaitsTest& t, const Caller& c) {
                 PlayerMessage bare;
                 bare.set_command(GAME_SETTING);
                 t.serverSends(PLAYER_CMD, bare);
                 return untilItsTimeOut(t, c);
             }},
            {"a lost connection",
             [](SpinnerWaitsTest& t, const Caller&) {
                 t.client.host().deliverDisconnected();
                 // One frame for the lobby to react to the loss. The false below means that the
                 // failed-connection toast must not appear.
                 t.step();
                 return false;
             }},
        };
    }
};

}  // namespace

TEST_F(SpinnerWaitsTest, EveryWaitEndsWithItsSpinnerAndTheLobbyTakesTheSameTapAgain) {
    for (const Caller& caller : callers()) {
        for (const Way& way : ways()) {
            // The std::string makes this a comparison of text; two const char* would compare
            // addresses. The events button has a null function here, and calling an empty
            // std::function throws.
            if (way.name == std::string("an answer without its payload") && !caller.sendAnswerWithoutPayload) continue;
            SCOPED_TRACE(std::string(caller.name) + ", ended by " + way.name);
            SessionOwner::destroyInstance();  // each case starts as a fresh run: no notice left up
            openMainScreen();
            // The lost connection is the last ending in ways(), so the next caller would otherwise
            // start without a connection.
            client.connect();
            clearSent();

            caller.tap();
            ASSERT_TRUE(spinnerShown());
            ASSERT_EQ(requestsSent(caller), 1);

            // The ending runs first and tells what to expect: true for the toast, false for its
            // absence. The spinner must be gone either way.
            const bool toldNoAnswer = way.end(*this, caller);

            EXPECT_FALSE(spinnerShown());
            EXPECT_EQ(failedConnectionShown(), toldNoAnswer) << "told once when the server gave nothing usable";
            if (way.name == std::string("a lost connection")) continue;  // the lost-connection notice takes over
            main->removeChildByTag(SceneBase::kTagError);                // the player closes a server's notice
            advance(kToastSeconds);
            clearSent();
            caller.tap();
            EXPECT_EQ(requestsSent(caller), 1) << "the same tap sends again";
            EXPECT_TRUE(spinnerShown());
            main->disableWaitingDialog();
            // The second wait was closed by hand, so its full time is let pass here, where a
            // leftover time-out cannot run into the next case.
            advance(static_cast<float>(caller.waitSeconds));
        }
    }
}

TEST_F(SpinnerWaitsTest, ASpinnerWaitsNoLongerThanItsTimeOutButHoldsUntilThen) {
    for (const Caller& caller : callers()) {
        SCOPED_TRACE(caller.name);
        openMainScreen();
        caller.tap();
        advance(static_cast<float>(caller.waitSeconds) - 0.1f);
        EXPECT_TRUE(spinnerShown());
        advance(0.2f);
        EXPECT_FALSE(spinnerShown());
        // Lets the time-out's toast go before the next caller opens its screen.
        advance(kToastSeconds);
    }
}

TEST_F(SpinnerWaitsTest, AGameChoicesLateDataStillOpensItsGameOnce) {
    main->afterTouchGameCell(MINI_POKER_CMD);
    // The wait is used up before any data arrives, so what follows reaches a lobby that no longer
    // shows a spinner.
    advance(NewMainScene::kGameChoiceSeconds);
    ASSERT_FALSE(spinnerShown());

    MiniPokerMessage data;
    data.set_command(MP_GET_DATA);
    // Calling the mutable accessor is enough to mark the submessage as present, though its fields
    // stay unset. Without this line the message would be the bare answer that the first test uses
    // as a failure.
    data.mutable_getdatamsg();
    serverSends(MINI_POKER_CMD, data);
    advance(NewMainScene::kSlideSeconds);

    EXPECT_NE(runningScreen<NewMiniPokerScene>(), nullptr);
}

TEST_F(SpinnerWaitsTest, ACallerWithoutATimeOutOfItsOwnGetsTheNamedOne) {
    // Zero stands for no time-out given: the spinner must neither close at once nor stay for good,
    // but last for the dialog's default.
    main->enableWaitingDialog(0);
    advance(static_cast<float>(DialogWaiting::kDefaultSeconds) - 0.1f);
    EXPECT_TRUE(spinnerShown());
    advance(0.2f);
    EXPECT_FALSE(spinnerShown());
}
