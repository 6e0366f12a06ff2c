/*
 * Builds the gift-code form inside the base's content layout and passes the typed code to the game
 * controller. init creates none of the form: each showContentView(true) lets the base act first,
 * drops the old widget pointers and calls createContent to build the title, box, note and button
 * anew. The two kept pointers do not own their widgets; the widget tree does. A finished tap on
 * the button comes back through onTouchEvent, which reads the box and sends the request.
 */
#include "scenes/rewards/GiftCodeFragment.h"

#include "Controller/NewGameController/NewGameController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "scenes/rewards/FreeCoinPanelParts.h"
#include "ui/DialogFrameSupport.h"

namespace {
using Parts = FreeCoinPanelParts;

const engine::Size kBoxSize(370.0f, 60.0f);
constexpr float kBoxFontSize = 24.0f;
}  // namespace

GiftCodeFragment* GiftCodeFragment::create(const engine::Size& size) {
    auto* panel = new GiftCodeFragment();
    if (!panel->init(size)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool GiftCodeFragment::init(const engine::Size& size) { return BaseFragment::init(size, false); }

void GiftCodeFragment::showContentView(bool show) {
    BaseFragment::showContentView(show);
    if (!show) return;
    // These plain pointers keep no widget alive, so they are cleared before the rebuild and cannot
    // be left on widgets of an earlier showing.
    codeBox_ = nullptr;
    sendButton_ = nullptr;
    createContent();
}

void GiftCodeFragment::createContent() {
    engine::ui::Layout* content = getContent();
    const engine::Size size = content->getContentSize();
    engine::ui::Text* title = Parts::text("Nhập Gift Code", Parts::kBoldFont, Parts::kTitleSize);
    // Everything below hangs from this position: the box, note and button are each set 1.5 times
    // their own height under the centre of the item above. With a content height of 400 and a
    // height ratio of 1, the title is at 300 and a box 60 high is at 300 - 90 = 210.
    title->setPosition(engine::Vec2(size.width / 2.0f, size.height * 3.0f / 4.0f));
    content->addChild(title);

    codeBox_ = engine::ui::EditBox::create(engine::Size(kBoxSize.width, kBoxSize.height * Utility::getHeightRatio()),
                                           "dialog_textbox_nhapcuoc.png", engine::ui::Widget::TextureResType::Plist);
    codeBox_->setPosition(
        engine::Vec2(title->getPositionX(), title->getPositionY() - codeBox_->getContentSize().height * 3.0f / 2.0f));
    codeBox_->setFontColor(engine::Color3B::WHITE);
    codeBox_->setFont(LanguageHelper::getInstance()->getFontBold(), kBoxFontSize);
    codeBox_->setMaxLength(kMaxCodeLength);
    codeBox_->setInputMode(engine::ui::EditBox::InputMode::SingleLine);
    codeBox_->setInputFlag(engine::ui::EditBox::InputFlag::InitialCapsSentence);
    codeBox_->setReturnType(engine::ui::EditBox::KeyboardReturnType::Done);
    content->addChild(codeBox_);

    engine::ui::Text* note =
        Parts::text("Bạn cần xem Video Ads trước khi xác nhận GiftCode", Parts::kBoldFont, Parts::kTitleSize);
    note->setPosition(
        engine::Vec2(size.width / 2.0f, codeBox_->getPositionY() - note->getContentSize().height * 3.0f / 2.0f));
    content->addChild(note);

    // The callback captures the bare panel pointer, so the button must not outlive the panel.
    sendButton_ = Parts::button(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onTouchEvent(sender, type); },
        "Xác nhận", false);
    sendButton_->setPosition(
        engine::Vec2(title->getPositionX(), note->getPositionY() - sendButton_->getContentSize().height * 3.0f / 2.0f));
    content->addChild(sendButton_);
}

void GiftCodeFragment::onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Runs for each touch phase, ahead of the filter below, so sender must be a non-null Node.
    engine::Log::format("BenefitsFragment::onTouchEvent , tag : %d", static_cast<engine::Node*>(sender)->getTag());
    // A press also reports its earlier phases; acting on Ended alone gives one request per tap.
    // The box is null until the content has been shown once.
    if (type != engine::ui::Widget::TouchEventType::Ended || codeBox_ == nullptr) return;
    DialogFrameSupport::playTapSound();
    NewGameController::getInstance()->requestSendGiftCode(codeBox_->getText());
}
