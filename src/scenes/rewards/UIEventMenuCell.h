#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

class TabEventModel;

// One tab of the events screen: a button captioned by the tab's title, drawn in its selected look
// while the tab is focused (with two stars on a special tab). Keeps its tab model.
class UIEventMenuCell : public engine::ui::Layout {
public:
    static constexpr const char* kPlist = "NewEvent/NewEvent.plist";
    static constexpr const char* kNormalFrame = "event_normal.png";
    static constexpr int kTagStarLeft = 1;
    static constexpr int kTagStarRight = 2;

    // Autoreleased; null when the layout fails to initialise.
    static UIEventMenuCell* create(float width, float height, TabEventModel* model);
    ~UIEventMenuCell() override;

    using engine::ui::Layout::init;
    virtual bool init(float width, float height, TabEventModel* model);

    void setTabFocus(bool focused);
    TabEventModel* getTabModel() const { return model_; }
    engine::ui::Button* getButton() const { return button_; }

    std::string getTypeName() const override { return "UIEventMenuCell"; }

protected:
    UIEventMenuCell();

private:
    void addStars();

    engine::ui::Button* button_ = nullptr;
    TabEventModel* model_ = nullptr;
};
