#pragma once

#include <functional>
#include <string>

#include "shop/PackageTileDialog.h"

// The packages of one purchase type as a row of tiles: the store's in-app packages, the SMS
// packages of one network, or the MoMo packages. A tap on an in-app tile is a store press, which the
// payment controller takes (one press buys once, whatever shop or dialog shows the tile); a tap on
// an SMS or MoMo tile hands its index to the shop.
class DialogListPurchase : public PackageTileDialog {
public:
    // Autoreleased; null when the layer cannot be initialised.
    static DialogListPurchase* create(PurchaseType type, std::string description, const Packages& packages);

    void onTouchUpInApp(engine::Node* tile) override;

    // The player's store purchase, not this dialog's: pending in every shop at once.
    static bool isPurchasePending();

    // Set by the shop; called with the type and the tile's index for SMS and MoMo taps.
    std::function<void(PurchaseType, int)> callbackItem;

protected:
    std::string tileNormalFrame() const override;
    std::string tilePressedFrame() const override;
    void fillTile(NewUIGirdViewCell* tile, PackageInfoObj* package, int index) override;

private:
    DialogListPurchase() = default;
    static void buyInApp(PackageInfoObj* package);
};
