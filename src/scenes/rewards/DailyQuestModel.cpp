/*
 * Builds one quest row's data object by passing the caller's four values through its setters,
 * starting with a reference count the caller owns.
 */
#include "scenes/rewards/DailyQuestModel.h"

DailyQuestModel* DailyQuestModel::create(const std::string& title, int reward, const std::string& titleStatus,
                                         TypeStatusDailyQuest status) {
    auto* model = new DailyQuestModel();
    model->setTitle(title);
    model->setReward(reward);
    model->setTitleStatus(titleStatus);
    model->setStatus(status);
    return model;
}
