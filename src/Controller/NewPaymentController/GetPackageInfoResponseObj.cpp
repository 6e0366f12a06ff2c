/*
 * Sorts the packages of a payment answer into seven payment options and lists the options that are
 * switched on. parse makes the options first, because a package is added to the one that handles
 * its purchase type, then reads the status flags, and last builds the tab list from them. An
 * option exists after parse whether its flag is on or not; the flag only decides whether it gets a
 * tab. A tab and its member refer to the same object.
 */
#include "Controller/NewPaymentController/GetPackageInfoResponseObj.h"

#include "Controller/NewPaymentController/PackageInfoObj.h"
#include "Controller/NewPaymentController/PaymentBuyChipInfo.h"
#include "Controller/NewPaymentController/PaymentCardInfo.h"
#include "Controller/NewPaymentController/PaymentCashOutInfo.h"
#include "Controller/NewPaymentController/PaymentInAppInfo.h"
#include "Controller/NewPaymentController/PaymentMoMoInfo.h"
#include "Controller/NewPaymentController/PaymentSmsInfo.h"
#include "Controller/NewPaymentController/PaymentWapInfo.h"
#include "Utils/WireList.h"
#include "engine/Log.h"

namespace {

// Positions of the flags in the answer's status list.
enum StatusIndex { kStatusInApp, kStatusBuyChip, kStatusWap, kStatusCashOut, kStatusCard, kStatusSms, kStatusMoMo };

// Hands a new option to a setter, which takes its own reference.
template <class Option, class Owner>
void install(Owner* owner, void (Owner::*setter)(Option*)) {
    // Option is deduced from the setter's parameter: given setPaymentSmsInfo it is PaymentSmsInfo,
    // so the new object fits the slot it goes to.
    Option* option = Option::create();
    (owner->*setter)(option);
    option->release();
}

}  // namespace

GetPackageInfoResponseObj* GetPackageInfoResponseObj::create(google::protobuf::Message* message) {
    auto* data = new GetPackageInfoResponseObj();
    data->convert(message);
    return data;
}

GetPackageInfoResponseObj::~GetPackageInfoResponseObj() {
    // The list refers to the same options as the members, so an option can be freed only once both
    // have let go.
    listPaymentInfo_.clear();
    setPaymentSmsInfo(nullptr);
    setPaymentCardInfo(nullptr);
    setPaymentInAppInfo(nullptr);
    setPaymentaWapInfo(nullptr);
    setPaymentaCashOutInfo(nullptr);
    setPaymentaBuyChipInfo(nullptr);
    setPaymentMoMoInfo(nullptr);
}

// Swapping an option through a setter does not update listPaymentInfo_, which keeps the former
// object until buildTabs runs again.
void GetPackageInfoResponseObj::setPaymentSmsInfo(PaymentSmsInfo* info) { paymentSmsInfo_.reset(info); }
void GetPackageInfoResponseObj::setPaymentCardInfo(PaymentCardInfo* info) { paymentCardInfo_.reset(info); }
void GetPackageInfoResponseObj::setPaymentInAppInfo(PaymentInAppInfo* info) { paymentInAppInfo_.reset(info); }
void GetPackageInfoResponseObj::setPaymentaWapInfo(PaymentWapInfo* info) { paymentaWapInfo_.reset(info); }
void GetPackageInfoResponseObj::setPaymentaCashOutInfo(PaymentCashOutInfo* info) { paymentaCashOutInfo_.reset(info); }
void GetPackageInfoResponseObj::setPaymentaBuyChipInfo(PaymentBuyChipInfo* info) { paymentaBuyChipInfo_.reset(info); }
void GetPackageInfoResponseObj::setPaymentMoMoInfo(PaymentMoMoInfo* info) { paymentMoMoInfo_.reset(info); }

void GetPackageInfoResponseObj::printClassName() {
    setClassName("GetPackageInfoResponseObj");
    MyObj::printClassName();
}

// Runs at the start of each parse, so packages of an earlier answer do not mix with the new ones.
void GetPackageInfoResponseObj::createOptions() {
    install(this, &GetPackageInfoResponseObj::setPaymentSmsInfo);
    install(this, &GetPackageInfoResponseObj::setPaymentCardInfo);
    install(this, &GetPackageInfoResponseObj::setPaymentInAppInfo);
    install(this, &GetPackageInfoResponseObj::setPaymentaWapInfo);
    install(this, &GetPackageInfoResponseObj::setPaymentaCashOutInfo);
    install(this, &GetPackageInfoResponseObj::setPaymentaBuyChipInfo);
    install(this, &GetPackageInfoResponseObj::setPaymentMoMoInfo);
}

void GetPackageInfoResponseObj::parse(google::protobuf::Message* message) {
    createOptions();
    auto* response = dynamic_cast<GetPackageInfoResponse*>(message);
    // Used when the message has the wrong type: the rest of parse then runs as for an answer
    // without packages or flags, which gives seven options and no tabs. Declared at function level
    // because source may refer to it until the end.
    const GetPackageInfoResponse empty;
    if (response == nullptr) engine::Log::write("GetPackageInfoResponseObj::parse: not a GetPackageInfoResponse");
    const GetPackageInfoResponse& source = response != nullptr ? *response : empty;

    const QuietEntries quiet;
    const int kept =
        WireList::kept(source.packageinfo_size(), WireList::kPackages, "GetPackageInfoResponseObj: packages");
    for (int i = 0; i < kept; ++i) {
        // source is const, while create is given a pointer to a message it may modify, hence the
        // copy.
        PackageInfo copy = source.packageinfo(i);
        PackageInfoObj* package = PackageInfoObj::create(&copy);
        PaymentInfo* option = optionKeeping(package->getPurchaseType());
        // A package whose type has no option goes away with the release below. One that was added
        // lives on through the reference its option holds.
        if (option != nullptr) option->addData(package);
        package->release();
    }
    setBase64EncodePublicKey(source.base64encodedpublickey());
    setUrl(source.url());
    setBanner(source.banner());
    readStatus(source);
    setWingID(source.wingid());
    // Has to follow readStatus: run earlier, it would build the tabs from the flags as they stood
    // before this answer.
    buildTabs();
}

// Null for a type without an option, so parse skips that package; both in-app types share one
// option.
PaymentInfo* GetPackageInfoResponseObj::optionKeeping(PurchaseType type) const {
    switch (type) {
        case INAPP_CONSUMABLE:
        case INAPP_NONCONSUMABLE:
            return paymentInAppInfo_;
        case CARD:
            return paymentCardInfo_;
        case SMS:
            return paymentSmsInfo_;
        case WAP:
            return paymentaWapInfo_;
        case CASH_OUT:
            return paymentaCashOutInfo_;
        case BUY_CHIPS:
            return paymentaBuyChipInfo_;
        case MOMO:
            return paymentMoMoInfo_;
        default:
            return nullptr;
    }
}

void GetPackageInfoResponseObj::readStatus(const GetPackageInfoResponse& response) {
    // A shorter list than seven leaves the missing options switched off.
    auto flag = [&response](int index) { return index < response.status_size() && response.status(index); };
    // kStatusMoMo is 6, so a full list has 7 entries. With 4 flags, indices 0 to 3 set in-app, buy
    // chip, WAP and cash out, while card, SMS and MoMo read false. Entries past the seventh are
    // ignored.
    if (response.status_size() < kStatusMoMo + 1) {
        engine::Log::format("GetPackageInfoResponseObj::parse: %d of the 7 status flags; the others read false",
                            response.status_size());
    }
    setShowInApp(flag(kStatusInApp));
    setShowBuyChip(flag(kStatusBuyChip));
    setShowWap(flag(kStatusWap));
    setShowCashOut(flag(kStatusCashOut));
    setShowCard(flag(kStatusCard));
    setShowSms(flag(kStatusSms));
    setShowMoMo(flag(kStatusMoMo));
}

// The order of this table is the order of the tabs, and it differs from that of the status list.
// With only MoMo and card switched on, the list holds card, then MoMo. An option without packages
// still gets its tab.
void GetPackageInfoResponseObj::buildTabs() {
    const std::pair<bool, PaymentInfo*> tabs[] = {
        {showSms_, paymentSmsInfo_},   {showCard_, paymentCardInfo_},        {showInApp_, paymentInAppInfo_},
        {showWap_, paymentaWapInfo_},  {showCashOut_, paymentaCashOutInfo_}, {showBuyChip_, paymentaBuyChipInfo_},
        {showMoMo_, paymentMoMoInfo_},
    };
    listPaymentInfo_.clear();
    for (const auto& [shown, option] : tabs) {
        if (shown) listPaymentInfo_.pushBack(option);
    }
}

// Unlike in optionKeeping, a type not listed here does not give null but the SMS option, which is
// also how SMS itself is answered.
PaymentInfo* GetPackageInfoResponseObj::getPaymentInfoWithType(PurchaseType type) const {
    switch (type) {
        case INAPP_CONSUMABLE:
            return paymentInAppInfo_;
        case CARD:
            return paymentCardInfo_;
        case WAP:
            return paymentaWapInfo_;
        case CASH_OUT:
            return paymentaCashOutInfo_;
        case BUY_CHIPS:
            return paymentaBuyChipInfo_;
        case MOMO:
            return paymentMoMoInfo_;
        default:
            return paymentSmsInfo_;
    }
}

// Logs the flags and texts only; packages and tabs are not printed.
void GetPackageInfoResponseObj::print() {
    engine::Log::format("Base64 Encode Public Key : %s", base64EncodePublicKey_.c_str());
    engine::Log::format("show card : %d", showCard_ ? 1 : 0);
    engine::Log::format("show in app : %d", showInApp_ ? 1 : 0);
    engine::Log::format("show sms : %d", showSms_ ? 1 : 0);
    engine::Log::format("show wap : %d", showWap_ ? 1 : 0);
    engine::Log::format("show buy chip : %d", showBuyChip_ ? 1 : 0);
    engine::Log::format("show cash out : %d", showCashOut_ ? 1 : 0);
    engine::Log::format("show momo : %d", showMoMo_ ? 1 : 0);
    engine::Log::format("url : %s", url_.c_str());
    engine::Log::format("banner : %s", banner_.c_str());
    // The Wing id is the player's account number: its value stays out of the log.
    engine::Log::format("wing_id : %s", wingID_.empty() ? "" : "<redacted>");
}
