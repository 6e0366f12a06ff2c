/*
 * Drives the Mini Poker screen through taps, server messages and stepped time, and checks what it
 * sends, shows and credits. A tapped or automatic spin sends a start request and locks the
 * controls; the answer rolls five reels, then timed steps blink the pay table row, show a dialog
 * for the higher hands, float the win and free the controls, and the credit lands about a second
 * later. Much of the code covers requests that get no answer, a late one or a repeated one, where
 * the screen has to match answers to requests and pay each win once, in the right money type. The
 * waits in the tests add up along that timeline, so changing one moves the checks after it.
 */
#include <functional>
#include <limits>

#include "Controller/NewMiniPokerController/MiniPokerGetDataObj.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NotificationCodes.h"
#include "Utils/SaturatingMoney.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "minigames/MiniPokerScreenTest.h"
#include "minigames/common/DialogHistorySlotMachine.h"
#include "minigames/common/PanelMiniPokerJackpot.h"
#include "minigames/common/PanelMiniPokerMyMoney.h"
#include "minigames/minipoker/MiniPokerColumn.h"
#include "minigames/minipoker/MiniPokerRewardCell.h"
#include "minigames/minipoker/MiniPokerWinDialog.h"
#include "payment.pb.h"
#include "support/ServerMessages.h"
#include "ui/LayerPushMess.h"

namespace {

using Tag = NewMiniPokerScene::ButtonTag;
// The two win sounds. The tests tell them apart by play counts, since which one plays depends on
// the win measured against the bet.
const char* const kBigWin = "Sound/slot_machine/big_win_money.mp3";
const char* const kWin = "Sound/LuckyWheel/win.mp3";

// Adds readers for what the player sees, such as toasts, bet titles and floating amounts, and one
// call that plays an answer until the reels have stopped.
class MiniPokerSpinTest : public MiniPokerScreenTest {
protected:
    // Looks the key up through text() and compares whole strings, so a toast that merely contains
    // the wanted text does not count.
    bool toastShown(const char* key) const {
        const std::string wanted = text(key);
        for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(mini->getLayerMessage())) {
            if (label->getString() == wanted) return true;
        }
        return false;
    }
    // Titles in level order. A level that the money type lacks gives an empty string, not a
    // shorter list.
    std::vector<std::string> betTitles() const {
        std::vector<std::string> titles;
        for (int tag : {Tag::MINI_POKER_BTN_BETTING_1, Tag::MINI_POKER_BTN_BETTING_2, Tag::MINI_POKER_BTN_BETTING_3}) {
            titles.push_back(button(tag)->getTitleText());
        }
        return titles;
    }
    // "+…" or "-…" labels floating on the screen.
    std::vector<std::string> floating() const {
        std::vector<std::string> shown;
        // Looks at direct children alone, so labels nested in panels are left out. Reading [0] of
        // an empty string gives the null character, which matches neither sign.
        for (engine::Node* child : mini->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && (label->getString()[0] == '+' || label->getString()[0] == '-'))
                shown.push_back(label->getString());
        }
        return shown;
    }
    // The result arrives and the reels roll until all five have stopped.
    void resultArrives(MPType type, int64_t win, std::vector<int> cards = {12, 40, 7, 33, 51},
                       std::vector<int> highlight = {}) {
        serverSends(MINI_POKER_CMD, result(type, win, std::move(cards), std::move(highlight)));
        // Later waits count from five seconds after the answer, not from the moment the last reel
        // stops.
        advance(5.0f);
    }
    int64_t gold() const { return NewLoginController::getInstance()->getUserMoney(FREE_MONEY); }
};

}  // namespace

TEST_F(MiniPokerSpinTest, OpensOnGoldWithItsBetLevelsPayTableJackpotAndBadgeAndPollsTheJackpot) {
    EXPECT_EQ(mini->getMoneyType(), FREE_MONEY);
    EXPECT_EQ(betTitles(), (std::vector<std::string>{"100", "1000", "10000"}));
    // Fatal, because the rows up to index 8 are read next.
    ASSERT_EQ(mini->getPayTable().size(), 9u);
    EXPECT_EQ(mini->getPayTable()[0]->getNameText()->getString(), "hand 1");
    EXPECT_EQ(mini->getPayTable()[1]->getAmountText()->getString(), "200");
    // The top row shows a word in place of an amount; the amount itself is on the jackpot panel.
    EXPECT_EQ(mini->getPayTable()[8]->getAmountText()->getString(), "Jackpot");
    EXPECT_EQ(mini->getJackpotPanel()->getShownMoney(), 100000);
    EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), kGold);
    auto* badge = dynamic_cast<engine::Sprite*>(mini->getPanel()->getChildByTag(NewMiniPokerScene::kTagJackpotBadge));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getSpriteFrameName(), "x2_jackpot.png");
    EXPECT_EQ(mini->getReels().size(), 5u);

    // Counts the jackpot requests sent so far. The comparison yields a bool, which adds 1 or 0.
    auto polls = [this] {
        size_t count = 0;
        for (const DravoMessage& sent : client.sent().envelopes()) {
            count += sent.msgtype() == MINI_POKER_CMD && sent.minipokermsg().command() == MP_UPDATE_JACKPOT;
        }
        return count;
    };
    // One poll goes out on opening and the next within the following ten seconds.
    EXPECT_EQ(polls(), 1u);
    advance(10.0f);
    EXPECT_EQ(polls(), 2u);
}

TEST_F(MiniPokerSpinTest, SwitchingToChipShowsItsLevelsAndTurnsOffTheLevelsItLacks) {
    tap(Tag::MINI_POKER_BTN_CHIP);
    EXPECT_EQ(mini->getMoneyType(), PAID_MONEY);
    // Chip has two levels against three for gold, so the third button loses its title and is
    // turned off.
    EXPECT_EQ(betTitles(), (std::vector<std::string>{"10", "20", ""}));
    EXPECT_FALSE(button(Tag::MINI_POKER_BTN_BETTING_3)->isEnabled());
    EXPECT_EQ(mini->getJackpotPanel()->getShownMoney(), 10000);
    EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), kChip);
    EXPECT_EQ(mini->getPayTable()[0]->getAmountText()->getString(), "10");

    tap(Tag::MINI_POKER_BTN_BETTING_2);
    // The selection is an index from zero: the second button gives 1, whose chip bet is 20 and
    // whose jackpot is 20000. The start request below must carry that same bet.
    EXPECT_EQ(mini->getSelectedBet(), 1);
    EXPECT_EQ(mini->getJackpotPanel()->getShownMoney(), 20000);
    tap(Tag::MINI_POKER_BTN_ROTATE);
    ASSERT_EQ(starts().size(), 1u);
    EXPECT_EQ(starts()[0].moneytype(), PAID_MONEY);
    EXPECT_EQ(starts()[0].betmoney(), 20);
}

TEST_F(MiniPokerSpinTest, AStraightSpinsShowsTheWinDialogThenCreditsAndEnds) {
    tap(Tag::MINI_POKER_BTN_ROTATE);
    ASSERT_EQ(starts().size(), 1u);
    EXPECT_TRUE(poker->getIsPlaying());
    // Both taps fall while the first request is out. Neither may send a second bet or change the
    // money type.
    tap(Tag::MINI_POKER_BTN_ROTATE);
    tap(Tag::MINI_POKER_BTN_CHIP);
    EXPECT_EQ(starts().size(), 1u) << "one spin at a time";
    EXPECT_TRUE(toastShown("Game đang chơi.Bạn không thể tiếp tục quay!"));
    EXPECT_EQ(mini->getMoneyType(), FREE_MONEY);

    // The highlight lists card numbers, not positions: 33 was dealt to reel 3 and 12 to reel 0, so
    // those two reels are framed.
    resultArrives(MP_SANH, 500, {12, 40, 7, 33, 51}, {33, 12});
    EXPECT_EQ(plays("Sound/slot_machine/push_button.mp3"), 1u);
    // One stop sound for each of the five reels.
    EXPECT_EQ(plays("Sound/LuckyWheel/stop.mp3"), 5u);
    for (int i = 0; i < 5; ++i) {
        const std::vector<int> dealt = {12, 40, 7, 33, 51};
        EXPECT_EQ(mini->getReels()[static_cast<size_t>(i)]->getFinalCardID(), dealt[static_cast<size_t>(i)]);
    }
    // Step 1: the straight's row blinks, reels 0 and 3 are framed, the others dark.
    EXPECT_TRUE(mini->getPayTable()[3]->isScheduled("reward_blink"));
    // Counted from the answer, the dialog is up at 6.1 s, the label floats at 9.9 s, the controls
    // are free at 11 s and the credit has landed by 12 s.
    advance(1.1f);
    ASSERT_NE(mini->getChildByTag(NewMiniPokerScene::kTagWinDialog), nullptr) << "step 2 for a straight";
    EXPECT_TRUE(floating().empty());
    advance(3.8f);
    EXPECT_EQ(floating(), (std::vector<std::string>{"+500"}));
    // Three bets of 100 make 300, and 500 is above that, so the big win sound plays.
    EXPECT_EQ(plays(kBigWin), 1u) << "500 is above three bets of 100";
    advance(1.1f);
    EXPECT_FALSE(poker->getIsPlaying());
    // Looked up again after the spin, because the answer can change the badge: it opened as x2 and
    // now shows x4.
    auto* badge = dynamic_cast<engine::Sprite*>(mini->getPanel()->getChildByTag(NewMiniPokerScene::kTagJackpotBadge));
    EXPECT_EQ(badge->getSpriteFrameName(), "x4_jackpot.png");
    advance(1.0f);
    EXPECT_EQ(gold(), kGold + 500) << "credited as the label goes";
    EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), kGold + 500);
    EXPECT_EQ(mini->getJackpotPanel()->getShownMoney(), 123456);
}

// With a bet of 100, a win of 200 plays the ordinary sound and 301 the big one. At exactly 300
// neither plays, so both ranges leave out three times the bet.
TEST_F(MiniPokerSpinTest, TheWinSoundDependsOnTheWinAgainstTheBet) {
    const struct {
        MPType type;
        int64_t win;
        size_t win_sounds;
        size_t big_sounds;
    } cases[] = {{MP_NONE, 0, 0, 0}, {MP_SAM, 300, 0, 0}, {MP_SAM, 301, 0, 1}, {MP_2DOI, 200, 1, 0}};
    int64_t credited = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        // Clears the recorded sounds so that the counts belong to this case alone.
        engine::AudioEngine::getInstance()->clearRecord();
        tap(Tag::MINI_POKER_BTN_ROTATE);
        resultArrives(c.type, c.win);
        advance(1.1f);
        EXPECT_EQ(mini->getChildByTag(NewMiniPokerScene::kTagWinDialog), nullptr) << "below a straight";
        // A label floats even for a win of nothing. The text is built with the game's own
        // formatter, so the test does not fix how amounts are written.
        EXPECT_EQ(floating(), (std::vector<std::string>{"+" + Utility::convertGold(c.win, true)}));
        EXPECT_EQ(plays(kWin), c.win_sounds);
        EXPECT_EQ(plays(kBigWin), c.big_sounds);
        advance(2.5f);
        // The balance carries over from case to case: the running credit is 0, 300, 601 and then
        // 801.
        credited += c.win;
        EXPECT_FALSE(poker->getIsPlaying());
        EXPECT_EQ(gold(), kGold + credited);
    }
}

TEST_F(MiniPokerSpinTest, TheCreditGoesToTheMoneyTypeOfTheSpinEvenAfterASwitch) {
    tap(Tag::MINI_POKER_BTN_ROTATE);
    resultArrives(MP_SAM, 400);
    advance(2.1f);  // step 4 has run: the screen takes taps again while the "+" label still rises
    ASSERT_FALSE(poker->getIsPlaying());
    // The switch comes before the credit. The win must follow the money type the spin was played
    // in, not the one selected when the label goes.
    tap(Tag::MINI_POKER_BTN_CHIP);
    advance(1.0f);
    EXPECT_EQ(gold(), kGold + 400);
    EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(PAID_MONEY), kChip);
}

TEST_F(MiniPokerSpinTest, AResultWithTooFewCardsStillEndsTheSpin) {
    tap(Tag::MINI_POKER_BTN_ROTATE);
    // Two cards for five reels. The reels without a card must still roll and stop, or the spin
    // would keep its lock; the five stop sounds show that they do.
    resultArrives(MP_NONE, 0, {12, 60});
    advance(2.5f);
    EXPECT_FALSE(poker->getIsPlaying());
    EXPECT_EQ(plays("Sound/LuckyWheel/stop.mp3"), 5u);
}

TEST_F(MiniPokerSpinTest, AutoSpinRepeatsUntilStopAndTheRunningSpinFinishes) {
    tap(Tag::MINI_POKER_BTN_AUTO_ROTATE);
    ASSERT_EQ(starts().size(), 1u);
    // Auto and stop share one place in the controls: exactly one of the two buttons shows at a
    // time.
    EXPECT_TRUE(button(Tag::MINI_POKER_BTN_STOP_AUTO_ROTATE)->isVisible());
    EXPECT_FALSE(button(Tag::MINI_POKER_BTN_AUTO_ROTATE)->isVisible());

    resultArrives(MP_NONE, 0);
    advance(4.0f);
    ASSERT_EQ(starts().size(), 2u) << "the next spin 1 s after the last step";

    // The second result is still on display when stop is tapped. That spin runs to its end, and no
    // third request may follow in the five seconds after it.
    resultArrives(MP_NONE, 0);
    tap(Tag::MINI_POKER_BTN_STOP_AUTO_ROTATE);
    EXPECT_TRUE(toastShown("Lượt quay kế tiếp sẽ dừng 'Tự Quay' !"));
    EXPECT_TRUE(button(Tag::MINI_POKER_BTN_AUTO_ROTATE)->isVisible());
    advance(5.0f);
    EXPECT_FALSE(poker->getIsPlaying());
    EXPECT_EQ(starts().size(), 2u);
}

TEST_F(MiniPokerSpinTest, LeavingIsRefusedDuringASpinAndOtherwiseSlidesToTheLobby) {
    tap(Tag::MINI_POKER_BTN_ROTATE);
    tap(Tag::MINI_POKER_BTN_BACK);
    step();
    EXPECT_TRUE(toastShown("Bạn không thể thoát game khi đang chơi!"));
    EXPECT_EQ(sceneChanges().size(), 1u) << "only the first scene";

    resultArrives(MP_NONE, 0);
    advance(3.0f);
    // Set directly, without a tap, so that no request goes out and back is allowed. The last check
    // then shows that leaving turns auto spin off.
    poker->setIsAutoRotate(true);
    tap(Tag::MINI_POKER_BTN_BACK);
    step();
    ASSERT_FALSE(sceneChanges().empty());
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
    EXPECT_FLOAT_EQ(sceneChanges().back().transition.duration, 0.3f);
    EXPECT_FALSE(poker->getIsAutoRotate());
}

TEST_F(MiniPokerSpinTest, AMoneyChangeFloatsTheAmountAndRollsTheBalanceOfItsOwnMoneyTypeOnly) {
    UpdateMoneyModel* chipChange = UpdateMoneyModel::create(-30, "", PAID_MONEY, false);
    // Hands the change straight to the screen, which isolates how it reacts to a chip change while
    // gold is on show.
    mini->notification(kNewNotify_DialogUpdateMoney, chipChange);
    // Gives up the reference that create() handed to the test.
    chipChange->release();
    advance(2.1f);
    EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), kGold) << "a chip change leaves the gold on show";

    // The panel rolls to the total the change states.
    serverSends(SYSTEM_CMD, ServerMessages::moneyUpdate(FREE_MONEY, kGold - 100, -100));
    // The label shows the difference of -100, while the panel below rolls to the stated total.
    EXPECT_EQ(floating(), (std::vector<std::string>{"-100"}));
    advance(1.0f);
    EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), kGold - 100);
    advance(1.1f);
    // The label has gone by 2.1 s after the change.
    EXPECT_TRUE(floating().empty());
}

// A start request locks every control until its answer, a refusal, a lost connection or the
// time-out, whoever sent it.
TEST_F(MiniPokerSpinTest, ARefusedOrUnansweredSpinGivesTheControlsBack) {
    // Each way ends one request without a result. The time-out way waits 1.1 s because the loop
    // has already stopped 1 s short of the limit.
    const struct {
        const char* way;
        std::function<void()> out;
    } ways[] = {
        {"a server notice", [this] { serverSends(SYSTEM_CMD, serverNotice(1, "Not enough gold")); }},
        {"no answer in time", [this] { advance(1.1f); }},
        {"a lost connection",
         [this] {
             client.host().deliverDisconnected();
             step();
             // Takes away the notices that a lost connection may have put up, so the taps that
             // follow reach the controls.
             mini->removeChildByTag(SceneBase::kTagNoticeToLogin);
             mini->removeChildByTag(SceneBase::kTagNotice);
         }},
    };
    size_t sent = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        tap(Tag::MINI_POKER_BTN_ROTATE);
        // Counts each round's request as it is checked. A tap that the lock swallowed would leave
        // the number one short.
        ASSERT_EQ(starts().size(), ++sent);
        EXPECT_TRUE(poker->getIsPlaying());
        advance(NewMiniPokerScene::kAnswerTimeoutSeconds - 1.0f);
        EXPECT_TRUE(poker->getIsPlaying()) << "still waiting";
        way.out();
        EXPECT_FALSE(poker->getIsPlaying());
        // A switch of money type works only with the lock off, so it serves as the probe. Going
        // back to gold gives the next round the same start.
        tap(Tag::MINI_POKER_BTN_CHIP);
        EXPECT_EQ(mini->getMoneyType(), PAID_MONEY) << "the controls take taps again";
        tap(Tag::MINI_POKER_BTN_GOLD);
    }
    tap(Tag::MINI_POKER_BTN_BACK);
    step();
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
}

TEST_F(MiniPokerSpinTest, AnAutomaticRequestLocksTheControlsLikeATappedSpin) {
    tap(Tag::MINI_POKER_BTN_AUTO_ROTATE);
    ASSERT_EQ(starts().size(), 1u);
    EXPECT_TRUE(poker->getIsPlaying());
    tap(Tag::MINI_POKER_BTN_ROTATE);
    tap(Tag::MINI_POKER_BTN_BACK);
    step();
    EXPECT_EQ(starts().size(), 1u) << "no second bet";
    EXPECT_TRUE(toastShown("Bạn không thể thoát game khi đang chơi!"));
    EXPECT_EQ(sceneChanges().size(), 1u);

    // The first result has run its steps by 8.1 s after the answer, and the follow-up request has
    // gone out by then without a tap.
    resultArrives(MP_NONE, 0);
    advance(3.1f);  // step 4 has run; the follow-up request goes out 1 s later
    ASSERT_EQ(starts().size(), 2u);
    EXPECT_TRUE(poker->getIsPlaying());
    tap(Tag::MINI_POKER_BTN_ROTATE);
    EXPECT_EQ(starts().size(), 2u);
    // A full time-out from here ends past the follow-up's own limit, because that request was sent
    // earlier.
    advance(NewMiniPokerScene::kAnswerTimeoutSeconds);
    EXPECT_FALSE(poker->getIsPlaying()) << "the follow-up has the same time-out";
}

// The answers of one connection come in order, so the spin out takes the first answer and the
// given-up spin is forgotten: the second answer, which may be its own or a repeat, is dropped.
TEST_F(MiniPokerSpinTest, AfterAGivenUpSpinAndTheNextOneTwoAnswersShowOneSpin) {
    tap(Tag::MINI_POKER_BTN_ROTATE);
    // Just past the limit: the first spin is given up and its lock released, which lets the second
    // tap send a request.
    advance(NewMiniPokerScene::kAnswerTimeoutSeconds + 0.1f);
    tap(Tag::MINI_POKER_BTN_ROTATE);
    ASSERT_EQ(starts().size(), 2u);
    // Different cards and wins tell the two answers apart: card 1 and 300 belong to the one that
    // must be shown, card 6 and 200 to the one that must be dropped.
    serverSends(MINI_POKER_CMD, result(MP_SAM, 300, {1, 2, 3, 4, 5}, {}));
    advance(1.0f);
    serverSends(MINI_POKER_CMD, result(MP_2DOI, 200, {6, 7, 8, 9, 10}, {}));
    EXPECT_EQ(mini->getReels()[0]->getFinalCardID(), 1) << "the display in progress keeps its cards";
    advance(5.1f);
    EXPECT_EQ(floating(), (std::vector<std::string>{"+300"}));
    // Long enough for a second display, had the dropped answer been kept for later. The card, the
    // lock and the balance show that it was not.
    advance(10.0f);
    EXPECT_EQ(mini->getReels()[0]->getFinalCardID(), 1);
    EXPECT_FALSE(poker->getIsPlaying());
    EXPECT_EQ(gold(), kGold + 300);
}

TEST_F(MiniPokerSpinTest, EachHistoryAnswerReplacesTheOpenHistory) {
    tap(Tag::MINI_POKER_BTN_HISTORY);
    MiniPokerMessage history;
    history.set_command(MP_HISTORY);
    history.add_history()->set_session("s1");
    // The same answer twice: the second dialog has to replace the first, not lie on top of it.
    serverSends(MINI_POKER_CMD, history);
    serverSends(MINI_POKER_CMD, history);
    std::vector<engine::Node*> dialogs;
    for (engine::Node* child : mini->getChildren()) {
        if (child->getTag() == NewMiniPokerScene::kTagHistory) dialogs.push_back(child);
    }
    // Fatal, because the cast below needs the one dialog found under this tag.
    ASSERT_EQ(dialogs.size(), 1u);
    advance(0.1f);
    EXPECT_EQ(static_cast<DialogHistorySlotMachine*>(dialogs[0])->getList()->getItems().size(), 1u);
}

// Every answer that carries money, with values at the limits: run under the sanitizers, no sum,
// difference or roll step may overflow.
TEST_F(MiniPokerSpinTest, MoneyAtTheLimitsGoesThroughEveryAnswerWithoutOverflow) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // The order makes both limits matter. With a positive kGold, the first sum saturates at the
    // maximum, adding the minimum gives -1, then the 32-bit limits give 2147483646 and -2, and the
    // final zero leaves -2.
    const int64_t values[] = {kMax, kMin, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 0};
    int64_t expected = kGold;
    for (int64_t value : values) {
        SCOPED_TRACE(value);
        // Advanced once per round, so the money notification sent further down must not touch the
        // balance: it changes what is shown, not what is owned.
        expected = SaturatingMoney::add(expected, value);
        MiniPokerMessage data = dataAnswer();
        data.mutable_getdatamsg()->mutable_rewards(0)->set_betmoney(value);
        data.mutable_getdatamsg()->mutable_rewards(0)->set_currentjackpot(value);
        serverSends(MINI_POKER_CMD, data);
        // Shows the gold levels of the new data, so the spin below is played at a bet of the
        // extreme value itself.
        tap(Tag::MINI_POKER_BTN_GOLD);
        ASSERT_EQ(mini->getBetLevels().front(), value);

        tap(Tag::MINI_POKER_BTN_ROTATE);
        MiniPokerMessage spin = result(MP_THUNG_PHA_SANH_J, value, {1, 2, 3, 4, 5}, {1});
        spin.mutable_resultmsg()->set_currentjackpot(value);
        spin.mutable_resultmsg()->set_endmoney(value);
        serverSends(MINI_POKER_CMD, spin);
        UpdateMoneyModel* change = UpdateMoneyModel::create(value, "", FREE_MONEY, false);
        mini->notification(kNewNotify_DialogUpdateMoney, change);
        change->release();
        MiniPokerMessage jackpot;
        jackpot.set_command(MP_UPDATE_JACKPOT);
        jackpot.mutable_updatejackpotmsg()->set_currentjackpot(value);
        jackpot.mutable_updatejackpotmsg()->set_betmoney(value);
        // The field holds 32 bits, so the two 64-bit limits leave it unset; a cast would change
        // their value.
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
            jackpot.mutable_updatejackpotmsg()->set_ccu(static_cast<int32_t>(value));
        serverSends(MINI_POKER_CMD, jackpot);
        // Covers the roll, the dialog and the credit, so the next round starts from an unlocked
        // screen.
        advance(14.0f);
        EXPECT_FALSE(poker->getIsPlaying());
    }
    EXPECT_EQ(gold(), expected) << "each win added, saturated at the limits";
}

namespace {

// A gold spin given up, a switch to chip and a chip spin that goes out: the late gold answer comes.
class MiniPokerLateAnswerTest : public MiniPokerSpinTest {
protected:
    int64_t chip() const { return NewLoginController::getInstance()->getUserMoney(PAID_MONEY); }
    // Changes a copy, so a test can send the same result with and without its money type.
    static MiniPokerMessage named(MiniPokerMessage answer, MoneyType type) {
        answer.mutable_resultmsg()->set_moneytype(type);
        return answer;
    }
    // The caller chooses how the gold spin is given up, by time-out or by notice. Two requests
    // then stand unanswered, gold before chip, with the chip one holding the lock.
    void goldGivenUpThenChipOut(const std::function<void()>& givenUp) {
        tap(Tag::MINI_POKER_BTN_ROTATE);
        givenUp();
        tap(Tag::MINI_POKER_BTN_CHIP);
        tap(Tag::MINI_POKER_BTN_ROTATE);
        ASSERT_EQ(starts().size(), 2u);
        ASSERT_EQ(starts()[1].moneytype(), PAID_MONEY);
    }
};

}  // namespace

TEST_F(MiniPokerLateAnswerTest, ALateAnswerThatNamesNoMoneyTypePaysWhatTheOldestUnansweredRequestStaked) {
    goldGivenUpThenChipOut([this] { advance(NewMiniPokerScene::kAnswerTimeoutSeconds + 0.1f); });
    resultArrives(MP_2DOI, 150);
    // The late gold answer has been shown, yet the tap sends nothing, because the chip request is
    // still out.
    tap(Tag::MINI_POKER_BTN_ROTATE);
    EXPECT_EQ(starts().size(), 2u) << "the chip spin still holds the lock";
    advance(2.5f);
    EXPECT_EQ(gold(), kGold + 150);
    EXPECT_EQ(chip(), kChip);
    EXPECT_EQ(plays(kWin), 1u) << "150 lies between one and three gold bets of 100";
    EXPECT_EQ(plays(kBigWin), 0u);
    EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), kChip) << "the chip balance on show does not roll";
    EXPECT_TRUE(poker->getIsPlaying()) << "the chip answer is still to come";

    // The second answer names no money type either. With the gold request settled, chip is now the
    // oldest unanswered one, so the 5 goes there.
    resultArrives(MP_NONE, 5);
    advance(2.5f);
    EXPECT_EQ(chip(), kChip + 5);
    EXPECT_FALSE(poker->getIsPlaying());
}

TEST_F(MiniPokerLateAnswerTest, AnAnswerPaysTheMoneyTypeItNamesWhateverIsUnansweredBeforeIt) {
    goldGivenUpThenChipOut([this] { serverSends(SYSTEM_CMD, serverNotice(1, "Busy")); });
    // Chip is named although gold was asked first, so the name decides over the order of the
    // requests.
    serverSends(MINI_POKER_CMD, named(result(MP_NONE, 5, {1, 2, 3, 4, 5}, {}), PAID_MONEY));
    advance(5.0f + 2.5f);
    EXPECT_EQ(chip(), kChip + 5);
    EXPECT_EQ(gold(), kGold);
    EXPECT_FALSE(poker->getIsPlaying()) << "the chip answer freed its own request's lock";

    // No spin is out any more, yet this answer still counts: the chip answer, being of another
    // money type, did not make the screen forget the gold request.
    serverSends(MINI_POKER_CMD, named(result(MP_2DOI, 150, {1, 2, 3, 4, 5}, {}), FREE_MONEY));
    advance(5.0f + 2.5f);
    EXPECT_EQ(gold(), kGold + 150);
    EXPECT_EQ(chip(), kChip + 5);
    // Chip is still on show, so the gold credit must not roll this panel.
    EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), kChip + 5);
}

TEST_F(MiniPokerSpinTest, AutoSpinEndsWhenItsSpinIsRefusedOrLost) {
    // The flag marks the ways that cut the connection. The loop has to connect again after them,
    // or the next round's request could not go out.
    const struct {
        const char* way;
        std::function<void()> out;
        bool connectionLost;
    } ways[] = {
        {"no answer in time", [this] { advance(NewMiniPokerScene::kAnswerTimeoutSeconds + 0.1f); }, false},
        {"a server banner", [this] { serverSends(SYSTEM_CMD, serverNotice(2, "Maintenance at noon")); }, false},
        {"a lost connection", [this] { client.host().deliverDisconnected(); }, true},
        {"a server error", [this] { client.host().deliverConnectionFailed(); }, true},
    };
    size_t sent = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        tap(Tag::MINI_POKER_BTN_AUTO_ROTATE);
        ASSERT_EQ(starts().size(), ++sent);
        way.out();
        step();
        // Auto spin has to end along with its spin, or it would go on betting without the player.
        // The buttons must agree with the state.
        EXPECT_FALSE(poker->getIsAutoRotate());
        EXPECT_TRUE(button(Tag::MINI_POKER_BTN_AUTO_ROTATE)->isVisible());
        EXPECT_FALSE(button(Tag::MINI_POKER_BTN_STOP_AUTO_ROTATE)->isVisible());
        // Clears whichever dialogs this way has left, so that they do not stand over the next
        // round's taps.
        for (int tag : {SceneBase::kTagNotice, SceneBase::kTagNoticeToLogin, SceneBase::kTagError}) {
            mini->removeChildByTag(tag);
        }
        step();
        if (way.connectionLost) client.connect();
    }
}

TEST_F(MiniPokerSpinTest, AutoSpinWithoutABetLevelTurnsNothingOn) {
    MiniPokerMessage goldOnly = dataAnswer();
    // Takes the last two reward rows out of the answer. The assertion below confirms that this
    // leaves chip without a level.
    goldOnly.mutable_getdatamsg()->mutable_rewards()->RemoveLast();
    goldOnly.mutable_getdatamsg()->mutable_rewards()->RemoveLast();
    serverSends(MINI_POKER_CMD, goldOnly);
    tap(Tag::MINI_POKER_BTN_CHIP);
    ASSERT_TRUE(mini->getBetLevels().empty());
    tap(Tag::MINI_POKER_BTN_AUTO_ROTATE);
    // With no level there is no bet to send, so auto spin must not be turned on: no request would
    // ever end it.
    EXPECT_FALSE(poker->getIsAutoRotate());
    EXPECT_TRUE(button(Tag::MINI_POKER_BTN_AUTO_ROTATE)->isVisible());
    EXPECT_FALSE(button(Tag::MINI_POKER_BTN_STOP_AUTO_ROTATE)->isVisible());
    EXPECT_TRUE(starts().empty());
}

// A server that repeats a result, at once or after its display, with or without its money type:
// the spin is shown and paid once.
// A store's refused verdict answers no spin: the spin keeps waiting, and its answer is shown and
// paid once.
TEST_F(MiniPokerSpinTest, ARefusedStoreVerdictDuringASpinLeavesItWaitingForItsAnswer) {
    tap(Tag::MINI_POKER_BTN_ROTATE);
    PaymentMessage refused;
    refused.set_command(VERIFY_PURCHASED);
    refused.mutable_verifypurchaseresponse()->set_issuccess(false);
    serverSends(PAYMENT_CMD, refused);
    // Closes the error that the refusal may have raised, so the next tap tests the spin's lock and
    // not a dialog in its way.
    mini->removeChildByTag(SceneBase::kTagError);
    tap(Tag::MINI_POKER_BTN_ROTATE);
    EXPECT_EQ(starts().size(), 1u) << "the spin is still out";
    EXPECT_TRUE(poker->getIsPlaying());

    // The real answer still finds its request. One start sound and one credit of 200 show that the
    // verdict neither used it up nor doubled it.
    serverSends(MINI_POKER_CMD, result(MP_2DOI, 200, {1, 2, 3, 4, 5}, {}));
    advance(20.0f);
    EXPECT_EQ(gold(), kGold + 200);
    EXPECT_EQ(plays("Sound/slot_machine/push_button.mp3"), 1u);
    EXPECT_FALSE(poker->getIsPlaying());
}

// Spin 1 is given up, spin 2 answered and its answer sent again: spin 2's answer forgets spin 1,
// so the repeat meets no request.
TEST_F(MiniPokerLateAnswerTest, AnAnswerTakenByALaterSpinForgetsTheGivenUpOneSoItsRepeatIsDropped) {
    // Four rounds: two ways of giving up, each with and without a named money type. The balance is
    // read anew in each round, because every round adds 200.
    for (const bool byNotice : {false, true}) {
        for (const bool namesItsMoneyType : {false, true}) {
            SCOPED_TRACE(std::string(byNotice ? "a notice" : "its time-out") + (namesItsMoneyType ? ", named" : ""));
            const int64_t before = gold();
            const size_t shown = plays("Sound/slot_machine/push_button.mp3");
            tap(Tag::MINI_POKER_BTN_ROTATE);
            if (byNotice) {
                serverSends(SYSTEM_CMD, serverNotice(1, "Busy"));
            } else {
                advance(NewMiniPokerScene::kAnswerTimeoutSeconds + 0.1f);
            }
            tap(Tag::MINI_POKER_BTN_ROTATE);
            const MiniPokerMessage answer = namesItsMoneyType
                                                ? named(result(MP_2DOI, 200, {1, 2, 3, 4, 5}, {}), FREE_MONEY)
                                                : result(MP_2DOI, 200, {1, 2, 3, 4, 5}, {});
            serverSends(MINI_POKER_CMD, answer);
            // Lets the display of the first copy finish, so the repeat arrives with no spin out
            // and nothing on show.
            advance(9.0f);
            serverSends(MINI_POKER_CMD, answer);
            advance(20.0f);
            EXPECT_EQ(gold(), before + 200);
            EXPECT_EQ(plays("Sound/slot_machine/push_button.mp3"), shown + 1);
            EXPECT_FALSE(poker->getIsPlaying());
        }
    }
}

TEST_F(MiniPokerLateAnswerTest, ARepeatedResultIsShownAndCreditedOnce) {
    const struct {
        const char* name;
        bool afterTheDisplay;
        bool namesItsMoneyType;
    } cases[] = {
        {"in the next frame", false, false},
        {"in the next frame, naming gold", false, true},
        {"after the display", true, false},
        {"after the display, naming gold", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t before = gold();
        const size_t shown = plays("Sound/slot_machine/push_button.mp3");
        tap(Tag::MINI_POKER_BTN_ROTATE);
        const MiniPokerMessage answer = c.namesItsMoneyType
                                            ? named(result(MP_2DOI, 200, {1, 2, 3, 4, 5}, {}), FREE_MONEY)
                                            : result(MP_2DOI, 200, {1, 2, 3, 4, 5}, {});
        serverSends(MINI_POKER_CMD, answer);
        // Without this wait the repeat comes while the first copy is on display, where it must not
        // be kept to be shown later.
        if (c.afterTheDisplay) advance(9.0f);
        serverSends(MINI_POKER_CMD, answer);
        advance(20.0f);
        // The sound count shows that one display ran; the balance alone would miss a repeat that
        // was shown without being paid.
        EXPECT_EQ(plays("Sound/slot_machine/push_button.mp3"), shown + 1);
        EXPECT_EQ(gold(), before + 200);
        EXPECT_EQ(mini->getBalancePanel()->getShownMoney(), before + 200);
        EXPECT_FALSE(poker->getIsPlaying());
    }
}

// The late answer of the spin given up and the answer of the spin out look alike; the spin out
// takes it, so each answer frees the controls of the spin it follows.
TEST_F(MiniPokerSpinTest, AfterOneSpinGoesUnansweredEachLaterSpinIsFreedByTheAnswerThatFollowsIt) {
    // The tapped round comes first because the automatic one ends with auto spin on and another
    // request out.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "auto spin" : "tapped");
        const int64_t before = gold();
        const size_t sent = starts().size();
        tap(Tag::MINI_POKER_BTN_ROTATE);
        advance(NewMiniPokerScene::kAnswerTimeoutSeconds + 0.1f);
        ASSERT_FALSE(poker->getIsPlaying());
        // This one tap sends the first spin; the later ones have to go out by themselves.
        if (automatic) tap(Tag::MINI_POKER_BTN_AUTO_ROTATE);
        for (size_t spin = 1; spin <= 3; ++spin) {
            if (!automatic) tap(Tag::MINI_POKER_BTN_ROTATE);
            // The given-up request counts as well: in round one, spin 1 is the second request
            // after the starting count.
            ASSERT_EQ(starts().size(), sent + 1 + spin) << "spin " << spin;
            resultArrives(MP_NONE, 50);
            advance(4.0f);  // the credit; under auto spin the next spin went 1 s after the last step
            // After a tapped spin the controls are free. Under auto spin the next request is
            // already out, so the lock is on again.
            EXPECT_EQ(poker->getIsPlaying(), automatic) << "spin " << spin;
        }
        EXPECT_EQ(gold(), before + 150);
        EXPECT_EQ(poker->getIsAutoRotate(), automatic);
    }
}

// The controls free a second before the win label goes and credits the win: leaving then lands it.
TEST_F(MiniPokerSpinTest, LeavingOnTheFirstFrameTheControlsFreeCreditsTheWinOnce) {
    tap(Tag::MINI_POKER_BTN_ROTATE);
    resultArrives(MP_2DOI, 200);
    // Frame by frame, not by a fixed wait, to hit the first frame on which back is allowed.
    for (int frame = 0; frame < 600 && poker->getIsPlaying(); ++frame) step();
    ASSERT_FALSE(poker->getIsPlaying());
    ASSERT_EQ(gold(), kGold) << "the label still rises";
    tap(Tag::MINI_POKER_BTN_BACK);
    step();
    EXPECT_EQ(gold(), kGold + 200) << "as the screen goes";
    // Outlasts the label's remaining time. The second scene change is the one to the lobby, and a
    // late credit from the old screen would show in the balance.
    advance(3.0f);
    ASSERT_EQ(sceneChanges().size(), 2u);
    EXPECT_EQ(gold(), kGold + 200);
}

TEST_F(MiniPokerSpinTest, ASecondDataAnswerChangesNoPlayState) {
    tap(Tag::MINI_POKER_BTN_ROTATE);
    // The data answer that fills the screen comes again during a spin. It must not release the
    // lock, as back, still refused below, confirms.
    serverSends(MINI_POKER_CMD, dataAnswer());
    EXPECT_TRUE(poker->getIsPlaying()) << "during a spin";
    tap(Tag::MINI_POKER_BTN_BACK);
    step();
    ASSERT_EQ(sceneChanges().size(), 1u);
    resultArrives(MP_2DOI, 200);
    advance(3.0f);
    EXPECT_EQ(gold(), kGold + 200);

    tap(Tag::MINI_POKER_BTN_AUTO_ROTATE);
    resultArrives(MP_NONE, 0);
    // Sent between an automatic spin's result and its follow-up, where a reset of the play state
    // would break the chain.
    serverSends(MINI_POKER_CMD, dataAnswer());
    EXPECT_TRUE(poker->getIsAutoRotate()) << "during auto spin";
    EXPECT_TRUE(poker->getIsPlaying());
    advance(4.0f);
    // The three requests are the tapped spin, the first automatic one and its follow-up.
    EXPECT_EQ(starts().size(), 3u) << "auto spin goes on";
}
