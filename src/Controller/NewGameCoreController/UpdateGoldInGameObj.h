#pragma once

#include <cstdint>
#include <string>

#include "Controller/MyObj.h"
#include "data.pb.h"
#include "engine/RefPtr.h"

class LanguageObj;

// One player's money change during a hand, as the server reports it.
class UpdateGoldInGameObj : public MyObj {
public:
    // From an UpdateMoneyInGameMessage; one reference, held by the caller.
    static UpdateGoldInGameObj* create(google::protobuf::Message* message);
    ~UpdateGoldInGameObj() override;

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userId) { userID_ = userId; }
    virtual int64_t getMoney() const { return money_; }
    virtual void setMoney(int64_t money) { money_ = money; }
    virtual int64_t getTotalMoney() const { return totalMoney_; }
    virtual void setTotalMoney(int64_t money) { totalMoney_ = money; }
    // The reason, one entry per language; never null once parsed.
    virtual LanguageObj* getMsg() const { return msg_; }
    // Retains `text` and releases the one held before.
    virtual void setMsg(LanguageObj* text);
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }
    // False when the message named no balance: whoever applies the change then decides which.
    bool hasMoneyType() const { return hasMoneyType_; }
    // False when the message gave no balance after the change: nothing is then to be applied.
    bool hasTotalMoney() const { return hasTotalMoney_; }

    // The change's line of the game log, as it arrived.
    std::string getLogData() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    UpdateGoldInGameObj() = default;

private:
    int userID_ = 0;
    int64_t money_ = 0;
    int64_t totalMoney_ = 0;
    engine::RefPtr<LanguageObj> msg_;
    MoneyType moneyType_ = FREE_MONEY;
    bool hasMoneyType_ = false;
    bool hasTotalMoney_ = false;
};
