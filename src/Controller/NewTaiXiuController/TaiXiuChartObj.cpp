/*
 * Holds one finished round for the chart: its dice, session text and outcome, copied from a
 * MiniChart. The side name and the score are worked out on each call from the stored values, so
 * they follow later changes made through the setters.
 */
#include "Controller/NewTaiXiuController/TaiXiuChartObj.h"

#include <algorithm>
#include <limits>

#include "Controller/NewTaiXiuController/TaiXiuList.h"
#include "engine/Log.h"
#include "minigame.pb.h"

TaiXiuChartObj* TaiXiuChartObj::create(google::protobuf::Message* message) {
    auto* round = new TaiXiuChartObj();
    round->convert(message);
    return round;
}

void TaiXiuChartObj::printClassName() {
    setClassName("TaiXiuChartObj");
    MyObj::printClassName();
}

void TaiXiuChartObj::parse(google::protobuf::Message* message) {
    auto* chart = dynamic_cast<MiniChart*>(message);
    if (chart == nullptr) {
        engine::Log::write("TaiXiuChartObj::parse: not a MiniChart, model left empty");
        return;
    }
    diceValue_ = TaiXiuList::copy(chart->dicevalue());
    session_ = chart->session();
    result_ = chart->result();
}

void TaiXiuChartObj::print() {
    TaiXiuList::print("diceValue", diceValue_);
    engine::Log::format("session : %s", session_.c_str());
    engine::Log::format("result : %d", result_);
}

// A model left empty has result 0 and so reads as Tài.
std::string TaiXiuChartObj::getStringResult() const { return result_ == 0 ? "Tài" : "Xỉu"; }

int32_t TaiXiuChartObj::getTotalScore() const {
    // Dice from the wire may be anything: summed wide, held within the type.
    const int64_t total =
        int64_t{TaiXiuList::at(diceValue_, 0)} + TaiXiuList::at(diceValue_, 1) + TaiXiuList::at(diceValue_, 2);
    // Dice 3, 4 and 5 give 12. Three dice of 2147483647 add up to 6442450941 in 64 bits and are
    // returned as 2147483647; a 32-bit sum would overflow, which is undefined for signed integers.
    return static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
