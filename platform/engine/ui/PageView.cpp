/*
 * Shows widgets as pages, one view size apart, and turns them by drag or by call. pages_ mirrors
 * the children of the inner container, and layoutPages places them after each change. currentPage_
 * is the page shown or being scrolled to, while reportedPage_ is the last one settled; a
 * difference between them when a scroll ends is what fires the Turning event. Both are -1 while
 * there are no pages.
 */
#include "engine/ui/PageView.h"

#include "engine/Create.h"

#include <algorithm>

namespace engine::ui {

PageView* PageView::create() {
    auto* view = new PageView();
    return engine::finishCreate(view, view->init());
}

bool PageView::init() {
    if (!ScrollView::init()) {
        return false;
    }
    // Calls the base version directly, as there are no pages to lay out yet.
    ScrollView::setDirection(Direction::Horizontal);
    return true;
}

void PageView::setDirection(Direction direction) {
    // Pages turn along one axis, so Both and None become Horizontal.
    ScrollView::setDirection(direction == Direction::Vertical ? Direction::Vertical : Direction::Horizontal);
    layoutPages();
}

void PageView::addPage(Widget* page) { insertPage(page, static_cast<long>(pages_.size())); }

void PageView::insertPage(Widget* page, long index) {
    if (page == nullptr) {
        return;
    }
    const size_t at = std::min(static_cast<size_t>(std::max(0L, index)), pages_.size());
    pages_.insert(at, page);
    getInnerContainer()->addChild(page);
    // The first page becomes current at once. Setting both fields keeps this from being reported
    // as a turn.
    if (currentPage_ < 0) {
        currentPage_ = 0;
        reportedPage_ = 0;
    }
    layoutPages();
}

void PageView::removePage(Widget* page) { removePageAtIndex(pages_.getIndex(page)); }

void PageView::removePageAtIndex(long index) {
    Widget* page = getPage(index);
    if (page == nullptr) {
        return;
    }
    page->retain();
    pages_.erase(static_cast<size_t>(index));
    getInnerContainer()->removeChild(page, true);
    page->release();
    // With three pages and the last one current, removing a page brings index 2 down to 1;
    // removing the sole page gives -1. reportedPage_ follows, so no turn is reported.
    currentPage_ = clampIndex(currentPage_);
    reportedPage_ = currentPage_;
    layoutPages();
}

void PageView::removeAllPages() {
    pages_.clear();
    getInnerContainer()->removeAllChildren();
    currentPage_ = -1;
    reportedPage_ = -1;
    layoutPages();
}

void PageView::removeAllChildren() { removeAllPages(); }

Widget* PageView::getPage(long index) const { return index < 0 ? nullptr : pages_.at(static_cast<size_t>(index)); }

long PageView::clampIndex(long index) const {
    // Without this check the upper bound would be -1, below the lower one, which std::clamp does
    // not allow.
    if (pages_.empty()) {
        return -1;
    }
    return std::clamp(index, 0L, static_cast<long>(pages_.size()) - 1);
}

// The container offset that brings a page into view. In a view 300 wide, page 2 needs -600.
// Vertically the first page sits at the top, so counting starts from the minimum offset: from -400
// with a height of 200, page 2 is at 0. Index -1 counts as 0.
Vec2 PageView::offsetOfPage(long index) const {
    const Size& view = getContentSize();
    const float i = static_cast<float>(std::max(0L, index));
    if (getDirection() == Direction::Vertical) {
        return {0.0f, minContainerOffset().y + view.height * i};
    }
    return {-view.width * i, 0.0f};
}

void PageView::layoutPages() {
    if (getInnerContainer() == nullptr) {
        return;
    }
    const Size& view = getContentSize();
    const float count = static_cast<float>(pages_.size());
    const bool vertical = getDirection() == Direction::Vertical;
    setInnerContainerSize(vertical ? Size(view.width, view.height * count) : Size(view.width * count, view.height));
    const float innerHeight = getInnerContainerSize().height;
    for (size_t i = 0; i < pages_.size(); ++i) {
        Widget* page = pages_.at(i);
        // `corner` is the lower left of the page's slot. Three vertical pages in a view 200 high
        // start at 400, 200 and 0. Pages keep their own size, and the anchor is added because
        // setPosition places the anchor point.
        const Vec2 corner = vertical ? Vec2(0.0f, innerHeight - view.height * static_cast<float>(i + 1))
                                     : Vec2(view.width * static_cast<float>(i), 0.0f);
        const Size& size = page->getContentSize();
        page->setPosition(corner + Vec2(size.width * page->getScaleX() * page->getAnchorPoint().x,
                                        size.height * page->getScaleY() * page->getAnchorPoint().y));
    }
    setContentOffset(offsetOfPage(currentPage_));
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

// Jumps without animation, and sets reportedPage_ as well so that no Turning event follows.
void PageView::setCurrentPageIndex(long index) {
    currentPage_ = clampIndex(index);
    reportedPage_ = currentPage_;
    setContentOffset(offsetOfPage(currentPage_));
}

void PageView::scrollToPage(long index) { scrollToPage(index, TURN_SECONDS); }

void PageView::scrollToPage(long index, float seconds) {
    if (pages_.empty()) {
        return;
    }
    // The index changes now, but reportedPage_ waits for onAutoScrollEnded, so the event comes
    // when the page has arrived.
    currentPage_ = clampIndex(index);
    startAutoScroll(offsetOfPage(currentPage_), seconds, true);
}

// Moves at most one page per drag, once the content has moved more than a quarter of the view. In
// a view 400 wide, 120 to the left turns to the next page, while 80 slides back. Past either end,
// scrollToPage clamps the target.
void PageView::onDragReleased() {
    if (pages_.empty()) {
        return;
    }
    const Vec2 moved = getContentOffset() - offsetOfPage(currentPage_);
    const bool vertical = getDirection() == Direction::Vertical;
    // Content moved towards the start shows the next page (left in a horizontal view, up in a vertical one).
    const float towardsNext = vertical ? moved.y : -moved.x;
    const float quarter = (vertical ? getContentSize().height : getContentSize().width) / 4.0f;
    long target = currentPage_;
    if (towardsNext > quarter) {
        target = currentPage_ + 1;
    } else if (towardsNext < -quarter) {
        target = currentPage_ - 1;
    }
    scrollToPage(target);
}

void PageView::onAutoScrollEnded() {
    if (currentPage_ == reportedPage_) {
        return;
    }
    // Updated before the callback, so a scroll that ends during it does not report the same page
    // again.
    reportedPage_ = currentPage_;
    PageCallback callback = pageCallback_;
    if (callback) {
        callback(this, EventType::Turning);
    }
}

std::string PageView::describe() const {
    return "page=" + std::to_string(currentPage_) + "/" + std::to_string(pages_.size()) + " " + ScrollView::describe();
}

}  // namespace engine::ui
