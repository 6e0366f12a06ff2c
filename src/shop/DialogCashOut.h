#pragma once

#include <functional>
#include <string>

#include "Controller/NewPaymentController/PackageInfoObj.h"
#include "shop/PaymentPanelDialog.h"

class PaymentCashOutInfo;

// The cash-out panel: how many dollars each chip amount pays, a drop-down of the amounts, the
// chosen amount's dollar value (read-only) and the Wing account, filled and locked when the shop
// data names one. Sending hands account, amount text and package id to the shop, which confirms
// and sends; without a package nothing is handed on.
class DialogCashOut : public PaymentPanelDialog {
public:
    using CashOutCallback = std::function<void(std::string, std::string, std::string)>;

    // Autoreleased; null when the layer cannot be initialised. The data stays the shop data's.
    static DialogCashOut* create(PaymentCashOutInfo* cashOutInfo);
    bool init(PaymentCashOutInfo* cashOutInfo);
    using PaymentPanelDialog::init;

    void eventNapBtn() override;

    virtual CashOutCallback getOnCashOut() const { return onCashOut_; }
    virtual void setOnCashOut(CashOutCallback callback) { onCashOut_ = std::move(callback); }

    engine::ui::EditBox* getDollarBox() const { return dollarBox_; }
    engine::ui::EditBox* getAccountBox() const { return accountBox_; }
    PackageInfoObj* getChosenPackage() const { return chosen_; }

protected:
    engine::RefVector<NewUIGirdViewCell> createProviderDropdownList() override;
    void onTouchUpContent(int index) override;

private:
    DialogCashOut() = default;
    void createTextbox();
    void createButton();
    void createListItems();
    void createHeaders();

    PaymentCashOutInfo* cashOutInfo_ = nullptr;
    engine::RefVector<PackageInfoObj> packages_;
    int nodeWidth_ = 0;
    engine::ui::EditBox* dollarBox_ = nullptr;
    engine::ui::EditBox* accountBox_ = nullptr;
    // One of packages_, which keeps it alive.
    PackageInfoObj* chosen_ = nullptr;
    CashOutCallback onCashOut_;
};
