#pragma once

#include "Controller/MyObj.h"
#include "data.pb.h"
#include "payment.pb.h"

class PackageInfoObj;

// One payment option: a tab of the shop, or a network tab of the SMS option. Filled by code, not
// from a message.
class PaymentInfo : public MyObj {
public:
    // Purchase type 0, telco 0, no promotion; one reference, held by the caller.
    static PaymentInfo* create();

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual PurchaseType getPurchaseType() const { return purchaseType_; }
    virtual void setPurchaseType(PurchaseType type) { purchaseType_ = type; }
    // The network, for the network tabs; 0 otherwise.
    virtual Telco getTelco() const { return telco_; }
    virtual void setTelco(Telco telco) { telco_ = telco; }
    virtual bool getShowPromotion() const { return showPromotion_; }
    virtual void setShowPromotion(bool show) { showPromotion_ = show; }

    // Adds a package of this option; the plain option keeps none.
    virtual void addData(PackageInfoObj* package);

    bool getHasPromotion(int promotion) const { return promotion > 0; }

protected:
    PaymentInfo() = default;
    explicit PaymentInfo(PurchaseType type) : purchaseType_(type) {}

private:
    PurchaseType purchaseType_ = static_cast<PurchaseType>(0);
    Telco telco_ = static_cast<Telco>(0);
    bool showPromotion_ = false;
};
