/*
 * Shows a two-sided switch between gold and chip money and turns taps on it into a money type for
 * its listener. create() runs init(), which makes one button per side and dresses each with an
 * icon and a caption. Both buttons send their touches to TouchEvent(), which tells them apart by
 * tag alone. A tap that counts changes the stored type first, then the button pictures, and calls
 * the callback last.
 */
#include "minigames/slotmachine/PanelSlotMoneyType.h"

#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Utils/LanguageHelper.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/common/Slotmachine_res.h"
#include "ui/New_icon_money_res.h"

using TexturePacker::New_icon_money_res;
using TexturePacker::Slotmachine_res;
using TextureResType = engine::ui::Widget::TextureResType;

namespace {
constexpr float kIconScale = 0.75f;
constexpr float kCaptionSize = 20.0f;
constexpr float kChipOverhang = 2.0f;
}  // namespace

// The frames must be in the cache before init() runs, because makeButton() looks its pictures up
// there by frame name.
PanelSlotMoneyType::PanelSlotMoneyType() {
    Slotmachine_res::addSpriteFramesToCache();
    New_icon_money_res::addSpriteFramesToCache();
}

PanelSlotMoneyType::~PanelSlotMoneyType() {
    Slotmachine_res::removeSpriteFramesFromCache();
    New_icon_money_res::removeSpriteFramesFromCache();
}

PanelSlotMoneyType* PanelSlotMoneyType::create(MoneyType moneyType) {
    auto* panel = new PanelSlotMoneyType();
    if (!panel->init(moneyType)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

engine::ui::Button* PanelSlotMoneyType::makeButton(const std::string& frame, int tag) {
    engine::ui::Button* button = engine::ui::Button::create(frame, "", "", TextureResType::Plist);
    button->setTag(tag);
    // The listener holds a bare `this` without a reference, so a button must not be touched after
    // the panel is gone.
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { TouchEvent(sender, type); });
    addChild(button);
    return button;
}

bool PanelSlotMoneyType::init(MoneyType moneyType) {
    if (!Layout::init()) return false;
    moneyType_ = moneyType;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    goldButton_ = makeButton(Slotmachine_res::slot_money_type_on, kTagGold);
    const engine::Size goldSize = goldButton_->getContentSize();
    setContentSize(engine::Size(2 * goldSize.width, goldSize.height));
    goldButton_->setPosition(engine::Vec2(goldSize.width / 2, goldSize.height / 2));
    addSide(goldButton_, New_icon_money_res::createIcon_gold_newSprite(), "GOLD", true);

    chipButton_ = makeButton(Slotmachine_res::slot_money_type_off_rotate, kTagChip);
    // The centre lies one and a half chip widths along, plus the overhang: with both buttons 100
    // wide the panel is 200 wide and the chip button spans 102 to 202.
    chipButton_->setPosition(
        engine::Vec2(chipButton_->getContentSize().width * 3 / 2 + kChipOverhang, goldSize.height / 2));
    addSide(chipButton_, New_icon_money_res::createIcon_chip_newSprite(), "CHIP", false);
    return true;
}

// The gold side has its icon left and caption right; the chip side the other way round.
void PanelSlotMoneyType::addSide(engine::ui::Button* button, engine::Node* icon, const char* captionKey,
                                 bool iconFirst) {
    const engine::Size size = button->getContentSize();
    icon->setScale(kIconScale);
    // Measured after scaling, since the bounding box includes the scale. Centring at 5/8 of the
    // width leaves a margin of 1/8: an icon 40 wide sits at 25 and spans 5 to 45.
    const float iconWidth = icon->getBoundingBox().size.width;
    icon->setPosition(iconFirst ? iconWidth * 5 / 8 : size.width - iconWidth * 5 / 8, size.height / 2);
    button->addChild(icon);

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Text* caption =
        engine::ui::Text::create(language->getString(captionKey), language->getFontBold(), kCaptionSize);
    const float captionWidth = caption->getContentSize().width;
    // A caption 48 wide keeps 4 (1/12) from the right edge on the gold side and 6 (1/8) from the
    // left edge on the chip side.
    caption->setPosition(
        engine::Vec2(iconFirst ? size.width - captionWidth * 7 / 12 : captionWidth * 5 / 8, icon->getPositionY()));
    button->addChild(caption);
}

void PanelSlotMoneyType::TouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::Began) return;
    NewSlotMachineController* slot = NewSlotMachineController::getInstance();
    // Tested when the touch ends rather than when it begins, so a press made before a spin and
    // released during it is dropped too.
    if (slot->getIsPlaying() || slot->getIsBonusGame() || slot->getIsAutoRotate()) return;
    engine::Log::write("PanelSlotMoneyType::TouchEvent , ended");
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    if (static_cast<engine::Node*>(sender)->getTag() == kTagGold) {
        engine::Log::write("SLOT_MONEY_TYPE_GOLD");
        moneyType_ = FREE_MONEY;
    } else {
        engine::Log::write("SLOT_MONEY_TYPE_CHIP");
        moneyType_ = PAID_MONEY;
    }
    showSelected();
    // By now getMoneyType() and both pictures show the new choice, so the callback may read them.
    if (onChange_) onChange_(moneyType_);
}

void PanelSlotMoneyType::showSelected() {
    const bool gold = moneyType_ == FREE_MONEY;
    goldButton_->loadTextureNormal(gold ? Slotmachine_res::slot_money_type_on : Slotmachine_res::slot_money_type_off,
                                   TextureResType::Plist);
    chipButton_->loadTextureNormal(
        gold ? Slotmachine_res::slot_money_type_off_rotate : Slotmachine_res::slot_money_type_on_rotate,
        TextureResType::Plist);
}
