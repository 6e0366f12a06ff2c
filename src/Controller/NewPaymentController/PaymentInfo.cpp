#include "Controller/NewPaymentController/PaymentInfo.h"

#include "Controller/NewPaymentController/PackageInfoObj.h"

PaymentInfo* PaymentInfo::create() { return new PaymentInfo(); }

void PaymentInfo::printClassName() {
    setClassName("PaymentInfo");
    MyObj::printClassName();
}

void PaymentInfo::parse(google::protobuf::Message* /*message*/) {}

void PaymentInfo::print() {}

void PaymentInfo::addData(PackageInfoObj* package) {
    // Whatever the option keeps, the last package added decides the tab's promotion mark.
    if (package != nullptr) setShowPromotion(getHasPromotion(package->getPromotion()));
}
