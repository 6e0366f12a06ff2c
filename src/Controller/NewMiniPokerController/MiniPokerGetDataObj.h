#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Controller/MyObj.h"
#include "Controller/NewMiniPokerController/MiniPokerRewardObj.h"
#include "engine/RefVector.h"
#include "minipoker.pb.h"

// Mini Poker's game data: the pay table of every (money type, bet), the help pictures and the
// jackpot multiplier in force.
class MiniPokerGetDataObj : public MyObj {
public:
    // From a MiniPokerGetDataMessage; one reference, held by the caller.
    static MiniPokerGetDataObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual int32_t getMinTimeAnimation() const { return minTimeAnimation_; }
    virtual void setMinTimeAnimation(int32_t time) { minTimeAnimation_ = time; }
    virtual int32_t getMaxTimeAnimation() const { return maxTimeAnimation_; }
    virtual void setMaxTimeAnimation(int32_t time) { maxTimeAnimation_ = time; }
    virtual std::vector<MiniPokerRewardObj*> getListMiniPokerRewardObj() const { return listRewardObj_.items(); }
    virtual void setListMiniPokerRewardObj(const engine::RefVector<MiniPokerRewardObj>& tables) {
        listRewardObj_ = tables;
    }
    // One address per interface language: Vietnamese, Khmer, English.
    virtual std::vector<std::string> getListImgHelp() const { return listImgHelp_; }
    virtual void setListImgHelp(const std::vector<std::string>& addresses) { listImgHelp_ = addresses; }
    virtual JackpotResult getJackpotResult() const { return jackpotResult_; }
    virtual void setJackpotResult(JackpotResult multiplier) { jackpotResult_ = multiplier; }

    // The bets of every pay table of that money type, in list order.
    std::vector<int64_t> getListBetMoney(MoneyType moneyType) const;
    // The first pay table of that money type and bet; null when there is none.
    MiniPokerRewardObj* getMiniPokerRewardObj(MoneyType moneyType, int64_t bet) const;
    // The jackpot of that table; 0 when there is none.
    int64_t getCurrentJackpot(MoneyType moneyType, int64_t bet) const;
    // The help picture of the current language; "" when the list is empty, the first entry when the
    // list holds none for the current language.
    std::string getImgHelp() const;

protected:
    MiniPokerGetDataObj() = default;

private:
    int32_t minTimeAnimation_ = 0;
    int32_t maxTimeAnimation_ = 0;
    engine::RefVector<MiniPokerRewardObj> listRewardObj_;
    std::vector<std::string> listImgHelp_;
    JackpotResult jackpotResult_ = static_cast<JackpotResult>(0);
};
