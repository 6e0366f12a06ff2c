/*
 * Creates an empty top-up option; the base class keeps its packages in one list.
 */
#include "Controller/NewPaymentController/PaymentWapInfo.h"

PaymentWapInfo* PaymentWapInfo::create() { return new PaymentWapInfo(); }

void PaymentWapInfo::printClassName() {
    setClassName("PaymentWapInfo");
    MyObj::printClassName();
}
