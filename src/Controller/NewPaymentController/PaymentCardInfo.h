#pragma once

#include <string>

#include "Controller/NewPaymentController/NetworkProviderObj.h"
#include "Controller/NewPaymentController/PaymentTelcoInfo.h"

// The scratch-card option of the shop: its packages by network.
class PaymentCardInfo : public PaymentTelcoInfo {
public:
    // Empty; one reference, held by the caller.
    static PaymentCardInfo* create();

    void printClassName() override;

    // The first network list with a package, in the order Viettel, Mobi, Vina, Vcoin, Vnm, Mgc,
    // Fpt, Gate, Bit; empty when none has one.
    List getListTelco();
    // One provider per network with a package, in the same order.
    engine::RefVector<NetworkProviderObj> getListNetworkProviderObj();
    // Null for an empty list; otherwise a provider with the name, the telco and the promotion of
    // the list's first package (one reference, held by the caller).
    NetworkProviderObj* createNetworkProviderObj(const List& list, const std::string& name, Telco telco);

protected:
    PaymentCardInfo() : PaymentTelcoInfo(CARD) {}
};
