#pragma once

#include <cstdint>
#include <string>

#include "Controller/MyObj.h"
#include "data.pb.h"
#include "engine/RefPtr.h"

class CardInfoObj;

// How a player logs in: the values of the protocol's AccountType.
using kAccountType = int;
// The result of a hand for a player: -2 no result, 1 a win, 0 and -1 no win.
using EndGameResult = int;

// A player: the logged-in player's own record, or one player seated at a table.
class PlayerInfoObj : public MyObj {
public:
    static constexpr int kNoSeat = -1;
    static constexpr EndGameResult kNoResult = -2;

    // From a PlayerInfo; one reference, held by the caller.
    static PlayerInfoObj* create(google::protobuf::Message* message);
    ~PlayerInfoObj() override;

    virtual int getUserID() const { return userID_; }
    virtual void setUserID(int userID) { userID_ = userID; }
    virtual std::string getUserName() const { return userName_; }
    virtual void setUserName(const std::string& name) { userName_ = name; }
    virtual int64_t getFreeMoney() const { return freeMoney_; }
    // A total as the server states it; it takes a new stated mark.
    virtual void setFreeMoney(int64_t money);
    virtual int64_t getPaidMoney() const { return paidMoney_; }
    virtual void setPaidMoney(int64_t money);
    // A win the client credits itself: the total moves, its stated mark stays.
    void addCredit(MoneyType type, int64_t delta);
    // When this type's total was last stated. The marks of every record come from one count, so a
    // record that replaces another (a log-in answer) reads later than any mark taken before it.
    uint64_t getTotalStatedMark(MoneyType type) const;
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int level) { level_ = level; }
    virtual int getPosition() const { return position_; }
    virtual void setPosition(int position) { position_ = position; }
    virtual bool getIsReady() const { return isReady_; }
    virtual void setIsReady(bool ready) { isReady_ = ready; }
    virtual bool getIsOwner() const { return isOwner_; }
    virtual void setIsOwner(bool owner) { isOwner_ = owner; }
    virtual bool getIsInGame() const { return isInGame_; }
    virtual void setIsInGame(bool inGame) { isInGame_ = inGame; }
    virtual int getGameID() const { return gameID_; }
    virtual void setGameID(int gameID) { gameID_ = gameID; }
    virtual int getRoomID() const { return roomID_; }
    virtual void setRoomID(int roomID) { roomID_ = roomID; }
    virtual std::string getAvatar() const { return avatar_; }
    virtual void setAvatar(const std::string& avatar) { avatar_ = avatar; }
    virtual kAccountType getAccountType() const { return accountType_; }
    virtual void setAccountType(kAccountType type) { accountType_ = type; }
    virtual int getSeatDisplay() const { return seatDisplay_; }
    virtual void setSeatDisplay(int seat) { seatDisplay_ = seat; }
    virtual bool getIsTurn() const { return isTurn_; }
    virtual void setIsTurn(bool turn) { isTurn_ = turn; }
    virtual float getTimeRemain() const { return timeRemain_; }
    virtual void setTimeRemain(float seconds) { timeRemain_ = seconds; }
    virtual bool getIsMBFinish() const { return isMBFinish_; }
    virtual void setIsMBFinish(bool finished) { isMBFinish_ = finished; }
    // The money type of the balance changed last (the room's, at a table).
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType type) { moneyType_ = type; }
    virtual bool getIsFriend() const { return isFriend_; }
    virtual void setIsFriend(bool isFriend) { isFriend_ = isFriend; }
    // The hand as the card games last stored it; null until then.
    virtual CardInfoObj* getCardInfoObj() const { return cardInfoObj_; }
    // Retains `cards` and releases the hand held before.
    virtual void setCardInfoObj(CardInfoObj* cards);
    virtual EndGameResult getEndGameResult() const { return endGameResult_; }
    virtual void setEndGameResult(EndGameResult result) { endGameResult_ = result; }
    virtual int getVip() const { return vip_; }
    virtual void setVip(int vip) { vip_ = vip; }
    virtual bool getIsActive() const { return isActive_; }
    virtual void setIsActive(bool active) { isActive_ = active; }

    // The balance of the player's own money type: gold for FREE_MONEY, chips for any other value.
    int64_t getMoney() const;
    void setMoney(int64_t amount);
    // The balance of `type`, whatever the player's own money type.
    int64_t getMoneyByType(MoneyType type) const;

    // Cào: a new hand of three face-down cards and no score.
    void createCardGameCao();
    // Cào: the hand as the server now shows it replaces the whole record; the position is not used.
    void updateCardInfoAtIndex(int index, CardInfoObj* cards);
    // Cào: the points of the hand as shown with the result ("Bù", "Ba Cào" or the number); empty
    // without a hand or a result.
    std::string getTextScoreBaiCao() const;

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    PlayerInfoObj() = default;

private:
    void resetTableFields();

    int userID_ = 0;
    std::string userName_;
    int64_t freeMoney_ = 0;
    int64_t paidMoney_ = 0;
    uint64_t freeMoneyMark_ = 0;
    uint64_t paidMoneyMark_ = 0;
    int level_ = 0;
    int position_ = 0;
    bool isReady_ = false;
    bool isOwner_ = false;
    bool isInGame_ = false;
    int gameID_ = 0;
    int roomID_ = 0;
    std::string avatar_;
    kAccountType accountType_ = FACEBOOK;
    int seatDisplay_ = kNoSeat;
    bool isTurn_ = false;
    float timeRemain_ = 0.0f;
    bool isMBFinish_ = false;
    MoneyType moneyType_ = FREE_MONEY;
    bool isFriend_ = false;
    engine::RefPtr<CardInfoObj> cardInfoObj_;
    EndGameResult endGameResult_ = kNoResult;
    int vip_ = 0;
    bool isActive_ = false;
};
