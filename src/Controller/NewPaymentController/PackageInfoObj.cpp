/*
 * Copies the fields of a PackageInfo message into a package object and turns its amounts into
 * display texts. The values are the object's own afterwards, so the message need not outlive it.
 */
#include "Controller/NewPaymentController/PackageInfoObj.h"

#include "Utils/Utility.h"
#include "engine/Log.h"

PackageInfoObj* PackageInfoObj::create(google::protobuf::Message* message) {
    auto* package = new PackageInfoObj();
    package->convert(message);
    return package;
}

void PackageInfoObj::printClassName() {
    setClassName("PackageInfoObj");
    MyObj::printClassName();
}

void PackageInfoObj::parse(google::protobuf::Message* message) {
    // A null message fails the cast too. Either way the fields keep what they held, which on a new
    // object is empty or zero.
    auto* info = dynamic_cast<PackageInfo*>(message);
    if (info == nullptr) {
        engine::Log::write("PackageInfoObj::parse: not a PackageInfo, left empty");
        return;
    }
    setPackageID(info->packageid());
    setPackageName(info->packagename());
    setTelco(info->telco());
    setPrice(info->price());
    setPurchaseType(info->type());
    setExchangePrice(info->exchangeprice());
    setPromotion(info->promotion());
}

void PackageInfoObj::print() {
    engine::Log::format("package-id : %s", packageID_.c_str());
    engine::Log::format("package-name : %s", packageName_.c_str());
    engine::Log::format("Telco : %d", static_cast<int>(telco_));
    engine::Log::format("price : %s", price_.c_str());
    engine::Log::format("purchase-type : %d", static_cast<int>(purchaseType_));
    // The cast makes the argument fit %lld on platforms where int64_t is a long.
    engine::Log::format("exchange-price : %lld ", static_cast<long long>(exchangePrice_));
    engine::Log::format("promotion : %d", promotion_);
}

std::string PackageInfoObj::getTextExchangePrice() const { return Utility::convertGold(exchangePrice_, true); }

// A promotion of 0 gives "+0%", so a caller that wants no text then has to test getPromotion
// first.
std::string PackageInfoObj::getTextPromotion() const { return "+" + std::to_string(promotion_) + "%"; }
