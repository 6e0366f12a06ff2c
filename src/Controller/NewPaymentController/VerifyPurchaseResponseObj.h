#pragma once

#include <cstdint>

#include "Controller/MyObj.h"
#include "data.pb.h"
#include "engine/RefPtr.h"

class LanguageObj;

// The server's verdict on a purchase verification.
class VerifyPurchaseResponseObj : public MyObj {
public:
    // From a VerifyPurchaseResponse; one reference, held by the caller.
    static VerifyPurchaseResponseObj* create(google::protobuf::Message* message);
    ~VerifyPurchaseResponseObj() override;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual bool getHasSuccess() const { return hasSuccess_; }
    virtual void setHasSuccess(bool success) { hasSuccess_ = success; }
    // The new balance of the money type.
    virtual int64_t getTotalMoney() const { return totalMoney_; }
    virtual void setTotalMoney(int64_t total) { totalMoney_ = total; }
    // The change the purchase made, signed.
    virtual int getDeltaMoney() const { return deltaMoney_; }
    virtual void setDeltaMoney(int delta) { deltaMoney_ = delta; }
    // Always set after a parse (an empty text when the answer has none). The setter retains.
    virtual LanguageObj* getMsg() const { return msg_; }
    virtual void setMsg(LanguageObj* msg);
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }

protected:
    VerifyPurchaseResponseObj() = default;

private:
    bool hasSuccess_ = false;
    int64_t totalMoney_ = 0;
    int deltaMoney_ = 0;
    engine::RefPtr<LanguageObj> msg_;
    MoneyType moneyType_ = FREE_MONEY;
};
