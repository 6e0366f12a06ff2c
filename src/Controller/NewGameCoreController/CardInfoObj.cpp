/*
 * Holds the card ids of one player in three lists (hand, moved cards and pairs), filled from a
 * CardInfo message or, for a face-down hand, with placeholders. Ids are boxed because the lists
 * hold counted objects. The row getters cut fixed ranges out of the hand by position, so they
 * depend on the order in which the ids arrived.
 */
#include "Controller/NewGameCoreController/CardInfoObj.h"

#include "Utils/TextFormat.h"
#include "Utils/WireList.h"
#include "data.pb.h"
#include "engine/Log.h"

namespace {

void appendBoxed(engine::RefVector<engine::BoxedInt>& list, int value) {
    list.pushBack(engine::BoxedInt::create(value));
}

// Appends without clearing, so a list that already has cards keeps them in front. The number of
// ids taken from the message is bounded by WireList::kDeckCards.
template <class Ids>
void appendAll(engine::RefVector<engine::BoxedInt>& list, const Ids& ids, const char* what) {
    const int kept = WireList::kept(ids.size(), WireList::kDeckCards, what);
    for (int i = 0; i < kept; ++i) appendBoxed(list, ids.Get(i));
}

// Each element, the first included, is preceded by a blank: the server reads the text this way.
std::string listText(const engine::RefVector<engine::BoxedInt>& list) {
    // Ids 5 and 12 give " 5 12"; an empty list gives an empty text.
    std::string text;
    for (const engine::BoxedInt* id : list) text += " " + std::to_string(id->getValue());
    return text;
}

}  // namespace

CardInfoObj* CardInfoObj::create(google::protobuf::Message* message) {
    auto* cards = new CardInfoObj();
    cards->convert(message);
    return cards;
}

CardInfoObj* CardInfoObj::createCardGameCao(int userId) {
    auto* cards = new CardInfoObj();
    cards->setUserID(userId);
    // Three placeholders give the hand its full length at once, so each position exists before its
    // card is known.
    for (int position = 0; position < 3; ++position) appendBoxed(cards->listCards_, kNoCard);
    cards->setScore(-1);
    return cards;
}

// The pair list stays as it is, and both lists then share the same boxed objects. A second call
// would append the pairs again.
void CardInfoObj::addPairCardToListCard() {
    for (engine::BoxedInt* id : listPairCards_.items()) listCards_.pushBack(id);
}

// The emptiness test must come first, as front needs at least one element.
int CardInfoObj::getCardID_GameCatte() const { return listCards_.empty() ? kNoCard : listCards_.front()->getValue(); }

engine::RefVector<engine::BoxedInt> CardInfoObj::getListCard_MB_Chi(int step) const {
    switch (step) {
        case 0:
            return getListCard_MB_ChiOne();
        case 1:
            return getListCard_MB_ChiTwo();
        case 2:
            return getListCard_MB_ChiThree();
        default:
            return {};
    }
}

// The front row is stored last, so it is the first to be missing: a hand of 12 ids fails here,
// since 10 + 3 is 13, while the other two rows are still complete.
engine::RefVector<engine::BoxedInt> CardInfoObj::getListCard_MB_ChiOne() const { return cardsAt(10, 3); }

engine::RefVector<engine::BoxedInt> CardInfoObj::getListCard_MB_ChiTwo() const { return cardsAt(5, 5); }

engine::RefVector<engine::BoxedInt> CardInfoObj::getListCard_MB_ChiThree() const { return cardsAt(0, 5); }

engine::RefVector<engine::BoxedInt> CardInfoObj::cardsAt(size_t first, size_t count) const {
    engine::RefVector<engine::BoxedInt> row;
    // Checked before any card is copied, so a row is either complete or empty, never partial. For
    // the middle row the hand needs at least 10 ids.
    if (listCards_.size() < first + count) {
        engine::Log::format("CardInfoObj: a hand of %zu cards has no row at %zu; none shown", listCards_.size(), first);
        return row;
    }
    // The row refers to the hand's own boxed ids and does not copy them, so a value changed
    // through one shows in the other.
    for (size_t i = first; i < first + count; ++i) row.pushBack(listCards_.at(i));
    return row;
}

std::string CardInfoObj::getLogData() const {
    return TextFormat::format("user_id : %d , score : %d , list_card : %s", {userID_, score_, listText(listCards_)});
}

void CardInfoObj::printClassName() {
    setClassName("CardInfoObj");
    MyObj::printClassName();
}

void CardInfoObj::parse(google::protobuf::Message* message) {
    auto* record = dynamic_cast<CardInfo*>(message);
    // User id, score and lists are left untouched here; in a new object they are 0 and empty.
    if (!record) {
        engine::Log::write("CardInfoObj::parse: not a CardInfo, hand left empty");
        return;
    }
    setUserID(record->userid());
    setScore(record->score());
    // Each list is bounded separately, so an overlong one does not shorten the others. Parsing
    // twice into the same object would add the second message's cards behind the first's.
    appendAll(listCards_, record->cards(), "CardInfoObj: cards");
    appendAll(listMoveCards_, record->movecard(), "CardInfoObj: moved cards");
    appendAll(listPairCards_, record->pairs(), "CardInfoObj: pairs");
}

void CardInfoObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("score : %d", score_);
    engine::Log::format("list_card :%s", listText(listCards_).c_str());
    engine::Log::format("list_move_card :%s", listText(listMoveCards_).c_str());
    engine::Log::format("list_pair_card :%s", listText(listPairCards_).c_str());
}
