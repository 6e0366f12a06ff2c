/*
 * Builds the top-up panel on a frame stretched to the visible width, with the price list on the
 * left, the banner over the right half and the button that opens the top-up link. init sets the
 * frame first because the other pieces are added to it and measured against it, and it makes the
 * headings last because they are placed from the list's edges. Prices, banner address and link are
 * read from the payment controller's shop data when needed. Without that data the panel still
 * builds, with an empty list and empty addresses.
 */
#include "shop/DialogWap.h"

#include <cmath>

#include "Controller/NewPaymentController/GetPackageInfoResponseObj.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/PaymentWapInfo.h"
#include "Utils/GAMsg.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ListView.h"
#include "shop/UIExchangeRateItem.h"
#include "ui/UISpriteUrl.h"

namespace {

const char* const kFramePicture = "back_frame.png";
const char* const kBannerDefault = "NewEvent/event_banner_full.png";
const engine::Color4B kHeaderColour(255, 192, 0, 255);
constexpr float kListHeight = 280.0f;
const engine::Size kSendSize(125.0f, 50.0f);
constexpr float kHeaderSize = 24.0f;
constexpr float kTitleSize = 26.0f;
// The button stands in the half that the banner covers, so its order must stay above the banner's.
constexpr int kSendZOrder = 100;
constexpr int kBannerZOrder = 1;

// Asked for again at each use and not kept; it can be null, so every caller checks it first.
GetPackageInfoResponseObj* shopData() { return NewPaymentController::getInstance()->getPaymentInfo(); }

}  // namespace

// Zero until the first init. It is shared by all panels, so the latest init sets the value for
// each of them.
int DialogWap::WIDTH_NODE = 0;

DialogWap* DialogWap::create(PaymentCardInfo* cardInfo) {
    auto* dialog = new DialogWap();
    if (!dialog->init(cardInfo)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DialogWap::init(PaymentCardInfo* cardInfo) {
    if (!engine::Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Fractions are dropped: a visible width of 1000 gives 333.
    WIDTH_NODE = static_cast<int>(std::trunc(visible.width / 3.0f));
    cardInfo_ = cardInfo;
    engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrameName(kFramePicture);
    // Only the width is stretched. This has to come before setFrame, which takes the frame's size
    // for its position, the separator and the layer.
    frame->setContentSize(engine::Size(visible.width, frame->getContentSize().height));
    setFrame(frame);
    createButton();
    createListItems();
    createBanner();
    createHeaders();
    return true;
}

// The button's centre is in the middle of the right half and its lower edge 15 above the frame's:
// a height of 50 gives y = 40. The tag is what makes onTouchUp call eventNapBtn for it.
void DialogWap::createButton() {
    engine::ui::ControlButton* send = createSendButton(LanguageHelper::getInstance()->getString("Mua CHIP"), kSendSize);
    send->setPosition(getFrame()->getContentSize().width * 3.0f / 4.0f, send->getContentSize().height / 2.0f + 15.0f);
    getFrame()->addChild(send, kSendZOrder, kTagSendButton);
}

// The list is made before the data is checked, so createHeaders finds one to measure even when
// there are no prices. With a width of 300 its centre is at x = 240 and it spans 90 to 390.
void DialogWap::createListItems() {
    const float width = static_cast<float>(WIDTH_NODE);
    engine::ui::ListView* list = createPriceList(engine::Size(width, kListHeight));
    list->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    list->setPosition(engine::Vec2(width * 4.0f / 5.0f, kListHeight / 2.0f));
    list->setScrollBarEnabled(false);
    GetPackageInfoResponseObj* data = shopData();
    if (data == nullptr) return;
    // The cast gives null both for a missing entry and for one of another class; either way the
    // list stays empty.
    auto* wap = dynamic_cast<PaymentWapInfo*>(data->getPaymentInfoWithType(WAP));
    if (wap == nullptr) return;
    // A row is a sixth of the list's height, about 46.7 of 280, so further packages are reached by
    // scrolling.
    for (PackageInfoObj* package : wap->getListItem()) {
        list->pushBackCustomItem(UIExchangeRateItem::create(width, kListHeight / 6.0f, package->getPrice(),
                                                            package->getExchangePrice(), false));
    }
}

void DialogWap::createBanner() {
    banner_ = UISpriteUrl::create(kBannerDefault);
    if (banner_ == nullptr) return;
    const engine::Size frame = getFrame()->getContentSize();
    const engine::Size picture = banner_->getContentSize();
    // Each axis is scaled on its own, so the picture's proportions are not kept: 800 x 200 in a
    // frame of 1200 x 400 gets 0.75 and 2. The check avoids a division by zero for a picture
    // without a size.
    if (picture.width > 0.0f && picture.height > 0.0f) {
        banner_->setScaleX(frame.width / 2.0f / picture.width);
        banner_->setScaleY(frame.height / picture.height);
    }
    // Half the scaled width past the middle puts the banner's left edge on the frame's centre
    // line: 600 + 800 * 0.75 / 2 = 900 in a frame 1200 wide.
    banner_->setPosition(frame.width / 2.0f + picture.width * banner_->getScaleX() / 2.0f, frame.height / 2.0f);
    GetPackageInfoResponseObj* data = shopData();
    banner_->loadUrl(data != nullptr ? data->getBanner().c_str() : "");
    getFrame()->addChild(banner_, kBannerZOrder);
}

void DialogWap::createHeaders() {
    LanguageHelper* language = LanguageHelper::getInstance();
    const engine::Size frame = getFrame()->getContentSize();
    engine::ui::ListView* list = getPriceList();
    // The list is anchored at its centre, so half its width leads to its left edge; changing that
    // anchor would shift both column headings.
    const float listLeft = list->getPositionX() - list->getContentSize().width / 2.0f;
    const float listRight = listLeft + list->getContentSize().width;

    engine::Label* amount = createBoldLabel(language->getString("Số tiền"), kHeaderSize, kHeaderColour);
    const float headerY = frame.height - amount->getContentSize().height / 2.0f - 5.0f;
    addLabelAt(amount, listLeft, headerY);
    engine::Label* chip = createBoldLabel(language->getString("CHIP"), kHeaderSize, kHeaderColour);
    // Centred one label width in from the list's right edge: with the edge at 390 and a label 60
    // wide the centre is 330 and the text ends at 360.
    chip->setPosition(listRight - chip->getContentSize().width, headerY);
    getFrame()->addChild(chip);
    engine::Label* title = createBoldLabel(language->getString("Nạp CHIP từ tài khoản WING"), kTitleSize);
    // The title stands outside the frame, its lower edge 15 above the frame's top.
    title->setPosition(frame.width / 2.0f, frame.height + title->getContentSize().height / 2.0f + 15.0f);
    getFrame()->addChild(title);
}

// Reached through the base panel's onTouchUp. The link is a local copy, so taking out the "%s"
// mark leaves the shop data as it was and the next tap starts from the full link. The analytics
// event follows the browser call whatever came of it.
void DialogWap::eventNapBtn() {
    GetPackageInfoResponseObj* data = shopData();
    std::string url = data != nullptr ? data->getUrl() : std::string();
    engine::Log::format("payment , url : %s", url.c_str());
    Utility::find_and_replace(url, "%s", "");
    // The browser opens only http and https links; anything else from the server stays closed.
    PhoneHelper* phone = PhoneHelper::sharedInstace();
    phone->openBrowser(url);
    phone->sendEventToGA(GAMsg::Category_ShopScene_PurchaseCard(), GAMsg::Action_ShopScene_PurchaseCard(), "");
}
