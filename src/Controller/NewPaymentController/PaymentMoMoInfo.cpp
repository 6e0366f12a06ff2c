/*
 * Creates an empty wallet option, which the inherited addData fills package by package.
 */
#include "Controller/NewPaymentController/PaymentMoMoInfo.h"

PaymentMoMoInfo* PaymentMoMoInfo::create() { return new PaymentMoMoInfo(); }

void PaymentMoMoInfo::printClassName() {
    setClassName("PaymentMoMoInfo");
    MyObj::printClassName();
}
