#pragma once

#include <cstdint>
#include <vector>

#include "Controller/MyObj.h"

// The answer to a bet, and the player's bets inside a round's data. Element 0 of each list is
// Tài, element 1 Xỉu.
class TaiXiuBetObj : public MyObj {
public:
    // From a MiniGameBetMessage (null gives the empty model); one reference, held by the caller.
    static TaiXiuBetObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::vector<int32_t> getBetData() const { return betData_; }
    virtual void setBetData(const std::vector<int32_t>& bets) { betData_ = bets; }
    virtual int64_t getDeltaMoney() const { return deltaMoney_; }
    virtual void setDeltaMoney(int64_t delta) { deltaMoney_ = delta; }
    virtual int64_t getCurrentMoney() const { return currentMoney_; }
    virtual void setCurrentMoney(int64_t money) { currentMoney_ = money; }
    virtual std::vector<int32_t> getTotalPlayers() const { return totalPlayers_; }
    virtual void setTotalPlayers(const std::vector<int32_t>& players) { totalPlayers_ = players; }
    virtual std::vector<int64_t> getTotalBetGold() const { return totalBetGold_; }
    virtual void setTotalBetGold(const std::vector<int64_t>& totals) { totalBetGold_ = totals; }

    // 0 for a side the lists do not hold.
    int32_t getMyBetGold_Tai() const;
    int32_t getMyBetGold_Xiu() const;
    int64_t getTotalBetGold_Tai() const;
    int64_t getTotalBetGold_Xiu() const;

protected:
    TaiXiuBetObj() = default;

private:
    std::vector<int32_t> betData_;
    int64_t deltaMoney_ = 0;
    int64_t currentMoney_ = 0;
    std::vector<int32_t> totalPlayers_;
    std::vector<int64_t> totalBetGold_;
};
