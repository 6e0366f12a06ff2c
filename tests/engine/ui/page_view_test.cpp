/*
 * Checks which page a PageView calls current, where it slides to and when it reports a turn. The
 * fixture makes a view of 600 by 300 and stores the current index at each page event, so the order
 * of turns can be compared. The index changes when a slide begins while the event follows when it
 * ends, so the tests advance the frames by TURN_SECONDS before reading turns.
 */
#include <vector>

#include "UiTestScene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/PageView.h"

using namespace engine;
using engine::ui::PageView;

namespace {

class PageViewTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        pages = PageView::create();
        pages->setContentSize(Size(600, 300));
        pages->addPageEventListener([this](Ref* sender, PageView::EventType) {
            turns.push_back(static_cast<PageView*>(sender)->getCurrentPageIndex());
        });
        scene->addChild(pages);
    }

    void addPages(int count) {
        for (int i = 0; i < count; ++i) {
            ui::Layout* page = ui::Layout::create();
            page->setContentSize(Size(600, 300));
            pages->addPage(page);
        }
    }

    // A negative dx moves the finger left, towards the next page. The slide is run to its end
    // here, so offset and events are settled when this returns.
    void drag(float dx) {
        TouchInjector::touchDown({300, 150});
        TouchInjector::touchMove({300 + dx, 150});
        TouchInjector::touchUp();
        frames.advance(PageView::TURN_SECONDS);
    }

    PageView* pages = nullptr;
    std::vector<long> turns;
};

TEST_F(PageViewTest, ReportsThePageItScrolledTo) {
    EXPECT_EQ(pages->getCurrentPageIndex(), -1) << "no pages yet";
    addPages(3);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    // Pages lie side by side, one view width apart: 2 * 600 = 1200.
    EXPECT_EQ(pages->getPage(2)->getPosition(), Vec2(1200, 0));

    pages->scrollToPage(2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2) << "the page changes as the slide starts";
    EXPECT_TRUE(turns.empty());
    frames.advance(PageView::TURN_SECONDS);
    EXPECT_EQ(pages->getContentOffset(), Vec2(-1200, 0));
    EXPECT_EQ(turns, (std::vector<long>{2}));

    // Index 9 is cut to the last page, 2, which is already current, so no second event may follow.
    pages->scrollToPage(9);
    frames.advance(PageView::TURN_SECONDS);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2) << "kept within the pages";
    EXPECT_EQ(turns, (std::vector<long>{2})) << "no turn when the page stays";
}

TEST_F(PageViewTest, ADragOfMoreThanAQuarterTurnsOnePage) {
    addPages(3);
    // A quarter of the 600 wide page is 150. The drag of 100 falls short and slides back, while
    // the one of 200 turns the page.
    drag(-100);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getContentOffset(), Vec2(0, 0)) << "a short drag slides back";
    drag(-200);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    // Even 400, well over half a page, turns a single page. The first of these drags goes from 1
    // to 2, and the second stays on 2 and adds nothing to turns.
    drag(-400);
    drag(-400);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2) << "never past the last page";
    drag(+200);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(turns, (std::vector<long>{1, 2, 1}));
}

TEST_F(PageViewTest, RemovingPagesKeepsTheCurrentPageInRange) {
    addPages(3);
    // Sets the page without a slide: the offset is right at once, with no frames advanced, and no
    // turn is reported.
    pages->setCurrentPageIndex(2);
    EXPECT_EQ(pages->getContentOffset(), Vec2(-1200, 0));
    // Removes the current page, which is also the last, so the index has to fall back to 1.
    pages->removePageAtIndex(2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    pages->removeAllPages();
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
    // Scrolling with no pages left must do nothing. The empty turns at the end also shows that
    // removing pages reports no turn.
    pages->scrollToPage(0);
    frames.advance(PageView::TURN_SECONDS);
    EXPECT_TRUE(turns.empty());
}

}  // namespace
