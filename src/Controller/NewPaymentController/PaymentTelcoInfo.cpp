/*
 * Routes each package to its network's list through one switch, which subclasses also use to read
 * the lists back. A package whose telco has no list is logged and left out, yet the promotion mark
 * is still updated from it.
 */
#include "Controller/NewPaymentController/PaymentTelcoInfo.h"

#include "engine/Log.h"

PaymentTelcoInfo::List* PaymentTelcoInfo::listOf(Telco telco) {
    switch (telco) {
        case VNP:
            return &vina_;
        case VMS:
            return &mobi_;
        case FPT:
            return &fpt_;
        case VTT:
            return &viettel_;
        case MGC:
            return &mgc_;
        case VCOIN:
            return &vcoin_;
        case GATE:
            return &gate_;
        case VNM:
            return &vnm_;
        case BIT:
            return &bit_;
        default:
            // addData relies on this null to tell a telco without a list from one whose list is
            // empty.
            return nullptr;
    }
}

void PaymentTelcoInfo::addData(PackageInfoObj* package) {
    if (package == nullptr) return;
    List* list = listOf(package->getTelco());
    if (list != nullptr) {
        list->pushBack(package);
    } else {
        engine::Log::format("PaymentTelcoInfo::addData: telco %d has no list; package left out",
                            static_cast<int>(package->getTelco()));
    }
    PaymentInfo::addData(package);
}
