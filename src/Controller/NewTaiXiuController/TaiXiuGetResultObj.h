#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Controller/MyObj.h"

// The end of a round: the dice and what the round paid the player.
class TaiXiuGetResultObj : public MyObj {
public:
    // From a MiniGameResultMessage (null gives the empty model); one reference, held by the caller.
    static TaiXiuGetResultObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::vector<int32_t> getDiceValue() const { return diceValue_; }
    virtual void setDiceValue(const std::vector<int32_t>& dice) { diceValue_ = dice; }
    virtual int64_t getDeltaGold() const { return deltaGold_; }
    virtual void setDeltaGold(int64_t delta) { deltaGold_ = delta; }
    virtual int64_t getEndGold() const { return endGold_; }
    virtual void setEndGold(int64_t gold) { endGold_ = gold; }
    virtual std::vector<int32_t> getBetData() const { return betData_; }
    virtual void setBetData(const std::vector<int32_t>& bets) { betData_ = bets; }
    virtual std::string getTime() const { return time_; }
    virtual void setTime(const std::string& time) { time_ = time; }
    virtual int32_t getTimeAnimation() const { return timeAnimation_; }
    virtual void setTimeAnimation(int32_t seconds) { timeAnimation_ = seconds; }

    // One round's result: the same dice, time, win and bets.
    bool isSameAs(const TaiXiuGetResultObj& other) const;

    // 0 for a die the list does not hold.
    int32_t getDiceResult_1() const;
    int32_t getDiceResult_2() const;
    int32_t getDiceResult_3() const;

protected:
    TaiXiuGetResultObj() = default;

private:
    std::vector<int32_t> diceValue_;
    int64_t deltaGold_ = 0;
    int64_t endGold_ = 0;
    std::vector<int32_t> betData_;
    std::string time_;
    int32_t timeAnimation_ = 0;
};
