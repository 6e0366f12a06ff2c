#include "Controller/NewMiniPokerController/MiniPokerResultObj.h"

#include "engine/Log.h"

MiniPokerResultObj* MiniPokerResultObj::create(google::protobuf::Message* message) {
    auto* result = new MiniPokerResultObj();
    result->convert(message);
    return result;
}

void MiniPokerResultObj::printClassName() {
    setClassName("MiniPokerResultObj");
    MyObj::printClassName();
}

void MiniPokerResultObj::parse(google::protobuf::Message* message) {
    auto* result = dynamic_cast<MiniPokerResultMessage*>(message);
    if (!result) {
        engine::Log::write("MiniPokerResultObj::parse: not a MiniPokerResultMessage, result left empty");
        return;
    }
    moneyType_ = result->moneytype();
    namesMoneyType_ = result->has_moneytype();
    winMoney_ = result->winmoney();
    type_ = result->type();
    endMoney_ = result->endmoney();
    listCardIdResult_.assign(result->result().begin(), result->result().end());
    listCardIdHighlight_.assign(result->highlight().begin(), result->highlight().end());
    currentJackpot_ = result->currentjackpot();
    typeJackpotResult_ = result->typejackpotresult();
}

void MiniPokerResultObj::print() {
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    engine::Log::format("win_money : %lld", static_cast<long long>(winMoney_));
    engine::Log::format("type : %d", static_cast<int>(type_));
    engine::Log::format("end_money : %lld", static_cast<long long>(endMoney_));
    engine::Log::format("list_card_result size : %zu", listCardIdResult_.size());
    for (int32_t card : listCardIdResult_) engine::Log::format("card : %d", card);
    engine::Log::format("list_card_highlight size : %zu", listCardIdHighlight_.size());
    for (int32_t card : listCardIdHighlight_) engine::Log::format("highlight : %d", card);
    engine::Log::format("current_jackpot : %lld", static_cast<long long>(currentJackpot_));
    engine::Log::format("type_jackpot_result : %d", static_cast<int>(typeJackpotResult_));
}

std::vector<int32_t> MiniPokerResultObj::getListHighLightCardIndex() const {
    std::vector<int32_t> positions;
    for (int32_t highlighted : listCardIdHighlight_) {
        for (size_t j = 0; j < listCardIdResult_.size(); ++j) {
            if (listCardIdResult_[j] == highlighted) positions.push_back(static_cast<int32_t>(j));
        }
    }
    return positions;
}
