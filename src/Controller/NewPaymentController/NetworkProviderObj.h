/*
 * Carries the name, promotion and telco of a card network as plain values. The constructor is
 * protected, so callers outside the class hierarchy go through create, which fills the object by
 * its setters.
 */
#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "data.pb.h"

// One scratch-card network as the card dialog offers it.
class NetworkProviderObj : public MyObj {
public:
    // One reference, held by the caller.
    static NetworkProviderObj* create(std::string name, int promotion, Telco telco);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::string getNetworkProviderName() const { return networkProviderName_; }
    virtual void setNetworkProviderName(const std::string& name) { networkProviderName_ = name; }
    virtual int getPromotion() const { return promotion_; }
    virtual void setPromotion(int promotion) { promotion_ = promotion; }
    virtual Telco getTelco() const { return telco_; }
    virtual void setTelco(Telco telco) { telco_ = telco; }

protected:
    NetworkProviderObj() = default;

private:
    std::string networkProviderName_;
    int promotion_ = 0;
    // The cast gives a defined start value without naming a network; create overwrites it.
    Telco telco_ = static_cast<Telco>(0);
};
