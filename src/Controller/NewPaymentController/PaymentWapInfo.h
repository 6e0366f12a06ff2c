#pragma once

#include "Controller/NewPaymentController/PaymentListInfo.h"

// The mobile-money top-up option of the shop.
class PaymentWapInfo : public PaymentListInfo {
public:
    // Empty; one reference, held by the caller.
    static PaymentWapInfo* create();

    void printClassName() override;

protected:
    PaymentWapInfo() : PaymentListInfo(WAP) {}
};
