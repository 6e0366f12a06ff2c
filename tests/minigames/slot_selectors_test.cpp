/*
 * Drives three slot selector panels through injected taps and checks both what their callbacks
 * report and what the panels then show. Each test creates a panel, puts it in the scene through
 * the fixture, registers a lambda that collects reports in a vector, and taps. The money type test
 * also sets flags on the shared slot controller, so it has to clear them again itself.
 */
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/slotmachine/PanelSlotBet.h"
#include "minigames/slotmachine/PanelSlotLine.h"
#include "minigames/slotmachine/PanelSlotMoneyType.h"

namespace {

class SlotSelectorsTest : public SlotWidgetTest {
protected:
    SlotSelectorsTest() {
        // The constructor runs before the test body, so these picture sizes are set before a panel
        // is created.
        size("slot_panel_line.png", 200, 60);
        size("slot_btn_previous.png", 40, 40);
        size("slot_btn_next.png", 40, 40);
    }
    // Hands the panel back with its own type, so creating and placing it fit in one expression.
    template <class Panel>
    Panel* place(Panel* panel) {
        panel->setPosition(engine::Vec2(480, 320));
        scene->addChild(panel);
        return panel;
    }
};

}  // namespace

TEST_F(SlotSelectorsTest, TheBetSelectorStepsRoundItsListAndReportsEachAmount) {
    PanelSlotBet* bet = place(PanelSlotBet::create({100, 1000, 10000}));
    std::vector<int64_t> reported;
    engine::TouchInjector::tap(bet);
    EXPECT_EQ(bet->getIndex(), 0) << "no callback: a tap changes nothing";

    bet->setOnActionButton([&](int64_t amount) { reported.push_back(amount); });
    // The list starts at index 0, which is 100, so three taps go to 1000, to 10000 and round to
    // 100 again.
    for (int i = 0; i < 3; ++i) engine::TouchInjector::tap(bet);
    EXPECT_EQ(reported, (std::vector<int64_t>{1000, 10000, 100}));
    EXPECT_EQ(bet->getValueText()->getString(), "100");
    EXPECT_FLOAT_EQ(bet->getBackground()->getScale(), 1.0f);

    engine::TouchInjector::tap(bet);
    engine::TouchInjector::tap(bet);
    // The two taps left the selector on the third entry, which the new list does not have. The
    // setter reports the new amount by itself, before another tap. 5000000000 does not fit in 32
    // bits, so a narrowed amount would show here.
    bet->setListBettingValue({5000000000LL});
    EXPECT_EQ(reported.back(), 5000000000LL);
    EXPECT_EQ(bet->getValueText()->getString(), "5.000.000.000");
    engine::TouchInjector::tap(bet);
    EXPECT_EQ(reported.back(), 5000000000LL);

    // With an empty list there is no entry to step to: the tap has to be harmless and the text
    // falls back to "0".
    bet->setListBettingValue({});
    engine::TouchInjector::tap(bet);
    EXPECT_EQ(bet->getValueText()->getString(), "0");
}

TEST_F(SlotSelectorsTest, TheLineSelectorGoesRoundBetweenOneAndTwentyFive) {
    PanelSlotLine* line = place(PanelSlotLine::create());
    std::vector<int> steps;
    line->setOnActionBeganButton([&](int count) { steps.push_back(count); });
    engine::Node* next = engine::NodeQuery::findByTag(line, PanelSlotLine::kTagNext);
    engine::Node* previous = engine::NodeQuery::findByTag(line, PanelSlotLine::kTagPrevious);
    // A missing button ends the test here, before a null node is tapped.
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);

    EXPECT_EQ(line->getCountText()->getString(), "25");
    // From 25, next wraps to 1, previous wraps back to 25, and the second previous gives 24.
    engine::TouchInjector::tap(next);
    engine::TouchInjector::tap(previous);
    engine::TouchInjector::tap(previous);
    EXPECT_EQ(steps, (std::vector<int>{1, 25, 24}));
    EXPECT_EQ(line->getCountText()->getString(), "24");
}

TEST_F(SlotSelectorsTest, TheMoneyTypeSwitchReportsEveryTapButNoneDuringPlay) {
    PanelSlotMoneyType* money = place(PanelSlotMoneyType::create(FREE_MONEY));
    std::vector<MoneyType> reported;
    money->setOnActionButton([&](MoneyType type) { reported.push_back(type); });

    // The panel was created with FREE_MONEY, so this tap picks what is already chosen and is still
    // reported.
    engine::TouchInjector::tap(money->getGoldButton());
    EXPECT_EQ(money->getGoldButton()->getNormalPicture().getName(), "slot_money_type_on.png");
    engine::TouchInjector::tap(money->getChipButton());
    EXPECT_EQ(money->getGoldButton()->getNormalPicture().getName(), "slot_money_type_off.png");
    EXPECT_EQ(money->getChipButton()->getNormalPicture().getName(), "slot_money_type_on_rotate.png");
    EXPECT_EQ(reported, (std::vector<MoneyType>{FREE_MONEY, PAID_MONEY}));

    NewSlotMachineController* slot = NewSlotMachineController::getInstance();
    // Each flag is raised alone and lowered before the next, which shows that any one of the three
    // blocks the tap. A tap that got through would add a third report and switch the type back to
    // FREE_MONEY.
    for (auto flag : {&NewSlotMachineController::setIsPlaying, &NewSlotMachineController::setIsBonusGame,
                      &NewSlotMachineController::setIsAutoRotate}) {
        (slot->*flag)(true);
        engine::TouchInjector::tap(money->getGoldButton());
        (slot->*flag)(false);
    }
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(money->getMoneyType(), PAID_MONEY);
}
