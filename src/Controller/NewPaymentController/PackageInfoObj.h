#pragma once

#include <cstdint>
#include <string>

#include "Controller/MyObj.h"
#include "data.pb.h"
#include "payment.pb.h"

// One package on sale. What its fields mean depends on its purchase type: the store product id of
// an in-app package, the number and text of an SMS package, the QR picture's link (packageName) of
// a MoMo package, the verification code (packageID) of a buy-gold or cash-out package.
class PackageInfoObj : public MyObj {
public:
    // From a PackageInfo; one reference, held by the caller.
    static PackageInfoObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::string getPackageID() const { return packageID_; }
    virtual void setPackageID(const std::string& id) { packageID_ = id; }
    virtual std::string getPackageName() const { return packageName_; }
    virtual void setPackageName(const std::string& name) { packageName_ = name; }
    virtual Telco getTelco() const { return telco_; }
    virtual void setTelco(Telco telco) { telco_ = telco; }
    // A display text.
    virtual std::string getPrice() const { return price_; }
    virtual void setPrice(const std::string& price) { price_ = price; }
    virtual PurchaseType getPurchaseType() const { return purchaseType_; }
    virtual void setPurchaseType(PurchaseType type) { purchaseType_ = type; }
    virtual int64_t getExchangePrice() const { return exchangePrice_; }
    virtual void setExchangePrice(int64_t amount) { exchangePrice_ = amount; }
    // A percentage; 0 for none.
    virtual int getPromotion() const { return promotion_; }
    virtual void setPromotion(int promotion) { promotion_ = promotion; }

    // The exchange price in groups of three digits, without sign (50000 gives "50.000").
    std::string getTextExchangePrice() const;
    // "+20%" for a promotion of 20.
    std::string getTextPromotion() const;

protected:
    PackageInfoObj() = default;

private:
    std::string packageID_;
    std::string packageName_;
    Telco telco_ = static_cast<Telco>(0);
    std::string price_;
    PurchaseType purchaseType_ = static_cast<PurchaseType>(0);
    int64_t exchangePrice_ = 0;
    int promotion_ = 0;
};
