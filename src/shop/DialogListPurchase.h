#pragma once

#include <functional>
#include <string>

#include "Utils/ActionLock.h"
#include "shop/PackageTileDialog.h"

// The packages of one purchase type as a row of tiles: the store's in-app packages, the SMS
// packages of one network, or the MoMo packages. A tap on an in-app tile starts the store purchase
// at once under the purchase lock the shop hands over (one press buys once, also across a rebuilt
// dialog; the host reports no failed or cancelled purchase, so the lock ends by its time-out or a
// lost connection); a tap on an SMS or MoMo tile hands its index to the shop.
class DialogListPurchase : public PackageTileDialog {
public:
    // Autoreleased; null when the layer cannot be initialised.
    static DialogListPurchase* create(PurchaseType type, std::string description, const Packages& packages);

    void onTouchUpInApp(engine::Node* tile) override;

    // The shop's in-app purchase lock; it outlives the dialog. Without one no store purchase starts.
    void setPurchaseLock(ActionLock* lock) { purchaseLock_ = lock; }
    bool isPurchasePending() const { return purchaseLock_ != nullptr && purchaseLock_->isHeld(); }

    // Set by the shop; called with the type and the tile's index for SMS and MoMo taps.
    std::function<void(PurchaseType, int)> callbackItem;

protected:
    std::string tileNormalFrame() const override;
    std::string tilePressedFrame() const override;
    void fillTile(NewUIGirdViewCell* tile, PackageInfoObj* package, int index) override;

private:
    DialogListPurchase() = default;
    void buyInApp(PackageInfoObj* package);

    ActionLock* purchaseLock_ = nullptr;
};
