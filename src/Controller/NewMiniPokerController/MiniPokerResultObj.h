#pragma once

#include <cstdint>
#include <vector>

#include "Controller/MyObj.h"
#include "minipoker.pb.h"

// One Mini Poker spin: the five dealt cards, the cards that make the hand, the hand, the win and the
// jackpot after it.
class MiniPokerResultObj : public MyObj {
public:
    // From a MiniPokerResultMessage; one reference, held by the caller.
    static MiniPokerResultObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType moneyType) { moneyType_ = moneyType; }
    // Whether the answer named its money type (absent, it reads as gold).
    bool namesMoneyType() const { return namesMoneyType_; }
    virtual int64_t getWinMoney() const { return winMoney_; }
    virtual void setWinMoney(int64_t win) { winMoney_ = win; }
    virtual MPType getType() const { return type_; }
    virtual void setType(MPType type) { type_ = type; }
    virtual int64_t getEndMoney() const { return endMoney_; }
    virtual void setEndMoney(int64_t money) { endMoney_ = money; }
    // Card ids 0 to 51, in reel order.
    virtual std::vector<int32_t> getListCardIdResult() const { return listCardIdResult_; }
    virtual void setListCardIdResult(const std::vector<int32_t>& cards) { listCardIdResult_ = cards; }
    virtual std::vector<int32_t> getListCardIdHighlight() const { return listCardIdHighlight_; }
    virtual void setListCardIdHighlight(const std::vector<int32_t>& cards) { listCardIdHighlight_ = cards; }
    virtual int64_t getCurrentJackpot() const { return currentJackpot_; }
    virtual void setCurrentJackpot(int64_t jackpot) { currentJackpot_ = jackpot; }
    virtual JackpotResult getTypeJackpotResult() const { return typeJackpotResult_; }
    virtual void setTypeJackpotResult(JackpotResult multiplier) { typeJackpotResult_ = multiplier; }

    // The reel positions of the highlighted cards, in the order the server listed them; each reel
    // at most once.
    std::vector<int32_t> getListHighLightCardIndex() const;

protected:
    MiniPokerResultObj() = default;

private:
    MoneyType moneyType_ = FREE_MONEY;
    bool namesMoneyType_ = false;
    int64_t winMoney_ = 0;
    MPType type_ = MP_NONE;
    int64_t endMoney_ = 0;
    std::vector<int32_t> listCardIdResult_;
    std::vector<int32_t> listCardIdHighlight_;
    int64_t currentJackpot_ = 0;
    JackpotResult typeJackpotResult_ = static_cast<JackpotResult>(0);
};
