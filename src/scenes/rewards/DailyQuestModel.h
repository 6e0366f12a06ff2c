#pragma once

#include <string>

#include "engine/Ref.h"

// The state of a quest.
enum TypeStatusDailyQuest : int {
    kQuest_Unfinished = 0,
    kQuest_Finished = 1,
    kQuest_Claimed = 2,
};

// One quest row's content: the task, its reward and its state.
class DailyQuestModel : public engine::Ref {
public:
    // One reference, held by the caller (not autoreleased).
    static DailyQuestModel* create(const std::string& title, int reward, const std::string& titleStatus,
                                   TypeStatusDailyQuest status);

    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& title) { title_ = title; }
    virtual int getReward() const { return reward_; }
    virtual void setReward(int reward) { reward_ = reward; }
    // The caption shown for an unfinished or finished quest.
    virtual std::string getTitleStatus() const { return titleStatus_; }
    virtual void setTitleStatus(const std::string& text) { titleStatus_ = text; }
    virtual TypeStatusDailyQuest getStatus() const { return status_; }
    virtual void setStatus(TypeStatusDailyQuest status) { status_ = status; }

private:
    DailyQuestModel() = default;

    std::string title_;
    int reward_ = 0;
    std::string titleStatus_;
    TypeStatusDailyQuest status_ = kQuest_Unfinished;
};
