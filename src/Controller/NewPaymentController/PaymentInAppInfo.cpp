/*
 * Creates an empty in-app option that differs from its sibling list options in purchase type and
 * class name.
 */
#include "Controller/NewPaymentController/PaymentInAppInfo.h"

PaymentInAppInfo* PaymentInAppInfo::create() { return new PaymentInAppInfo(); }

void PaymentInAppInfo::printClassName() {
    setClassName("PaymentInAppInfo");
    MyObj::printClassName();
}
