/*
 * Fills a new money-change record through its setters and hands it over with one reference, which
 * the caller must release.
 */
#include "Controller/NewPaymentController/UpdateMoneyModel.h"

UpdateMoneyModel* UpdateMoneyModel::create(int64_t gold, const std::string& dest, MoneyType moneyType,
                                           bool isShowDialog) {
    auto* change = new UpdateMoneyModel();
    change->setGold(gold);
    change->setDest(dest);
    change->setIsShowDialog(isShowDialog);
    change->setMoneyType(moneyType);
    return change;
}
