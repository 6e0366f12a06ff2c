#pragma once

#include <cstdint>
#include <vector>

#include "Controller/LanguageObj.h"
#include "Controller/MyObj.h"
#include "engine/RefVector.h"
#include "minipoker.pb.h"

// The pay table of one Mini Poker bet level: per row a hand type, its payout at this bet and its
// name in the three interface languages.
class MiniPokerRewardObj : public MyObj {
public:
    // From a MiniPokerReward; one reference, held by the caller.
    static MiniPokerRewardObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType moneyType) { moneyType_ = moneyType; }
    virtual int64_t getBetMoney() const { return betMoney_; }
    virtual void setBetMoney(int64_t bet) { betMoney_ = bet; }
    virtual int64_t getCurrentJackpot() const { return currentJackpot_; }
    virtual void setCurrentJackpot(int64_t jackpot) { currentJackpot_ = jackpot; }
    virtual std::vector<MPType> getListMPTypes() const { return listMPTypes_; }
    virtual void setListMPTypes(const std::vector<MPType>& types) { listMPTypes_ = types; }
    virtual std::vector<int64_t> getListWinMoney() const { return listWinMoney_; }
    virtual void setListWinMoney(const std::vector<int64_t>& wins) { listWinMoney_ = wins; }
    virtual std::vector<LanguageObj*> getListTextMpType() const { return listTextMpType_.items(); }
    virtual void setListTextMpType(const engine::RefVector<LanguageObj>& names) { listTextMpType_ = names; }

protected:
    MiniPokerRewardObj() = default;

private:
    MoneyType moneyType_ = FREE_MONEY;
    int64_t betMoney_ = 0;
    int64_t currentJackpot_ = 0;
    std::vector<MPType> listMPTypes_;
    std::vector<int64_t> listWinMoney_;
    engine::RefVector<LanguageObj> listTextMpType_;
};
