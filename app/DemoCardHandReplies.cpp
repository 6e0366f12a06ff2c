#include "DemoCardHandReplies.h"

#include "DemoTableReplies.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "cao.pb.h"
#include "catte.pb.h"
#include "engine/Log.h"
#include "mb.pb.h"
#include "threepair.pb.h"
#include "tl.pb.h"

namespace {

// Every hand is scored at the lowest stake.
constexpr int64_t kDemoStake = 1000;
constexpr int64_t kDemoWinnings = 3 * kDemoStake;

constexpr int kMinh = kDemoOpponents[0];
constexpr int kHoa = kDemoOpponents[1];
constexpr int kTuan = kDemoOpponents[2];

// The changes of a hand whose winner took the stake from each of the three others.
std::vector<std::pair<int, int64_t>> handWonBy(int winner) {
    std::vector<std::pair<int, int64_t>> changes;
    for (int userId : {kDemoUserId, kMinh, kHoa, kTuan}) {
        changes.emplace_back(userId, userId == winner ? kDemoWinnings : -kDemoStake);
    }
    return changes;
}

// The changes `handWonBy` gives, but the winner's, which the game's own result carries.
std::vector<std::pair<int, int64_t>> losersOf(int winner) {
    std::vector<std::pair<int, int64_t>> changes;
    for (const auto& change : handWonBy(winner)) {
        if (change.first != winner) changes.push_back(change);
    }
    return changes;
}

void fillMoney(UpdateMoneyInGameMessage* money, int userId, int64_t change) {
    money->set_userid(userId);
    money->set_moneyupdate(change);
    money->set_totalmoney(kDemoGold + change);
    money->set_type(FREE_MONEY);
}

void fillCards(CardInfo* info, int userId, const std::vector<int>& cards) {
    info->set_userid(userId);
    for (int card : cards) info->add_cards(card);
}

Replies withDeal(Replies join, const DravoMessage& deal) {
    join.push_back(deal);
    return join;
}

Replies followedBy(Replies first, const Replies& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// --- One short hand of Tiến Lên, of any of its four games: the demo player fills the fourth seat of a room of three
// computer players, which starts the hand at once; the demo player plays a card; Minh beats it, the others pass; the
// demo player passes and Minh goes out, taking the stake from each of the others. ---

// The demo player's thirteen cards, lowest first: the three of spades leads.
constexpr int kDemoHand[] = {0, 5, 9, 14, 18, 22, 26, 30, 34, 38, 42, 46, 50};

TLMessage* tienLen(DravoMessage& message, DravoCommand game, TLCommand command) {
    message.set_msgtype(game);
    TLMessage* tl = message.mutable_tlmsg();
    tl->set_command(command);
    tl->set_roomid(kDemoRoom);
    return tl;
}

DravoMessage tienLenMove(DravoCommand game, int userId, const std::vector<int>& cards, int next) {
    DravoMessage message;
    TLMoveMessage* move = tienLen(message, game, TL_MOVE)->mutable_movemsg();
    fillCards(move->mutable_cardinfo(), userId, cards);
    move->set_nextturn(next);
    return message;
}

DravoMessage tienLenSkip(DravoCommand game, int userId, int next, bool newRound) {
    DravoMessage message;
    TLSkipMessage* skip = tienLen(message, game, TL_SKIP)->mutable_skipmsg();
    skip->set_uidskip(userId);
    skip->set_nextturn(next);
    skip->set_isnewround(newRound);
    return message;
}

// The four Tiến Lên games share one message and one hand; each travels under its own command.
bool isTienLenGame(DravoCommand game) {
    return game == TL_DL_CMD || game == TL_CMD || game == TL_NAT_CMD || game == TL_DL_AT_CMD;
}

template <TLCommand kCommand>
bool isTienLenRequest(const DravoMessage& request) {
    return isTienLenGame(request.msgtype()) && request.has_tlmsg() && request.tlmsg().command() == kCommand;
}

// --- Mậu Binh: the thirteen cards are dealt; every arrangement the player tries is named; once the
// player is done the others are too, and the player wins all three rows against Minh. ---

MBMessage* mauBinh(DravoMessage& message, MBCommand command) {
    message.set_msgtype(MB_CMD);
    MBMessage* mb = message.mutable_mbmsg();
    mb->set_command(command);
    mb->set_roomid(kDemoRoom);
    return mb;
}

DravoMessage mauBinhDone(int userId) {
    DravoMessage message;
    mauBinh(message, MB_MOVE)->mutable_movemsg()->set_usermove(userId);
    return message;
}

void addMauBinhResult(MBEndMessage* end, int userId, int rowsWon, int firstCard) {
    MBInfo* info = end->add_info();
    info->set_userid(userId);
    info->set_type(MB_NONE);
    for (MBType row : {MAU_THAU, ZACH_DOI, THU_2DOI}) info->add_typechi(row);
    info->set_winchidau(rowsWon);
    info->set_winchigiua(rowsWon);
    info->set_winchicuoi(rowsWon);
    std::vector<int> cards;
    for (int card = firstCard; card < firstCard + 13; ++card) cards.push_back(card);
    fillCards(info->mutable_cardinfo(), userId, cards);
    fillMoney(info->mutable_updatemoney(), userId, 3 * rowsWon * kDemoStake);
}

bool isMauBinhRequest(const DravoMessage& request, MBCommand command) {
    return request.msgtype() == MB_CMD && request.has_mbmsg() && request.mbmsg().command() == command;
}

// --- Cào: three cards face down each; the player turns them one by one or all at once, and once
// all three are up Minh shows his and the scores are compared. ---

constexpr int kCaoCards = 3;
constexpr int kAllCaoCards = (1 << kCaoCards) - 1;
constexpr int kCaoEveryCard = -1;

struct CaoHand {
    int userId;
    int cards[kCaoCards];
    int score;
};

const CaoHand kCaoHands[] = {{kDemoUserId, {4, 21, 38}, 7},
                             {kDemoOpponents[0], {9, 30, 46}, 5},
                             {kDemoOpponents[1], {12, 27, 51}, 0},
                             {kDemoOpponents[2], {1, 17, 34}, 3}};

CaoMessage* cao(DravoMessage& message, DravoCommand game, CaoCommand command) {
    message.set_msgtype(game);
    CaoMessage* hand = message.mutable_caomsg();
    hand->set_command(command);
    hand->set_roomid(kDemoRoom);
    return hand;
}

// A player's three cards as the table may show them: those not yet turned are -1, and the score
// only once all three are up.
void fillCaoHand(CardInfo* info, const CaoHand& hand, int turned) {
    info->set_userid(hand.userId);
    for (int i = 0; i < kCaoCards; ++i) info->add_cards((turned >> i & 1) != 0 ? hand.cards[i] : -1);
    info->set_score(turned == kAllCaoCards ? hand.score : -1);
}

DravoMessage caoTurn(DravoCommand game, int index, const CaoHand& hand, int turned) {
    DravoMessage message;
    CaoGetCardMessage* turn = cao(message, game, CAO_GET_CARD)->mutable_movemsg();
    turn->set_index(index);
    fillCaoHand(turn->mutable_card(), hand, turned);
    return message;
}

Replies caoResult(const DravoMessage& request, DravoCommand game) {
    DravoMessage stop;
    CaoStopMessage* result = cao(stop, game, CAO_STOP)->mutable_stopmsg();
    for (const CaoHand& hand : kCaoHands) {
        fillCaoHand(result->add_cards(), hand, kAllCaoCards);
        CaoResultInfo* outcome = result->add_info();
        outcome->set_userid(hand.userId);
        outcome->set_type(hand.userId == kDemoUserId ? 1 : -1);
    }
    for (const auto& [userId, change] : handWonBy(kDemoUserId)) fillMoney(result->add_updatemoneymsg(), userId, change);
    // This client shows a Cào hand's money from the room's own updates, not from the result's.
    return followedBy({caoTurn(game, kCaoEveryCard, kCaoHands[1], kAllCaoCards), stop},
                      cardGameMoneyUpdates(request, handWonBy(kDemoUserId)));
}

// --- Catte: six cards each, the player leads; Minh beats the lead, Hoa and Tuấn fold theirs face
// down, and Minh takes the hand. ---

CatteMessage* catte(DravoMessage& message, CatteCommand command) {
    message.set_msgtype(CATTE_CMD);
    CatteMessage* hand = message.mutable_cattemsg();
    hand->set_command(command);
    hand->set_roomid(kDemoRoom);
    return hand;
}

constexpr int kCatteFold = 0;
constexpr int kCatteFaceUp = 1;
constexpr int kCatteFirstStage = 1;

DravoMessage catteMove(int userId, int card, int typeMove, int next) {
    DravoMessage message;
    CatteMoveMessage* move = catte(message, CATTE_MOVE)->mutable_movemsg();
    move->set_typemove(typeMove);
    fillCards(move->mutable_cardinfo(), userId, {card});
    move->set_nextturn(next);
    move->set_isthiepbai(typeMove == kCatteFold);
    move->set_stage(kCatteFirstStage);
    return message;
}

// --- Ba Đôi: the player plays a card (or draws first, then plays); Minh draws and wins. ---

ThreePairMessage* threePair(DravoMessage& message, ThreePairCommand command) {
    message.set_msgtype(THREE_PAIR_CMD);
    ThreePairMessage* hand = message.mutable_threepairmsg();
    hand->set_command(command);
    hand->set_roomid(kDemoRoom);
    return hand;
}

DravoMessage threePairCard(ThreePairCommand command, int userId, int card) {
    DravoMessage message;
    fillCards(threePair(message, command)->mutable_movemsg()->mutable_cardinfo(), userId, {card});
    return message;
}

DravoMessage threePairTurn(int userId, TPAction action) {
    DravoMessage message;
    TPNextTurn* turn = threePair(message, TP_NEXT_TURN)->mutable_nextturn();
    turn->set_userid(userId);
    turn->set_action(action);
    return message;
}

constexpr int kThreePairDrawn = 30;
constexpr int kMinhsDraw = 48;

template <ThreePairCommand kCommand>
bool isThreePairRequest(const DravoMessage& request) {
    return request.msgtype() == THREE_PAIR_CMD && request.has_threepairmsg() &&
           request.threepairmsg().command() == kCommand;
}

// The one card a play names, or -1 when it names none.
int firstCard(const CardInfo& cards) { return cards.cards_size() > 0 ? cards.cards(0) : -1; }

}  // namespace

bool isTienLenJoinRequest(const DravoMessage& request) {
    return isTienLenGame(request.msgtype()) && isCardGameJoinRequest(request, request.msgtype());
}

bool isTienLenPlay(const DravoMessage& request) { return isTienLenRequest<TL_MOVE>(request); }

bool isTienLenPass(const DravoMessage& request) { return isTienLenRequest<TL_SKIP>(request); }

// The room, and the deal that the fourth seat taken starts.
Replies tienLenJoinAnswer(const DravoMessage& request) {
    Replies replies = cardGameJoinAnswer(request);
    DravoMessage start;
    TLStartMessage* deal = tienLen(start, request.msgtype(), TL_START)->mutable_startmsg();
    deal->set_useridmovefirst(kDemoUserId);
    deal->mutable_mycard()->set_userid(kDemoUserId);
    for (int card : kDemoHand) deal->mutable_mycard()->add_cards(card);
    replies.push_back(start);
    return replies;
}

// The demo player's play comes back as the table's move; Minh beats it with a two, the others pass.
Replies tienLenPlayAnswer(const DravoMessage& request) {
    const DravoCommand game = request.msgtype();
    const auto& played = request.tlmsg().movemsg().cardinfo().cards();
    return {tienLenMove(game, kDemoUserId, std::vector<int>(played.begin(), played.end()), kDemoOpponents[0]),
            tienLenMove(game, kDemoOpponents[0], {51}, kDemoOpponents[1]),
            tienLenSkip(game, kDemoOpponents[1], kDemoOpponents[2], false),
            tienLenSkip(game, kDemoOpponents[2], kDemoUserId, false)};
}

// The demo player passes too: Minh leads his last pair and wins; everyone's cards are shown, and
// everyone's money changes.
Replies tienLenPassAnswer(const DravoMessage& request) {
    const DravoCommand game = request.msgtype();
    DravoMessage finish;
    TLFinishMessage* first = tienLen(finish, game, TL_FINISH)->mutable_finishmsg();
    first->set_userid(kDemoOpponents[0]);
    first->set_rank(1);
    DravoMessage stop;
    TLMessage* hands = tienLen(stop, game, TL_STOP);
    const std::pair<int, std::vector<int>> left[] = {
        {kDemoOpponents[1], {1, 6, 11, 17, 25}}, {kDemoOpponents[2], {2, 7, 13, 29}}, {kDemoUserId, {5, 9, 14}}};
    for (const auto& [userId, cards] : left) {
        CardInfo* hand = hands->add_cardinfo();
        hand->set_userid(userId);
        for (int card : cards) hand->add_cards(card);
    }
    Replies replies = {tienLenSkip(game, kDemoUserId, kDemoOpponents[0], true),
                       tienLenMove(game, kDemoOpponents[0], {44, 45}, kDemoOpponents[1]), finish, stop};
    return followedBy(replies, cardGameMoneyUpdates(request, handWonBy(kMinh)));
}

bool isMauBinhJoinRequest(const DravoMessage& request) { return isCardGameJoinRequest(request, MB_CMD); }

bool isMauBinhArrangementCheck(const DravoMessage& request) { return isMauBinhRequest(request, MB_GET_TYPE_ALL_CHI); }

bool isMauBinhArrangement(const DravoMessage& request) { return isMauBinhRequest(request, MB_MOVE); }

Replies mauBinhJoinAnswer(const DravoMessage& request) {
    DravoMessage start;
    MBStartMessage* deal = mauBinh(start, MB_START)->mutable_startmsg();
    deal->set_type(MB_NONE);
    fillCards(deal->mutable_mycard(), kDemoUserId, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    return withDeal(cardGameJoinAnswer(request), start);
}

Replies mauBinhCheckAnswer(const DravoMessage&) {
    DravoMessage answer;
    MBGetTypeAllChi* rows = mauBinh(answer, MB_GET_TYPE_ALL_CHI)->mutable_gettypeallchi();
    rows->set_chidau(MAU_THAU);
    rows->set_chigiua(ZACH_DOI);
    rows->set_chicuoi(THU_2DOI);
    return {answer};
}

Replies mauBinhArrangementAnswer(const DravoMessage&) {
    DravoMessage stop;
    MBEndMessage* end = mauBinh(stop, MB_STOP)->mutable_endmsg();
    end->set_betmoney(static_cast<int32_t>(kDemoStake));
    end->set_type(FREE_MONEY);
    addMauBinhResult(end, kDemoUserId, 1, 0);
    addMauBinhResult(end, kMinh, -1, 13);
    addMauBinhResult(end, kHoa, 0, 26);
    addMauBinhResult(end, kTuan, 0, 39);
    return {mauBinhDone(kDemoUserId), mauBinhDone(kMinh), mauBinhDone(kHoa), mauBinhDone(kTuan), stop};
}

bool isCaoJoinRequest(const DravoMessage& request) {
    return isCardGameJoinRequest(request, CAORUA_CMD) || isCardGameJoinRequest(request, CAOCAI_CMD);
}

bool isCaoCardTurn(const DravoMessage& request) {
    return (request.msgtype() == CAORUA_CMD || request.msgtype() == CAOCAI_CMD) && request.has_caomsg() &&
           request.caomsg().command() == CAO_GET_CARD;
}

Replies caoJoinAnswer(const DravoMessage& request, DemoSession& session) {
    session.caoCardsTurned = 0;
    DravoMessage start;
    cao(start, request.msgtype(), CAO_START);
    return withDeal(cardGameJoinAnswer(request), start);
}

// A touch that moves over a card asks again until the card turns: a card already up is shown again.
Replies caoCardTurnAnswer(const DravoMessage& request, DemoSession& session) {
    const int index = request.caomsg().movemsg().index();
    if (index != kCaoEveryCard && (index < 0 || index >= kCaoCards)) {
        engine::Log::format("DemoServer: Cào card %d is not one of the player's three; not answered", index);
        return {};
    }
    const bool handWasOpen = session.caoCardsTurned == kAllCaoCards;
    session.caoCardsTurned |= index == kCaoEveryCard ? kAllCaoCards : 1 << index;
    Replies replies = {caoTurn(request.msgtype(), index, kCaoHands[0], session.caoCardsTurned)};
    if (session.caoCardsTurned == kAllCaoCards && !handWasOpen) {
        replies = followedBy(replies, caoResult(request, request.msgtype()));
    }
    return replies;
}

bool isCatteJoinRequest(const DravoMessage& request) { return isCardGameJoinRequest(request, CATTE_CMD); }

bool isCattePlay(const DravoMessage& request) {
    return request.msgtype() == CATTE_CMD && request.has_cattemsg() && request.cattemsg().command() == CATTE_MOVE;
}

Replies catteJoinAnswer(const DravoMessage& request) {
    DravoMessage start;
    CatteStartMessage* deal = catte(start, CATTE_START)->mutable_startmsg();
    deal->set_useridmovefirst(kDemoUserId);
    fillCards(deal->mutable_mycard(), kDemoUserId, {3, 17, 22, 30, 41, 50});
    return withDeal(cardGameJoinAnswer(request), start);
}

Replies cattePlayAnswer(const DravoMessage& request) {
    const CatteMoveMessage& played = request.cattemsg().movemsg();
    DravoMessage stop;
    CatteStopMessage* result = catte(stop, CATTE_STOP)->mutable_stopmsg();
    result->set_winner(kMinh);
    for (int userId : {kDemoUserId, kMinh, kHoa, kTuan}) result->add_lstinfo()->set_userid(userId);
    fillMoney(result->mutable_updatemoneymsg(), kMinh, kDemoWinnings);
    const Replies hand = {catteMove(kDemoUserId, firstCard(played.cardinfo()), played.typemove(), kMinh),
                          catteMove(kMinh, 51, kCatteFaceUp, kHoa), catteMove(kHoa, 8, kCatteFold, kTuan),
                          catteMove(kTuan, 12, kCatteFold, kMinh), stop};
    return followedBy(hand, cardGameMoneyUpdates(request, losersOf(kMinh)));
}

bool isThreePairJoinRequest(const DravoMessage& request) { return isCardGameJoinRequest(request, THREE_PAIR_CMD); }

bool isThreePairPlay(const DravoMessage& request) { return isThreePairRequest<TP_MOVE>(request); }

bool isThreePairDraw(const DravoMessage& request) { return isThreePairRequest<TP_GET>(request); }

Replies threePairJoinAnswer(const DravoMessage& request) {
    DravoMessage start;
    TPStartMessage* deal = threePair(start, TP_START)->mutable_startmsg();
    deal->set_useridmovefirst(kDemoUserId);
    CardInfo* mine = deal->add_initcards();
    fillCards(mine, kDemoUserId, {2, 10, 49});
    for (int pair : {13, 15}) mine->add_pairs(pair);
    for (int userId : kDemoOpponents) deal->add_initcards()->set_userid(userId);
    return withDeal(cardGameJoinAnswer(request), start);
}

Replies threePairPlayAnswer(const DravoMessage& request) {
    DravoMessage stop;
    TPForceFinishMessage* result = threePair(stop, TP_STOP)->mutable_forcefinishmsg();
    fillCards(result->mutable_wininfo(), kMinh, {kMinhsDraw});
    result->set_type(TP_THREE_PAIR);
    fillMoney(result->mutable_updatemoneymsg(), kMinh, kDemoWinnings);
    const Replies hand = {threePairCard(TP_MOVE, kDemoUserId, firstCard(request.threepairmsg().movemsg().cardinfo())),
                          threePairTurn(kMinh, TPA_GET), threePairCard(TP_GET, kMinh, kMinhsDraw), stop};
    return followedBy(hand, cardGameMoneyUpdates(request, losersOf(kMinh)));
}

// The player draws, then has a card to play.
Replies threePairDrawAnswer(const DravoMessage&) {
    return {threePairCard(TP_GET, kDemoUserId, kThreePairDrawn), threePairTurn(kDemoUserId, TPA_FIRE)};
}
