/*
 * Shows a jackpot amount under a fixed title on a slot machine panel. The constructor caches the
 * sheet that init draws the background from, and the base class handles the money while
 * writeNumber puts text into the label.
 */
#include "minigames/common/PanelJackpot.h"

#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "minigames/common/Slotmachine_res.h"

using TexturePacker::Slotmachine_res;

namespace {
const char* const kFont = "fonts/hubon.fnt";
constexpr float kBorder = 15.0f;
constexpr float kTitleScale = 0.5f;
constexpr float kNumberScale = 0.8f;
}  // namespace

PanelJackpot::PanelJackpot() { Slotmachine_res::addSpriteFramesToCache(); }

PanelJackpot::~PanelJackpot() { Slotmachine_res::removeSpriteFramesFromCache(); }

PanelJackpot* PanelJackpot::create(int64_t money, MoneyType moneyType) {
    auto* panel = new PanelJackpot();
    if (!panel->init(money, moneyType)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool PanelJackpot::init(int64_t money, MoneyType moneyType) {
    if (!initPanel(money, moneyType, Slotmachine_res::slot_panel_hubon, kBorder)) return false;
    enablePressEffect();
    const engine::Size size = getContentSize();

    engine::Label* title = engine::Label::createWithBMFont(kFont, "JACKPOT");
    title->setScale(kTitleScale);
    // The box is measured after scaling: a title 40 high at scale 0.5 measures 20, so its centre
    // lies 15 below the top.
    title->setPosition(size.width / 2, size.height - title->getBoundingBox().size.height * 3 / 4);
    getBackground()->addChild(title);

    number_ = engine::Label::createWithBMFont(kFont, "");
    number_->setScale(kNumberScale);
    // The label has to exist by now, since writeNumber uses number_ directly.
    setTextMoney(money);
    number_->setPosition(size.width / 2, number_->getBoundingBox().size.height);
    getBackground()->addChild(number_);
    return true;
}

// Valid only once init has created the label.
void PanelJackpot::writeNumber(const std::string& text) { number_->setString(text); }
