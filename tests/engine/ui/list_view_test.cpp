/*
 * Checks how a ListView places its items, keeps them in order, scrolls and reports selections. The
 * fixture puts a 260 by 400 list at (0, 10) and turns its selection events into strings such as
 * "start 1", which the tap test compares in order. Positions are measured from the bottom left of
 * the inner container, so the first item has the highest y. The scrolling tests inject touches or
 * advance the frame clock and then read the content offset.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

using namespace engine;
using engine::ui::ListView;
using engine::ui::Widget;

namespace {

ui::Layout* row(float width, float height) {
    ui::Layout* layout = ui::Layout::create();
    layout->setContentSize(Size(width, height));
    return layout;
}

class ListViewTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        list = ListView::create();
        list->setContentSize(Size(260, 400));
        list->setPosition(0, 10);
        // The index is read from the list while the event is being delivered, so each string shows
        // what a listener would see at that moment.
        list->addSelectionEventListener([this](Ref* sender, ListView::EventType type) {
            auto* view = static_cast<ListView*>(sender);
            selections.push_back((type == ListView::EventType::OnSelectedItemStart ? "start " : "end ") +
                                 std::to_string(view->getCurSelectedIndex()));
        });
        scene->addChild(list);
    }

    ListView* list = nullptr;
    std::vector<std::string> selections;
};

// Three rows with two gaps need 3 * 80 + 2 * 10 = 260, less than the view's 400, so the container
// stays 400 high. Row 0 starts at 400 - 80 = 320, and each later row is 80 + 10 = 90 lower.
TEST_F(ListViewTest, StacksItemsFromTheTopWithTheMargin) {
    list->setItemsMargin(10);
    for (int i = 0; i < 3; ++i) {
        list->pushBackCustomItem(row(200, 80));
    }
    EXPECT_EQ(list->getInnerContainerSize(), Size(260, 400)) << "at least the view";
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 320));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 230));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(0, 140));

    list->setGravity(ListView::Gravity::CenterHorizontal);
    // Centring splits the free width: (260 - 200) / 2 = 30. The items already in the list move
    // without being added again.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(30, 320));

    for (int i = 0; i < 3; ++i) {
        list->pushBackCustomItem(row(200, 80));
    }
    EXPECT_EQ(list->getInnerContainerSize(), Size(260, 6 * 80 + 5 * 10));
    // The offset is the container's position in the view. Six rows are 530 high, so the top shows
    // at 400 - 530 = -130 and the bottom at 0.
    EXPECT_EQ(list->getContentOffset(), Vec2(0, 400 - 530)) << "shows the top";
    list->scrollToBottom(0.5f, true);
    // The scroll is animated over half a second, so the offset is read after that time has passed.
    // The jump further down needs no frames.
    frames.advance(0.5f);
    EXPECT_EQ(list->getContentOffset(), Vec2(0, 0));
    list->jumpToTop();
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -130));
}

TEST_F(ListViewTest, InsertAndRemoveKeepItemsAndOrderInStep) {
    Widget* a = row(100, 50);
    Widget* b = row(100, 50);
    Widget* c = row(100, 50);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(c);
    list->insertCustomItem(b, 1);
    // An index beyond the end appends the item instead of failing, which makes four items.
    list->insertCustomItem(row(100, 50), 99);
    ASSERT_EQ(list->getItems().size(), 4u);
    EXPECT_EQ(list->getIndex(b), 1);
    // With no margin, index 1 lies at 400 - 2 * 50 = 300. Once item 0 is removed, b becomes the
    // first item and moves up to 350.
    EXPECT_EQ(b->getPosition(), Vec2(0, 300));

    list->removeItem(0);
    // Indices outside the list, too high or negative, must change nothing: the size below drops by
    // one, for item 0 alone.
    list->removeItem(7);
    list->removeItem(-1);
    EXPECT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(0), b);
    EXPECT_EQ(b->getPosition(), Vec2(0, 350));
    EXPECT_EQ(list->getIndex(a), -1);
    EXPECT_EQ(a->getParent(), nullptr);

    list->removeLastItem();
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // The item list and the container's children are separate collections, so both are checked to
    // be empty.
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ListViewTest, HorizontalListsRunLeftToRightCentredAcross) {
    // Across the list the items are centred: (50 - 20) / 2 = 15. Along it each step is 30 + 10 =
    // 40, and the width is 10 * 30 + 9 * 10 = 390, with no gap after the last item.
    list->setDirection(ui::ScrollView::Direction::Horizontal);
    list->setContentSize(Size(370, 50));
    list->setItemsMargin(10);
    for (int i = 0; i < 10; ++i) {
        list->pushBackCustomItem(row(30, 20));
    }
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 15));
    EXPECT_EQ(list->getItem(9)->getPosition(), Vec2(9 * 40, 15));
    EXPECT_EQ(list->getInnerContainerSize(), Size(390, 50));
}

TEST_F(ListViewTest, WithBounceADragPastTheEdgeSpringsBack) {
    for (int i = 0; i < 8; ++i) {
        list->pushBackCustomItem(row(260, 80));
    }
    const Vec2 top = list->getContentOffset();
    // Eight rows are 640 high, so the top offset is 400 - 640 = -240, the lowest value in range.
    // Dragging down by 100 would lead to -340.
    ASSERT_EQ(top, Vec2(0, -240));
    TouchInjector::touchDown({100, 200});
    TouchInjector::touchMove({100, 100});
    EXPECT_EQ(list->getContentOffset(), top) << "without bounce the content stays in range";
    TouchInjector::touchUp();

    list->setBounceEnabled(true);
    TouchInjector::touchDown({100, 200});
    TouchInjector::touchMove({100, 100});
    EXPECT_EQ(list->getContentOffset(), top + Vec2(0, -100));
    TouchInjector::touchUp();
    // Letting go beyond the edge starts the scroll back. The offset is in range again only after
    // BOUNCE_BACK_SECONDS, when the automatic scroll must also have ended.
    EXPECT_TRUE(list->isAutoScrolling());
    frames.advance(ui::ScrollView::BOUNCE_BACK_SECONDS);
    EXPECT_EQ(list->getContentOffset(), top);
    EXPECT_FALSE(list->isAutoScrolling());
}

TEST_F(ListViewTest, ATapOnAnItemSelectsItsIndex) {
    for (int i = 0; i < 5; ++i) {
        Widget* cell = row(260, 80);
        if (i == 3) {
            ui::Button* button = ui::Button::create();
            // The button has no picture to take a size from, so it must stop adapting to its
            // content for the size set next to hold. At 220 by 52 in the middle of the cell it
            // lies under the tap at x = 130.
            button->ignoreContentAdaptWithSize(false);
            button->setContentSize(Size(220, 52));
            button->setPosition(130, 40);
            cell->addChild(button);
        }
        list->pushBackCustomItem(cell);
    }
    // Row i spans y = 10 + 400 - 80 (i + 1) .. + 80 on screen.
    TouchInjector::tap(Vec2(130, 10 + 400 - 80 * 2 + 40));
    // Row 3 has its centre at 10 + 400 - 320 + 40 = 130, which is on the button. The list must
    // hear the touch even though the button takes it.
    TouchInjector::tap(Vec2(130, 10 + 400 - 80 * 4 + 40));
    EXPECT_EQ(selections, (std::vector<std::string>{"start 1", "end 1", "start 3", "end 3"}))
        << "a plain row and a row whose button takes the touch";

    selections.clear();
    TouchInjector::touchDown({130, 10 + 400 - 80 * 4 + 40});
    // Moves the finger 60 points up. Five rows of 80 just fill the view, so there is nothing to
    // scroll, yet the movement still cancels the selection: the start has been reported, the end
    // is not.
    TouchInjector::touchMove({130, 10 + 400 - 80 * 4 + 100});
    TouchInjector::touchUp();
    EXPECT_EQ(selections, (std::vector<std::string>{"start 3"})) << "a drag selects nothing";
}

}  // namespace
