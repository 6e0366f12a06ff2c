/*
 * Shows an event tab as a button and switches it between a plain and a focused look. The
 * constructor loads the sprite sheet that init and setTabFocus take frames from. The model's
 * highlight picture serves twice, as the pressed look and as the normal look of a focused tab.
 * init leaves the tab unfocused, so focus comes from a later setTabFocus call.
 */
#include "scenes/rewards/UIEventMenuCell.h"

#include "Controller/NewEventController/TabEventModel.h"
#include "Utils/LanguageHelper.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/SpriteSheet.h"

namespace {
using TextureResType = engine::ui::Widget::TextureResType;

const engine::Size kButtonSize(212.0f, 65.0f);
constexpr float kButtonShiftLeft = 10.0f;
constexpr float kCaptionSize = 22.0f;
constexpr float kStarInset = 10.0f;
const engine::Color3B kCaptionColour(190, 98, 122);
const engine::Color3B kFocusedCaptionColour(255, 255, 255);
}  // namespace

UIEventMenuCell* UIEventMenuCell::create(float width, float height, TabEventModel* model) {
    auto* cell = new UIEventMenuCell();
    if (!cell->init(width, height, model)) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Done in the constructor so that the frames are cached before init names them.
UIEventMenuCell::UIEventMenuCell() { TexturePacker::SpriteSheet::addToCache(kPlist); }

UIEventMenuCell::~UIEventMenuCell() {
    // Gives back the reference init took; model_ is still null when init refused its arguments.
    if (model_ != nullptr) model_->release();
}

bool UIEventMenuCell::init(float width, float height, TabEventModel* model) {
    if (!engine::ui::Layout::init() || model == nullptr) return false;
    // Holds the model for the life of the cell, as setTabFocus reads it long after init.
    model->retain();
    model_ = model;
    setContentSize(engine::Size(width, height));

    LanguageHelper* language = LanguageHelper::getInstance();
    button_ = engine::ui::Button::create(kNormalFrame, model->getTabHighlightFile(), "", TextureResType::Plist);
    button_->setScale9Enabled(true);
    // Lets the size set below stand; otherwise the button would follow the size of its texture.
    button_->ignoreContentAdaptWithSize(false);
    button_->setContentSize(kButtonSize);
    // In a cell 240 wide the centre is at 110, so the button covers 4 to 216.
    button_->setPosition(engine::Vec2(width / 2.0f - kButtonShiftLeft, height / 2.0f));
    button_->setTitleText(model->getTitle());
    button_->setTitleFontName(language->getFontBold());
    button_->setTitleFontSize(kCaptionSize);
    button_->setTitleColor(kCaptionColour);
    language->convertButtonKhmer(button_);
    addChild(button_);
    return true;
}

void UIEventMenuCell::setTabFocus(bool focused) {
    // Both stars go first whatever the new state, so focusing a tab twice does not stack a second
    // pair.
    button_->removeChildByTag(kTagStarLeft, true);
    button_->removeChildByTag(kTagStarRight, true);
    if (!focused) {
        button_->loadTextureNormal(kNormalFrame, TextureResType::Plist);
        button_->setTitleColor(kCaptionColour);
        return;
    }
    button_->loadTextureNormal(model_->getTabHighlightFile(), TextureResType::Plist);
    button_->setTitleColor(kFocusedCaptionColour);
    // Runs after the look has changed, and only for special tabs; the others get just the picture
    // and the white caption.
    if (model_->getTypeTabEvent() == TabEventModel::kTabEventSpecial) addStars();
}

void UIEventMenuCell::addStars() {
    engine::Sprite* left = engine::Sprite::createWithSpriteFrameName("star_left.png");
    engine::Sprite* right = engine::Sprite::createWithSpriteFrameName("star_right.png");
    const engine::Size button = button_->getContentSize();
    const float starWidth = left->getContentSize().width;
    // Raises both stars by an eighth of the left star's height: on a button 65 high, a star 24
    // high gives 32.5 + 3 = 35.5.
    const float y = button.height / 2.0f + left->getContentSize().height / 8.0f;
    // Each star's outer edge stays 10 from the button's side. On a button 212 wide with stars 20
    // wide, the centres are at 20 and 192.
    left->setPosition(engine::Vec2(starWidth / 2.0f + kStarInset, y));
    right->setPosition(engine::Vec2(button.width - right->getContentSize().width / 2.0f - kStarInset, y));
    button_->addChild(left, 0, kTagStarLeft);
    button_->addChild(right, 0, kTagStarRight);
}
