#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
}  // namespace engine::ui

class TabFreeCoinModel;

// One tab of the free-coin dialog: a button with the tab's icon at its left edge, its caption and
// a notification badge at its upper right corner. Keeps its tab model. Positioned by its lower left
// corner.
class UIFreeCoinMenuCell : public engine::ui::Layout {
public:
    static constexpr const char* kNormalFrame = "freemcoin_menu_button.png";
    static constexpr const char* kFocusedFrame = "freemcoin_menu_button_tap.png";
    static constexpr const char* kBadgeFrame = "freemcoin_icon_noti.png";

    // Autoreleased; null when init fails.
    static UIFreeCoinMenuCell* create(float width, float height, TabFreeCoinModel* model);
    ~UIFreeCoinMenuCell() override;

    using engine::ui::Layout::init;
    virtual bool init(float width, float height, TabFreeCoinModel* model);

    void setTabFocus(bool focused);
    void showNotifyIcon(bool shown);
    TabFreeCoinModel* getTabModel() const { return model_; }
    engine::ui::Button* getButton() const { return button_; }
    engine::ui::ImageView* getIcon() const { return icon_; }
    engine::ui::ImageView* getBadge() const { return badge_; }

    std::string getTypeName() const override { return "UIFreeCoinMenuCell"; }

protected:
    UIFreeCoinMenuCell() = default;

private:
    void createButton();
    void createMenuIcon();
    void createNotifyIcon();

    TabFreeCoinModel* model_ = nullptr;
    engine::ui::Button* button_ = nullptr;
    engine::ui::ImageView* icon_ = nullptr;
    engine::ui::ImageView* badge_ = nullptr;
};
