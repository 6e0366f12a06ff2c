#pragma once

#include <cstdint>
#include <vector>

#include "Controller/MyObj.h"

// The server's balancing of the two sides, with the refunds it makes.
class TaiXiuCanCuaObj : public MyObj {
public:
    // What getMyBettingMoney gives when the player is not refunded.
    static constexpr int32_t kNoRefund = -1;

    // From a MiniGameCanCua (null gives the empty model); one reference, held by the caller.
    static TaiXiuCanCuaObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    // Element 0 Tài, 1 Xỉu.
    virtual std::vector<int64_t> getTotalBetGold() const { return totalBetGold_; }
    virtual void setTotalBetGold(const std::vector<int64_t>& totals) { totalBetGold_ = totals; }
    virtual std::vector<int32_t> getListUserIdRefund() const { return userIdRefund_; }
    virtual void setListUserIdRefund(const std::vector<int32_t>& ids) { userIdRefund_ = ids; }
    // The refund of the user at the same position.
    virtual std::vector<int32_t> getListMoneyRefund() const { return moneyRefund_; }
    virtual void setListMoneyRefund(const std::vector<int32_t>& refunds) { moneyRefund_ = refunds; }

    int64_t getTotalBetGold_Tai() const;
    int64_t getTotalBetGold_Xiu() const;
    // The refund at the first position listing the logged-in player (0 when the refund list is
    // shorter); kNoRefund when the player is not listed.
    int32_t getMyBettingMoney() const;

protected:
    TaiXiuCanCuaObj() = default;

private:
    std::vector<int64_t> totalBetGold_;
    std::vector<int32_t> userIdRefund_;
    std::vector<int32_t> moneyRefund_;
};
