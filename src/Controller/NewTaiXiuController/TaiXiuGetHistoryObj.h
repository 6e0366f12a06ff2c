#pragma once

#include <cstdint>
#include <string>

#include "Controller/MyObj.h"

// One row of the player's bet history.
class TaiXiuGetHistoryObj : public MyObj {
public:
    // From a MiniGameHistory; one reference, held by the caller.
    static TaiXiuGetHistoryObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::string getSession() const { return session_; }
    virtual void setSession(const std::string& session) { session_ = session; }
    // 0 Tài, any other value Xỉu.
    virtual int32_t getBetType() const { return betType_; }
    virtual void setBetType(int32_t type) { betType_ = type; }
    virtual int32_t getBetMoney() const { return betMoney_; }
    virtual void setBetMoney(int32_t money) { betMoney_ = money; }
    // 1 when the bet won.
    virtual int32_t getResult() const { return result_; }
    virtual void setResult(int32_t result) { result_ = result; }

protected:
    TaiXiuGetHistoryObj() = default;

private:
    std::string session_;
    int32_t betType_ = 0;
    int32_t betMoney_ = 0;
    int32_t result_ = 0;
};
