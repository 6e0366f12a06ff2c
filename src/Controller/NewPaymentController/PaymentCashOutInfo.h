#pragma once

#include "Controller/NewPaymentController/PaymentListInfo.h"

// The cash-out option of the shop.
class PaymentCashOutInfo : public PaymentListInfo {
public:
    // Empty; one reference, held by the caller.
    static PaymentCashOutInfo* create();

    void printClassName() override;

protected:
    PaymentCashOutInfo() : PaymentListInfo(CASH_OUT) {}
};
