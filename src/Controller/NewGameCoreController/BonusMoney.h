#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// A money change shown beside a seat for a moment.
class BonusMoney : public engine::Ref {
public:
    // Autoreleased: it lives to the end of the frame unless the caller keeps a reference.
    static BonusMoney* create(int seat, long long money, const std::string& desc);
    // How long a change stays shown at a seat, in seconds.
    static float getTimeMoney();

    virtual int getSeat() const { return seat_; }
    virtual void setSeat(int seat) { seat_ = seat; }
    virtual int64_t getMoney() const { return money_; }
    virtual void setMoney(int64_t money) { money_ = money; }
    virtual std::string getDesc() const { return desc_; }
    virtual void setDesc(const std::string& desc) { desc_ = desc; }
    virtual float getTimeRemain() const { return timeRemain_; }
    virtual void setTimeRemain(float seconds) { timeRemain_ = seconds; }

protected:
    BonusMoney() = default;

private:
    int seat_ = 0;
    int64_t money_ = 0;
    std::string desc_;
    float timeRemain_ = 0.0f;
};
