/*
 * Drives the drop-down list through injected touches and a hand-stepped clock, from filling and
 * opening it to choosing a row or closing it. Filling builds rows inside a grid that sits in a
 * table cell, and a tap on a row reports its index through the select callback. The fixture
 * gathers those indices, so a test can tell a choice from a scroll or an outside tap. Opening and
 * closing are animated, so a test has to let the effect time pass before it checks the final
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableViewCell.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"
#include "ui/UIDropDownList.h"
#include "ui/UIEditTableView.h"
#include "ui/UiTest.h"

using engine::Node;
using engine::NodeQuery;
using engine::Size;
using engine::TouchInjector;
using engine::Vec2;

namespace {

// A 200 x 150 frame opened under (480, 400), so it ends centred at (480, 295) and its table shows
// world y 220..370. Rows are 200 x 50.
class UIDropDownListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        frame("report_dropdownMenu.png", 200, 150);
        frame("dialog_popup_line.png", 200, 2);
        image("Image/report_dropdownMenu_option.png", 200, 50);
        image("Image/report_dropdownMenu_optionTap.png", 200, 50);
        list = UIDropDownList::create();
        list->callbackSelect = [this](int index) { chosen.push_back(index); };
        scene->addChild(list, 102);
    }

    // The position has to be set before the effect starts, because the open place is worked out
    // from it: 400 - 30 - 150 / 2 = 295.
    void open() {
        list->setPosition(480, 400);
        list->displayEffect();
        frames.advance(UIDropDownList::kEffectSeconds);
    }
    // A row's tag is its index, which makes the lookup independent of the order of the grid's
    // children. The list must have been filled first.
    Node* row(int index) { return list->getGrid()->getChildByTag(index); }
    // The centre is read at the moment of the tap, so after a scroll the tap follows the row to
    // its new place.
    void tapRow(int index) { TouchInjector::tap(TouchInjector::worldCentre(row(index))); }
    static std::vector<std::string> texts(Node* node) {
        std::vector<std::string> found;
        for (engine::Label* label : NodeQuery::findAllByType<engine::Label>(node)) found.push_back(label->getString());
        return found;
    }
    static bool hasSeparator(Node* node) {
        for (engine::Sprite* sprite : NodeQuery::findAllByType<engine::Sprite>(node)) {
            if (sprite->getSpriteFrameName() == "dialog_popup_line.png") return true;
        }
        return false;
    }

    UIDropDownList* list = nullptr;
    std::vector<int> chosen;
};

}  // namespace

TEST_F(UIDropDownListTest, OpensThirtyPointsBelowItsPointAndATappedRowIsChosenAndCloses) {
    list->updateList({"Viettel", "Mobifone", "Vinaphone", "Metfone"});
    open();

    EXPECT_EQ(list->getPosition(), Vec2(480, 295));
    EXPECT_TRUE(list->getTouchListener()->isEnabled());
    EXPECT_NE(dynamic_cast<engine::ui::TableViewCell*>(list->getGrid()->getParent()), nullptr);
    EXPECT_EQ(list->getGrid()->getTag(), 10);
    EXPECT_EQ(texts(row(2)), std::vector<std::string>{"Vinaphone"});
    EXPECT_TRUE(hasSeparator(row(2)));
    // The separator goes between rows, so the last of the four has none.
    EXPECT_FALSE(hasSeparator(row(3)));

    tapRow(2);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/button_tap.mp3"), 1u);
    // The choice is reported at once, while the list stays visible until the closing effect has
    // run.
    EXPECT_TRUE(list->isVisible());
    frames.advance(UIDropDownList::kEffectSeconds);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(list->getTouchListener()->isEnabled());
}

TEST_F(UIDropDownListTest, ADragOverTheRowsScrollsWithoutChoosingAndTheScrolledInRowCanBeChosen) {
    list->updateList({"A", "B", "C", "D"});
    open();
    const Vec2 before = list->getTableView()->getContentOffset();

    // The start is stored because the row moves with the drag; reading its centre again would give
    // a different point.
    const Vec2 start = TouchInjector::worldCentre(row(1));
    TouchInjector::touchDown(start);
    TouchInjector::touchMove(start + Vec2(0, 30));
    TouchInjector::touchUp();
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(list->getTableView()->getContentOffset(), before + Vec2(0, 30));
    EXPECT_TRUE(list->isVisible());

    // Four rows are 200 high in a 150 view. Filled from the top, row 3 has its centre at y 195,
    // below the view's lower edge of 220; the 30 point scroll lifts it to 225, where a tap can
    // reach it.
    tapRow(3);
    EXPECT_EQ(chosen, std::vector<int>{3});
}

TEST_F(UIDropDownListTest, ATapOutsideTheFrameClosesTheListAndReachesNothingBelow) {
    int pressed = 0;
    engine::ui::Button* below = engine::ui::Button::create();
    // The button has no picture, so it must stop fitting itself to its content for the size set
    // next to hold.
    below->ignoreContentAdaptWithSize(false);
    below->setContentSize(Size(100, 100));
    below->setTouchEnabled(true);
    below->addClickEventListener([&pressed](engine::Ref*) { ++pressed; });
    below->setPosition(Vec2(100, 100));
    scene->addChild(below, 1);
    list->updateList({"A", "B"});
    open();

    // The button spans 50..150 on both axes and the open frame starts at x 380, so this point is
    // over the button but outside the list.
    TouchInjector::tap(Vec2(100, 100));
    frames.advance(UIDropDownList::kEffectSeconds);

    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(chosen.empty());
    // The same tap works once the list is closed, which shows that the earlier zero was the open
    // list's doing and not a button out of reach.
    TouchInjector::tap(Vec2(100, 100));
    EXPECT_EQ(pressed, 1);
}

TEST_F(UIDropDownListTest, RefillingShowsOnlyTheNewRowsAndAnEmptyListKeepsTheOldOnes) {
    list->updateList({"A", "B", "C"});
    NewUIGridView* grid = list->getGrid();

    list->updateList({"X", "Y"});
    // Refilling reuses the grid object, so the pointer taken earlier stays valid.
    EXPECT_EQ(list->getGrid(), grid);
    EXPECT_EQ(grid->getChildrenCount(), 2u);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(texts(grid), (std::vector<std::string>{"X", "Y"}));
    // Row 1 had a row below it in the first filling; it is now the last, so its separator must be
    // gone.
    EXPECT_FALSE(hasSeparator(row(1)));

    // The type is spelled out because updateList also takes a RefVector of cells, and bare braces
    // would fit either.
    list->updateList(std::vector<std::string>{});
    EXPECT_EQ(texts(grid), (std::vector<std::string>{"X", "Y"}));
    open();
    tapRow(1);
    EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(UIDropDownListTest, RowsTheCallerBuiltAreChosenByTheirIndex) {
    // The RefVector keeps its own hold on the cells, so they outlive a refill and can be handed to
    // the list a second time.
    engine::RefVector<NewUIGirdViewCell> cells;
    cells.pushBack(NewUIGirdViewCell::create("Image/report_dropdownMenu_option.png", "", ""));
    cells.pushBack(NewUIGirdViewCell::create("Image/report_dropdownMenu_option.png", "", ""));
    list->updateList(cells);
    open();

    tapRow(1);
    frames.advance(UIDropDownList::kEffectSeconds);
    tapRow(0);  // closed after the first choice
    EXPECT_EQ(chosen, std::vector<int>{1});

    list->updateList(cells);  // the same rows again
    open();
    tapRow(0);
    EXPECT_EQ(chosen, (std::vector<int>{1, 0}));
}
