#pragma once

#include <cstdint>

#include "Controller/MyObj.h"

// Placeholder of the Tài Xỉu balancing record: the new totals and the player's own refund.
// Filled through the setters until the Tài Xỉu controller builds it from the wire.
class TaiXiuCanCuaObj : public MyObj {
public:
    static constexpr int64_t kNoRefund = -1;

    // One reference, held by the caller.
    static TaiXiuCanCuaObj* create();

    virtual int64_t getTotalBetGold_Tai() const { return totalBetGoldTai_; }
    virtual int64_t getTotalBetGold_Xiu() const { return totalBetGoldXiu_; }
    virtual void setTotalBetGold(int64_t tai, int64_t xiu);
    // The refund listed for the player, kNoRefund when there is none.
    virtual int64_t getMyBettingMoney() const { return myBettingMoney_; }
    virtual void setMyBettingMoney(int64_t refund) { myBettingMoney_ = refund; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TaiXiuCanCuaObj() = default;

private:
    int64_t totalBetGoldTai_ = 0;
    int64_t totalBetGoldXiu_ = 0;
    int64_t myBettingMoney_ = kNoRefund;
};
