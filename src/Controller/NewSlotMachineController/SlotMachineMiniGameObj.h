#pragma once

#include <cstdint>

#include "Controller/MyObj.h"
#include "slotmachine.pb.h"

// The outcome of one fruit or gift pick of the bonus game.
class SlotMachineMiniGameObj : public MyObj {
public:
    // From a SlotMachineMiniGame; one reference, held by the caller.
    static SlotMachineMiniGameObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType moneyType) { moneyType_ = moneyType; }
    // The fruit or gift that was opened.
    virtual int32_t getSelectedIndex() const { return selectedIndex_; }
    virtual void setSelectedIndex(int32_t index) { selectedIndex_ = index; }
    virtual int64_t getWinMoney() const { return winMoney_; }
    virtual void setWinMoney(int64_t win) { winMoney_ = win; }
    virtual MiniGameResultType getResultType() const { return resultType_; }
    virtual void setResultType(MiniGameResultType type) { resultType_ = type; }

    bool isBoomb() const { return resultType_ == BOOM; }

protected:
    SlotMachineMiniGameObj() = default;

private:
    MoneyType moneyType_ = FREE_MONEY;
    int32_t selectedIndex_ = 0;
    int64_t winMoney_ = 0;
    // Zero until parsed: no result type of the protocol.
    MiniGameResultType resultType_ = static_cast<MiniGameResultType>(0);
};
