#include "Controller/NewMiniPokerController/MiniPokerResultObj.h"

#include "Utils/WireList.h"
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
    const int dealt = WireList::kept(result->result_size(), WireList::kReels, "Mini Poker result: dealt cards");
    listCardIdResult_.assign(result->result().begin(), result->result().begin() + dealt);
    const int hand = WireList::kept(result->highlight_size(), WireList::kReels, "Mini Poker result: hand cards");
    listCardIdHighlight_.assign(result->highlight().begin(), result->highlight().begin() + hand);
    currentJackpot_ = result->currentjackpot();
    typeJackpotResult_ = result->typejackpotresult();
}

void MiniPokerResultObj::print() {
    engine::Log::format("money_type : %d", static_cast<int>(moneyType_));
    engine::Log::format("win_money : %lld", static_cast<long long>(winMoney_));
    engine::Log::format("type : %d", static_cast<int>(type_));
    engine::Log::format("end_money : %lld", static_cast<long long>(endMoney_));
    WireList::logHead("list_card_result", listCardIdResult_);
    WireList::logHead("list_card_highlight", listCardIdHighlight_);
    engine::Log::format("current_jackpot : %lld", static_cast<long long>(currentJackpot_));
    engine::Log::format("type_jackpot_result : %d", static_cast<int>(typeJackpotResult_));
}

// Each highlighted id takes the leftmost reel dealt that card which no earlier id took, so a reel is
// framed once; one pass over each list, whatever their lengths. An id outside the deck frames
// nothing: the reel shows a card of its own there.
std::vector<int32_t> MiniPokerResultObj::getListHighLightCardIndex() const {
    constexpr int32_t kNone = -1;
    // For each card, its leftmost reel not yet taken, and from each reel the next one to its right
    // dealt the same card.
    std::vector<int32_t> leftmost(WireList::kDeckCards, kNone);
    std::vector<int32_t> nextSame(listCardIdResult_.size(), kNone);
    for (size_t j = listCardIdResult_.size(); j-- > 0;) {
        const int32_t card = listCardIdResult_[j];
        if (card < 0 || card >= WireList::kDeckCards) continue;
        nextSame[j] = leftmost[static_cast<size_t>(card)];
        leftmost[static_cast<size_t>(card)] = static_cast<int32_t>(j);
    }
    std::vector<int32_t> positions;
    for (int32_t highlighted : listCardIdHighlight_) {
        if (highlighted < 0 || highlighted >= WireList::kDeckCards) continue;
        const int32_t reel = leftmost[static_cast<size_t>(highlighted)];
        if (reel == kNone) continue;
        positions.push_back(reel);
        leftmost[static_cast<size_t>(highlighted)] = nextSame[static_cast<size_t>(reel)];
    }
    return positions;
}
