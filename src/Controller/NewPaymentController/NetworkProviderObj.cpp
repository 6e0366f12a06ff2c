/*
 * Builds a scratch-card network from given values through its setters; no message is read, so
 * parse leaves the object as it is and print writes nothing.
 */
#include "Controller/NewPaymentController/NetworkProviderObj.h"

NetworkProviderObj* NetworkProviderObj::create(std::string name, int promotion, Telco telco) {
    auto* provider = new NetworkProviderObj();
    provider->setNetworkProviderName(name);
    provider->setPromotion(promotion);
    provider->setTelco(telco);
    return provider;
}

void NetworkProviderObj::printClassName() {
    setClassName("NetworkProviderObj");
    MyObj::printClassName();
}

void NetworkProviderObj::parse(google::protobuf::Message* /*message*/) {}

void NetworkProviderObj::print() {}
