#pragma once

#include "Controller/NewPaymentController/PaymentTelcoInfo.h"

// The SMS option of the shop: its packages by network.
class PaymentSmsInfo : public PaymentTelcoInfo {
public:
    // Empty; one reference, held by the caller.
    static PaymentSmsInfo* create();

    void printClassName() override;

    // The network tabs: one plain option carrying only the telco for each of the Mobi, Viettel
    // and Vina lists that has a package, in that order. The other networks give no tab.
    engine::RefVector<PaymentInfo> getListTelco();

protected:
    PaymentSmsInfo() : PaymentTelcoInfo(SMS) {}
};
