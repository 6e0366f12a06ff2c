/*
 * Holds one player's Catte cards as lists of boxed ids, filled from a CatteInfo. parse sets the
 * base state; setMaxCardInfo and setWinnerID then adjust it and compare against userID_, so they
 * belong after parse, which would also overwrite what they did.
 */
#include "Controller/NewGameCoreController/NewCatteController/CatteInfoObj.h"

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/TextFormat.h"
#include "Utils/WireList.h"
#include "catte.pb.h"
#include "engine/Log.h"

namespace {

template <class Ids>
void fill(engine::RefVector<engine::BoxedInt>& list, const Ids& ids) {
    // Cleared first, so a second parse replaces the cards instead of adding to them.
    list.clear();
    const int kept = WireList::kept(ids.size(), WireList::kDeckCards, "CatteInfoObj: cards");
    for (int i = 0; i < kept; ++i) list.pushBack(engine::BoxedInt::create(ids.Get(i)));
}

std::string listText(const engine::RefVector<engine::BoxedInt>& list) {
    std::string text;
    // Each id is put after a space: 5 and 12 give " 5 12", and an empty list gives empty text.
    for (const engine::BoxedInt* id : list) text = TextFormat::format("%s %d", {text, id->getValue()});
    return text;
}

}  // namespace

CatteInfoObj* CatteInfoObj::create(google::protobuf::Message* message) {
    auto* model = new CatteInfoObj();
    model->convert(message);
    return model;
}

// Only ever sets the flag. Another player's id leaves it as it was, so clearing it takes
// setIsWinner(false) or a new parse.
void CatteInfoObj::setWinnerID(int winnerId) {
    if (userID_ == winnerId) setIsWinner(true);
}

void CatteInfoObj::setMaxCardInfo(CardInfoObj* maxCard) {
    const int cardId = maxCard ? maxCard->getCardID_GameCatte() : CardInfoObj::kNoCard;
    // Also the null guard: a null `maxCard` was mapped to kNoCard, so it is not dereferenced
    // below.
    if (cardId == CardInfoObj::kNoCard) return;
    // The logged-in player's record: the current room controller may be another table's, or a bare one.
    const PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    // All three ids must agree. If the local player is 7 and leads with card 20, info 7 with hand
    // 3, 9 becomes 3, 9, 20, while info 8 stays unchanged.
    if (me != nullptr && me->getUserID() == userID_ && userID_ == maxCard->getUserID()) {
        listCardsInHand_.pushBack(engine::BoxedInt::create(cardId));
    }
    print();
}

std::string CatteInfoObj::getLogData() const {
    return TextFormat::format(
        "user_id : %d ,list_cards_in_hand : %s ,list_cards_moved : %s ,card_id_5th : %d , "
        "card_id_6th : %d , is_winner : %d ",
        {userID_, listText(listCardsInHand_), listText(listCardsMoved_), cardID_5th_, cardID_6th_, isWinner_ ? 1 : 0});
}

void CatteInfoObj::printClassName() {
    setClassName("CatteInfoObj");
    MyObj::printClassName();
}

void CatteInfoObj::parse(google::protobuf::Message* message) {
    auto* info = dynamic_cast<CatteInfo*>(message);
    if (!info) {
        engine::Log::write("CatteInfoObj::parse: not a CatteInfo, left empty");
        return;
    }
    setUserID(info->userid());
    fill(listCardsInHand_, info->cardsinhand());
    fill(listCardsMoved_, info->cardsmoved());
    setCardID_5th(info->cardchung());
    setCardID_6th(info->finalcard());
    setIsWinner(false);
}

void CatteInfoObj::print() { engine::Log::format("%s", getLogData().c_str()); }
