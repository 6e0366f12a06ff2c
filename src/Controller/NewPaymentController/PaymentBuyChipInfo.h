#pragma once

#include "Controller/NewPaymentController/PaymentListInfo.h"

// The buy-gold option of the shop.
class PaymentBuyChipInfo : public PaymentListInfo {
public:
    // Empty; one reference, held by the caller.
    static PaymentBuyChipInfo* create();

    void printClassName() override;

protected:
    PaymentBuyChipInfo() : PaymentListInfo(BUY_CHIPS) {}
};
