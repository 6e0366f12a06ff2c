#pragma once

#include <vector>

#include "engine/Ref.h"

// A daily-reward schedule as amounts, today's place and whether it was received. The dialog reads
// the log-in controller's record instead; nothing makes one yet.
class DailyRewardModel : public engine::Ref {
public:
    // One reference, held by the caller (not autoreleased).
    static DailyRewardModel* create(const std::vector<int>& list, int focus, bool isReceive);

    virtual std::vector<int> getListDaily() const { return listDaily_; }
    virtual void setListDaily(const std::vector<int>& list) { listDaily_ = list; }
    virtual int getFocus() const { return focus_; }
    virtual void setFocus(int focus) { focus_ = focus; }
    virtual bool getIsReceive() const { return isReceive_; }
    virtual void setIsReceive(bool received) { isReceive_ = received; }

private:
    DailyRewardModel() = default;

    std::vector<int> listDaily_;
    int focus_ = 0;
    bool isReceive_ = false;
};
