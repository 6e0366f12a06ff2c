/*
 * Builds the panel for turning chips into dollars and keeps one chosen package in step with what
 * it displays. init copies the package list, works out the insets and then builds the entry side,
 * the send button, the price list and the headers, in that order, since the headers are placed
 * from the finished list. Picking a drop-down row goes through onTouchUpContent, which changes
 * chosen_, the caption and the dollar text together. eventNapBtn then hands the account text and
 * chosen_ to the callback, so what is sent matches what is shown.
 */
#include "shop/DialogCashOut.h"

#include <cmath>

#include "Controller/NewPaymentController/GetPackageInfoResponseObj.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/PaymentCashOutInfo.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "shop/UIExchangeRateItem.h"

namespace {

const char* const kFramePicture = "back_frame.png";
const char* const kDropDownNormal = "report_dropdownButton.png";
const char* const kDropDownPressed = "report_dropdownButton_tap.png";
const engine::Color4B kHeaderColour(255, 192, 0, 255);
constexpr float kListHeight = 280.0f;
const engine::Size kSendSize(180.0f, 50.0f);
constexpr float kLabelSize = 20.0f;
constexpr float kHeaderSize = 24.0f;
constexpr float kTitleSize = 26.0f;
constexpr int kSendZOrder = 100;

// Both helpers take half the size off the position, so they hold only for a node anchored at its
// centre and not scaled.
float bottom(const engine::Node* node) { return node->getPositionY() - node->getContentSize().height / 2.0f; }
float left(const engine::Node* node) { return node->getPositionX() - node->getContentSize().width / 2.0f; }

std::string text(const char* key) { return LanguageHelper::getInstance()->getString(key); }

}  // namespace

DialogCashOut* DialogCashOut::create(PaymentCashOutInfo* cashOutInfo) {
    auto* dialog = new DialogCashOut();
    if (!dialog->init(cashOutInfo)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DialogCashOut::init(PaymentCashOutInfo* cashOutInfo) {
    if (!engine::Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // One third of the screen in whole units, used as the price list's width: 1280 gives 426.
    nodeWidth_ = static_cast<int>(std::trunc(visible.width / 3.0f));
    cashOutInfo_ = cashOutInfo;
    if (cashOutInfo_ != nullptr) packages_ = cashOutInfo_->getListItem();
    chosen_ = packages_.front();

    engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName(kFramePicture);
    frame->setContentSize(engine::Size(visible.width, frame->getContentSize().height));
    setFrame(frame);
    const float visibleWidth = visible.width / Utility::getHeightRatio();
    // Both insets must be set before createTextbox reads them. With a visible width of 1280 and a
    // height ratio of 1, the frame is 1280 wide as well, so insetA is 0, and insetB is (640 - 426)
    // / 2 = 107. The dollar box then ends 107 short of the frame's right edge.
    insetA = static_cast<int>(std::trunc((getFrame()->getContentSize().width - visibleWidth) / 2.0f));
    insetB = static_cast<int>(std::trunc((visibleWidth / 2.0f - static_cast<float>(nodeWidth_)) / 2.0f));
    createTextbox();
    createButton();
    createListItems();
    createHeaders();
    return true;
}

void DialogCashOut::createTextbox() {
    const engine::Size frame = getFrame()->getContentSize();
    dollarBox_ = createEntryBox();
    const engine::Size box = dollarBox_->getContentSize();
    // The right column is measured down from the frame's top. Taking off half a node's height
    // makes each constant the distance to its upper edge: 15 for the amount label, 45 for the
    // drop-down button, 100 for the USD label and 125 for this box.
    dollarBox_->setPosition(
        engine::Vec2(frame.width - box.width / 2.0f - insetA - insetB, frame.height - box.height / 2.0f - 125.0f));
    dollarBox_->setTouchEnabled(false);
    if (chosen_ != nullptr) dollarBox_->setText(chosen_->getTextExchangePrice());
    const float boxLeft = left(dollarBox_);

    engine::Label* usd = createBoldLabel("USD :", kLabelSize);
    addLabelAt(usd, boxLeft, frame.height - usd->getContentSize().height / 2.0f - 100.0f);

    if (chosen_ != nullptr) {
        // With a single package there is nothing to switch to, so both flags passed to the button
        // are false.
        const bool several = packages_.size() > 1;
        engine::ui::ControlButton* button = createDropDownButton(
            kTagDropDownButton, several, kDropDownNormal, kDropDownPressed, chosen_->getPrice(), kTagCaption, several);
        button->setPosition(dollarBox_->getPositionX(), frame.height - button->getContentSize().height / 2.0f - 45.0f);
        engine::Node* caption = button->getChildByTag(kTagCaption);
        // Anchored at its left middle, the caption starts at the button's left edge whatever its
        // length, so a longer amount grows to the right only.
        caption->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        caption->setPosition(0.0f, button->getContentSize().height / 2.0f);
        engine::Label* amount = createBoldLabel(text("Số chip để rút :"), kLabelSize);
        addLabelAt(amount, left(button), frame.height - amount->getContentSize().height / 2.0f - 15.0f);
    }

    engine::Label* account = createBoldLabel(text("Tài khoản WING :"), kLabelSize);
    addLabelAt(account, boxLeft, bottom(dollarBox_) - 5.0f - account->getContentSize().height / 2.0f);
    accountBox_ = createEntryBox();
    accountBox_->setSecret(true);
    // Uses the dollar box's height for this box too, which works because both come from
    // createEntryBox. The account label and this box each hang 5 below the node above them.
    accountBox_->setPosition(engine::Vec2(dollarBox_->getPositionX(), bottom(account) - 5.0f - box.height / 2.0f));
    GetPackageInfoResponseObj* data = NewPaymentController::getInstance()->getPaymentInfo();
    // Missing shop data is treated like an empty account: the box stays open for typing. Only a
    // known account is filled in and locked.
    const std::string wingID = data != nullptr ? data->getWingID() : std::string();
    if (!wingID.empty()) {
        accountBox_->setText(wingID);
        accountBox_->setTouchEnabled(false);
    }
}

void DialogCashOut::createButton() {
    engine::ui::ControlButton* send = createSendButton(text("Rút tiền"), kSendSize);
    send->setPosition(getFrame()->getContentSize().width * 3.0f / 4.0f, send->getContentSize().height / 2.0f + 15.0f);
    getFrame()->addChild(send, kSendZOrder, kTagSendButton);
}

void DialogCashOut::createListItems() {
    const float width = static_cast<float>(nodeWidth_);
    engine::ui::ListView* list = createPriceList(engine::Size(width, kListHeight));
    list->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The list is centred on this point, so half its height as y rests it on the frame's bottom,
    // from 0 to 280. For a width of 426 the centre is 340.8 and the list runs from 127.8 to 553.8.
    list->setPosition(engine::Vec2(width * 4.0f / 5.0f, kListHeight / 2.0f));
    list->setScrollBarEnabled(false);
    // A row is a sixth of the list's height, about 46.7, so six rows fit and further ones need
    // scrolling.
    for (PackageInfoObj* package : packages_) {
        list->pushBackCustomItem(UIExchangeRateItem::create(width, kListHeight / 6.0f, package->getPrice(),
                                                            package->getExchangePrice(), true));
    }
}

void DialogCashOut::createHeaders() {
    const engine::Size frame = getFrame()->getContentSize();
    engine::ui::ListView* list = getPriceList();
    // Subtracting half the width gives the left edge only because createListItems anchored the
    // list at its centre; change the anchor there and the headers move off the columns.
    const float listLeft = list->getPositionX() - list->getContentSize().width / 2.0f;
    const float listRight = listLeft + list->getContentSize().width;

    engine::Label* chip = createBoldLabel(text("CHIP"), kHeaderSize, kHeaderColour);
    const float headerY = frame.height - chip->getContentSize().height / 2.0f - 5.0f;
    addLabelAt(chip, listLeft, headerY);
    engine::Label* usd = createBoldLabel("USD", kHeaderSize, kHeaderColour);
    usd->setPosition(listRight, headerY);
    getFrame()->addChild(usd);
    engine::Label* title = createBoldLabel(text("Rút tiền Chip vào tài khoản WING của bạn"), kTitleSize);
    title->setPosition(frame.width / 2.0f, frame.height + title->getContentSize().height / 2.0f + 15.0f);
    getFrame()->addChild(title);
}

engine::RefVector<NewUIGirdViewCell> DialogCashOut::createProviderDropdownList() {
    engine::RefVector<NewUIGirdViewCell> cells;
    // Cells follow the order of packages_, which is what lets onTouchUpContent use a row's index
    // directly. The third argument marks the last row: with three packages it is true for i = 2
    // alone.
    for (size_t i = 0; i < packages_.size(); ++i) {
        PackageInfoObj* package = packages_.at(i);
        cells.pushBack(
            createDropDownCell(package->getPrice(), true, i + 1 == packages_.size(), package->getPromotion()));
    }
    return cells;
}

void DialogCashOut::onTouchUpContent(int index) {
    // The index must be that of an existing row; a negative one would turn into a huge position in
    // the cast.
    PackageInfoObj* package = packages_.at(static_cast<size_t>(index));
    if (package == nullptr) return;
    chosen_ = package;
    setDropDownCaption(package->getPrice());
    dollarBox_->setText(package->getTextExchangePrice());
}

void DialogCashOut::eventNapBtn() {
    if (chosen_ == nullptr) {
        engine::Log::write("DialogCashOut::eventNapBtn: no cash-out package on offer; nothing handed on");
        return;
    }
    // Without a callback the press has no effect. The amount goes out as the package's price text,
    // and the id beside it names the package.
    if (onCashOut_) onCashOut_(accountBox_->getText(), chosen_->getPrice(), chosen_->getPackageID());
}
