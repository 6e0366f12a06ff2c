/*
 * Builds a tab of the free-coin dialog as a button that carries an icon and a notification badge.
 * init creates the parts once and takes the badge's first state from the model. Afterwards
 * setTabFocus and showNotifyIcon only alter the parts in place.
 */
#include "scenes/rewards/UIFreeCoinMenuCell.h"

#include "Controller/NewGameController/TabFreeCoinModel.h"
#include "engine/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {
using TextureResType = engine::ui::Widget::TextureResType;

const engine::Size kButtonSize(220.0f, 52.0f);
constexpr float kCaptionSize = 22.0f;
// The caption sits right of the centre, clear of the icon.
constexpr float kCaptionShift = 10.0f;
constexpr int kDecorationDepth = 1;
const engine::Color3B kCaptionColour(255, 222, 143);
const engine::Color3B kFocusedCaptionColour(255, 255, 255);
}  // namespace

UIFreeCoinMenuCell* UIFreeCoinMenuCell::create(float width, float height, TabFreeCoinModel* model) {
    auto* cell = new UIFreeCoinMenuCell();
    if (!cell->init(width, height, model)) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

UIFreeCoinMenuCell::~UIFreeCoinMenuCell() {
    // Matches the retain in init; there is nothing to release when init failed before it.
    if (model_ != nullptr) model_->release();
}

bool UIFreeCoinMenuCell::init(float width, float height, TabFreeCoinModel* model) {
    if (!engine::ui::Layout::init() || model == nullptr) return false;
    // Kept while the cell lives, so a newer tab list cannot take the model from under it.
    model->retain();
    // The model and the content size must be set before the create steps, which read them.
    model_ = model;
    setContentSize(engine::Size(width, height));
    // The button comes first because the icon and the badge become its children. The badge in turn
    // has to exist before showNotifyIcon can act on it.
    createButton();
    createMenuIcon();
    createNotifyIcon();
    showNotifyIcon(model->getNotify());
    return true;
}

void UIFreeCoinMenuCell::createButton() {
    const engine::Size size = getContentSize();
    button_ = engine::ui::Button::create(kNormalFrame, kFocusedFrame, "", TextureResType::Plist);
    button_->setScale9Enabled(true);
    // Without this the button would take its texture's size instead of kButtonSize.
    button_->ignoreContentAdaptWithSize(false);
    button_->setContentSize(kButtonSize);
    button_->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    button_->setTitleText(model_->getTitle());
    button_->setTitleFontName("fonts/Roboto-Bold.ttf");
    button_->setTitleFontSize(kCaptionSize);
    button_->setTitleColor(kCaptionColour);
    // Moves the caption only when a label exists; its centre goes to 220 / 2 + 10 = 120.
    if (engine::Label* caption = button_->getTitleRenderer()) {
        caption->setPositionX(kButtonSize.width / 2.0f + kCaptionShift);
    }
    addChild(button_);
}

void UIFreeCoinMenuCell::createMenuIcon() {
    icon_ = engine::ui::ImageView::create(model_->getIconTabFile(), TextureResType::Plist);
    // Half the icon's width as x puts its left edge on the button's left edge.
    icon_->setPosition(engine::Vec2(icon_->getContentSize().width / 2.0f, kButtonSize.height / 2.0f));
    button_->addChild(icon_, kDecorationDepth);
}

void UIFreeCoinMenuCell::createNotifyIcon() {
    badge_ = engine::ui::ImageView::create(kBadgeFrame, TextureResType::Plist);
    const engine::Size badge = badge_->getContentSize();
    // The badge ends at the right edge and rises a quarter of its height above the top: a badge 20
    // high is centred at 47 and covers 37 to 57 on a button 52 high.
    badge_->setPosition(engine::Vec2(kButtonSize.width - badge.width / 2.0f, kButtonSize.height - badge.height / 4.0f));
    button_->addChild(badge_, kDecorationDepth);
}

// Swaps the normal picture only. The pressed picture is the focused one already, so pressing a
// focused tab does not change its picture.
void UIFreeCoinMenuCell::setTabFocus(bool focused) {
    button_->loadTextureNormal(focused ? kFocusedFrame : kNormalFrame, TextureResType::Plist);
    button_->setTitleColor(focused ? kFocusedCaptionColour : kCaptionColour);
}

void UIFreeCoinMenuCell::showNotifyIcon(bool shown) {
    // Does nothing until the badge has been created, and leaves the model's notify flag untouched.
    if (badge_ != nullptr) badge_->setVisible(shown);
}
