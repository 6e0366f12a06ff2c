#pragma once

#include <cstdint>
#include <string>

#include "data.pb.h"
#include "engine/Ref.h"

// One change of the logged-in player's money, the payload of the money-update notification. The
// new balance is already in the player's record when it is posted.
class UpdateMoneyModel : public engine::Ref {
public:
    // One reference, held by the caller (not autoreleased).
    static UpdateMoneyModel* create(int64_t gold, const std::string& dest, MoneyType moneyType, bool isShowDialog);

    // The change, signed.
    virtual int64_t getGold() const { return gold_; }
    virtual void setGold(int64_t gold) { gold_ = gold; }
    // The text shown with the change, in the current language.
    virtual std::string getDest() const { return dest_; }
    virtual void setDest(const std::string& dest) { dest_ = dest; }
    virtual bool getIsShowDialog() const { return isShowDialog_; }
    virtual void setIsShowDialog(bool show) { isShowDialog_ = show; }
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }

private:
    UpdateMoneyModel() = default;

    int64_t gold_ = 0;
    std::string dest_;
    bool isShowDialog_ = false;
    MoneyType moneyType_ = FREE_MONEY;
};
