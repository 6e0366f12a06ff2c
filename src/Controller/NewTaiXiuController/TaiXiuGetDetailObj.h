#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Controller/MyObj.h"

class TaiXiuBetObj;

// Placeholder of the Tài Xỉu round record (the full state and the round updates). Filled through
// the setters until the Tài Xỉu controller builds it from the wire.
class TaiXiuGetDetailObj : public MyObj {
public:
    // One reference, held by the caller.
    static TaiXiuGetDetailObj* create();
    ~TaiXiuGetDetailObj() override;

    virtual std::string getHistoryUrl() const { return historyUrl_; }
    virtual void setHistoryUrl(const std::string& url) { historyUrl_ = url; }
    virtual std::string getSession() const { return session_; }
    virtual void setSession(const std::string& session) { session_ = session; }
    // 0 betting, 1 result, 2 waiting for the next round.
    virtual int getStage() const { return stage_; }
    virtual void setStage(int stage) { stage_ = stage; }
    virtual int getRemainBetTime() const { return remainBetTime_; }
    virtual void setRemainBetTime(int seconds) { remainBetTime_ = seconds; }
    virtual int getRemainResultGame() const { return remainResultGame_; }
    virtual void setRemainResultGame(int seconds) { remainResultGame_ = seconds; }
    virtual int getRemainNextTime() const { return remainNextTime_; }
    virtual void setRemainNextTime(int seconds) { remainNextTime_ = seconds; }
    virtual std::vector<int> getDiceValue() const { return diceValue_; }
    virtual void setDiceValue(const std::vector<int>& dice) { diceValue_ = dice; }
    virtual std::vector<int> getListPointHistory() const { return listPointHistory_; }
    virtual void setListPointHistory(const std::vector<int>& points) { listPointHistory_ = points; }
    virtual std::vector<int> getBettingValues() const { return bettingValues_; }
    virtual void setBettingValues(const std::vector<int>& amounts) { bettingValues_ = amounts; }
    virtual TaiXiuBetObj* getBetObj() const { return betObj_; }
    // Retains the record.
    virtual void setBetObj(TaiXiuBetObj* bet);
    virtual int getTotalPlayer_Tai() const { return totalPlayerTai_; }
    virtual int getTotalPlayer_Xiu() const { return totalPlayerXiu_; }
    virtual void setTotalPlayer(int tai, int xiu);
    virtual int64_t getTotalBetGold_Tai() const { return totalBetGoldTai_; }
    virtual int64_t getTotalBetGold_Xiu() const { return totalBetGoldXiu_; }
    virtual void setTotalBetGold(int64_t tai, int64_t xiu);

    // The five quick-bet amounts; 0 for one the list does not hold.
    int getBettingValue_1() const { return bettingValueAt(0); }
    int getBettingValue_2() const { return bettingValueAt(1); }
    int getBettingValue_3() const { return bettingValueAt(2); }
    int getBettingValue_4() const { return bettingValueAt(3); }
    int getBettingValue_5() const { return bettingValueAt(4); }
    // The three dice; 0 without dice.
    int getDiceResult_1() const { return diceAt(0); }
    int getDiceResult_2() const { return diceAt(1); }
    int getDiceResult_3() const { return diceAt(2); }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    TaiXiuGetDetailObj() = default;

private:
    int bettingValueAt(size_t index) const;
    int diceAt(size_t index) const;

    std::string historyUrl_;
    std::string session_;
    int stage_ = 0;
    int remainBetTime_ = 0;
    int remainResultGame_ = 0;
    int remainNextTime_ = 0;
    std::vector<int> diceValue_;
    std::vector<int> listPointHistory_;
    std::vector<int> bettingValues_;
    TaiXiuBetObj* betObj_ = nullptr;
    int totalPlayerTai_ = 0;
    int totalPlayerXiu_ = 0;
    int64_t totalBetGoldTai_ = 0;
    int64_t totalBetGoldXiu_ = 0;
};
