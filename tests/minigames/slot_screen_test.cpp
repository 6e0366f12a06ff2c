/*
 * Drives the slot machine scene with injected taps, hand-built server messages and simulated time,
 * then checks what the scene sends, shows and credits. Most tests follow one path: a tap sends a
 * spin request, an answer built by result() starts the reels, untilReelsStop() waits for them, and
 * advance() walks through the timed display. After the reels stop, each winning line takes a 0.7 s
 * step and a final step shows the total; the credit follows 2.0 s later, the next auto spin 1 s
 * later and free spins 3.0 s later. The fixtures build on one another: the first reads the screen,
 * the next adds bonus game and money type helpers, and two more add late spin answers and lost
 * bonus answers. Waits usually run slightly past a due time, so a change to the scene's timing
 * shifts many expectations at once.
 */
#include <functional>
#include <limits>

#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NewSlotMachineController/SlotMachineResultObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/SaturatingMoney.h"
#include "Utils/TextFormat.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/ui/Text.h"
#include "minigames/SlotScreenTest.h"
#include "minigames/common/PanelJackpot.h"
#include "minigames/common/PanelSlotMyMoney.h"
#include "minigames/slotmachine/PanelSlotBonusMoney.h"
#include "minigames/slotmachine/PanelSlotLine.h"
#include "minigames/slotmachine/PanelSlotMoneyType.h"
#include "payment.pb.h"
#include "ui/LayerPushMess.h"

namespace {

using Tag = NewSlotMachineScene::ButtonTag;

// Adds screen readers to the shared fixture. They look at labels and draw nodes, so a test can
// tell what the player sees apart from the flags the controller keeps.
class SlotSpinTest : public SlotScreenTest {
protected:
    // Searches the whole message layer for a label with exactly this text. Callers pass the same
    // text, formatted the same way, as the scene shows, so a changed wording makes the search
    // fail.
    bool toastShown(const std::string& wanted) const {
        for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(machine->getLayerMessage())) {
            if (label->getString() == wanted) return true;
        }
        return false;
    }
    // Looks at the machine's direct children and keeps the labels whose text starts with '+',
    // which is how the win amounts are written. The empty check comes before the index, so a blank
    // label is passed over. The strings come back in child order, and the tests compare the full
    // list, so a leftover label fails them too.
    std::vector<std::string> floating() const {
        std::vector<std::string> shown;
        for (engine::Node* child : machine->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && !label->getString().empty() && label->getString()[0] == '+') {
                shown.push_back(label->getString());
            }
        }
        return shown;
    }
    // The first draw node stands for the whole line, so a line must own at least one node before
    // this is called.
    static bool drawn(SlotMachineLineObj* line) { return line->getDrawNodes().front()->isVisible(); }
};

}  // namespace

// 25 lines at the first gold bet of 100 make 2,500, shown with dots as thousands separators.
TEST_F(SlotSpinTest, OpensWithTwentyFiveLinesOfTheFirstGoldBetAndTheTotalIsAFull64BitProduct) {
    EXPECT_EQ(machine->getLineCount(), 25);
    EXPECT_EQ(machine->getBet(), 100);
    EXPECT_EQ(machine->getTotalBetText()->getString(), "2.500");
    EXPECT_EQ(machine->getJackpotPanel()->getShownMoney(), 100000);
    EXPECT_EQ(machine->getMyMoneyPanel()->getShownMoney(), kGold);
    EXPECT_EQ(machine->getPayLines().size(), 25u);
    ASSERT_EQ(sentOf(SLM_UPDATE_JACKPOT).size(), 1u);

    // 25 x 100,000,000 is 2,500,000,000, above the 32-bit maximum of 2,147,483,647, so a product
    // taken in 32 bits would show another text. The jackpot on show follows the bet as well.
    machine->onActionSlotButtonBetting(100000000);
    EXPECT_EQ(machine->getTotalBetText()->getString(), "2.500.000.000");
    EXPECT_EQ(machine->getJackpotPanel()->getShownMoney(), 100000000000LL);

    machine->onActionSlotButtonMoneyType(PAID_MONEY);
    EXPECT_EQ(machine->getBet(), 10);
    EXPECT_EQ(machine->getMyMoneyPanel()->getShownMoney(), kChip);
    // Within ten seconds of the switch the latest jackpot request must name the chip type. A
    // request that kept the type the scene opened with would fail here.
    advance(10.0f);
    EXPECT_EQ(sentOf(SLM_UPDATE_JACKPOT).back().updatejackpotmsg().moneytype(), PAID_MONEY);
}

TEST_F(SlotSpinTest, ASpinShowsEachWinningLineThenPaysInFullAndFreesTheControls) {
    tap(Tag::SLOT_BTN_ROTATE);
    // The second tap comes before any answer, so the lock must be set when the request goes out
    // and not when the answer arrives. It sends nothing and shows a toast.
    tap(Tag::SLOT_BTN_ROTATE);
    ASSERT_EQ(sentOf(SLM_START_V2).size(), 1u) << "the first tap marks the spin as playing";
    EXPECT_EQ(sentOf(SLM_START_V2)[0].startmsg().numline(), 25);
    EXPECT_TRUE(toastShown(text("Game đang chơi.Bạn không thể tiếp tục quay!")));

    serverSends(SLOT_MACHINE_CMD, result({{0, 24}}));
    untilReelsStop();
    // untilReelsStop() has returned, so no reel may still be updating.
    for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(machine->getReels()[i]->getIsUpdate()) << i;
    EXPECT_EQ(machine->getReels()[0]->getRewardItem(), 0) << "stop 10 of the server is 10 - 10";

    advance(0.7f);
    EXPECT_TRUE(drawn(machine->getPayLines().at(0))) << "value 0 is line 1";
    EXPECT_EQ(floating(), (std::vector<std::string>{"+100"}));
    advance(0.7f);
    EXPECT_FALSE(drawn(machine->getPayLines().at(0)));
    EXPECT_TRUE(drawn(machine->getPayLines().at(24)));
    advance(0.7f);
    // By the final step the amount of each line has gone and one label with the sum, 100 + 100,
    // has taken its place.
    EXPECT_EQ(floating(), (std::vector<std::string>{"+200"}));
    EXPECT_EQ(machine->getWinText()->getString(), "200");
    // The total is on show but not yet paid, so the controls stay locked until the credit runs.
    EXPECT_TRUE(slot->getIsPlaying());
    advance(2.1f);
    EXPECT_EQ(gold(), kGold + 200);
    EXPECT_FALSE(slot->getIsPlaying());
    EXPECT_EQ(machine->getJackpotPanel()->getShownMoney(), 777);
}

// A spin can lose its answer in two ways here: the connection drops, or the answer does not come
// in time. Both must release the play state, and Back must then leave the scene.
TEST_F(SlotSpinTest, AnUnansweredOrRefusedSpinGivesTheControlsBack) {
    tap(Tag::SLOT_BTN_ROTATE);
    EXPECT_TRUE(slot->getIsPlaying());
    client.host().deliverDisconnected();
    step();
    EXPECT_FALSE(slot->getIsPlaying()) << "no answer can come";
    // The notices raised by the lost connection are taken away before the next button is tapped.
    machine->removeChildByTag(SceneBase::kTagNoticeToLogin);
    machine->removeChildByTag(SceneBase::kTagNotice);

    tap(Tag::SLOT_BTN_ROTATE);
    advance(NewSlotMachineScene::kAnswerTimeoutSeconds + 0.1f);
    EXPECT_FALSE(slot->getIsPlaying());
    tap(Tag::SLOT_BTN_BACK);
    step();
    ASSERT_FALSE(sceneChanges().empty());
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
}

// Two timers run after the final step: the next auto spin at 1 s and the credit of the finished
// spin at 2 s. The credit normally unlocks the controls, but by then the second request is out, so
// it must leave the play state alone.
TEST_F(SlotSpinTest, UnderAutoSpinTheNextSpinKeepsThePlayStateThePreviousCreditWouldClear) {
    tap(Tag::SLOT_BTN_AUTO_ROTATE);
    ASSERT_EQ(sentOf(SLM_START_V2).size(), 1u);
    // One spin with an empty list of winning lines, so the first step after the reels stop is
    // already the final one.
    serverSends(SLOT_MACHINE_CMD, result({{}}));
    untilReelsStop();
    advance(0.7f);  // the final step
    advance(1.05f);
    ASSERT_EQ(sentOf(SLM_START_V2).size(), 2u) << "1 s after the final step";
    // 1.05 + 1.2 is 2.25 s after the final step, past the credit at 2.0 s. If that credit had
    // cleared the play state, the tap below would send a third request.
    advance(1.2f);  // the first spin's credit has run
    EXPECT_TRUE(slot->getIsPlaying()) << "the second spin waits for its answer";
    tap(Tag::SLOT_BTN_ROTATE);
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 2u);

    tap(Tag::SLOT_BTN_STOP_AUTO_ROTATE);
    serverSends(SLOT_MACHINE_CMD, result({{}}));
    untilReelsStop();
    // Four seconds cover both the 1 s at which auto spin would send again and the 2 s credit that
    // unlocks the controls.
    advance(4.0f);
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 2u);
    EXPECT_FALSE(slot->getIsPlaying());
}

// One answer carries three spins: the paid one and two free ones, the last of which wins on value
// 3. The congratulation delays the first free spin, while the second one starts at the final step
// of the first.
TEST_F(SlotSpinTest, FreeSpinsChainThemselvesAndLockTheSpinButtons) {
    tap(Tag::SLOT_BTN_ROTATE);
    serverSends(SLOT_MACHINE_CMD, result({{}, {}, {3}}));
    untilReelsStop();
    advance(0.7f);
    // 1.1 s after the paid spin's final step is too early for the free spins. The next 2.0 s bring
    // it to 3.1 s, just past their start at 3.0 s.
    advance(1.1f);
    EXPECT_FALSE(slot->getIsFreeGamePlaying()) << "the congratulation first";
    advance(2.0f);
    EXPECT_TRUE(slot->getIsFreeGamePlaying());
    EXPECT_NE(machine->getBackground()->getChildByTag(NewSlotMachineScene::kTagFreeBanner), nullptr)
        << "one more free spin after this one";
    tap(Tag::SLOT_BTN_ROTATE);
    EXPECT_TRUE(toastShown(text("Game đang quay lượt Free .Bạn không thể tiếp tục quay !")));

    untilReelsStop();
    advance(0.7f);  // second spin's final step: the last free spin starts
    EXPECT_EQ(machine->getBackground()->getChildByTag(NewSlotMachineScene::kTagFreeBanner), nullptr);
    untilReelsStop();
    // The last spin has one winning line, so it needs two steps of 0.7 s: the line and the total.
    // The free game flag falls at that final step, before the credit lands.
    advance(1.4f);
    EXPECT_FALSE(slot->getIsFreeGamePlaying());
    advance(2.1f);
    EXPECT_EQ(gold(), kGold + 100);
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 1u) << "free spins send nothing";
}

// Plays the whole bonus game: a tapped fruit, a fruit picked by the countdown that turns out to be
// the bomb, then a gift. Each pick goes to the server, and the fruit or gift opens on the answer
// that names the same index.
TEST_F(SlotSpinTest, TheBonusGamePicksFruitsUntilABombThenOneGift) {
    tap(Tag::SLOT_BTN_ROTATE);
    serverSends(SLOT_MACHINE_CMD, result({{}}, 12));
    // The bonus flag rises as soon as the answer arrives, while the reels still turn; the fruits
    // come into view later, after the final step and its delay.
    ASSERT_TRUE(slot->getIsBonusGame());
    untilReelsStop();
    advance(0.7f + 2.1f);
    ASSERT_TRUE(machine->getFruits()[0]->isVisible());
    EXPECT_FALSE(machine->getReels()[0]->isVisible());
    EXPECT_EQ(machine->getFruits()[0]->getFruit()->getSpriteFrameName(), "cherry.png");

    engine::TouchInjector::tap(machine->getFruits()[3]);
    ASSERT_EQ(sentOf(SLM_MINIGAME_SELECT_ITEM).size(), 1u);
    SlotMachineMessage opened;
    opened.set_command(SLM_MINIGAME_SELECT_ITEM);
    opened.mutable_minigamemsg()->set_selectedindex(3);
    // The header must show 500 although the result is X2: the amount in the answer is counted as
    // sent and is not multiplied again.
    opened.mutable_minigamemsg()->set_winmoney(500);
    opened.mutable_minigamemsg()->set_result(X2);
    serverSends(SLOT_MACHINE_CMD, opened);
    advance(1.0f);
    EXPECT_TRUE(machine->getFruits()[3]->isHidden());
    EXPECT_EQ(machine->getBonusHeader()->getShownMoney(), 500);

    // The countdown runs out: the player's pick goes to a fruit that is neither opened nor picked.
    advance(10.1f);
    ASSERT_EQ(sentOf(SLM_MINIGAME_SELECT_ITEM).size(), 2u);
    const int picked = sentOf(SLM_MINIGAME_SELECT_ITEM).back().minigamemsg().selectedindex();
    EXPECT_NE(picked, 3);
    // The same message is reused with a new index and result, so the bomb's answer still carries a
    // winmoney of 500.
    opened.mutable_minigamemsg()->set_selectedindex(picked);
    opened.mutable_minigamemsg()->set_result(BOOM);
    serverSends(SLOT_MACHINE_CMD, opened);
    advance(1.4f);
    ASSERT_TRUE(machine->getGifts()[1]->isVisible()) << "a bomb leads to the gifts";

    engine::TouchInjector::tap(machine->getGifts()[1]);
    SlotMachineMessage gift;
    gift.set_command(SLM_MINIGAME_SELECT_GIFT);
    gift.mutable_minigamemsg()->set_selectedindex(1);
    // 3,000,000,000 does not fit in 32 bits. The toast must show this amount in full, and without
    // adding the 500 already on the header.
    gift.mutable_minigamemsg()->set_winmoney(3000000000LL);
    gift.mutable_minigamemsg()->set_result(X3);
    serverSends(SLOT_MACHINE_CMD, gift);
    advance(3.0f);
    EXPECT_FALSE(slot->getIsBonusGame());
    EXPECT_TRUE(machine->getReels()[0]->isVisible());
    EXPECT_TRUE(toastShown(TextFormat::format(text("Bạn nhận được %s bonus!"), {"3.000.000.000"})));
}

// Choosing 3 lines makes the total 3 x 100 = 300 and flashes indexes 0 to 2. Index 3 is the first
// that must stay dark, and 0.6 s later the flash is over.
TEST_F(SlotSpinTest, EachLineStepFlashesLinesOneToN) {
    machine->onActionBeganSlotButtonLine(3);
    EXPECT_EQ(machine->getLineCount(), 3);
    EXPECT_EQ(machine->getTotalBetText()->getString(), "300");
    EXPECT_TRUE(drawn(machine->getPayLines().at(2)));
    EXPECT_FALSE(drawn(machine->getPayLines().at(3)));
    advance(0.6f);
    EXPECT_FALSE(drawn(machine->getPayLines().at(0)));
}

namespace {

// Adds the helpers for tests about locks: which taps and timers may act while a spin, a bonus game
// or a pick is in progress.
class SlotLockTest : public SlotSpinTest {
protected:
    // Taps the real button of the panel instead of calling the machine, so a locked panel ignores
    // it. Callers check getMoneyType() when they need to know whether the switch took effect.
    void switchTo(MoneyType type) {
        auto* panel = engine::NodeQuery::findByType<PanelSlotMoneyType>(machine);
        engine::TouchInjector::tap(type == FREE_MONEY ? panel->getGoldButton() : panel->getChipButton());
    }
    // Counts the plays of one sound as a measure of spins displayed, free spins included. A
    // request that gets no answer adds nothing. The count grows through the test, so tests that
    // loop compare it with a value read at the start of the round.
    size_t spinsShown() const {
        return engine::AudioEngine::getInstance()->countPlays("Sound/slot_machine/push_button.mp3");
    }
    // Needs unlocked controls. The spin has no winning line, so 0.7 s reaches its final step and
    // another 2.1 s brings the fruits into view.
    void enterFruitGame() {
        tap(Tag::SLOT_BTN_ROTATE);
        serverSends(SLOT_MACHINE_CMD, result({{}}, 12));
        untilReelsStop();
        advance(0.7f + 2.1f);
    }
    // Builds the server's answer to a fruit or gift pick, depending on the command. The index is
    // the one the server names, which tests may set to something other than the item tapped to
    // imitate a late, repeated or wrong answer.
    void answerPick(SlotMachineCommand command, int index, MiniGameResultType outcome, int64_t win = 0) {
        SlotMachineMessage opened;
        opened.set_command(command);
        opened.mutable_minigamemsg()->set_selectedindex(index);
        opened.mutable_minigamemsg()->set_result(outcome);
        opened.mutable_minigamemsg()->set_winmoney(win);
        serverSends(SLOT_MACHINE_CMD, opened);
    }
    // Goes through the fruit game by making fruit 0 the bomb; 1.4 s later the gifts can be tapped.
    // Fruit 0 is therefore used up, and one fruit pick is already in the sent messages.
    void enterGiftGame() {
        enterFruitGame();
        engine::TouchInjector::tap(machine->getFruits()[0]);
        answerPick(SLM_MINIGAME_SELECT_ITEM, 0, BOOM);
        advance(1.4f);
    }
    size_t picks(SlotMachineCommand command) const { return sentOf(command).size(); }
    // Marks the first spin of the answer, the paid one, as the jackpot. The list must hold at
    // least one spin, as the code writes to entry 0.
    static SlotMachineMessage jackpotResult(const std::vector<std::vector<int>>& spins) {
        SlotMachineMessage answer = result(spins);
        answer.mutable_resultmsg()->mutable_result(0)->set_jackpot(true);
        return answer;
    }
};

}  // namespace

// The paid spin's credit comes 2.0 s after its last step, the free spins 3.0 s after it: the second
// in between stays locked, and every credit goes to the money type the spin was asked in.
TEST_F(SlotLockTest, TheControlsStayLockedUntilTheLastFreeSpinAndItsCreditGoesToTheSpinsMoneyType) {
    tap(Tag::SLOT_BTN_ROTATE);
    // The paid spin wins on value 0 and the free spin on value 1, 100 each, so the two credits can
    // be told apart as gold goes to +100 and then to +200.
    serverSends(SLOT_MACHINE_CMD, result({{0}, {1}}));
    untilReelsStop();
    advance(0.7f * 2);  // the line, then the final step
    advance(2.5f);      // the paid credit has landed; the free spin is still to come
    EXPECT_EQ(gold(), kGold + 100);
    EXPECT_TRUE(slot->getIsPlaying());
    tap(Tag::SLOT_BTN_ROTATE);
    switchTo(PAID_MONEY);
    step();
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 1u) << "no paid spin in the window";
    EXPECT_EQ(machine->getMoneyType(), FREE_MONEY);

    // 2.5 + 1.0 is 3.5 s after the paid spin's final step, so the free spin that starts at 3.0 s
    // is now turning.
    advance(1.0f);
    untilReelsStop();
    advance(0.7f * 2);
    EXPECT_TRUE(slot->getIsPlaying()) << "until the last credit";
    advance(2.1f);
    EXPECT_FALSE(slot->getIsPlaying());
    EXPECT_EQ(gold(), kGold + 200);
    EXPECT_EQ(NewLoginController::getInstance()->getUserMoney(PAID_MONEY), kChip);
}

// The jackpot banner, the congratulation and the free spin have to follow one another. If the
// jackpot flag outlived its banner, the free spin's end would show the banner again and keep the
// controls locked.
TEST_F(SlotLockTest, AJackpotSpinThatWonFreeSpinsShowsTheBannerOnceThenRunsThem) {
    tap(Tag::SLOT_BTN_AUTO_ROTATE);
    serverSends(SLOT_MACHINE_CMD, jackpotResult({{}, {}}));
    untilReelsStop();
    advance(0.7f);
    ASSERT_EQ(spinsShown(), 1u);
    advance(2.1f);  // the banner has gone: the congratulation, then the free spin
    advance(3.1f);
    EXPECT_EQ(spinsShown(), 2u);
    EXPECT_TRUE(slot->getIsFreeGamePlaying());
    untilReelsStop();
    advance(0.7f + 2.1f);
    EXPECT_FALSE(slot->getIsJackpot()) << "the banner ran once";
    EXPECT_FALSE(slot->getIsPlaying());
    // Auto spin would send its next request 1 s after the last final step, so this extra wait
    // shows that none follows.
    advance(2.0f);
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 1u) << "auto spin stops after a jackpot";
}

// One answer holds a bonus game, a free spin and, through auto spin, a reason to go on. The order
// must be the bonus game, then the free spin, then the next paid request; a timer that fires
// during the game would send that request too early.
TEST_F(SlotLockTest, ABonusSpinThatWonFreeSpinsRunsThemAfterTheGameAndAutoSpinGoesOn) {
    tap(Tag::SLOT_BTN_AUTO_ROTATE);
    serverSends(SLOT_MACHINE_CMD, result({{}, {}}, 12));
    untilReelsStop();
    advance(0.7f + 2.1f);
    engine::TouchInjector::tap(machine->getFruits()[0]);
    SlotMachineMessage bomb;
    bomb.set_command(SLM_MINIGAME_SELECT_ITEM);
    bomb.mutable_minigamemsg()->set_selectedindex(0);
    bomb.mutable_minigamemsg()->set_result(BOOM);
    serverSends(SLOT_MACHINE_CMD, bomb);
    advance(1.4f);
    engine::TouchInjector::tap(machine->getGifts()[0]);
    SlotMachineMessage gift;
    gift.set_command(SLM_MINIGAME_SELECT_GIFT);
    gift.mutable_minigamemsg()->set_selectedindex(0);
    gift.mutable_minigamemsg()->set_winmoney(50);
    serverSends(SLOT_MACHINE_CMD, gift);
    advance(3.0f);
    ASSERT_FALSE(slot->getIsBonusGame());
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 1u) << "the free spins come first";
    advance(3.1f);
    EXPECT_EQ(spinsShown(), 2u);
    untilReelsStop();
    advance(0.7f + 1.05f);
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 2u) << "1 s after the last free spin";
}

// The answers of one connection come in order, so the spin out takes the first answer and the
// given-up spin is forgotten: the second answer, which may be its own or a repeat, is dropped.
TEST_F(SlotLockTest, AfterAGivenUpSpinAndTheNextOneTwoAnswersShowOneSpin) {
    tap(Tag::SLOT_BTN_ROTATE);
    advance(NewSlotMachineScene::kAnswerTimeoutSeconds + 0.1f);
    tap(Tag::SLOT_BTN_ROTATE);
    ASSERT_EQ(sentOf(SLM_START_V2).size(), 2u);
    serverSends(SLOT_MACHINE_CMD, result({{0}}));
    advance(1.0f);
    // This second answer carries a bonus game, so if it were taken, the bonus flag would rise at
    // once and show the mistake.
    serverSends(SLOT_MACHINE_CMD, result({{}}, 12));
    EXPECT_FALSE(slot->getIsBonusGame()) << "the display in progress keeps its own flags";
    untilReelsStop();
    // The first part reaches the credit of the one winning line. The ten seconds after it give a
    // wrongly queued second display the time to start and be heard by spinsShown().
    advance(0.7f * 2 + 2.1f + 10.0f);
    EXPECT_EQ(gold(), kGold + 100);
    EXPECT_EQ(spinsShown(), 1u);
    EXPECT_FALSE(slot->getIsBonusGame());
    EXPECT_FALSE(slot->getIsPlaying());
}

TEST_F(SlotLockTest, AMoneyTypeWithoutBetLevelsHasNoBetAndSendsNoSpin) {
    SlotMachineMessage goldOnly = dataAnswer();
    SlotMachineGetDataMessage* data = goldOnly.mutable_getdatamsg();
    // The last entry of each list belongs to chip. The three lists run in parallel, so they are
    // shortened together to keep each money type beside its own bet and jackpot.
    data->mutable_moneytype()->RemoveLast();
    data->mutable_betmoney()->RemoveLast();
    data->mutable_currentjackpot()->RemoveLast();
    serverSends(SLOT_MACHINE_CMD, goldOnly);
    switchTo(PAID_MONEY);
    ASSERT_EQ(machine->getMoneyType(), PAID_MONEY);
    EXPECT_EQ(machine->getTotalBetText()->getString(), "0");
    tap(Tag::SLOT_BTN_ROTATE);
    tap(Tag::SLOT_BTN_AUTO_ROTATE);
    EXPECT_TRUE(sentOf(SLM_START_V2).empty());
    EXPECT_FALSE(slot->getIsPlaying());
}

// Gold is on show and the change of -30 is for chip, so the panel must stay at the gold balance
// even after it has had a second to roll.
TEST_F(SlotLockTest, AMoneyChangeOfTheOtherTypeLeavesTheBalanceOnShow) {
    UpdateMoneyModel* change = UpdateMoneyModel::create(-30, "", PAID_MONEY, false);
    machine->notification(kNewNotify_DialogUpdateMoney, change);
    change->release();
    advance(1.0f);
    EXPECT_EQ(machine->getMyMoneyPanel()->getShownMoney(), kGold);
}

TEST_F(SlotLockTest, AGiftGameSendsOnePickAndAnUnansweredPickGivesTheGiftsBack) {
    enterGiftGame();
    ASSERT_TRUE(machine->getGifts()[1]->isVisible());
    // The pick goes out with about a second left on the countdown. If the countdown kept running
    // while the pick waits, it would send a second pick during the next wait.
    advance(9.0f);  // the countdown's last second
    engine::TouchInjector::tap(machine->getGifts()[1]);
    ASSERT_EQ(picks(SLM_MINIGAME_SELECT_GIFT), 1u);
    engine::TouchInjector::tap(machine->getGifts()[0]);
    // Together with the 1.1 s further down this makes the time-out plus 0.1 s, so the two checks
    // stand on either side of the moment the pick is given up.
    advance(NewSlotMachineScene::kAnswerTimeoutSeconds - 1.0f);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_GIFT), 1u) << "neither another gift nor the countdown picks";

    advance(1.1f);  // no answer in time: the gifts come back with a new countdown
    EXPECT_EQ(machine->getBonusHeader()->getCountDown(), PanelSlotBonusMoney::kCountDownSeconds);
    engine::TouchInjector::tap(machine->getGifts()[2]);
    ASSERT_EQ(picks(SLM_MINIGAME_SELECT_GIFT), 2u);
    answerPick(SLM_MINIGAME_SELECT_GIFT, 2, X2, 40);
    advance(1.6f);  // the gift has landed
    engine::TouchInjector::tap(machine->getGifts()[2]);
    // Longer than a full countdown, so a countdown still running after the gift has been answered
    // would show up as a third pick.
    advance(12.0f);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_GIFT), 2u);
}

TEST_F(SlotLockTest, TheFruitGamePicksOneAtATimeAndNothingAfterTheBomb) {
    enterFruitGame();
    engine::TouchInjector::tap(machine->getFruits()[3]);
    engine::TouchInjector::tap(machine->getFruits()[4]);
    ASSERT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 1u) << "one pick out at a time";
    advance(10.1f);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 1u) << "the countdown picks nothing while a pick is out";

    // The notice refuses the pick that is out: its lock is released and the countdown starts again
    // from the full value.
    serverSends(SYSTEM_CMD, serverNotice(1, "Try again"));
    EXPECT_EQ(machine->getBonusHeader()->getCountDown(), PanelSlotBonusMoney::kCountDownSeconds);
    engine::TouchInjector::tap(machine->getFruits()[3]);
    ASSERT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 2u) << "the refused fruit takes a tap again";
    answerPick(SLM_MINIGAME_SELECT_ITEM, 3, BOOM);
    engine::TouchInjector::tap(machine->getFruits()[5]);
    advance(12.0f);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 2u) << "after the bomb, no tap and no countdown picks";
}

// Every answer that carries money, with values at the limits: run under the sanitizers, no sum,
// product, difference or roll step may overflow.
TEST_F(SlotLockTest, MoneyAtTheLimitsGoesThroughEveryAnswerWithoutOverflow) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // The order matters, because a saturated sum depends on it. With a kGold of zero or more, the
    // balance goes to the maximum, then to -1 after the minimum, then to 4,294,967,293, to -3, and
    // stays there after 0.
    const int64_t values[] = {kMax, kMin, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 0};
    int64_t expected = kGold;
    for (int64_t value : values) {
        SCOPED_TRACE(value);
        SlotMachineMessage data = dataAnswer();
        data.mutable_getdatamsg()->set_betmoney(0, value);
        data.mutable_getdatamsg()->set_currentjackpot(0, value);
        serverSends(SLOT_MACHINE_CMD, data);
        switchTo(FREE_MONEY);
        ASSERT_EQ(machine->getBet(), value);

        SlotMachineMessage jackpot;
        jackpot.set_command(SLM_UPDATE_JACKPOT);
        jackpot.mutable_updatejackpotmsg()->set_currentjackpot(value);
        // This field holds 32 bits, so it is set just for the values that fit and left out for the
        // two 64-bit limits.
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
            jackpot.mutable_updatejackpotmsg()->set_ccu(static_cast<int32_t>(value));
        serverSends(SLOT_MACHINE_CMD, jackpot);
        UpdateMoneyModel* change = UpdateMoneyModel::create(value, "", FREE_MONEY, false);
        machine->notification(kNewNotify_DialogUpdateMoney, change);
        change->release();

        tap(Tag::SLOT_BTN_ROTATE);
        SlotMachineMessage spin = result({{0, 1}}, 12);
        spin.mutable_resultmsg()->mutable_result(0)->set_moneywin(0, value);
        spin.mutable_resultmsg()->mutable_result(0)->set_moneywin(1, value);
        spin.mutable_resultmsg()->mutable_result(0)->set_currentjackpot(value);
        serverSends(SLOT_MACHINE_CMD, spin);
        // Mirrors the credit: the two line wins are summed first and that sum is added to the
        // balance, each step saturated. The balance change notified above and the wins of the
        // bonus game are left out, so the final check also shows that they do not reach the
        // account.
        expected = SaturatingMoney::add(expected, SaturatingMoney::add(value, value));
        untilReelsStop();
        // Two winning lines and the final step take three steps of 0.7 s, and the fruits come 2.1
        // s later.
        advance(0.7f * 3 + 2.1f);
        engine::TouchInjector::tap(machine->getFruits()[0]);
        answerPick(SLM_MINIGAME_SELECT_ITEM, 0, X2, value);
        advance(1.4f);
        engine::TouchInjector::tap(machine->getFruits()[1]);
        answerPick(SLM_MINIGAME_SELECT_ITEM, 1, BOOM);
        advance(1.4f);
        engine::TouchInjector::tap(machine->getGifts()[0]);
        answerPick(SLM_MINIGAME_SELECT_GIFT, 0, X2, value);
        // Lets the gift game close before the next value starts, since the next round needs
        // unlocked controls for its tap.
        advance(4.0f);
        EXPECT_FALSE(slot->getIsPlaying());
    }
    EXPECT_EQ(gold(), expected) << "each spin's sum added, saturated at the limits";
}

namespace {

// A gold spin given up, a switch to chip and a chip spin that goes out: the late gold answer comes.
class SlotLateAnswerTest : public SlotLockTest {
protected:
    int64_t chip() const { return NewLoginController::getInstance()->getUserMoney(PAID_MONEY); }
    // Takes its own copy of the answer and writes the money type into the first spin, so the
    // caller's message stays as it was. Without this, an answer from result() leaves the machine
    // to work out which request it belongs to.
    static SlotMachineMessage named(SlotMachineMessage answer, MoneyType type) {
        answer.mutable_resultmsg()->mutable_result(0)->set_moneytype(type);
        return answer;
    }
    // Leaves two requests unanswered: the older one in gold, given up, and the newer one in chip,
    // which holds the lock. The gold one ends by a notice or by its time-out; in both cases its
    // answer may still come and be paid. A failed ASSERT leaves this helper, while the calling
    // test runs on and fails at its end.
    void goldGivenUpThenChipOut(bool byNotice) {
        tap(Tag::SLOT_BTN_ROTATE);
        if (byNotice) {
            serverSends(SYSTEM_CMD, serverNotice(1, "Busy"));
        } else {
            advance(NewSlotMachineScene::kAnswerTimeoutSeconds + 0.1f);
        }
        switchTo(PAID_MONEY);
        tap(Tag::SLOT_BTN_ROTATE);
        ASSERT_EQ(sentOf(SLM_START_V2).size(), 2u);
        ASSERT_EQ(sentOf(SLM_START_V2)[1].startmsg().moneytype(), PAID_MONEY);
    }
    // Plays the answer on show to its credit (one winning line).
    void playToCredit() {
        untilReelsStop();
        advance(0.7f * 2 + 2.1f);
    }
};

}  // namespace

// A store's refused verdict answers no spin: the spin keeps waiting, and its answer is shown and
// paid once.
TEST_F(SlotLateAnswerTest, ARefusedStoreVerdictDuringASpinLeavesItWaitingForItsAnswer) {
    tap(Tag::SLOT_BTN_ROTATE);
    PaymentMessage refused;
    refused.set_command(VERIFY_PURCHASED);
    refused.mutable_verifypurchaseresponse()->set_issuccess(false);
    serverSends(PAYMENT_CMD, refused);
    // The refused purchase raises an error on the scene; it is removed so that the next tap is
    // aimed at the spin button.
    machine->removeChildByTag(SceneBase::kTagError);
    tap(Tag::SLOT_BTN_ROTATE);
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 1u) << "the spin is still out";
    EXPECT_TRUE(slot->getIsPlaying());

    serverSends(SLOT_MACHINE_CMD, result({{0}}));
    playToCredit();
    advance(10.0f);
    EXPECT_EQ(gold(), kGold + 100);
    EXPECT_EQ(spinsShown(), 1u);
    EXPECT_FALSE(slot->getIsPlaying());
}

// Spin 1 is given up, spin 2 answered and its answer sent again: spin 2's answer forgets spin 1,
// so the repeat meets no request.
TEST_F(SlotLateAnswerTest, AnAnswerTakenByALaterSpinForgetsTheGivenUpOneSoItsRepeatIsDropped) {
    for (const bool byNotice : {false, true}) {
        for (const bool namesItsMoneyType : {false, true}) {
            SCOPED_TRACE(std::string(byNotice ? "a notice" : "its time-out") + (namesItsMoneyType ? ", named" : ""));
            // The four rounds share one scene, so the balance and the count of spins shown carry
            // over and each round measures from its own start.
            const int64_t before = gold();
            const size_t shown = spinsShown();
            tap(Tag::SLOT_BTN_ROTATE);
            if (byNotice) {
                serverSends(SYSTEM_CMD, serverNotice(1, "Busy"));
            } else {
                advance(NewSlotMachineScene::kAnswerTimeoutSeconds + 0.1f);
            }
            tap(Tag::SLOT_BTN_ROTATE);
            const SlotMachineMessage answer = namesItsMoneyType ? named(result({{0}}), FREE_MONEY) : result({{0}});
            serverSends(SLOT_MACHINE_CMD, answer);
            playToCredit();
            // The same message again, after the spin has been shown and paid. By now neither the
            // given-up request nor the answered one may be left for it to match.
            serverSends(SLOT_MACHINE_CMD, answer);
            playToCredit();
            advance(10.0f);
            EXPECT_EQ(gold(), before + 100);
            EXPECT_EQ(spinsShown(), shown + 1);
            EXPECT_FALSE(slot->getIsPlaying());
        }
    }
}

// When the two open requests differ in money type, an answer without a type goes to the older one,
// here gold. It is displayed and paid in gold, while the lock belongs to the chip request and
// stays until the second answer.
TEST_F(SlotLateAnswerTest, ALateAnswerThatNamesNoMoneyTypePaysTheTypeOfTheOldestUnansweredRequest) {
    goldGivenUpThenChipOut(false);
    serverSends(SLOT_MACHINE_CMD, result({{0}}));
    EXPECT_TRUE(slot->getIsPlaying());
    tap(Tag::SLOT_BTN_ROTATE);
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 2u) << "the chip spin still holds the lock";
    playToCredit();
    EXPECT_EQ(gold(), kGold + 100);
    EXPECT_EQ(chip(), kChip);
    EXPECT_EQ(machine->getMyMoneyPanel()->getShownMoney(), kChip) << "the chip balance on show does not roll";
    EXPECT_TRUE(slot->getIsPlaying()) << "the chip answer is still to come";

    serverSends(SLOT_MACHINE_CMD, result({{0}}));
    playToCredit();
    EXPECT_EQ(chip(), kChip + 100);
    EXPECT_EQ(gold(), kGold + 100);
    EXPECT_FALSE(slot->getIsPlaying());
}

// The chip answer comes first although the gold request is older. The type it names decides the
// match, so it pays chip and unlocks the controls, and the gold request stays open for its own
// late answer.
TEST_F(SlotLateAnswerTest, AnAnswerPaysTheMoneyTypeItNamesWhateverIsUnansweredBeforeIt) {
    goldGivenUpThenChipOut(true);
    serverSends(SLOT_MACHINE_CMD, named(result({{0}}), PAID_MONEY));
    playToCredit();
    EXPECT_EQ(chip(), kChip + 100);
    EXPECT_EQ(gold(), kGold);
    EXPECT_FALSE(slot->getIsPlaying()) << "the chip answer freed its own request's lock";

    serverSends(SLOT_MACHINE_CMD, named(result({{0}}), FREE_MONEY));
    playToCredit();
    EXPECT_EQ(gold(), kGold + 100) << "the late gold answer pays gold";
    EXPECT_EQ(chip(), kChip + 100);
    // Gold was paid last, but chip is the type on show, so the panel keeps the chip balance.
    EXPECT_EQ(machine->getMyMoneyPanel()->getShownMoney(), kChip + 100);
}

// Fruit 3 times out and fruit 4 is picked, then the answers come in order. The answer for 3 opens
// that fruit and adds its win but must not release the lock of 4, which its own answer does.
TEST_F(SlotLockTest, ALateFruitAnswerIsAppliedOnceAndFreesOnlyThePickItNames) {
    enterFruitGame();
    engine::TouchInjector::tap(machine->getFruits()[3]);
    advance(NewSlotMachineScene::kAnswerTimeoutSeconds + 0.1f);
    engine::TouchInjector::tap(machine->getFruits()[4]);
    ASSERT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 2u);

    answerPick(SLM_MINIGAME_SELECT_ITEM, 3, X2, 50);
    advance(1.4f);
    EXPECT_EQ(machine->getBonusHeader()->getShownMoney(), 50) << "the late fruit opens and its win counts";
    engine::TouchInjector::tap(machine->getFruits()[5]);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 2u) << "fruit 4 is still unanswered";

    answerPick(SLM_MINIGAME_SELECT_ITEM, 4, X2, 30);
    advance(1.4f);
    advance(3.0f);
    // The answer for fruit 4 again. The header must stay at 50 + 30 = 80, and the countdown must
    // not start over: a restart 1.4 s before the check would read above the limit tested below.
    answerPick(SLM_MINIGAME_SELECT_ITEM, 4, X2, 30);
    advance(1.4f);
    EXPECT_EQ(machine->getBonusHeader()->getShownMoney(), 80) << "a repeated answer counts nothing";
    EXPECT_LT(machine->getBonusHeader()->getCountDown(), PanelSlotBonusMoney::kCountDownSeconds - 3)
        << "nor restarts the countdown";
    engine::TouchInjector::tap(machine->getFruits()[5]);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 3u);
}

// A toast frees the pick it overtakes, but the pick's own answer after it takes back its count: only
// picks never answered end the bonus game.
TEST_F(SlotLockTest, FruitPicksEachOvertakenByAToastThenAnsweredGoOnToTheBombAndTheGift) {
    enterFruitGame();
    // Repeats the overtaken pick as often as it takes to give up the bonus game. If the late
    // answers did not lower the count of unanswered picks, the last round would end the game.
    for (int fruit = 1; fruit <= NewSlotMachineScene::kUnansweredPicksToGiveUp; ++fruit) {
        SCOPED_TRACE(fruit);
        engine::TouchInjector::tap(machine->getFruits()[static_cast<size_t>(fruit)]);
        ASSERT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), static_cast<size_t>(fruit));
        serverSends(SYSTEM_CMD, serverNotice(1, "Busy"));
        answerPick(SLM_MINIGAME_SELECT_ITEM, fruit, X2, 10);
        advance(1.4f);
        ASSERT_TRUE(slot->getIsBonusGame());
    }
    // Three answered fruits of 10 each. The sum and the use of fruit 5 below both go with a
    // give-up limit of 3, so they have to change along with that constant.
    EXPECT_EQ(machine->getBonusHeader()->getShownMoney(), 30);
    engine::TouchInjector::tap(machine->getFruits()[5]);
    answerPick(SLM_MINIGAME_SELECT_ITEM, 5, BOOM);
    advance(1.4f);
    ASSERT_TRUE(machine->getGifts()[1]->isVisible()) << "the bomb opens the gift game";
    engine::TouchInjector::tap(machine->getGifts()[1]);
    answerPick(SLM_MINIGAME_SELECT_GIFT, 1, X2, 40);
    advance(4.0f);
    EXPECT_FALSE(slot->getIsBonusGame());
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_GIFT), 1u);
}

// A store's verdict answers no pick: the pick keeps its lock until its own answer.
TEST_F(SlotLockTest, AStoreVerdictDuringAPickLeavesItOut) {
    enterFruitGame();
    engine::TouchInjector::tap(machine->getFruits()[1]);
    PaymentMessage refused;
    refused.set_command(VERIFY_PURCHASED);
    refused.mutable_verifypurchaseresponse()->set_issuccess(false);
    serverSends(PAYMENT_CMD, refused);
    machine->removeChildByTag(SceneBase::kTagError);
    engine::TouchInjector::tap(machine->getFruits()[2]);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_ITEM), 1u) << "the pick is still out";
}

TEST_F(SlotLockTest, AfterTheBombRepeatedAndFruitAnswersAreDroppedAndTheGiftGameTakesOnePick) {
    enterGiftGame();
    engine::TouchInjector::tap(machine->getGifts()[0]);
    ASSERT_EQ(picks(SLM_MINIGAME_SELECT_GIFT), 1u);
    // Both answers arrive while a gift pick is out. The repeated bomb must not start the gift game
    // over, which would free the lock for the tap below, and the 70 of the fruit answer must not
    // reach the header.
    answerPick(SLM_MINIGAME_SELECT_ITEM, 0, BOOM);
    answerPick(SLM_MINIGAME_SELECT_ITEM, 6, X2, 70);
    advance(1.4f);
    engine::TouchInjector::tap(machine->getGifts()[1]);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_GIFT), 1u) << "the gift game did not start over";
    EXPECT_EQ(machine->getBonusHeader()->getShownMoney(), 0);

    answerPick(SLM_MINIGAME_SELECT_GIFT, 0, X2, 40);
    // The gift's answer comes twice in a row. The repeat must not disturb the end of the game or
    // bring the header back.
    answerPick(SLM_MINIGAME_SELECT_GIFT, 0, X2, 40);
    advance(4.0f);
    EXPECT_FALSE(slot->getIsBonusGame());
    EXPECT_FALSE(machine->getBonusHeader()->isVisible());
}

TEST_F(SlotLockTest, AutoSpinEndsWhenItsSpinIsRefusedOrLost) {
    // Each row names one way to lose the spin's answer and says whether it also takes the
    // connection down, in which case the round has to reconnect before the next one can send.
    const struct {
        const char* way;
        std::function<void()> out;
        bool connectionLost;
    } ways[] = {
        {"no answer in time", [this] { advance(NewSlotMachineScene::kAnswerTimeoutSeconds + 0.1f); }, false},
        {"a server banner", [this] { serverSends(SYSTEM_CMD, serverNotice(2, "Maintenance at noon")); }, false},
        {"a lost connection", [this] { client.host().deliverDisconnected(); }, true},
        {"a server error", [this] { client.host().deliverConnectionFailed(); }, true},
    };
    size_t sent = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        tap(Tag::SLOT_BTN_AUTO_ROTATE);
        // Each round sends exactly one request, so the expected count rises by one per round; auto
        // spin going on after an earlier loss would make it too high.
        ASSERT_EQ(sentOf(SLM_START_V2).size(), ++sent);
        ASSERT_TRUE(slot->getIsAutoRotate());
        way.out();
        step();
        EXPECT_FALSE(slot->getIsAutoRotate());
        EXPECT_TRUE(button(Tag::SLOT_BTN_AUTO_ROTATE)->isVisible());
        EXPECT_FALSE(button(Tag::SLOT_BTN_STOP_AUTO_ROTATE)->isVisible());
        // The four ways raise different messages, so the tags of all three kinds are cleared
        // before the money buttons are tapped.
        for (int tag : {SceneBase::kTagNotice, SceneBase::kTagNoticeToLogin, SceneBase::kTagError}) {
            machine->removeChildByTag(tag);
        }
        step();
        switchTo(PAID_MONEY);
        EXPECT_EQ(machine->getMoneyType(), PAID_MONEY) << "the money switch takes taps again";
        switchTo(FREE_MONEY);
        if (way.connectionLost) client.connect();
    }
}

// With a single spin in the answer, nothing follows the banner. Auto spin must then turn off in
// full: the flag, the pair of buttons and the lock on the money switch.
TEST_F(SlotLockTest, AJackpotThatEndsTheAutomaticSequenceTurnsAutoSpinOff) {
    tap(Tag::SLOT_BTN_AUTO_ROTATE);
    serverSends(SLOT_MACHINE_CMD, jackpotResult({{}}));
    untilReelsStop();
    advance(0.7f + 2.1f);
    EXPECT_FALSE(slot->getIsAutoRotate());
    EXPECT_TRUE(button(Tag::SLOT_BTN_AUTO_ROTATE)->isVisible());
    EXPECT_FALSE(button(Tag::SLOT_BTN_STOP_AUTO_ROTATE)->isVisible());
    switchTo(PAID_MONEY);
    EXPECT_EQ(machine->getMoneyType(), PAID_MONEY);
    advance(2.0f);
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 1u);
}

// Auto spin turns on when it can lead to a spin. Without a bet level the tap changes nothing,
// while during a spin already playing it sets the flag and leaves the next request to the end of
// that spin.
TEST_F(SlotLockTest, AutoSpinWithoutABetLevelTurnsNothingOnAndWhileASpinPlaysItTurnsOn) {
    SlotMachineMessage goldOnly = dataAnswer();
    goldOnly.mutable_getdatamsg()->mutable_moneytype()->RemoveLast();
    goldOnly.mutable_getdatamsg()->mutable_betmoney()->RemoveLast();
    goldOnly.mutable_getdatamsg()->mutable_currentjackpot()->RemoveLast();
    serverSends(SLOT_MACHINE_CMD, goldOnly);
    switchTo(PAID_MONEY);
    tap(Tag::SLOT_BTN_AUTO_ROTATE);
    EXPECT_FALSE(slot->getIsAutoRotate());
    EXPECT_TRUE(button(Tag::SLOT_BTN_AUTO_ROTATE)->isVisible());
    EXPECT_FALSE(button(Tag::SLOT_BTN_STOP_AUTO_ROTATE)->isVisible());

    switchTo(FREE_MONEY);
    tap(Tag::SLOT_BTN_ROTATE);
    tap(Tag::SLOT_BTN_AUTO_ROTATE);
    EXPECT_TRUE(slot->getIsAutoRotate());
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 1u) << "the spin that plays sends the next";
}

// A server error refuses the spin it interrupts: no answer follows it, so the next answer is not
// matched to it.
TEST_F(SlotLateAnswerTest, ARefusedSpinIsNoLongerUnanswered) {
    tap(Tag::SLOT_BTN_ROTATE);
    client.host().deliverConnectionFailed();
    step();
    machine->removeChildByTag(SceneBase::kTagError);
    step();
    switchTo(PAID_MONEY);
    client.connect();
    tap(Tag::SLOT_BTN_ROTATE);
    ASSERT_EQ(sentOf(SLM_START_V2).size(), 2u);
    // The answer names no money type, so it goes to the oldest open request. Had the interrupted
    // gold spin still counted as open, the win would be paid in gold.
    serverSends(SLOT_MACHINE_CMD, result({{0}}));
    playToCredit();
    EXPECT_EQ(chip(), kChip + 100);
    EXPECT_EQ(gold(), kGold);
    EXPECT_FALSE(slot->getIsPlaying());
}

// A server that repeats an answer, at once or after its display, with or without its money type:
// the spin is shown and paid once.
TEST_F(SlotLateAnswerTest, ARepeatedSpinAnswerIsShownAndCreditedOnce) {
    // The rows combine two questions: whether the repeat meets a spin still on display or one
    // already paid, and whether it names its money type. They take different ways to find a
    // request, and none may be found.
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
        const size_t shown = spinsShown();
        tap(Tag::SLOT_BTN_ROTATE);
        const SlotMachineMessage answer = c.namesItsMoneyType ? named(result({{0}}), FREE_MONEY) : result({{0}});
        serverSends(SLOT_MACHINE_CMD, answer);
        // Without this wait the repeat arrives while the first answer is still being displayed.
        if (c.afterTheDisplay) playToCredit();
        serverSends(SLOT_MACHINE_CMD, answer);
        playToCredit();
        advance(10.0f);
        EXPECT_EQ(spinsShown(), shown + 1);
        EXPECT_EQ(gold(), before + 100);
        EXPECT_EQ(machine->getMyMoneyPanel()->getShownMoney(), before + 100);
        EXPECT_FALSE(slot->getIsPlaying());
    }
}

// The late answer of the spin given up and the answer of the spin out look alike; the spin out
// takes it, so each answer frees the controls of the spin it follows.
TEST_F(SlotLockTest, AfterOneSpinGoesUnansweredEachLaterSpinIsFreedByTheAnswerThatFollowsIt) {
    // The tapped round has to come first, because the automatic round ends with auto spin still on
    // and a request out.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "auto spin" : "tapped");
        const int64_t before = gold();
        const size_t sent = sentOf(SLM_START_V2).size();
        tap(Tag::SLOT_BTN_ROTATE);
        advance(NewSlotMachineScene::kAnswerTimeoutSeconds + 0.1f);
        ASSERT_FALSE(slot->getIsPlaying());
        if (automatic) tap(Tag::SLOT_BTN_AUTO_ROTATE);
        for (size_t spin = 1; spin <= 3; ++spin) {
            if (!automatic) tap(Tag::SLOT_BTN_ROTATE);
            // The extra 1 is the spin given up at the start of the round. Under auto spin the tap
            // above sends the first of the three and the machine sends the others itself.
            ASSERT_EQ(sentOf(SLM_START_V2).size(), sent + 1 + spin) << "spin " << spin;
            serverSends(SLOT_MACHINE_CMD, result({{0}}));
            untilReelsStop();
            advance(0.7f * 2 + 2.1f);  // the credit; under auto spin the next spin went 1 s after the final step
            // After the credit a tapped spin is over, while under auto spin the next request went
            // out about a second earlier and holds the lock again.
            EXPECT_EQ(slot->getIsPlaying(), automatic) << "spin " << spin;
        }
        EXPECT_EQ(gold(), before + 300);
        EXPECT_EQ(slot->getIsAutoRotate(), automatic);
    }
}

// A data answer sets the bets and jackpots, and it may come again at any point. It is sent during
// a spin, during auto spin and during a bonus game, and each time the play state has to survive
// it.
TEST_F(SlotLockTest, ASecondDataAnswerChangesNoPlayState) {
    tap(Tag::SLOT_BTN_ROTATE);
    serverSends(SLOT_MACHINE_CMD, result({{0}}));
    advance(1.0f);
    serverSends(SLOT_MACHINE_CMD, dataAnswer());
    EXPECT_TRUE(slot->getIsPlaying()) << "during a spin";
    tap(Tag::SLOT_BTN_ROTATE);
    ASSERT_EQ(sentOf(SLM_START_V2).size(), 1u) << "no spin while one plays";
    untilReelsStop();
    advance(0.7f * 2 + 2.1f);
    EXPECT_EQ(gold(), kGold + 100);

    tap(Tag::SLOT_BTN_AUTO_ROTATE);
    serverSends(SLOT_MACHINE_CMD, dataAnswer());
    EXPECT_TRUE(slot->getIsAutoRotate()) << "during auto spin";
    serverSends(SLOT_MACHINE_CMD, result({{}}));
    untilReelsStop();
    advance(0.7f + 1.05f);
    // One tapped spin, the first auto spin and the one that follows it make three requests.
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 3u) << "auto spin goes on";
    tap(Tag::SLOT_BTN_STOP_AUTO_ROTATE);
    serverSends(SLOT_MACHINE_CMD, result({{}}));
    advance(1.0f);  // the display before it ends
    untilReelsStop();
    advance(0.7f + 2.1f);
    ASSERT_FALSE(slot->getIsPlaying());

    enterFruitGame();
    serverSends(SLOT_MACHINE_CMD, dataAnswer());
    EXPECT_TRUE(slot->getIsBonusGame()) << "during a bonus game";
    // Back must be refused while the bonus game runs. One scene change is already on record before
    // this tap, so the count stays at 1 and the fruits stay in view.
    tap(Tag::SLOT_BTN_BACK);
    step();
    ASSERT_EQ(sceneChanges().size(), 1u);
    EXPECT_TRUE(machine->getFruits()[0]->isVisible());
}

// The update is applied when both its money type and its bet match what is on show. The matching
// row comes last, because it changes the panel from 100,000 to 4,242 and the rows before it expect
// the old value.
TEST_F(SlotLockTest, TheJackpotPanelShowsOnlyTheJackpotOfTheMoneyTypeAndBetOnShow) {
    const struct {
        const char* name;
        MoneyType moneyType;
        int64_t bet;
        int64_t shown;
    } cases[] = {
        {"another money type", PAID_MONEY, 100, 100000},
        {"another bet", FREE_MONEY, 100000000, 100000},
        {"the type and bet on show", FREE_MONEY, 100, 4242},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotMachineMessage jackpot;
        jackpot.set_command(SLM_UPDATE_JACKPOT);
        jackpot.mutable_updatejackpotmsg()->set_moneytype(c.moneyType);
        jackpot.mutable_updatejackpotmsg()->set_betmoney(c.bet);
        jackpot.mutable_updatejackpotmsg()->set_currentjackpot(4242);
        serverSends(SLOT_MACHINE_CMD, jackpot);
        advance(3.0f);
        EXPECT_EQ(machine->getJackpotPanel()->getShownMoney(), c.shown);
    }
}

// Of 3,000 winning lines the machine's 25 are read, and those that name no pay line take no step:
// the final step comes after the 20 others.
TEST_F(SlotSpinTest, AnAnswerOfThousandsOfWinningLinesShowsOnlyThePayLinesAmongTheFirst25) {
    tap(Tag::SLOT_BTN_ROTATE);
    SlotMachineMessage answer = result({{}});
    SlotMachineResultInfo* spin = answer.mutable_resultmsg()->mutable_result(0);
    // These five fill the first places with values outside 0 to 24. Of the 25 entries read, 20 are
    // left for real lines, values 0 to 19 from the loop below.
    for (int line : {-1, 25, 99, 1000, -5}) {
        spin->add_linewin(line);
        spin->add_moneywin(1);
    }
    for (int i = 0; i < 3000; ++i) {
        spin->add_linewin(i % 25);
        spin->add_moneywin(1);
    }
    serverSends(SLOT_MACHINE_CMD, answer);
    untilReelsStop();
    // The 20th line appears 14.0 s after the reels stop and the final step at 14.7 s, so 14.35 s
    // falls in the middle between them.
    advance(0.7f * 20 + 0.35f);
    EXPECT_EQ(machine->getWinText()->getString(), "0") << "the 20th line is on show";
    advance(0.7f);
    // The total is 25 and not 20: the amounts beside the five values that name no pay line count
    // towards the win, though those values get no step on screen.
    EXPECT_EQ(machine->getWinText()->getString(), "25") << "the final step";
    advance(2.1f);
    EXPECT_EQ(gold(), kGold + 25);
    EXPECT_FALSE(slot->getIsPlaying());
}

namespace {

// How the bonus game loses its way: the stage it stands at, and what becomes of its picks.
struct LostBonus {
    const char* name;
    bool giftStage;
    enum Way { kUnanswered, kRefused, kAnsweredBetween, kGiftNotOnScreen, kRepeatedBonusSpin } way;
    bool autoSpin;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LostBonus. With it a failure prints the row's name instead of the bytes of the struct.
void PrintTo(const LostBonus& lost, std::ostream* out) { *out << lost.name; }

class SlotBonusGameEndsTest : public SlotLockTest, public ::testing::WithParamInterface<LostBonus> {
protected:
    // The stage's picks each end without their answer: the countdown picks for the player, the
    // pick times out.
    static constexpr float kBound =
        NewSlotMachineScene::kUnansweredPicksToGiveUp *
        (PanelSlotBonusMoney::kCountDownSeconds + NewSlotMachineScene::kAnswerTimeoutSeconds);

    // Both branches are cast to the common base, because the conditional operator needs one type
    // for the two different item pointers.
    void tapItem(bool gift) {
        engine::TouchInjector::tap(gift ? static_cast<engine::Node*>(machine->getGifts()[1])
                                        : static_cast<engine::Node*>(machine->getFruits()[1]));
    }
    // Each pick that goes out is refused, until the bound.
    void refuseEveryPick() {
        size_t answered = 0;
        for (int frame = 0; frame < static_cast<int>(kBound * 60); ++frame) {
            const size_t out = picks(SLM_MINIGAME_SELECT_ITEM) + picks(SLM_MINIGAME_SELECT_GIFT);
            if (out > answered) {
                serverSends(SYSTEM_CMD, serverNotice(1, "Try again"));
                answered = out;
            }
            step();
        }
    }
};

}  // namespace

// Whatever happens to the answers, the bonus game must end by itself within kBound and leave the
// scene as after an ordinary spin: reels back, items and header hidden, Back working. Otherwise
// the player would be held in a game that can neither go on nor be left.
TEST_P(SlotBonusGameEndsTest, TheBonusGameEndsWithinItsBoundAndBackLeaves) {
    const LostBonus& lost = GetParam();
    tap(lost.autoSpin ? Tag::SLOT_BTN_AUTO_ROTATE : Tag::SLOT_BTN_ROTATE);
    const SlotMachineMessage bonusSpin = result({{}}, 12);
    serverSends(SLOT_MACHINE_CMD, bonusSpin);
    untilReelsStop();
    advance(0.7f + 2.1f);
    if (lost.giftStage) {
        engine::TouchInjector::tap(machine->getFruits()[0]);
        answerPick(SLM_MINIGAME_SELECT_ITEM, 0, BOOM);
        advance(1.4f);
        ASSERT_TRUE(machine->getGifts()[1]->isVisible());
    }
    switch (lost.way) {
        case LostBonus::kUnanswered:
            tapItem(lost.giftStage);
            advance(kBound);
            break;
        case LostBonus::kRefused:
            tapItem(lost.giftStage);
            refuseEveryPick();
            for (int tag : {SceneBase::kTagNotice, SceneBase::kTagError}) machine->removeChildByTag(tag);
            break;
        case LostBonus::kAnsweredBetween:
            // Alternates lost and answered picks: with a limit of 3 that is fruits 1, 6, 2, 7 and
            // 3. An answer to another fruit must not reset the count of lost ones, so the third
            // loss ends the game.
            for (int lostFruit = 1; lostFruit <= NewSlotMachineScene::kUnansweredPicksToGiveUp; ++lostFruit) {
                engine::TouchInjector::tap(machine->getFruits()[static_cast<size_t>(lostFruit)]);
                advance(NewSlotMachineScene::kAnswerTimeoutSeconds + 0.1f);
                if (lostFruit == NewSlotMachineScene::kUnansweredPicksToGiveUp) break;
                engine::TouchInjector::tap(machine->getFruits()[static_cast<size_t>(lostFruit + 5)]);
                answerPick(SLM_MINIGAME_SELECT_ITEM, lostFruit + 5, X2, 10);
                advance(1.5f);
            }
            break;
        case LostBonus::kGiftNotOnScreen:
            tapItem(true);
            // Gift 1 was tapped but the answer names index 3, so it does not settle the pick. The
            // game still has to close within the bound.
            answerPick(SLM_MINIGAME_SELECT_GIFT, 3, X2, 40);
            advance(kBound);
            break;
        case LostBonus::kRepeatedBonusSpin:
            tapItem(true);
            answerPick(SLM_MINIGAME_SELECT_GIFT, 1, X2, 40);
            advance(3.0f);
            // The bonus spin's own answer once more, after the gift has closed the game. Taken as
            // new, it would turn the reels and open a second bonus game.
            serverSends(SLOT_MACHINE_CMD, bonusSpin);
            advance(kBound);
            EXPECT_EQ(spinsShown(), 1u) << "the repeated answer replays nothing";
            break;
    }
    EXPECT_FALSE(slot->getIsBonusGame());
    EXPECT_FALSE(slot->getIsAutoRotate()) << "auto spin ends as after a lost request";
    EXPECT_FALSE(machine->getBonusHeader()->isVisible());
    for (UISlotBonusItem* fruit : machine->getFruits()) EXPECT_FALSE(fruit->isVisible());
    for (UISlotGiftItem* gift : machine->getGifts()) EXPECT_FALSE(gift->isVisible());
    EXPECT_TRUE(machine->getReels()[0]->isVisible());
    const size_t picksSent = picks(SLM_MINIGAME_SELECT_ITEM) + picks(SLM_MINIGAME_SELECT_GIFT);
    // Long enough for a countdown, a time-out or an auto spin left behind by the closed game to
    // show itself as another pick or spin request.
    advance(30.0f);
    EXPECT_EQ(picks(SLM_MINIGAME_SELECT_ITEM) + picks(SLM_MINIGAME_SELECT_GIFT), picksSent);
    EXPECT_EQ(sentOf(SLM_START_V2).size(), 1u);
    tap(Tag::SLOT_BTN_BACK);
    step();
    ASSERT_EQ(sceneChanges().size(), 2u);
    EXPECT_EQ(sceneChanges().back().transition.kind, engine::SceneTransition::Kind::SlideInFromLeft);
}

// Two rows start with auto spin, one in each stage, so that the check that it ends has something
// to turn off. The names become part of the test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    LostAnswers, SlotBonusGameEndsTest,
    ::testing::Values(LostBonus{"TheBombsAnswerLostThenEveryPickUnanswered", false, LostBonus::kUnanswered, true},
                      LostBonus{"TheBombsAnswerLostThenEveryPickRefused", false, LostBonus::kRefused, false},
                      LostBonus{"AnsweredFruitsBetweenLostOnes", false, LostBonus::kAnsweredBetween, false},
                      LostBonus{"TheGiftsAnswerLostThenEveryPickUnanswered", true, LostBonus::kUnanswered, false},
                      LostBonus{"TheGiftsAnswerLostThenEveryPickRefused", true, LostBonus::kRefused, true},
                      LostBonus{"AGiftAnswerNamingGiftThree", true, LostBonus::kGiftNotOnScreen, false},
                      LostBonus{"ARepeatedBonusSpinAnswer", true, LostBonus::kRepeatedBonusSpin, false}),
    [](const ::testing::TestParamInfo<LostBonus>& info) { return std::string(info.param.name); });
