#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "ui/BaseDialog.h"

namespace engine::ui {
class Button;
class PageView;
}  // namespace engine::ui

// The statistics of the latest Tài Xỉu rounds: a header naming the newest round and two pages of
// two charts each, read once from the controller's chart list when the dialog is built.
class DialogChartTaiXiu : public BaseDialog {
public:
    static constexpr int kTagPrevious = 0;
    static constexpr int kTagNext = 1;

    // Autoreleased; null when it cannot be made.
    static DialogChartTaiXiu* create(std::string title);

    DialogChartTaiXiu();

    bool init(std::string title);
    void createBody_UI() override;
    engine::ui::Button* createButton(const std::string& normal, const std::string& pressed);
    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::PageView* getPageView() const { return pageView; }
    const std::string& getTitle() const { return titleText; }
    engine::ui::Text* getHeader() const { return title; }

    std::string getTypeName() const override { return "DialogChartTaiXiu"; }

private:
    void writeHeader();

    engine::ui::PageView* pageView = nullptr;
};
