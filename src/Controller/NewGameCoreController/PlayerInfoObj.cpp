/*
 * Holds one player's account data together with the state of the seat at a table. parse copies the
 * server's fields and then resets those the message does not carry. Money is kept as two totals,
 * free and paid; moneyType_ selects the one that getMoney and setMoney work on. A total stated
 * outright gets a new mark, while a credit changes the total and leaves the mark, so callers can
 * tell which statement a total rests on.
 */
#include "Controller/NewGameCoreController/PlayerInfoObj.h"

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Utils/SaturatingMoney.h"
#include "engine/Log.h"

namespace {

constexpr int kScoreNothing = 0;
constexpr int kScoreThreeFaces = 10;

// One counter shared by all players and both kinds of money, so a larger mark means a later
// statement even across different player objects.
uint64_t lastStatedMark = 0;

}  // namespace

PlayerInfoObj* PlayerInfoObj::create(google::protobuf::Message* message) {
    auto* player = new PlayerInfoObj();
    // Set before convert so that the player has no seat even if parse is not reached.
    player->setSeatDisplay(kNoSeat);
    player->convert(message);
    return player;
}

PlayerInfoObj::~PlayerInfoObj() = default;

// Records a total as stated. The increment comes before the assignment, so the first mark handed
// out is 1.
void PlayerInfoObj::setFreeMoney(int64_t money) {
    freeMoney_ = money;
    freeMoneyMark_ = ++lastStatedMark;
}

void PlayerInfoObj::setPaidMoney(int64_t money) {
    paidMoney_ = money;
    paidMoneyMark_ = ++lastStatedMark;
}

// Adds a change to one total without a new mark. Example: setFreeMoney(500) takes mark 1, then
// addCredit(FREE_MONEY, -200) leaves 300, still with mark 1.
void PlayerInfoObj::addCredit(MoneyType type, int64_t delta) {
    int64_t& total = type == FREE_MONEY ? freeMoney_ : paidMoney_;
    total = SaturatingMoney::add(total, delta);
}

uint64_t PlayerInfoObj::getTotalStatedMark(MoneyType type) const {
    return type == FREE_MONEY ? freeMoneyMark_ : paidMoneyMark_;
}

void PlayerInfoObj::setCardInfoObj(CardInfoObj* cards) { cardInfoObj_.reset(cards); }

void PlayerInfoObj::createCardGameCao() {
    CardInfoObj* cards = CardInfoObj::createCardGameCao(userID_);
    setCardInfoObj(cards);
    // The player keeps its own reference through setCardInfoObj, so the one from creation is
    // dropped here; without this the record would never be freed.
    cards->release();
}

// The index is ignored: a player holds a single card record, and the given one replaces it.
void PlayerInfoObj::updateCardInfoAtIndex(int /*index*/, CardInfoObj* cards) { setCardInfoObj(cards); }

// Stays empty until there is both a card record and a result, so the score is not shown early.
// After that 0 reads "Bù", 10 reads "Ba Cào" and 7 reads "7".
std::string PlayerInfoObj::getTextScoreBaiCao() const {
    if (!cardInfoObj_ || endGameResult_ == kNoResult) return "";
    switch (cardInfoObj_->getScore()) {
        case kScoreNothing:
            return "Bù";
        case kScoreThreeFaces:
            return "Ba Cào";
        default:
            return std::to_string(cardInfoObj_->getScore());
    }
}

int64_t PlayerInfoObj::getMoney() const { return getMoneyByType(moneyType_); }

// Goes through the setters and not the fields, so the amount counts as stated and takes a new
// mark.
void PlayerInfoObj::setMoney(int64_t amount) {
    if (moneyType_ == FREE_MONEY) {
        setFreeMoney(amount);
    } else {
        setPaidMoney(amount);
    }
}

int64_t PlayerInfoObj::getMoneyByType(MoneyType type) const { return type == FREE_MONEY ? freeMoney_ : paidMoney_; }

void PlayerInfoObj::printClassName() {
    setClassName("PlayerInfoObj");
    MyObj::printClassName();
}

void PlayerInfoObj::parse(google::protobuf::Message* message) {
    auto* player = dynamic_cast<PlayerInfo*>(message);
    if (!player) {
        engine::Log::write("PlayerInfoObj::parse: not a PlayerInfo, player left empty");
        // Even a rejected message leaves the table fields in their defined starting state.
        resetTableFields();
        return;
    }
    setUserID(player->userid());
    setUserName(player->username());
    // The two setters take separate marks: if the last one was 4, free money gets 5 and paid money
    // 6.
    setFreeMoney(player->free_money());
    setPaidMoney(player->paid_money());
    setLevel(player->level());
    setPosition(player->position());
    setIsReady(player->isready());
    setIsOwner(player->isowner());
    setIsInGame(player->isingame());
    setGameID(player->gameid());
    setRoomID(player->roomid());
    setAvatar(player->avatar());
    setAccountType(player->accounttype());
    setVip(player->vip());
    setIsActive(player->active());
    resetTableFields();
}

// Puts the fields of the current table back to their start. Money type returns to free, so a
// caller that plays for paid money must set it again after a parse. The card record is not
// touched.
void PlayerInfoObj::resetTableFields() {
    setSeatDisplay(kNoSeat);
    setIsTurn(false);
    setTimeRemain(0.0f);
    setIsMBFinish(false);
    setMoneyType(FREE_MONEY);
    setIsFriend(false);
    setEndGameResult(kNoResult);
}

void PlayerInfoObj::print() {
    engine::Log::format("user_id : %d", userID_);
    engine::Log::format("user_name : %s", userName_.c_str());
    // int64_t is long on some platforms, so the cast is needed to match %lld.
    engine::Log::format("free money : %lld ", static_cast<long long>(freeMoney_));
    engine::Log::format("paid money : %lld ", static_cast<long long>(paidMoney_));
    engine::Log::format("level : %d", level_);
    engine::Log::format("position : %d", position_);
    engine::Log::format("is_ready : %d", isReady_ ? 1 : 0);
    engine::Log::format("is_owner : %d", isOwner_ ? 1 : 0);
    engine::Log::format("is_in_game : %d", isInGame_ ? 1 : 0);
    engine::Log::format("game_id : %d", gameID_);
    engine::Log::format("room_id : %d", roomID_);
    engine::Log::format("avatar : %s", avatar_.c_str());
    engine::Log::format("account_type : %d", accountType_);
    engine::Log::format("seat_display : %d", seatDisplay_);
    engine::Log::format("time_remain : %f", static_cast<double>(timeRemain_));
    engine::Log::format("vip : %d", vip_);
    engine::Log::format("is_active : %d", isActive_ ? 1 : 0);
}
