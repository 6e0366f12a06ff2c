/*
 * Holds one history row as plain values, filled by parse or through the setters, so it can outlive
 * the message it came from.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Controller/MyObj.h"
#include "data.pb.h"

// One row of a play history, of the slot machine or of Mini Poker.
class SlotMachineHistoryObj : public MyObj {
public:
    // From a SlotHistory; one reference, held by the caller. Without a message every field is empty.
    static SlotMachineHistoryObj* create(google::protobuf::Message* message);

    void printClassName() override;
    // Overwrites every field when the message is a SlotHistory, and changes nothing otherwise.
    void parse(google::protobuf::Message* message) override;
    void print() override;

    // The string getters return copies, which stay valid after the row is changed or released.
    virtual std::string getUserName() const { return userName_; }
    virtual void setUserName(const std::string& name) { userName_ = name; }
    virtual int64_t getWinMoney() const { return winMoney_; }
    virtual void setWinMoney(int64_t win) { winMoney_ = win; }
    virtual int64_t getBetMoney() const { return betMoney_; }
    virtual void setBetMoney(int64_t bet) { betMoney_ = bet; }
    virtual MoneyType getMoneyType() const { return moneyType_; }
    virtual void setMoneyType(MoneyType moneyType) { moneyType_ = moneyType; }
    virtual std::string getTime() const { return time_; }
    virtual void setTime(const std::string& time) { time_ = time; }
    virtual std::string getSession() const { return session_; }
    virtual void setSession(const std::string& session) { session_ = session; }
    virtual std::string getDescription() const { return description_; }
    virtual void setDescription(const std::string& description) { description_ = description; }

protected:
    // Protected, so outside code obtains rows through create and starts out with one reference to
    // release.
    SlotMachineHistoryObj() = default;

private:
    std::string userName_;
    int64_t winMoney_ = 0;
    int64_t betMoney_ = 0;
    // A row that was never parsed reports FREE_MONEY, so the value alone does not show that the
    // server named it.
    MoneyType moneyType_ = FREE_MONEY;
    std::string time_;
    std::string session_;
    std::string description_;
};
