/*
 * Shows a prompt with a watch button and passes a finished tap to the host through PhoneHelper.
 * Content is built when the show code reaches the base's notification, which leads to
 * showContentView; a separate code switches the video row.
 */
#include "scenes/rewards/BenefitsFragment.h"

#include "Utils/PhoneHelper.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "scenes/rewards/FreeCoinPanelParts.h"
#include "scenes/rewards/UIBenefitsCell.h"
#include "ui/DialogFrameSupport.h"

namespace {
using Parts = FreeCoinPanelParts;
}  // namespace

BenefitsFragment* BenefitsFragment::create(const engine::Size& size) {
    auto* panel = new BenefitsFragment();
    if (!panel->init(size)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool BenefitsFragment::init(const engine::Size& size) { return BaseFragment::init(size, false); }

void BenefitsFragment::notification(int code, engine::Ref* payload) {
    // Codes other than these two are dropped, so the base's own handling runs for the show code
    // alone.
    if (code == kShowContentCode) {
        BaseFragment::notification(code, payload);
    } else if (code == kVideoRowCode) {
        // The payload serves purely as a flag: its content is never read, just whether it is null.
        if (UIBenefitsCell* row = findBenefitsCellAt(0)) row->setEnableBtn(payload != nullptr);
    }
}

void BenefitsFragment::showContentView(bool show) {
    BaseFragment::showContentView(show);
    if (!show) return;
    // The base call has replaced the content, so the old button pointer must not be kept.
    watchButton_ = nullptr;
    createContentVideoAds();
}

void BenefitsFragment::createContentVideoAds() {
    engine::ui::Layout* content = getContent();
    const engine::Size size = content->getContentSize();
    engine::ui::Text* prompt = Parts::text("Xem video để nhận thưởng", Parts::kBoldFont, Parts::kTitleSize);
    prompt->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    content->addChild(prompt);

    watchButton_ = Parts::button(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onTouchEvent(sender, type); }, "Xem",
        false);
    // The button sits one and a half of its own heights below the prompt: with the prompt at y 200
    // and a button 50 high, it lands at y 125.
    watchButton_->setPosition(
        engine::Vec2(prompt->getPositionX(), prompt->getPositionY() - watchButton_->getContentSize().height * 1.5f));
    content->addChild(watchButton_);
}

UIBenefitsCell* BenefitsFragment::findBenefitsCellAt(int kind) const {
    if (benefitList_ == nullptr) return nullptr;
    for (engine::ui::Widget* item : benefitList_->getItems()) {
        // The cast yields null for list items of other widget types, which are then passed over.
        auto* row = dynamic_cast<UIBenefitsCell*>(item);
        if (row != nullptr && row->checkTypeBenefits(kind)) return row;
    }
    return nullptr;
}

void BenefitsFragment::onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Logged before the filter below, so every touch phase leaves a line, while only a finished
    // touch opens the ad.
    engine::Log::format("BenefitsFragment::onTouchEvent , tag : %d", static_cast<engine::Node*>(sender)->getTag());
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    DialogFrameSupport::playTapSound();
    PhoneHelper::sharedInstace()->openVideoAds();
}
