/*
 * Fills a schedule object through its setters and hands the caller its first reference.
 */
#include "scenes/rewards/DailyRewardModel.h"

DailyRewardModel* DailyRewardModel::create(const std::vector<int>& list, int focus, bool isReceive) {
    auto* model = new DailyRewardModel();
    model->setListDaily(list);
    model->setFocus(focus);
    model->setIsReceive(isReceive);
    return model;
}
