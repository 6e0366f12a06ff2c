/*
 * Lays out a money icon and an amount side by side and sets the layer's content size from the two.
 * The constructor loads the sprite sheets that init takes the icon from; init and setString then
 * both go through placeLabel before they compute the size, so the label is placed again whenever
 * its text changes.
 */
#include "ui/UIMoney.h"

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/LanguageHelper.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/New_icon_money_res.h"

using engine::Size;
using TexturePacker::New_icon_money_res;

namespace {

// The lobby's general sheet.
const char* const kMainScenePlist = "New_Main_Scene/main_scene.plist";
const engine::Color3B kTextColour(250, 250, 124);
constexpr float kLabelGap = 10.0f;
constexpr float kInitSizeGap = 5.0f;
constexpr float kUpdateSizeGap = 10.0f;

}  // namespace

UIMoney::UIMoney() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMainScenePlist);
    New_icon_money_res::addSpriteFramesToCache();
}

// Takes an int so that both the controller's money type in init and the MoneyType of
// updateMoneyIcon can be passed.
const std::string& UIMoney::iconFrame(int moneyType) {
    return moneyType == 0 ? New_icon_money_res::icon_gold_new : New_icon_money_res::icon_chip_new;
}

bool UIMoney::init(const std::string& text, int fontSize) {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);

    icon_ = engine::Sprite::createWithSpriteFrameName(iconFrame(NewGameCoreController::getInstance()->getMoneyType()));
    const Size& iconSize = icon_->getContentSize();
    icon_->setPosition(iconSize.width / 2, iconSize.height / 2);
    addChild(icon_);

    label_ =
        engine::Label::createWithTTF(text, LanguageHelper::getInstance()->getFontBold(), static_cast<float>(fontSize));
    label_->setColor(kTextColour);
    addChild(label_);
    const float labelWidth = placeLabel();
    // The casts drop the fraction: a label 80.6 wide beside an icon 40 wide gives 80.6 + 40 + 5 =
    // 125.6, stored as 125.
    setContentSize(Size(static_cast<float>(static_cast<int>(labelWidth + iconSize.width + kInitSizeGap)),
                        static_cast<float>(static_cast<int>(label_->getContentSize().height))));
    return true;
}

float UIMoney::placeLabel() {
    const float labelWidth = label_->getContentSize().width;
    // With a 40 by 40 icon centred at x = 20 and a label 80 wide, the centre goes to 20 + 40 + 20
    // + 10 = 90, so the text begins at 50, 10 past the icon's right edge.
    label_->setPosition(icon_->getPositionX() + labelWidth / 2 + icon_->getContentSize().height / 2 + kLabelGap,
                        icon_->getPositionY());
    return labelWidth;
}

void UIMoney::setString(const std::string& text) {
    // Before init there is neither label nor icon, and the text is dropped.
    if (label_ == nullptr) return;
    label_->setString(text);
    const float labelWidth = placeLabel();
    setContentSize(
        Size(static_cast<float>(static_cast<int>(labelWidth + icon_->getContentSize().width + kUpdateSizeGap)),
             static_cast<float>(static_cast<int>(label_->getContentSize().height))));
}

void UIMoney::updateMoneyIcon(MoneyType type) {
    if (icon_ != nullptr) icon_->setSpriteFrame(iconFrame(type));
}
