#include "minigames/taixiu/TaiXiuDialog.h"

#include <initializer_list>

#include "Controller/NewChatController/ChatBoxInfoObj.h"

namespace {

std::string joined(std::initializer_list<long long> values) {
    std::string text;
    for (long long value : values) text += " " + std::to_string(value);
    return text;
}

std::string seconds(float value) { return " " + std::to_string(static_cast<int>(value)); }

}  // namespace

TaiXiuDialog* TaiXiuDialog::getInstance() {
    static TaiXiuDialog* instance = [] {
        auto* dialog = new TaiXiuDialog();
        dialog->init();
        return dialog;
    }();
    return instance;
}

void TaiXiuDialog::note(const std::string& request) { requests_.push_back(request); }

void TaiXiuDialog::setHistoryUrl(std::string url) { note("setHistoryUrl " + url); }
void TaiXiuDialog::updateSessionText(std::string session) { note("updateSessionText " + session); }
void TaiXiuDialog::setCurTaiXiuState(TaiXiuState state) { note("setCurTaiXiuState" + joined({state})); }
void TaiXiuDialog::startTimer(float value) { note("startTimer" + seconds(value)); }
void TaiXiuDialog::stateWaitingResult() { note("stateWaitingResult"); }
void TaiXiuDialog::setFinalResult(int dice1, int dice2, int dice3) {
    note("setFinalResult" + joined({dice1, dice2, dice3}));
}
void TaiXiuDialog::startResultTimer(float value) { note("startResultTimer" + seconds(value)); }
void TaiXiuDialog::setNextRoundTime(int value) { note("setNextRoundTime" + joined({value})); }
void TaiXiuDialog::setWaitingTime(int value) { note("setWaitingTime" + joined({value})); }
void TaiXiuDialog::startNextTime(float value) { note("startNextTime" + seconds(value)); }

void TaiXiuDialog::addAllHistoryResult(std::vector<int> points) {
    std::string text = "addAllHistoryResult";
    for (int point : points) text += " " + std::to_string(point);
    note(text);
}

void TaiXiuDialog::setBetLimitationPerSelection(int amount1, int amount2, int amount3, int amount4, int amount5) {
    note("setBetLimitationPerSelection" + joined({amount1, amount2, amount3, amount4, amount5}));
}

void TaiXiuDialog::setNumberUser_TaiXiu(int xiu, int tai) { note("setNumberUser_TaiXiu" + joined({xiu, tai})); }
void TaiXiuDialog::updatTotalBettingMoneyWithEffect(long long xiu, long long tai) {
    note("updatTotalBettingMoneyWithEffect" + joined({xiu, tai}));
}
void TaiXiuDialog::updatTotalBettingMoneyWithNoEffect(long long xiu, long long tai) {
    note("updatTotalBettingMoneyWithNoEffect" + joined({xiu, tai}));
}
void TaiXiuDialog::updateMyBettingMoneyWithEffect(long long xiu, long long tai) {
    note("updateMyBettingMoneyWithEffect" + joined({xiu, tai}));
}
void TaiXiuDialog::updateMyBettingMoneyWithNoEffect(long long xiu, long long tai) {
    note("updateMyBettingMoneyWithNoEffect" + joined({xiu, tai}));
}
void TaiXiuDialog::setResultCash(long long amount) { note("setResultCash" + joined({amount})); }
void TaiXiuDialog::confirmBet() { note("confirmBet"); }
void TaiXiuDialog::SubMoneyAnimation(long long amount) { note("SubMoneyAnimation" + joined({amount})); }
void TaiXiuDialog::updateCanCua_MyBettingMoney(long long refund) {
    note("updateCanCua_MyBettingMoney" + joined({refund}));
}
void TaiXiuDialog::openListHistory() { note("openListHistory"); }

void TaiXiuDialog::addListChatHistory(std::vector<ChatBoxInfoObj*> lines) {
    std::string text = "addListChatHistory";
    for (const ChatBoxInfoObj* line : lines) text += " " + line->getUser() + ":" + line->getMsg();
    note(text);
}

void TaiXiuDialog::addChatContent(std::string user, std::string message) {
    note("addChatContent " + user + ":" + message);
}
