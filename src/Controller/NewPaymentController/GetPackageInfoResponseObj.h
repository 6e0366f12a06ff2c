#pragma once

#include <string>

#include "Controller/MyObj.h"
#include "Controller/NewPaymentController/PaymentInfo.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "payment.pb.h"

class PaymentBuyChipInfo;
class PaymentCardInfo;
class PaymentCashOutInfo;
class PaymentInAppInfo;
class PaymentMoMoInfo;
class PaymentSmsInfo;
class PaymentWapInfo;

// The shop data: which payment options the server offers, in tab order, the packages of each
// purchase type and the link, banner and Wing id some dialogs show. Built once per answer; the
// setters serve the parse.
class GetPackageInfoResponseObj : public MyObj {
public:
    // From a GetPackageInfoResponse; one reference, held by the caller.
    static GetPackageInfoResponseObj* create(google::protobuf::Message* message);
    ~GetPackageInfoResponseObj() override;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::string getBase64EncodePublicKey() const { return base64EncodePublicKey_; }
    virtual void setBase64EncodePublicKey(const std::string& key) { base64EncodePublicKey_ = key; }
    virtual bool getShowCard() const { return showCard_; }
    virtual void setShowCard(bool show) { showCard_ = show; }
    virtual bool getShowInApp() const { return showInApp_; }
    virtual void setShowInApp(bool show) { showInApp_ = show; }
    virtual bool getShowSms() const { return showSms_; }
    virtual void setShowSms(bool show) { showSms_ = show; }
    virtual bool getShowWap() const { return showWap_; }
    virtual void setShowWap(bool show) { showWap_ = show; }
    virtual bool getShowBuyChip() const { return showBuyChip_; }
    virtual void setShowBuyChip(bool show) { showBuyChip_ = show; }
    virtual bool getShowCashOut() const { return showCashOut_; }
    virtual void setShowCashOut(bool show) { showCashOut_ = show; }
    virtual bool getShowMoMo() const { return showMoMo_; }
    virtual void setShowMoMo(bool show) { showMoMo_ = show; }
    // The options are always there after a parse; each setter retains.
    virtual PaymentSmsInfo* getPaymentSmsInfo() const { return paymentSmsInfo_; }
    virtual void setPaymentSmsInfo(PaymentSmsInfo* info);
    virtual PaymentCardInfo* getPaymentCardInfo() const { return paymentCardInfo_; }
    virtual void setPaymentCardInfo(PaymentCardInfo* info);
    virtual PaymentInAppInfo* getPaymentInAppInfo() const { return paymentInAppInfo_; }
    virtual void setPaymentInAppInfo(PaymentInAppInfo* info);
    virtual PaymentWapInfo* getPaymentaWapInfo() const { return paymentaWapInfo_; }
    virtual void setPaymentaWapInfo(PaymentWapInfo* info);
    virtual PaymentCashOutInfo* getPaymentaCashOutInfo() const { return paymentaCashOutInfo_; }
    virtual void setPaymentaCashOutInfo(PaymentCashOutInfo* info);
    virtual PaymentBuyChipInfo* getPaymentaBuyChipInfo() const { return paymentaBuyChipInfo_; }
    virtual void setPaymentaBuyChipInfo(PaymentBuyChipInfo* info);
    virtual PaymentMoMoInfo* getPaymentMoMoInfo() const { return paymentMoMoInfo_; }
    virtual void setPaymentMoMoInfo(PaymentMoMoInfo* info);
    // The offered options in tab order.
    virtual engine::RefVector<PaymentInfo> getListPaymentInfo() const { return listPaymentInfo_; }
    virtual void setListPaymentInfo(const engine::RefVector<PaymentInfo>& list) { listPaymentInfo_ = list; }
    // The mobile-money top-up link.
    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(const std::string& url) { url_ = url; }
    virtual std::string getBanner() const { return banner_; }
    virtual void setBanner(const std::string& banner) { banner_ = banner; }
    // The player's Wing account, which the cash-out dialog fills in.
    virtual std::string getWingID() const { return wingID_; }
    virtual void setWingID(const std::string& id) { wingID_ = id; }

    // The option of a purchase type: 1 in-app, 3 card, 5 wap, 6 cash-out, 7 buy gold, 8 MoMo, any
    // other value the SMS option.
    PaymentInfo* getPaymentInfoWithType(PurchaseType type) const;

protected:
    GetPackageInfoResponseObj() = default;

private:
    void createOptions();
    // The option that keeps packages of this type; null for a type no option keeps.
    PaymentInfo* optionKeeping(PurchaseType type) const;
    void readStatus(const GetPackageInfoResponse& response);
    void buildTabs();

    std::string base64EncodePublicKey_;
    bool showCard_ = false;
    bool showInApp_ = false;
    bool showSms_ = false;
    bool showWap_ = false;
    bool showBuyChip_ = false;
    bool showCashOut_ = false;
    bool showMoMo_ = false;
    engine::RefPtr<PaymentSmsInfo> paymentSmsInfo_;
    engine::RefPtr<PaymentCardInfo> paymentCardInfo_;
    engine::RefPtr<PaymentInAppInfo> paymentInAppInfo_;
    engine::RefPtr<PaymentWapInfo> paymentaWapInfo_;
    engine::RefPtr<PaymentCashOutInfo> paymentaCashOutInfo_;
    engine::RefPtr<PaymentBuyChipInfo> paymentaBuyChipInfo_;
    engine::RefPtr<PaymentMoMoInfo> paymentMoMoInfo_;
    engine::RefVector<PaymentInfo> listPaymentInfo_;
    std::string url_;
    std::string banner_;
    std::string wingID_;
};
