/*
 * Appends packages in arrival order, then has the base class update the promotion mark.
 */
#include "Controller/NewPaymentController/PaymentListInfo.h"

void PaymentListInfo::addData(PackageInfoObj* package) {
    if (package == nullptr) return;
    listItem_.pushBack(package);
    PaymentInfo::addData(package);
}
