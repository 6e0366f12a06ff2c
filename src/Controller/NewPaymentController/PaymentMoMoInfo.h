#pragma once

#include "Controller/NewPaymentController/PaymentListInfo.h"

// The MoMo-wallet option of the shop.
class PaymentMoMoInfo : public PaymentListInfo {
public:
    // Empty; one reference, held by the caller.
    static PaymentMoMoInfo* create();

    void printClassName() override;

protected:
    PaymentMoMoInfo() : PaymentListInfo(MOMO) {}
};
