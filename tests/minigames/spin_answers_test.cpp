/*
 * Plays the slot machine and Mini Poker through shared scenarios, with a scripted server whose
 * answers arrive while the screen is staying, leaving, gone or opened again. SlotGame and
 * PokerGame give both games the same small interface (press a control, build an answer, count what
 * was sent, wait for a stage of the show), and the fixtures on top of them hold the scenarios. A
 * case presses controls, delivers envelopes to the client, runs frames, and then compares stored
 * balances, the balance panel or the counts of requests sent. Whether a frame runs between two
 * deliveries is often the very point of a case.
 */
#include <string>
#include <type_traits>

#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/TouchInjector.h"
#include "minigames/MiniGameRoads.h"
#include "minigames/MiniPokerScreenTest.h"
#include "minigames/SlotScreenTest.h"
#include "minigames/common/PanelMiniPokerMyMoney.h"
#include "minigames/common/PanelSlotMyMoney.h"
#include "minigames/slotmachine/PanelSlotMoneyType.h"

// A spin's answer belongs to the session: whatever the screen does as it comes, its win lands once.
// Once a screen change is pending the leaving screen sends nothing more, and a balance panel shows
// the record.

namespace {

// The buttons that the shared cases press; each game's control() maps them to its own button tags.
enum class Control { Back, Spin, AutoSpin, History };

// The slot machine as the cases below drive it. Its wins: one line of 300, then one of 40.
class SlotGame : public MiniGameRoads<SlotScreenTest> {
protected:
    // The two wins differ so that a sum shows which of them landed: 340 is both, 300 or 40 is one,
    // and 600 is the first one twice.
    static constexpr int64_t kFirstWin = 300;
    static constexpr int64_t kSecondWin = 40;
    // 25 lines at 100.
    static constexpr int64_t kStake = 2500;
    static constexpr float kAnswerTimeoutSeconds = NewSlotMachineScene::kAnswerTimeoutSeconds;

    SceneBase* screen() const { return machine; }
    engine::Node* control(Control which) const {
        switch (which) {
            case Control::Back:
                return button(NewSlotMachineScene::SLOT_BTN_BACK);
            case Control::Spin:
                return button(NewSlotMachineScene::SLOT_BTN_ROTATE);
            case Control::AutoSpin:
                return button(NewSlotMachineScene::SLOT_BTN_AUTO_ROTATE);
            case Control::History:
                return button(NewSlotMachineScene::SLOT_BTN_HISTORY);
        }
        // Each enumerator returns above; this gives the function a value on the path after the
        // switch.
        return nullptr;
    }
    void choose(MoneyType type) {
        // The money type buttons sit in a panel of their own here, found by type under the screen,
        // so a screen must be open before choose() is called.
        auto* panel = engine::NodeQuery::findByType<PanelSlotMoneyType>(machine);
        engine::TouchInjector::tap(type == FREE_MONEY ? panel->getGoldButton() : panel->getChipButton());
    }
    static std::string answer(int64_t win) {
        // A ready result is taken and just its first win is overwritten, so answers differ in the
        // amount alone.
        SlotMachineMessage spin = result({{0}});
        spin.mutable_resultmsg()->mutable_result(0)->set_moneywin(0, win);
        return ServerMessages::envelope(SLOT_MACHINE_CMD, spin);
    }
    size_t spinsSent() const { return sentOf(SLM_START_V2).size(); }
    size_t historiesSent() const { return sentOf(SLM_HISTORY).size(); }
    int64_t panelShows() const { return machine->getMyMoneyPanel()->getShownMoney(); }
    // The answer on show has landed its label and ended.
    void untilShown() {
        untilLabelRises();
        // With the 1.9 s of untilLabelRises() this makes 3.5 s after the reels stop.
        advance(1.6f);
    }
    void untilLabelRises() {
        untilReelsStop();
        // This is 1.9 s after the reels stop, a moment when the label is up but has not landed.
        advance(0.7f * 2 + 0.5f);
    }
    bool leaveRefused() const { return toastSays(machine, text("Bạn không thể thoát game khi đang chơi!")); }
    // The game's screen opens again, in a scene of its own.
    void openAgain() {
        director()->replaceScene(NewSlotMachineScene::scene());
        // Frames must run before the lookup, since it reads the running scene. After it, machine
        // points to the new screen; otherwise the helpers would go on using the old one.
        step(2);
        machine = engine::NodeQuery::findByType<NewSlotMachineScene>(director()->getRunningScene());
    }
    // The one-second steps of the screen are auto spin's alone.
    bool stopped() const { return true; }
};

// Mini Poker as the cases below drive it. Its wins: two pairs of 200, then 30.
class PokerGame : public MiniGameRoads<MiniPokerScreenTest> {
protected:
    static constexpr int64_t kFirstWin = 200;
    static constexpr int64_t kSecondWin = 30;
    static constexpr int64_t kStake = 100;
    static constexpr float kAnswerTimeoutSeconds = NewMiniPokerScene::kAnswerTimeoutSeconds;

    SceneBase* screen() const { return mini; }
    engine::Node* control(Control which) const {
        switch (which) {
            case Control::Back:
                return button(NewMiniPokerScene::MINI_POKER_BTN_BACK);
            case Control::Spin:
                return button(NewMiniPokerScene::MINI_POKER_BTN_ROTATE);
            case Control::AutoSpin:
                return button(NewMiniPokerScene::MINI_POKER_BTN_AUTO_ROTATE);
            case Control::History:
                return button(NewMiniPokerScene::MINI_POKER_BTN_HISTORY);
        }
        return nullptr;
    }
    void choose(MoneyType type) {
        tap(type == FREE_MONEY ? NewMiniPokerScene::MINI_POKER_BTN_GOLD : NewMiniPokerScene::MINI_POKER_BTN_CHIP);
    }
    static std::string answer(int64_t win) {
        // The hand and its five numbers are the same in each answer, so the win is the one thing a
        // case varies.
        return ServerMessages::envelope(MINI_POKER_CMD, result(MP_2DOI, win, {12, 40, 7, 33, 51}, {}));
    }
    size_t spinsSent() const { return starts().size(); }
    size_t historiesSent() const {
        size_t sent = 0;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            // The comparison adds 1 or 0, so the sum is the number of Mini Poker history requests
            // among the envelopes sent.
            sent += envelope.msgtype() == MINI_POKER_CMD && envelope.minipokermsg().command() == MP_HISTORY;
        }
        return sent;
    }
    int64_t panelShows() const { return mini->getBalancePanel()->getShownMoney(); }
    void untilShown() {
        untilLabelRises();
        advance(2.1f);
    }
    // Until the result's stop, with its label still rising.
    void untilLabelRises() {
        // The limit of 900 frames, 15 s at 60 a second, makes a result that never stops fail the
        // next line instead of hanging the run. A failed ASSERT leaves just this helper; its
        // caller goes on.
        for (int frame = 0; frame < 900 && poker->getIsPlaying(); ++frame) step();
        ASSERT_FALSE(poker->getIsPlaying());
    }
    bool leaveRefused() const { return toastSays(mini, text("Bạn không thể thoát game khi đang chơi!")); }
    void openAgain() {
        director()->replaceScene(NewMiniPokerScene::scene());
        step(2);
        mini = engine::NodeQuery::findByType<NewMiniPokerScene>(director()->getRunningScene());
    }
    // Once the result has stopped, the one-second step of the screen is auto spin's.
    bool stopped() const { return !poker->getIsPlaying(); }
};

// Binds a game and a money type into one type, because a gtest typed test takes a single type
// parameter. The fixture reads both back from it.
template <class Game, MoneyType kType>
struct Played {
    using GameType = Game;
    static constexpr MoneyType kMoneyType = kType;
};

using Plays = ::testing::Types<Played<SlotGame, FREE_MONEY>, Played<SlotGame, PAID_MONEY>,
                               Played<PokerGame, FREE_MONEY>, Played<PokerGame, PAID_MONEY>>;

// Names a play from its type and ignores the index: Played<PokerGame, PAID_MONEY> becomes
// MiniPokerChip.
class PlayNames {
public:
    template <class Play>
    static std::string GetName(int) {
        const std::string game = std::is_same_v<typename Play::GameType, SlotGame> ? "Slot" : "MiniPoker";
        return game + (Play::kMoneyType == FREE_MONEY ? "Gold" : "Chip");
    }
};

// Inherits from the game named by the play, so one test body runs for both games and both money
// types. The base depends on a template parameter, which is why its members are reached through
// this->.
template <class Play>
class SpinAnsweredAsTheScreenGoesTest : public Play::GameType {
protected:
    static constexpr MoneyType kType = Play::kMoneyType;
    static constexpr MoneyType kOther = kType == FREE_MONEY ? PAID_MONEY : FREE_MONEY;

    // The base constructors must already have opened the screen, as choose() taps a button on it;
    // gtest calls SetUp after this constructor, which would be too late.
    SpinAnsweredAsTheScreenGoesTest() { this->choose(kType); }
    int64_t start(MoneyType type) const { return type == FREE_MONEY ? this->kGold : this->kChip; }
    // Delivers one envelope and runs the frame in which it is read. Cases that need two messages
    // in the same read call deliverEnvelope themselves and step afterwards.
    void serverAnswers(const std::string& envelope) {
        this->client.host().deliverEnvelope(envelope);
        this->step();
    }
    // Each win lands once, to the money type of its spin, and nothing to the other.
    void expectCredited(int64_t wins) {
        // The stake is not in this sum: with no money total from the server, the record moves by
        // the win alone. A slot win of 300 leaves the start plus 300, not the start minus 2,200.
        EXPECT_EQ(balance(kType), start(kType) + wins);
        EXPECT_EQ(balance(kOther), start(kOther));
        // The second look, 5 s later, catches a credit made late, such as one made when a show
        // ends.
        this->advance(5.0f);
        EXPECT_EQ(balance(kType), start(kType) + wins) << "once";
    }
};

}  // namespace

TYPED_TEST_SUITE(SpinAnsweredAsTheScreenGoesTest, Plays, PlayNames);

TYPED_TEST(SpinAnsweredAsTheScreenGoesTest, AutoSpinsNextSpinAnsweredInTheJoinsReadLandsWithTheShownWin) {
    ASSERT_TRUE(engine::TouchInjector::tap(this->control(Control::AutoSpin)));
    ASSERT_EQ(this->spinsSent(), 1u);
    this->serverAnswers(this->answer(this->kFirstWin));
    // The invitation is accepted while auto spin is running, but the server's join is held back
    // until the second spin is out.
    this->tapYesOnAnInvitation(this->screen());
    // Stops as soon as the second spin is sent; if none goes within 900 frames, the assertion
    // below ends the case.
    for (int frame = 0; frame < 900 && this->spinsSent() < 2; ++frame) this->step();
    ASSERT_EQ(this->spinsSent(), 2u) << "auto spin's next spin went under the join's spinner";

    // No frame runs between the two deliveries, so the join and the second answer wait together,
    // the join ahead of the answer.
    this->client.host().deliverEnvelope(ServerMessages::envelope(CATTE_CMD, ServerMessages::catteJoin(90, 4242)));
    this->client.host().deliverEnvelope(this->answer(this->kSecondWin));
    this->step(2);
    EXPECT_TRUE(this->template runningSceneShows<NewGameCatteScene>());
    this->expectCredited(this->kFirstWin + this->kSecondWin);
}

TYPED_TEST(SpinAnsweredAsTheScreenGoesTest, ASpinGivenUpAndAnsweredDuringBacksSlideLandsOnce) {
    ASSERT_TRUE(engine::TouchInjector::tap(this->control(Control::Spin)));
    // A tenth of a second past the time-out the spin is given up and no longer keeps the player on
    // the screen.
    this->advance(this->kAnswerTimeoutSeconds + 0.1f);
    const size_t changes = this->sceneChanges().size();
    ASSERT_TRUE(engine::TouchInjector::tap(this->control(Control::Back)));
    this->step();
    ASSERT_EQ(this->sceneChanges().size(), changes + 1) << "back is free once the spin is given up";
    // The answer comes a frame after back was taken, while the screen is still sliding out.
    this->serverAnswers(this->answer(this->kFirstWin));
    this->advance(1.0f);
    EXPECT_TRUE(this->template runningSceneShows<NewMainScene>());
    this->expectCredited(this->kFirstWin);

    // The same answer again finds no spin waiting for it, so the expected total is still one win.
    this->serverAnswers(this->answer(this->kFirstWin));
    this->expectCredited(this->kFirstWin);
}

TYPED_TEST(SpinAnsweredAsTheScreenGoesTest, ASpinAnsweredAFrameAfterTheJoinLandsOnce) {
    ASSERT_TRUE(engine::TouchInjector::tap(this->control(Control::Spin)));
    this->acceptAnInvitation(this->screen());
    // The join has been handled by now, so the answer comes in a later frame, not in the join's
    // own read as in the auto spin case.
    this->serverAnswers(this->answer(this->kFirstWin));
    this->expectCredited(this->kFirstWin);

    this->serverAnswers(this->answer(this->kFirstWin));
    this->expectCredited(this->kFirstWin);
}

TYPED_TEST(SpinAnsweredAsTheScreenGoesTest, ASpinAnsweredAfterTheLogOutCreditsNothing) {
    ASSERT_TRUE(engine::TouchInjector::tap(this->control(Control::Spin)));
    // The log-out comes with the spin still out, and its late win must leave both balances where
    // they started.
    this->goBy(Road::LogOut, this->screen(), nullptr);
    this->serverAnswers(this->answer(this->kFirstWin));
    this->expectCredited(0);
}

TYPED_TEST(SpinAnsweredAsTheScreenGoesTest, ASpinAnsweredAfterAnotherAccountsLogInCreditsThatAccountNothing) {
    ASSERT_TRUE(engine::TouchInjector::tap(this->control(Control::Spin)));
    // A log-in has to be asked for first; without a request the client ignores the answer, as the
    // next case shows.
    NewLoginController::getInstance()->request_LoginDravo();
    // The new account starts with the same gold and chips as the old one, so start() still holds
    // and a wrongly given win would show as a difference.
    this->serverSends(LOGIN_CMD, AcceptedLogIn(7).freeMoney(this->kGold).paidMoney(this->kChip).message());
    this->step(2);
    ASSERT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getUserID(), 7);
    this->serverAnswers(this->answer(this->kFirstWin));
    this->expectCredited(0);
}

TYPED_TEST(SpinAnsweredAsTheScreenGoesTest, ALogInAnswerThatNoLogInAwaitsEndsNoSpin) {
    ASSERT_TRUE(engine::TouchInjector::tap(this->control(Control::Spin)));
    this->serverSends(LOGIN_CMD, AcceptedLogIn(7).freeMoney(this->kGold).paidMoney(this->kChip).message());
    this->step(2);
    // The account has not changed, so the spin is still this session's and its win is owed.
    ASSERT_NE(NewLoginController::getInstance()->getMyPlayerInfoObj()->getUserID(), 7);
    this->acceptAnInvitation(this->screen());
    this->serverAnswers(this->answer(this->kFirstWin));
    this->expectCredited(this->kFirstWin);
}

// ---- nothing sent once a change is pending ----

namespace {

// Brings a second action, from another finger or from auto spin's timer, into the frame of a scene
// change. No money type is chosen here, and the balances checked are gold.
template <class Game>
class NothingSentOncePendingTest : public Game {
protected:
    // Two fingers go down on both controls in one frame and lift in the next, `first` first.
    void twoFingers(Control first, Control second) {
        engine::TouchInjector::touchDown(engine::TouchInjector::worldCentre(this->control(first)), 0);
        engine::TouchInjector::touchDown(engine::TouchInjector::worldCentre(this->control(second)), 1);
        this->step();
        // The controls act when the finger lifts, so the order of these two calls decides which is
        // served first. No frame runs between them.
        engine::TouchInjector::touchUp(0);
        engine::TouchInjector::touchUp(1);
        this->step();
    }
    // Back first: the change is taken and the other control sends nothing.
    void backFirstThen(Control other) {
        const size_t changes = this->sceneChanges().size();
        twoFingers(Control::Back, other);
        ASSERT_EQ(this->sceneChanges().size(), changes + 1) << "back is taken";
        EXPECT_EQ(this->spinsSent(), 0u);
        EXPECT_EQ(this->historiesSent(), 0u);
        this->advance(2.0f);
        EXPECT_TRUE(this->template runningSceneShows<NewMainScene>());
        EXPECT_EQ(balance(FREE_MONEY), this->kGold);
    }
    // The screen's one-second step (auto spin's next spin) runs in the next frame.
    bool nextSpinIsDue() const {
        for (engine::Action* action :
             engine::Director::getInstance()->getActionManager()->getActionsOfTarget(this->screen())) {
            auto* timed = dynamic_cast<engine::ActionInterval*>(action);
            // 1.5 / 60 is 0.025, so the step counts as due from 0.975 s on. At 60 frames a second,
            // 58 frames give 0.967 and 59 give 0.983, which leaves one frame to go; the extra half
            // frame takes up rounding. stopped() then rules out the one-second steps Mini Poker
            // runs while a result is still playing.
            if (timed && timed->getDuration() == 1.0f && timed->getElapsed() + 1.5 / 60 >= 1.0) return this->stopped();
        }
        return false;
    }
};

using Games = ::testing::Types<SlotGame, PokerGame>;

class GameNames {
public:
    template <class Game>
    static std::string GetName(int) {
        return std::is_same_v<Game, SlotGame> ? "Slot" : "MiniPoker";
    }
};

}  // namespace

TYPED_TEST_SUITE(NothingSentOncePendingTest, Games, GameNames);

TYPED_TEST(NothingSentOncePendingTest, BackAndSpinLiftedBackFirstLeaveWithoutASpin) {
    this->backFirstThen(Control::Spin);
}

TYPED_TEST(NothingSentOncePendingTest, BackAndAutoSpinLiftedBackFirstLeaveWithoutASpin) {
    this->backFirstThen(Control::AutoSpin);
}

TYPED_TEST(NothingSentOncePendingTest, BackAndHistoryLiftedBackFirstLeaveWithoutAHistoryRequest) {
    this->backFirstThen(Control::History);
}

TYPED_TEST(NothingSentOncePendingTest, AutoSpinsNextSpinDueInTheJoinsFrameSendsNothing) {
    ASSERT_TRUE(engine::TouchInjector::tap(this->control(Control::AutoSpin)));
    this->client.host().deliverEnvelope(this->answer(this->kFirstWin));
    this->tapYesOnAnInvitation(this->screen());
    for (int frame = 0; frame < 900 && !this->nextSpinIsDue(); ++frame) this->step();
    ASSERT_TRUE(this->nextSpinIsDue());
    // Due is not yet sent: the second spin would go in the frame after this.
    ASSERT_EQ(this->spinsSent(), 1u);

    // Delivered without a step, so the join is read in the very frame in which the one-second step
    // runs out.
    this->client.host().deliverEnvelope(ServerMessages::envelope(CATTE_CMD, ServerMessages::catteJoin(90, 4242)));
    this->step(3);
    EXPECT_TRUE(this->template runningSceneShows<NewGameCatteScene>());
    EXPECT_EQ(this->spinsSent(), 1u);
    EXPECT_EQ(balance(FREE_MONEY), this->kGold + this->kFirstWin);
}

TYPED_TEST(NothingSentOncePendingTest, SpinLiftedFirstGoesAndBackIsRefusedWhileItIsOut) {
    const size_t changes = this->sceneChanges().size();
    // The reverse order of backFirstThen(): the spin is out by the time back is lifted, so back
    // brings the refusal and no scene change.
    this->twoFingers(Control::Spin, Control::Back);
    EXPECT_EQ(this->spinsSent(), 1u);
    EXPECT_TRUE(this->leaveRefused());
    EXPECT_EQ(this->sceneChanges().size(), changes);
}

// ---- the panel is the record ----

namespace {

// The point in a spin at which the server states a money total.
enum class Moment { BeforeTheSpin, DuringTheReels, WhileTheLabelRises, AfterTheLabel };

struct PanelCase {
    const char* name;
    Moment when;
    // A total of the other money type, stated in a gold spin.
    bool otherType;
};

const PanelCase kPanelCases[] = {
    {"AWinsTotalWhileTheLabelRises", Moment::WhileTheLabelRises, false},
    {"AWinsTotalAfterTheLabel", Moment::AfterTheLabel, false},
    {"AWinsTotalDuringTheReels", Moment::DuringTheReels, false},
    {"APrizeBeforeTheSpin", Moment::BeforeTheSpin, false},
    {"AChipTotalInAGoldSpin", Moment::WhileTheLabelRises, true},
};

// Adds the case parameter through WithParamInterface, since Game already brings gtest's Test base;
// TestWithParam would bring a second one.
template <class Game>
class PanelIsTheRecordBed : public Game, public ::testing::WithParamInterface<PanelCase> {
protected:
    static constexpr int64_t kPrize = 500;

    // Spins for the first win, the server stating a total at the case's moment; the gold the record ends with.
    int64_t spinWithATotalStated() {
        const PanelCase& stated = GetParam();
        // The prize is in the record before the spin starts, so the panel must carry it through
        // the whole show.
        if (stated.when == Moment::BeforeTheSpin) states(FREE_MONEY, this->kGold + kPrize, kPrize);
        engine::TouchInjector::tap(this->control(Control::Spin));
        this->client.host().deliverEnvelope(this->answer(this->kFirstWin));
        this->step();
        // No later total is stated in this case, so the stake stays out of the sum: a slot spin
        // ends at the starting gold plus 500 plus 300.
        if (stated.when == Moment::BeforeTheSpin) return this->kGold + kPrize + this->kFirstWin;
        if (stated.when == Moment::WhileTheLabelRises) this->untilLabelRises();
        if (stated.when == Moment::AfterTheLabel) this->untilShown();
        if (stated.otherType) {
            // The chip total must not touch the gold, which still ends at the start plus the win.
            states(PAID_MONEY, this->kChip - 50, -50);
            return this->kGold + this->kFirstWin;
        }
        // The server's total holds the stake and the win.
        const int64_t total = this->kGold - this->kStake + this->kFirstWin;
        // For the slot machine the change is 300 - 2,500 = -2,200, for Mini Poker 200 - 100 =
        // +100. The win is already inside the total, so adding it once more would break the
        // expected value.
        states(FREE_MONEY, total, total - this->kGold);
        return total;
    }
    void states(MoneyType type, int64_t total, int64_t change) {
        this->serverSends(SYSTEM_CMD, ServerMessages::moneyUpdate(type, total, change));
    }
    void expectThePanelAtRestIsTheRecord(int64_t gold) {
        // Some cases arrive here with the label already landed; in Mini Poker the wait for the
        // stop then ends at once.
        this->untilShown();
        this->advance(5.0f);
        EXPECT_EQ(balance(FREE_MONEY), gold);
        EXPECT_EQ(this->panelShows(), gold);
        // A long idle stretch shows that nothing left over from the spin moves the panel
        // afterwards.
        this->advance(30.0f);
        EXPECT_EQ(this->panelShows(), gold) << "30 s later";
    }
};

// TEST_P needs a plain class name, so each game gets a concrete fixture of its own.
class SlotPanelTest : public PanelIsTheRecordBed<SlotGame> {};
class PokerPanelTest : public PanelIsTheRecordBed<PokerGame> {};

// Gtest puts this into the test's name, so the names in kPanelCases must be unique and free of
// spaces.
std::string panelCaseName(const ::testing::TestParamInfo<PanelCase>& info) { return info.param.name; }

}  // namespace

TEST_P(SlotPanelTest, ThePanelAtRestShowsTheStoredBalance) { expectThePanelAtRestIsTheRecord(spinWithATotalStated()); }

TEST_P(PokerPanelTest, ThePanelAtRestShowsTheStoredBalance) { expectThePanelAtRestIsTheRecord(spinWithATotalStated()); }

INSTANTIATE_TEST_SUITE_P(Totals, SlotPanelTest, ::testing::ValuesIn(kPanelCases), panelCaseName);
INSTANTIATE_TEST_SUITE_P(Totals, PokerPanelTest, ::testing::ValuesIn(kPanelCases), panelCaseName);

// ---- a screen opened while a request is out ----

namespace {

// Leaves a spin unanswered, then puts a new screen object in front of the same session, so what
// the new screen knows of the spin cannot come from the old one's members.
template <class Game>
class ScreenOpenedWhileASpinIsOutTest : public Game {
protected:
    // The spin goes, an invitation's table takes the player away and the game's screen opens again.
    void openAgainWithTheSpinOut() {
        engine::TouchInjector::tap(this->control(Control::Spin));
        this->acceptAnInvitation(this->screen());
        this->openAgain();
        // A failure here ends just this helper, and the test body would carry on.
        ASSERT_NE(this->screen(), nullptr);
    }
};

}  // namespace

TYPED_TEST_SUITE(ScreenOpenedWhileASpinIsOutTest, Games, GameNames);

TYPED_TEST(ScreenOpenedWhileASpinIsOutTest, FindsTheLockHeldUntilTheAnswerWhichItShows) {
    this->openAgainWithTheSpinOut();
    // The count covers the whole test, so 1 is the spin of the first screen and this tap has added
    // nothing.
    engine::TouchInjector::tap(this->control(Control::Spin));
    EXPECT_EQ(this->spinsSent(), 1u) << "the lock is held";

    this->client.host().deliverEnvelope(this->answer(this->kFirstWin));
    this->step();
    this->untilShown();
    // The answer to the old screen's spin is shown by the new one, and the win must not be added a
    // second time by that show.
    EXPECT_EQ(balance(FREE_MONEY), this->kGold + this->kFirstWin) << "shown and credited once";
    engine::TouchInjector::tap(this->control(Control::Spin));
    EXPECT_EQ(this->spinsSent(), 2u) << "the answer freed it";
}

TYPED_TEST(ScreenOpenedWhileASpinIsOutTest, FindsTheLockHeldUntilTheTimeOut) {
    this->openAgainWithTheSpinOut();
    // The two taps fall 1 s before and 0.1 s after a full time-out counted from the reopening,
    // with no answer in between.
    this->advance(this->kAnswerTimeoutSeconds - 1.0f);
    engine::TouchInjector::tap(this->control(Control::Spin));
    EXPECT_EQ(this->spinsSent(), 1u) << "the lock is held";
    this->advance(1.1f);
    engine::TouchInjector::tap(this->control(Control::Spin));
    EXPECT_EQ(this->spinsSent(), 2u) << "the time-out freed it";
}
