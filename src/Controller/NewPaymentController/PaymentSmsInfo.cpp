/*
 * Derives the network tabs afresh on each call from the lists the base class fills, so they
 * reflect the packages added up to then.
 */
#include "Controller/NewPaymentController/PaymentSmsInfo.h"

PaymentSmsInfo* PaymentSmsInfo::create() { return new PaymentSmsInfo(); }

void PaymentSmsInfo::printClassName() {
    setClassName("PaymentSmsInfo");
    MyObj::printClassName();
}

engine::RefVector<PaymentInfo> PaymentSmsInfo::getListTelco() {
    engine::RefVector<PaymentInfo> tabs;
    for (Telco telco : {VMS, VTT, VNP}) {
        if (listOf(telco)->empty()) continue;
        PaymentInfo* tab = PaymentInfo::create();
        tab->setTelco(telco);
        tabs.pushBack(tab);
        // The vector holds the tab now; without this release the reference from create would
        // outlive it.
        tab->release();
    }
    return tabs;
}
