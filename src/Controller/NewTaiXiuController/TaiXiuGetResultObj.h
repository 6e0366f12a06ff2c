#pragma once

#include <cstdint>
#include <vector>

#include "Controller/MyObj.h"

// Placeholder of the Tài Xỉu round result: the dice, the player's gain and the animation time.
// Filled through the setters until the Tài Xỉu controller builds it from the wire.
class TaiXiuGetResultObj : public MyObj {
public:
    // One reference, held by the caller.
    static TaiXiuGetResultObj* create();

    virtual std::vector<int> getDiceValue() const { return diceValue_; }
    virtual void setDiceValue(const std::vector<int>& dice) { diceValue_ = dice; }
    virtual int64_t getDeltaGold() const { return deltaGold_; }
    virtual void setDeltaGold(int64_t delta) { deltaGold_ = delta; }
    virtual int getTimeAnimation() const { return timeAnimation_; }
    virtual void setTimeAnimation(int seconds) { timeAnimation_ = seconds; }

    // The three dice; 0 without dice.
    int getDiceResult_1() const { return diceAt(0); }
    int getDiceResult_2() const { return diceAt(1); }
    int getDiceResult_3() const { return diceAt(2); }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TaiXiuGetResultObj() = default;

private:
    int diceAt(size_t index) const;

    std::vector<int> diceValue_;
    int64_t deltaGold_ = 0;
    int timeAnimation_ = 0;
};
