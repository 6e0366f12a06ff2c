/*
 * Tells which network's card packages to show first and which networks to offer at all, from the
 * lists the base class fills. Both queries walk one table, so they agree on the order and on which
 * networks count as filled.
 */
#include "Controller/NewPaymentController/PaymentCardInfo.h"

namespace {

struct CardNetwork {
    Telco telco;
    const char* providerName;
};

// The order in which the card dialog offers the networks.
constexpr CardNetwork kCardNetworks[] = {
    {VTT, "Thẻ cào Viettel"}, {VMS, "Thẻ cào Mobi"},     {VNP, "Thẻ cào Vina"},
    {VCOIN, "Thẻ cào VCoin"}, {VNM, "Thẻ cào VNMobile"}, {MGC, "Thẻ cào Mega"},
    {FPT, "Thẻ cào Fpt"},     {GATE, "Thẻ cào Gate"},    {BIT, "Thẻ cào Bit"},
};

}  // namespace

PaymentCardInfo* PaymentCardInfo::create() { return new PaymentCardInfo(); }

void PaymentCardInfo::printClassName() {
    setClassName("PaymentCardInfo");
    MyObj::printClassName();
}

PaymentTelcoInfo::List PaymentCardInfo::getListTelco() {
    for (const CardNetwork& network : kCardNetworks) {
        // Each telco in the table has a case in listOf, so the result is not null here; a row
        // added without such a case would be dereferenced as null.
        const List* list = listOf(network.telco);
        if (!list->empty()) return *list;
    }
    return List();
}

engine::RefVector<NetworkProviderObj> PaymentCardInfo::getListNetworkProviderObj() {
    engine::RefVector<NetworkProviderObj> providers;
    for (const CardNetwork& network : kCardNetworks) {
        NetworkProviderObj* provider =
            createNetworkProviderObj(*listOf(network.telco), network.providerName, network.telco);
        if (provider == nullptr) continue;
        providers.pushBack(provider);
        // The vector holds the provider now, so the reference from create is given up.
        provider->release();
    }
    return providers;
}

NetworkProviderObj* PaymentCardInfo::createNetworkProviderObj(const List& list, const std::string& name, Telco telco) {
    if (list.empty()) return nullptr;
    // Only the first package counts: promotions 0 and 20, in that order, give the provider 0.
    return NetworkProviderObj::create(name, list.front()->getPromotion(), telco);
}
