#pragma once

#include <string>
#include <vector>

#include "Controller/NewTaiXiuController/TaiXiuState.h"
#include "engine/Layer.h"

class ChatBoxInfoObj;

// Placeholder of the one Tài Xỉu dialog: it shows nothing yet and only keeps, in order, the
// operations the screens asked of it (name and arguments as text), until the real dialog is built.
class TaiXiuDialog : public engine::Layer {
public:
    // Made on first use and kept for the process.
    static TaiXiuDialog* getInstance();

    void setHistoryUrl(std::string url);
    void updateSessionText(std::string session);
    void setCurTaiXiuState(TaiXiuState state);
    void startTimer(float seconds);
    void stateWaitingResult();
    void setFinalResult(int dice1, int dice2, int dice3);
    void startResultTimer(float seconds);
    void setNextRoundTime(int seconds);
    void setWaitingTime(int seconds);
    void startNextTime(float seconds);
    void addAllHistoryResult(std::vector<int> points);
    void setBetLimitationPerSelection(int amount1, int amount2, int amount3, int amount4, int amount5);
    void setNumberUser_TaiXiu(int xiu, int tai);
    void updatTotalBettingMoneyWithEffect(long long xiu, long long tai);
    void updatTotalBettingMoneyWithNoEffect(long long xiu, long long tai);
    void updateMyBettingMoneyWithEffect(long long xiu, long long tai);
    void updateMyBettingMoneyWithNoEffect(long long xiu, long long tai);
    void setResultCash(long long amount);
    void confirmBet();
    void SubMoneyAnimation(long long amount);
    void updateCanCua_MyBettingMoney(long long refund);
    void openListHistory();
    void addListChatHistory(std::vector<ChatBoxInfoObj*> lines);
    void addChatContent(std::string user, std::string message);

    // What was asked so far, one entry per operation, e.g. "startTimer 12".
    const std::vector<std::string>& getRequests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

private:
    TaiXiuDialog() = default;
    void note(const std::string& request);

    std::vector<std::string> requests_;
};
