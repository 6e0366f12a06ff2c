#pragma once

#include "Controller/NewPaymentController/PaymentListInfo.h"

// The in-app store option of the shop.
class PaymentInAppInfo : public PaymentListInfo {
public:
    // Empty; one reference, held by the caller.
    static PaymentInAppInfo* create();

    void printClassName() override;

protected:
    PaymentInAppInfo() : PaymentListInfo(INAPP_CONSUMABLE) {}
};
