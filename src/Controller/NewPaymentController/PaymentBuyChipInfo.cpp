/*
 * Creates the option empty, with its purchase type fixed by the constructor; packages arrive later
 * through addData.
 */
#include "Controller/NewPaymentController/PaymentBuyChipInfo.h"

PaymentBuyChipInfo* PaymentBuyChipInfo::create() { return new PaymentBuyChipInfo(); }

void PaymentBuyChipInfo::printClassName() {
    setClassName("PaymentBuyChipInfo");
    MyObj::printClassName();
}
