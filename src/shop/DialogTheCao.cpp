/*
 * Builds the scratch-card panel, with card prices on the left and the network, code and serial
 * entry on the right, and sends the card for checking. init takes the networks from the card data,
 * computes the insets and builds the parts; the text boxes come first because the send button and
 * the headers are aligned to them. The chosen network lives in chosenTelco_, preset to the first
 * one and changed by onTouchUpContent. eventNapBtn reads both boxes and that value and passes them
 * to NewPaymentController, whose state also tells whether a check is still running.
 */
#include "shop/DialogTheCao.h"

#include <cmath>

#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/PaymentCardInfo.h"
#include "Utils/GAMsg.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "shop/UIExchangeRateItem.h"

namespace {

const char* const kFramePicture = "back_frame.png";
const char* const kDropDownNormal = "report_dropdownButton.png";
const char* const kDropDownPressed = "report_dropdownButton_tap.png";
const engine::Color4B kHeaderColour(255, 192, 0, 255);
constexpr float kPriceColumnWidth = 400.0f;
const engine::Size kPriceListSize(400.0f, 300.0f);
constexpr float kPriceListX = 133.0f;
const engine::Size kSendSize(125.0f, 50.0f);
constexpr float kLabelSize = 20.0f;
constexpr float kHeaderSize = 24.0f;
constexpr float kTitleSize = 30.0f;

// Like left below, this is right only for an unscaled node anchored at its centre.
float bottom(const engine::Node* node) { return node->getPositionY() - node->getContentSize().height / 2.0f; }
float left(const engine::Node* node) { return node->getPositionX() - node->getContentSize().width / 2.0f; }

}  // namespace

DialogTheCao* DialogTheCao::create(PaymentCardInfo* cardInfo) {
    auto* dialog = new DialogTheCao();
    if (!dialog->init(cardInfo)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DialogTheCao::init(PaymentCardInfo* cardInfo) {
    if (!engine::Layer::init()) return false;
    cardInfo_ = cardInfo;
    // Without card data the network list stays empty: the panel still opens, but with no drop-down
    // and no price rows.
    if (cardInfo_ != nullptr) providers_ = cardInfo_->getListNetworkProviderObj();
    setFrame(engine::Sprite::createWithSpriteFrameName(kFramePicture));

    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width / Utility::getHeightRatio();
    // insetA is the part of the frame beyond the visible width on one side, insetB the margin that
    // centres the price column in half of that width. A frame of 1400 and a visible width of 1280
    // give 60 and (640 - 400) / 2 = 120, so the column starts at 180 and the code box ends at 1400
    // - 180 = 1220.
    insetA = static_cast<int>(std::trunc((getFrame()->getContentSize().width - visibleWidth) / 2.0f));
    insetB = static_cast<int>(std::trunc((visibleWidth / 2.0f - kPriceColumnWidth) / 2.0f));
    // Must run before createButton, which reads serialBox_, and createHeaders, which reads
    // codeBox_.
    createTextbox();
    createButton();
    createListItems();
    createHeaders();
    return true;
}

void DialogTheCao::createTextbox() {
    const engine::Size frame = getFrame()->getContentSize();
    codeBox_ = createEntryBox();
    codeBox_->setSecret(true);
    const engine::Size box = codeBox_->getContentSize();
    // Each constant in this column is the distance from the frame's top to a node's upper edge: 15
    // for the network label, 45 for the drop-down, 100 for the code label and 125 for this box.
    codeBox_->setPosition(
        engine::Vec2(frame.width - box.width / 2.0f - insetA - insetB, frame.height - box.height / 2.0f - 125.0f));
    const float boxLeft = left(codeBox_);

    engine::Label* codeLabel = createBoldLabel("Mã Thẻ", kLabelSize);
    addLabelAt(codeLabel, boxLeft, frame.height - codeLabel->getContentSize().height / 2.0f - 100.0f);

    if (!providers_.empty()) {
        const bool several = providers_.size() > 1;
        NetworkProviderObj* first = providers_.front();
        engine::ui::ControlButton* button =
            createDropDownButton(kTagDropDownButton, several, kDropDownNormal, kDropDownPressed,
                                 first->getNetworkProviderName(), kTagCaption, several);
        button->setPosition(codeBox_->getPositionX(), frame.height - button->getContentSize().height / 2.0f - 45.0f);
        // Preset to match the caption, so a card sent without opening the drop-down goes to the
        // first network.
        chosenTelco_ = first->getTelco();
        engine::Label* choose = createBoldLabel("Chọn nhà mạng", kLabelSize);
        addLabelAt(choose, left(button), frame.height - choose->getContentSize().height / 2.0f - 15.0f);
    }

    engine::Label* serialLabel = createBoldLabel("Số Serial", kLabelSize);
    addLabelAt(serialLabel, boxLeft, bottom(codeBox_) - 5.0f - serialLabel->getContentSize().height / 2.0f);
    serialBox_ = createEntryBox();
    serialBox_->setSecret(true);
    // The serial box is placed with the code box's height, which holds because createEntryBox
    // makes both.
    serialBox_->setPosition(engine::Vec2(codeBox_->getPositionX(), bottom(serialLabel) - 5.0f - box.height / 2.0f));
}

void DialogTheCao::createButton() {
    engine::ui::ControlButton* send = createSendButton("Nạp Thẻ", kSendSize);
    send->setPosition(serialBox_->getPositionX(), send->getContentSize().height / 2.0f + 15.0f);
    getFrame()->addChild(send, 0, kTagSendButton);
}

void DialogTheCao::createListItems() {
    engine::ui::ListView* list = createPriceList(kPriceListSize);
    list->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // Anchored at its lower left corner, the list covers x from 133 to 533 and y from 0 to 300 in
    // the frame.
    list->setPosition(engine::Vec2(kPriceListX, 0.0f));
    // Returns only after the list has been made, so missing card data gives an empty list rather
    // than none.
    if (cardInfo_ == nullptr) return;
    // 300 / 6 = 50, so six rows are visible at a time.
    const float rowHeight = kPriceListSize.height / 6.0f;
    for (PackageInfoObj* package : cardInfo_->getListTelco()) {
        list->pushBackCustomItem(UIExchangeRateItem::create(
            kPriceListSize.width, rowHeight, package->getPrice() + " VND", package->getExchangePrice(), false));
    }
}

void DialogTheCao::createHeaders() {
    const engine::Size frame = getFrame()->getContentSize();
    const float x0 = static_cast<float>(insetA + insetB);
    engine::Label* price = createBoldLabel("Loại Thẻ", kHeaderSize, kHeaderColour);
    const float headerY = frame.height - price->getContentSize().height / 2.0f - 5.0f;
    addLabelAt(price, x0, headerY);
    addLabelAt(createBoldLabel("Chip", kHeaderSize, kHeaderColour), x0 + kPriceColumnWidth, headerY, true);

    engine::Label* priceTitle = createBoldLabel("Tỷ Giá", kTitleSize);
    // The middle of the price column: with insets of 60 and 120 it is 180 + 200 = 380. The title's
    // lower edge stays 15 above the frame.
    priceTitle->setPosition(x0 + kPriceColumnWidth / 2.0f,
                            frame.height + priceTitle->getContentSize().height / 2.0f + 15.0f);
    getFrame()->addChild(priceTitle);
    engine::Label* entryTitle = createBoldLabel("Thông tin thẻ cào", kTitleSize);
    // Takes its height from the first title so that both stand on one line, and its x from the
    // code box so that it heads the entry column.
    entryTitle->setPosition(codeBox_->getPositionX(), priceTitle->getPositionY());
    getFrame()->addChild(entryTitle);
}

engine::RefVector<NewUIGirdViewCell> DialogTheCao::createProviderDropdownList() {
    engine::RefVector<NewUIGirdViewCell> cells;
    // The cells keep the order of providers_, because onTouchUpContent turns a row's index
    // straight back into a provider.
    for (size_t i = 0; i < providers_.size(); ++i) {
        NetworkProviderObj* provider = providers_.at(i);
        cells.pushBack(createDropDownCell(provider->getNetworkProviderName(), false, i + 1 == providers_.size(),
                                          provider->getPromotion()));
    }
    return cells;
}

void DialogTheCao::onTouchUpContent(int index) {
    // The index must name an existing row; the cast turns a negative one into a huge position.
    NetworkProviderObj* provider = providers_.at(static_cast<size_t>(index));
    if (provider == nullptr) return;
    setDropDownCaption(provider->getNetworkProviderName());
    chosenName_ = provider->getNetworkProviderName();
    chosenTelco_ = provider->getTelco();
}

// Asks the shared controller instead of keeping a flag here, so a dialog created anew during a
// check still gets the right answer.
bool DialogTheCao::isSending() { return NewPaymentController::getInstance()->isVerifying(CARD); }

void DialogTheCao::eventNapBtn() {
    // While a card is being checked, a further press does nothing at all, so the same card is not
    // sent twice and callbackNap is not called again.
    if (isSending()) return;
    // Runs on every press that passes the guard, before it is known whether there is a network to
    // send to, so a call does not mean that a request followed.
    if (callbackNap) callbackNap();
    if (providers_.empty()) {
        engine::Log::write("DialogTheCao::eventNapBtn: no card network on offer; nothing sent");
        return;
    }
    NewPaymentController::getInstance()->requestVerifyPurchase_Card(codeBox_->getText(), serialBox_->getText(),
                                                                    chosenTelco_);
    PhoneHelper::sharedInstace()->sendEventToGA(GAMsg::Category_ShopScene_PurchaseCard(),
                                                GAMsg::Action_ShopScene_PurchaseCard(), chosenName_);
}
