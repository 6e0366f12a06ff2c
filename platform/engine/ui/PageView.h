#pragma once

#include <functional>
#include <string>

#include "engine/RefVector.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

// A scroll view of pages, each one view wide (or high, when vertical), side by side from the
// first. Releasing a drag of more than a quarter of the view turns to the neighbouring page in that
// direction, otherwise the current page slides back. The current page changes as soon as a turn
// starts; Turning is reported when the slide has arrived on a page other than the one last
// reported.
class PageView : public ScrollView {
public:
    enum class EventType { Turning };
    using PageCallback = std::function<void(Ref* sender, EventType type)>;
    static constexpr float TURN_SECONDS = 0.3f;

    static PageView* create();
    bool init() override;

    void addPage(Widget* page);
    // An index past the end appends.
    void insertPage(Widget* page, long index);
    void removePage(Widget* page);
    void removePageAtIndex(long index);
    void removeAllPages();
    const RefVector<Widget>& getPages() const { return pages_; }
    // Null when out of range.
    Widget* getPage(long index) const;

    // -1 while there are no pages.
    long getCurrentPageIndex() const { return currentPage_; }
    // Jumps without a slide and without an event. Out-of-range indices are kept within the pages.
    void setCurrentPageIndex(long index);
    // Slides to the page over TURN_SECONDS (or the given time).
    void scrollToPage(long index);
    void scrollToPage(long index, float seconds);

    void addPageEventListener(PageCallback callback) { pageCallback_ = std::move(callback); }

    void setDirection(Direction direction) override;
    void removeAllChildren() override;

    std::string getTypeName() const override { return "PageView"; }
    std::string describe() const override;

protected:
    PageView() = default;
    void onSizeChanged() override;
    void onDragReleased() override;
    void onAutoScrollEnded() override;

private:
    void layoutPages();
    Vec2 offsetOfPage(long index) const;
    long clampIndex(long index) const;

    RefVector<Widget> pages_;
    long currentPage_ = -1;
    long reportedPage_ = -1;
    PageCallback pageCallback_;
};

}  // namespace engine::ui
