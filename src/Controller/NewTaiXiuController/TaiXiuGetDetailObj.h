/*
 * Holds the state of one round as the server last described it: timers, dice, totals per side, bet
 * amounts and the player's own bet. An instance comes from create, is filled by parse and is then
 * read through getters, either a whole list at a time or one position at a time. The list getters
 * return copies, so changing a returned vector does not touch the model. The object is reference
 * counted, and it holds a counted reference to its bet model in turn.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Controller/MyObj.h"
#include "Controller/NewTaiXiuController/TaiXiuState.h"
#include "engine/RefPtr.h"

class TaiXiuBetObj;

// A round's state, answered to a detail or an update request. Element 0 of each per-side list is
// Tài, element 1 Xỉu.
class TaiXiuGetDetailObj : public MyObj {
public:
    // From a MiniGameData (null gives the empty model); one reference, held by the caller.
    static TaiXiuGetDetailObj* create(google::protobuf::Message* message);
    ~TaiXiuGetDetailObj() override;

    void printClassName() override;
    // Replaces the data members, the bet model included, when the message is a MiniGameData, and
    // leaves them as they are otherwise.
    void parse(google::protobuf::Message* message) override;
    void print() override;

    // Outcomes of the latest rounds: 0 Tài, any other value Xỉu.
    virtual std::vector<int32_t> getListPointHistory() const { return listPointHistory_; }
    // Stores the list at whatever length it is given; the limit on the number of results is
    // applied in parse alone.
    virtual void setListPointHistory(const std::vector<int32_t>& points) { listPointHistory_ = points; }
    virtual int32_t getRemainBetTime() const { return remainBetTime_; }
    virtual void setRemainBetTime(int32_t seconds) { remainBetTime_ = seconds; }
    virtual int32_t getRemainNextTime() const { return remainNextTime_; }
    virtual void setRemainNextTime(int32_t seconds) { remainNextTime_ = seconds; }
    virtual int32_t getTotalBetTime() const { return totalBetTime_; }
    virtual void setTotalBetTime(int32_t seconds) { totalBetTime_ = seconds; }
    virtual int32_t getRemainResultGame() const { return remainResultGame_; }
    virtual void setRemainResultGame(int32_t seconds) { remainResultGame_ = seconds; }
    virtual std::vector<int32_t> getDiceValue() const { return diceValue_; }
    virtual void setDiceValue(const std::vector<int32_t>& dice) { diceValue_ = dice; }
    virtual std::vector<int32_t> getTotalPlayer() const { return totalPlayer_; }
    virtual void setTotalPlayer(const std::vector<int32_t>& players) { totalPlayer_ = players; }
    // Gold totals are 64-bit, unlike the player counts above, so code that reads them must not
    // narrow them to int32_t.
    virtual std::vector<int64_t> getTotalBetGold() const { return totalBetGold_; }
    virtual void setTotalBetGold(const std::vector<int64_t>& totals) { totalBetGold_ = totals; }
    virtual std::vector<int32_t> getSettingData() const { return settingData_; }
    // Also changes what getBettingValue_1 to getBettingValue_5 return, since they read this list
    // by position: the first amount belongs to getBettingValue_1.
    virtual void setSettingData(const std::vector<int32_t>& amounts) { settingData_ = amounts; }
    virtual int32_t getFreePlay() const { return freePlay_; }
    virtual void setFreePlay(int32_t value) { freePlay_ = value; }
    virtual std::string getSession() const { return session_; }
    virtual void setSession(const std::string& session) { session_ = session; }
    virtual TaiXiuState getStage() const { return stage_; }
    virtual void setStage(TaiXiuState stage) { stage_ = stage; }
    // Never null once parsed: an absent bet message gives the empty bet model.
    virtual TaiXiuBetObj* getBetObj() const { return betObj_; }
    // Retains the model.
    virtual void setBetObj(TaiXiuBetObj* bet);
    virtual std::string getHistoryUrl() const { return historyUrl_; }
    virtual void setHistoryUrl(const std::string& url) { historyUrl_ = url; }

    // 0 for a position the lists do not hold.
    int32_t getBettingValue_1() const;
    // These getters read the member lists directly and are not virtual, so overriding
    // getSettingData, getDiceValue or the other list getters does not change their results.
    int32_t getBettingValue_2() const;
    int32_t getBettingValue_3() const;
    int32_t getBettingValue_4() const;
    int32_t getBettingValue_5() const;
    int32_t getDiceResult_1() const;
    int32_t getDiceResult_2() const;
    int32_t getDiceResult_3() const;
    int32_t getTotalPlayer_Tai() const;
    int32_t getTotalPlayer_Xiu() const;
    int64_t getTotalBetGold_Tai() const;
    int64_t getTotalBetGold_Xiu() const;

protected:
    // Protected, so outside code has to go through create and gets an object that has been through
    // convert.
    TaiXiuGetDetailObj() = default;

private:
    std::vector<int32_t> listPointHistory_;
    int32_t remainBetTime_ = 0;
    int32_t remainNextTime_ = 0;
    int32_t totalBetTime_ = 0;
    int32_t remainResultGame_ = 0;
    std::vector<int32_t> diceValue_;
    std::vector<int32_t> totalPlayer_;
    std::vector<int64_t> totalBetGold_;
    std::vector<int32_t> settingData_;
    int32_t freePlay_ = 0;
    std::string session_;
    // The value before parsing. It differs from the fallback in parse, where an unknown stage
    // becomes kTaiXiuState_WaitingNextRound.
    TaiXiuState stage_ = kTaiXiuState_Betting;
    // Null until parse or setBetObj supplies a model. The pointer from getBetObj is not retained
    // for the caller, so it may die when the next parse replaces it.
    engine::RefPtr<TaiXiuBetObj> betObj_;
    std::string historyUrl_;
};
