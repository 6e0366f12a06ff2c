/*
 * Builds a balance panel with a caption, an amount label and a plus icon, all placed on the
 * pressable background. The base class keeps and rolls the amount and hands it back as text
 * through writeNumber(); it also turns touches into onTapped(), which passes them to the stored
 * callback. init() must have succeeded before an amount is written or setNonRecharge() is called,
 * because both use children it creates.
 */
#include "minigames/common/PanelSlotMyMoney.h"

#include "Utils/LanguageHelper.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "minigames/common/Slotmachine_res.h"

using TexturePacker::Slotmachine_res;

namespace {
constexpr float kBorder = 15.0f;
constexpr float kCaptionScale = 0.5f;
constexpr float kNumberSize = 20.0f;
}  // namespace

PanelSlotMyMoney::PanelSlotMyMoney() { Slotmachine_res::addSpriteFramesToCache(); }

PanelSlotMyMoney::~PanelSlotMyMoney() { Slotmachine_res::removeSpriteFramesFromCache(); }

PanelSlotMyMoney* PanelSlotMyMoney::create(int64_t money, MoneyType moneyType) {
    auto* panel = new PanelSlotMyMoney();
    if (!panel->init(money, moneyType)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelSlotMyMoney::init(int64_t money, MoneyType moneyType) {
    if (!initPanel(money, moneyType, Slotmachine_res::slot_panel_money, kBorder)) return false;
    enablePressEffect();
    const engine::Size size = getContentSize();

    plusIcon_ = Slotmachine_res::createSlot_btn_plusSprite();
    const engine::Size iconSize = plusIcon_->getContentSize();
    // Half the icon's size in from the right edge and from y = 0, so with a centred anchor it sits
    // flush in that corner.
    plusIcon_->setPosition(size.width - iconSize.width / 2, iconSize.height / 2);
    getBackground()->addChild(plusIcon_);

    LanguageHelper* language = LanguageHelper::getInstance();
    engine::Label* caption = engine::Label::createWithBMFont("fonts/hubon.fnt", language->getString("Số dư:"));
    caption->setScale(kCaptionScale);
    // Measured after scaling, as the bounding box includes the scale: a caption 120 wide counts as
    // 60 and is centred at 30 + 15 = 45.
    const float captionWidth = caption->getBoundingBox().size.width;
    caption->setPosition(captionWidth / 2 + captionWidth / 4, size.height / 2);
    getBackground()->addChild(caption);

    const float captionX = caption->getPositionX();
    number_ = engine::ui::Text::create("", language->getFontBold(), kNumberSize);
    number_->setPosition(engine::Vec2((size.width - captionX - captionWidth / 2) / 2 + captionX, size.height / 2));
    getBackground()->addChild(number_);
    setTextMoney(money);
    return true;
}

void PanelSlotMyMoney::setNonRecharge() {
    RollingMoneyPanel::setNonRecharge();
    plusIcon_->setVisible(false);
}

void PanelSlotMyMoney::writeNumber(const std::string& text) { number_->setString(text); }

void PanelSlotMyMoney::onTapped() {
    // Calling an empty std::function throws, so a tap without a callback is ignored.
    if (tapCallback_) tapCallback_();
}
