/*
 * Creates an empty cash-out option; storing packages and marking promotions are left to the base
 * class.
 */
#include "Controller/NewPaymentController/PaymentCashOutInfo.h"

PaymentCashOutInfo* PaymentCashOutInfo::create() { return new PaymentCashOutInfo(); }

void PaymentCashOutInfo::printClassName() {
    setClassName("PaymentCashOutInfo");
    MyObj::printClassName();
}
