#pragma once

#include <cstdint>

#include "Controller/MyObj.h"

// Placeholder of a Tài Xỉu bet record (the bet answer, and the bets inside a round record): the
// totals of both sides, the player's own bets and the money the bet took. Filled through the
// setters until the Tài Xỉu controller builds it from the wire.
class TaiXiuBetObj : public MyObj {
public:
    // One reference, held by the caller.
    static TaiXiuBetObj* create();

    virtual int64_t getTotalBetGold_Tai() const { return totalBetGoldTai_; }
    virtual int64_t getTotalBetGold_Xiu() const { return totalBetGoldXiu_; }
    virtual void setTotalBetGold(int64_t tai, int64_t xiu);
    virtual int64_t getMyBetGold_Tai() const { return myBetGoldTai_; }
    virtual int64_t getMyBetGold_Xiu() const { return myBetGoldXiu_; }
    virtual void setMyBetGold(int64_t tai, int64_t xiu);
    virtual int64_t getDeltaMoney() const { return deltaMoney_; }
    virtual void setDeltaMoney(int64_t delta) { deltaMoney_ = delta; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TaiXiuBetObj() = default;

private:
    int64_t totalBetGoldTai_ = 0;
    int64_t totalBetGoldXiu_ = 0;
    int64_t myBetGoldTai_ = 0;
    int64_t myBetGoldXiu_ = 0;
    int64_t deltaMoney_ = 0;
};
