/*
 * Fills a row of package tiles for one purchase type and routes a tap according to that type. The
 * base class lays out the row and calls the overridden hooks for frame names and tile contents. An
 * in-app tap goes straight to the payment controller with the package's id, while an SMS or MoMo
 * tap returns to the owner through callbackItem as the tile's index. For other types the frame
 * names are empty and a tap only plays the sound.
 */
#include "shop/DialogListPurchase.h"

#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Utils/LanguageHelper.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/DialogFrameSupport.h"
#include "ui/NewUIGirdViewCell.h"

namespace {

const char* const kCoinIcon = "icon_Mcoin_shop.png";
constexpr float kPriceFontSize = 25.0f;
constexpr float kAmountFontSize = 21.0f;
const engine::Color4B kPriceColour(87, 0, 0, 255);
constexpr int kPriceTag = 10;

}  // namespace

DialogListPurchase* DialogListPurchase::create(PurchaseType type, std::string description, const Packages& packages) {
    auto* dialog = new DialogListPurchase();
    if (!dialog->init(type, description, packages)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string DialogListPurchase::tileNormalFrame() const {
    switch (getPurchaseType()) {
        case INAPP_CONSUMABLE:
        case MOMO:
            return "inapp_itemFrame.png";
        case SMS:
            return "sms_itemFrame.png";
        default:
            return "";
    }
}

std::string DialogListPurchase::tilePressedFrame() const {
    switch (getPurchaseType()) {
        case INAPP_CONSUMABLE:
        case MOMO:
            return "inapp_itemFrame_tap.png";
        case SMS:
            return "sms_itemFrame_tap.png";
        default:
            return "";
    }
}

// Everything is placed from the tile's own size. The price's lower edge sits 20 points above the
// bottom, so a label 30 points high is centred at y 35. The coin's left edge is 15 points in and
// its top edge 20 points below the top. The amount borrows the coin's y to stand level with it, so
// the coin must be placed first.
void DialogListPurchase::fillTile(NewUIGirdViewCell* tile, PackageInfoObj* package, int index) {
    LanguageHelper* language = LanguageHelper::getInstance();
    const engine::Size size = tile->getContentSize();

    engine::Label* price =
        engine::Label::createWithTTF(package->getPrice(), language->getFontNumberBold(), kPriceFontSize);
    price->setTextColor(kPriceColour);
    price->setPosition(size.width / 2.0f, price->getContentSize().height / 2.0f + 20.0f);
    tile->addChild(price, 0, kPriceTag);

    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(getFileNameWithIndex(index));
    picture->setPosition(size.width / 2.0f, size.height / 2.0f);
    tile->addChild(picture, 0);

    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinIcon);
    const engine::Size coinSize = coin->getContentSize();
    coin->setPosition(coinSize.width / 2.0f + 15.0f, size.height - coinSize.height / 2.0f - 20.0f);
    tile->addChild(coin, 0);

    engine::Label* amount =
        engine::Label::createWithTTF(package->getTextExchangePrice(), language->getFontNumberBold(), kAmountFontSize);
    amount->setTextColor(engine::Color4B::YELLOW);
    amount->setPosition(size.width / 2.0f, coin->getPositionY());
    tile->addChild(amount, 0);

    addPromotionBadge(tile, package->getPromotion(), true);
}

void DialogListPurchase::onTouchUpInApp(engine::Node* tile) {
    const int index = tile->getTag();
    DialogFrameSupport::playTapSound();
    switch (getPurchaseType()) {
        case INAPP_CONSUMABLE:
            buyInApp(getPackages().at(static_cast<size_t>(index)));
            break;
        case SMS:
        case MOMO:
            // The owner may leave the callback unset, and calling an empty std::function would
            // throw.
            if (callbackItem) callbackItem(getPurchaseType(), index);
            break;
        default:
            break;
    }
}

void DialogListPurchase::buyInApp(PackageInfoObj* package) {
    // An empty entry in the package list buys nothing.
    if (package == nullptr) return;
    NewPaymentController::getInstance()->requestStorePurchase(package->getPackageID());
}

bool DialogListPurchase::isPurchasePending() { return NewPaymentController::getInstance()->isStorePurchasePending(); }
