/*
 * Checks the money, jackpot and player count panels by stepping frames and comparing the number
 * held with the text shown. A roll starts from the value on show and moves by a fixed whole step
 * each frame until it lands exactly on its target, so the expected values can be counted frame by
 * frame. The remaining tests cover touch handling and how long each panel keeps its sprite sheet
 * loaded.
 */
#include <functional>

#include "Utils/Utility.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Text.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/common/PanelJackpot.h"
#include "minigames/common/PanelMiniPokerJackpot.h"
#include "minigames/common/PanelMiniPokerMyMoney.h"
#include "minigames/common/PanelMiniPokerTotalUser.h"
#include "minigames/common/PanelSlotMyMoney.h"
#include "support/LogCapture.h"

namespace {

class SlotPanelsTest : public SlotWidgetTest {
protected:
    PanelSlotMyMoney* balance(int64_t money) {
        PanelSlotMyMoney* panel = PanelSlotMyMoney::create(money, FREE_MONEY);
        scene->addChild(panel);
        return panel;
    }
};

}  // namespace

TEST_F(SlotPanelsTest, ARollAddsOneTruncatedStepAFrameAndLandsOnTheTarget) {
    const struct {
        int64_t amount;
        int64_t step;  // what each whole frame adds
        int frames;    // frames until it lands
    } cases[] = {{1000, 53, 19}, {10, 10, 1}, {37, 1, 37}, {-500, -26, 20}, {300, 16, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        PanelSlotMyMoney* panel = balance(0);
        panel->updateBonusMoneyWithEffect(c.amount);
        EXPECT_EQ(panel->getNumber()->getString(), "0");  // nothing is written before the next frame
        frames.step();
        // A roll of one frame lands at once, so its first value is the whole amount and not a
        // step.
        EXPECT_EQ(panel->getShownMoney(), c.frames == 1 ? c.amount : c.step);
        if (c.frames > 1) {
            // One frame has already run, so this stops one frame short of landing: for 37 that is
            // 1 + 35 frames, showing 36.
            frames.step(c.frames - 2);
            EXPECT_EQ(panel->getShownMoney(), c.step * (c.frames - 1));
            frames.step();
        }
        EXPECT_EQ(panel->getShownMoney(), c.amount);
        EXPECT_EQ(panel->getNumber()->getString(), Utility::convertGold(c.amount, true));
        // Extra frames must not carry the number past its target.
        frames.step(5);
        EXPECT_EQ(panel->getShownMoney(), c.amount);
        panel->removeFromParent();
    }
}

TEST_F(SlotPanelsTest, ANewRollLandsTheRunningOneAndAnAtOnceValueEndsIt) {
    PanelSlotMyMoney* panel = balance(0);
    panel->updateMoneyWithEffect(1000);
    frames.step(9);
    panel->updateMoneyWithEffect(2000);
    // After nine frames the first roll stood at 9 * 53 = 477. The second call first completes it
    // at 1000, then rolls the remaining 1000, again in steps of 53.
    EXPECT_EQ(panel->getShownMoney(), 1000);
    frames.step();
    EXPECT_EQ(panel->getShownMoney(), 1053);

    panel->updateMoneyWithNoEffect(700);
    EXPECT_EQ(panel->getNumber()->getString(), "700");
    // If the old roll towards 2000 were still active, these frames would move the number away from
    // 700.
    frames.step(3);
    EXPECT_EQ(panel->getShownMoney(), 700);
    // This call takes an amount to add, whereas updateMoneyWithEffect takes the new total: 700 +
    // 100 = 800.
    panel->updateBonusMoneyWithEffect(100);
    frames.step(30);
    EXPECT_EQ(panel->getNumber()->getString(), "800");

    // The amount does not fit in 32 bits, so the sum and the step have to be computed in 64 bits.
    // The text again drops the minus sign.
    panel->updateBonusMoneyWithEffect(-5000000000LL);
    frames.step(30);
    EXPECT_EQ(panel->getShownMoney(), 800 - 5000000000LL);
    EXPECT_EQ(panel->getNumber()->getString(), "4.999.999.200");
}

TEST_F(SlotPanelsTest, TheMiniPokerJackpotRollsOnlyOnARiseOfTenOrMore) {
    PanelMiniPokerJackpot* jackpot = PanelMiniPokerJackpot::create(5000, FREE_MONEY);
    scene->addChild(jackpot);
    const struct {
        int64_t target;
        bool rolls;
    } cases[] = {{5009, false}, {4000, false}, {4010, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        jackpot->updateMoneyWithEffect(c.target);
        // Holding the target straight after the call, with no frame run, means that the number
        // jumped and did not roll.
        EXPECT_EQ(jackpot->getShownMoney() == c.target, !c.rolls);
        frames.step(25);
        EXPECT_EQ(jackpot->getNumber()->getString(), Utility::convertGold(c.target, true));
    }

    PanelJackpot* slotJackpot = PanelJackpot::create(5000, FREE_MONEY);
    scene->addChild(slotJackpot);
    // This jackpot has no such threshold: a rise of 1 still waits for the next frame.
    slotJackpot->updateMoneyWithEffect(5001);
    EXPECT_EQ(slotJackpot->getShownMoney(), 5000);
    frames.step();
    EXPECT_EQ(slotJackpot->getShownMoney(), 5001);
}

TEST_F(SlotPanelsTest, ThePlayerCountGroupsItsDigitsAndTheBadgeIsWidened) {
    PanelMiniPokerTotalUser* players = PanelMiniPokerTotalUser::create(0);
    scene->addChild(players);
    players->updateMoneyWithNoEffect(1234);
    EXPECT_EQ(players->getNumber()->getString(), "1.234");
    EXPECT_EQ(players->getContentSize(), engine::Size(kFrame.width * 1.5f, kFrame.height));
    EXPECT_FALSE(players->isTouchEnabled());

    players->updateMoneyWithEffect(1300);
    frames.step(30);
    EXPECT_EQ(players->getNumber()->getString(), "1.300");
}

TEST_F(SlotPanelsTest, APressGrowsTheBackgroundAndATapCallsTheCallbackWhenSet) {
    LogCapture log;
    PanelSlotMyMoney* panel = balance(10);
    panel->setPosition(engine::Vec2(400, 300));
    const engine::Vec2 centre = engine::TouchInjector::worldCentre(panel);

    // Press and release are sent separately so that the enlarged background can be seen in
    // between. No callback is set yet, so this also covers a release without one.
    engine::TouchInjector::touchDown(centre);
    EXPECT_FLOAT_EQ(panel->getBackground()->getScale(), 1.05f);
    engine::TouchInjector::touchUp(centre);
    EXPECT_FLOAT_EQ(panel->getBackground()->getScale(), 1.0f);
    EXPECT_EQ(log.countContaining("PanelSlotMyMoney::TouchEvent , ended"), 1u);

    int taps = 0;
    panel->setTapCallback([&] { ++taps; });
    engine::TouchInjector::tap(panel);
    EXPECT_EQ(taps, 1);

    // From here a tap no longer reaches the callback although it is still set, and the plus icon
    // is hidden.
    panel->setNonRecharge();
    engine::TouchInjector::tap(panel);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(panel->getPlusIcon()->isVisible());
}

TEST_F(SlotPanelsTest, EachPanelHoldsItsSheetWhileItLives) {
    const struct {
        const std::string& plist;
        // A factory and not a finished panel: panels built up front would share a sheet and keep
        // it loaded after the one under test had gone.
        std::function<engine::Node*()> make;
    } cases[] = {
        {TexturePacker::Slotmachine_res::kPlist, [] { return PanelSlotMyMoney::create(0, FREE_MONEY); }},
        {TexturePacker::Slotmachine_res::kPlist, [] { return PanelJackpot::create(0, FREE_MONEY); }},
        {TexturePacker::Mini_poker_res::kPlist, [] { return PanelMiniPokerMyMoney::create(0, FREE_MONEY); }},
        {TexturePacker::Mini_poker_res::kPlist, [] { return PanelMiniPokerJackpot::create(0, FREE_MONEY); }},
        {TexturePacker::Mini_poker_res::kPlist, [] { return PanelMiniPokerTotalUser::create(0); }},
    };
    for (const auto& c : cases) {
        engine::Node* panel = c.make();
        ASSERT_NE(panel, nullptr);
        // The panel is in no scene, so this reference keeps it alive across the frame step;
        // releasing it must then destroy the panel and unload the sheet.
        panel->retain();
        EXPECT_TRUE(loaded(c.plist));
        // The background's picture comes from the sheet: the panel takes its size.
        EXPECT_GT(panel->getContentSize().width, 0.0f);
        frames.step();
        panel->release();
        EXPECT_FALSE(loaded(c.plist));
    }
}
