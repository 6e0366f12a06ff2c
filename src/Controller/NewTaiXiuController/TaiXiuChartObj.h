#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Controller/MyObj.h"

// One past round of the results chart.
class TaiXiuChartObj : public MyObj {
public:
    // From a MiniChart; one reference, held by the caller.
    static TaiXiuChartObj* create(google::protobuf::Message* message);

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

    virtual std::vector<int32_t> getDiceValue() const { return diceValue_; }
    virtual void setDiceValue(const std::vector<int32_t>& dice) { diceValue_ = dice; }
    virtual std::string getSession() const { return session_; }
    virtual void setSession(const std::string& session) { session_ = session; }
    // 0 Tài, any other value Xỉu.
    virtual int32_t getResult() const { return result_; }
    virtual void setResult(int32_t result) { result_ = result; }

    // "Tài" or "Xỉu", untranslated.
    std::string getStringResult() const;
    // The sum of the dice the entry holds (at most three); a missing die counts 0.
    int32_t getTotalScore() const;

protected:
    TaiXiuChartObj() = default;

private:
    std::vector<int32_t> diceValue_;
    std::string session_;
    int32_t result_ = 0;
};
