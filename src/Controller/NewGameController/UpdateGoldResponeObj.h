#pragma once

#include <cstdint>

#include "Controller/MyObj.h"
#include "data.pb.h"

class LanguageObj;

// A change of one of the player's balances outside the tables.
class UpdateGoldResponeObj : public MyObj {
public:
    // From an UpdateMoneyResponse; one reference, held by the caller.
    static UpdateGoldResponeObj* create(google::protobuf::Message* message);
    ~UpdateGoldResponeObj() override;

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userID) { userID_ = userID; }
    // The change, signed.
    virtual int64_t getMoney() const { return money_; }
    virtual void setMoney(int64_t money) { money_ = money; }
    // The balance after the change.
    virtual int64_t getTotalGold() const { return totalGold_; }
    virtual void setTotalGold(int64_t total) { totalGold_ = total; }
    // Always set (an empty text when the message has none). The setter retains.
    virtual LanguageObj* getReason() const { return reason_; }
    virtual void setReason(LanguageObj* reason);
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }
    virtual bool getIsShowDialog() const { return isShowDialog_; }
    virtual void setIsShowDialog(bool show) { isShowDialog_ = show; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    UpdateGoldResponeObj() = default;

private:
    int userID_ = 0;
    int64_t money_ = 0;
    int64_t totalGold_ = 0;
    LanguageObj* reason_ = nullptr;
    MoneyType moneyType_ = FREE_MONEY;
    bool isShowDialog_ = false;
};
