#pragma once

#include <functional>
#include <string>

#include "shop/PaymentPanelDialog.h"

class PaymentCardInfo;
class UISpriteUrl;

// The Wing top-up panel: how many chips each top-up amount buys, a banner over the right half,
// and a button that opens the server's top-up link in the device's browser. Nothing is sent to
// the server and the panel learns nothing of the payment.
class DialogWap : public PaymentPanelDialog {
public:
    // The price list's width: the visible width / 3, set by every init.
    static int WIDTH_NODE;

    // Autoreleased; null when the layer cannot be initialised. The card data is kept, not shown.
    static DialogWap* create(PaymentCardInfo* cardInfo);
    bool init(PaymentCardInfo* cardInfo);
    using PaymentPanelDialog::init;

    void eventNapBtn() override;

    virtual std::function<void(std::string)> getOnOpenWebView() const { return onOpenWebView_; }
    virtual void setOnOpenWebView(std::function<void(std::string)> callback) { onOpenWebView_ = std::move(callback); }

    UISpriteUrl* getBanner() const { return banner_; }

    // Assigned by the shop; never called here.
    std::function<void(std::string)> callbackLink;

private:
    DialogWap() = default;
    void createButton();
    void createListItems();
    void createBanner();
    void createHeaders();

    PaymentCardInfo* cardInfo_ = nullptr;
    UISpriteUrl* banner_ = nullptr;
    std::function<void(std::string)> onOpenWebView_;
};
