/*
 * Plays whole hands of five card games by feeding server envelopes to the client, and checks that
 * the money totals stated in them reach the logged-in record, the seat's record, the label and the
 * panel and stay there. A case runs in a fixed order: sit creates the game's controller, resets
 * the balances and finds the table scene; deal starts a hand; finish or endOf supplies its result;
 * then time passes while repeats, newer totals, reloads or leaves arrive. Envelopes pass through
 * deliver, which runs a single frame per batch, so delays are counted from the batch that ended
 * the hand. Expected amounts start from 700000 unless a test picks its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/Utility.h"
#include "cao.pb.h"
#include "catte.pb.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneDump.h"
#include "engine/TouchInjector.h"
#include "games/NewBoardListScene.h"
#include "games/NewGameBoardScene.h"
#include "games/TableTestBed.h"
#include "mb.pb.h"
#include "payment.pb.h"
#include "player.pb.h"
#include "scenes/Main/PanelMyMoney.h"
#include "scenes/SessionOwner.h"
#include "support/ServerMessages.h"
#include "system.pb.h"
#include "threepair.pb.h"
#include "tl.pb.h"
#include "ui/UIEffectGold.h"

namespace {

using engine::TouchInjector;

// Also feeds the card arithmetic in endOf, where 51 % 52 gives card 51 and 51 % 36 gives card 15.
// The player's 4242 gives 30 in both, so a new id here must keep the two users' derived cards
// apart.
constexpr int kAn = 51;
// Both kinds of money start from this amount on both records, so a total written to the wrong kind
// shows up as a departure from 700000.
constexpr int64_t kBefore = 700000;

// Each value selects a message type, a controller and a set of commands. The switches over it have
// no default, so a new game needs a case in each of them; without one the helpers fall through to
// an empty name, type 0, an empty envelope or no action.
enum class Game { Catte, BaDoi, MauBinh, TienLen, Cao };
// Catte's early finish is followed by its hand's stop, which carries the total.
enum class HandEnd { Stop, ForceFinish };

// Used only in failure traces, so the empty string after the switch affects how a failure reads
// and not what is tested.
const char* nameOf(Game game) {
    switch (game) {
        case Game::Catte:
            return "Catte";
        case Game::BaDoi:
            return "Ba Đôi";
        case Game::MauBinh:
            return "Mậu Binh";
        case Game::TienLen:
            return "Tiến Lên";
        case Game::Cao:
            return "Cào";
    }
    return "";
}

// Must agree with the protobuf class the caller fills: envelopeOf pairs this number with whatever
// message it is given, and nothing at compile time ties the two together.
int msgTypeOf(Game game) {
    switch (game) {
        case Game::Catte:
            return CATTE_CMD;
        case Game::BaDoi:
            return THREE_PAIR_CMD;
        case Game::MauBinh:
            return MB_CMD;
        case Game::TienLen:
            return TL_CMD;
        case Game::Cao:
            return CAORUA_CMD;
    }
    return 0;
}

// Tiến Lên's and Cào's ends state no total: the room's money change after them does.
bool endStatesTotal(Game game) { return game != Game::TienLen && game != Game::Cao; }

// The player (4242) and An at a table of Catte, Ba Đôi, Mậu Binh, Tiến Lên or Cào, every message
// through the host: the join, the deal, the hand's result with the player's total, a same-table
// reload and the leave.
class HandTotalsTest : public TableTestBed {
protected:
    // Runs before each test's body, so the receipt listener and the sprite frames exist before a
    // scene is built by sit.
    HandTotalsTest() {
        // As at start-up: the session's owner hears the store's receipts.
        SessionOwner::getInstance();
        // Frames are registered by name and size alone. This group gets the card-like 60 by 80 and
        // the next one the wider 80 by 30.
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png",
                                  "icon_chiAt.png", "text_dang_xep.png", "text_xep_xong.png", "text_ket_thuc.png",
                                  "text_mau_thau.png", "text_doi.png", "text_thu.png", "text_sanh.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        for (const char* frame : {"guc_tung.png", "hot_bai.png", "thiep_bai.png", "phom_MidTable_NotifyBar_BD.png",
                                  "text_pair.png", "button_square_blue_tap.png", "button_square_green_tap.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(80, 30));
        }
    }

    // When the result's own step shows the hand's money change.
    static float moneyStepSeconds(Game game) {
        // Counted from the arrival of the hand's end. The tests add a margin to it: Catte's 2.0
        // plus 2.0 waits 4 s, Mậu Binh's 8.2 plus 2.0 waits 10.2 s. Tiến Lên and Cào have no total
        // in their ends and so no such step, which gives 0.
        switch (game) {
            case Game::Catte:
                return 2.0f;
            case Game::BaDoi:
                return 3.0f;
            case Game::MauBinh:
                return 8.2f;
            case Game::TienLen:
            case Game::Cao:
                break;
        }
        return 0.0f;
    }

    // The session's record, apart from the one the room keeps for the player's seat. The tests
    // compare both, because a total may reach one and miss the other.
    static PlayerInfoObj* loggedIn() { return NewLoginController::getInstance()->getMyPlayerInfoObj(); }
    // Any type other than FREE_MONEY reads the paid balance, so callers pass only the two kinds
    // used here.
    static int64_t balanceOf(const PlayerInfoObj* record, MoneyType type) {
        return type == FREE_MONEY ? record->getFreeMoney() : record->getPaidMoney();
    }
    // Read afresh at each use rather than stored, since sit creates another controller for every
    // case.
    NewGameCoreController* room() const { return NewGameCoreController::getInstance(); }
    int64_t seatBalance(MoneyType type) const { return balanceOf(room()->getMyPlayerInfoObj(), type); }

    // Takes the message by non-const reference because it writes the room id into it before
    // wrapping. The type comes from the game and not from Message, so a CatteMessage has to be
    // passed with Game::Catte.
    template <class Message>
    static std::string envelopeOf(Game game, Message& message) {
        message.set_roomid(12);
        return ServerMessages::envelope(msgTypeOf(game), message);
    }
    template <class Message>
    void sendAs(Game game, Message& message) {
        deliver({envelopeOf(game, message)});
    }
    // These envelopes reach the client in one read, and one frame passes.
    void deliver(const std::vector<std::string>& envelopes) {
        // The whole batch goes in before the frame runs, so scheduled work gets no frame between
        // two envelopes. That is how a repeated end is made to arrive in the same read as the
        // first one.
        for (const std::string& envelope : envelopes) client.host().deliverEnvelope(envelope);
        step();
    }
    // Command is deduced from the argument, so one template serves every game's own command enum.
    // The common part is copied into the wrapper, and the caller's object can be reused
    // afterwards.
    template <class Message, class Command>
    static std::string commonOf(Game game, Command command, const CommonMessage& common) {
        Message m;
        m.set_command(command);
        *m.mutable_commonmsg() = common;
        return envelopeOf(game, m);
    }
    // Room-wide commands such as join, leave and money updates travel inside the game's own
    // message type. This picks the wrapper and its matching COMMON command together.
    static std::string commonEnvelope(Game game, const CommonMessage& common) {
        switch (game) {
            case Game::Catte:
                return commonOf<CatteMessage>(game, CATTE_COMMON, common);
            case Game::BaDoi:
                return commonOf<ThreePairMessage>(game, TP_COMMON, common);
            case Game::MauBinh:
                return commonOf<MBMessage>(game, MB_COMMON, common);
            case Game::TienLen:
                return commonOf<TLMessage>(game, TL_COMMON, common);
            case Game::Cao:
                return commonOf<CaoMessage>(game, CAO_COMMON, common);
        }
        return "";
    }
    void sendCommon(Game game, const CommonMessage& common) { deliver({commonEnvelope(game, common)}); }

    // The player sits down with 700.000 of each money; the table comes up.
    void sit(Game game, MoneyType type) {
        // The controller is created before the join is delivered, so the right game's controller
        // is there to receive it. Its game type is the same number that msgTypeOf puts on the
        // envelopes.
        switch (game) {
            case Game::Catte:
                NewCatteController::create()->setGameType(CATTE_CMD);
                break;
            case Game::BaDoi:
                NewThreePairController::create()->setGameType(THREE_PAIR_CMD);
                break;
            case Game::MauBinh:
                NewMauBinhController::create()->setGameType(MB_CMD);
                break;
            case Game::TienLen:
                NewTienLenController::create()->setGameType(TL_CMD);
                break;
            case Game::Cao:
                NewGameCaoController::create()->setGameType(CAORUA_CMD);
                break;
        }
        // The logged-in record outlives a table, and the tests sit down many times in a row.
        // Without this reset a case would start from the total left by the one before it.
        loggedIn()->setFreeMoney(kBefore);
        loggedIn()->setPaidMoney(kBefore);
        CommonMessage common;
        common.set_command(JOIN_ROOM);
        JoinRoomMessage* join = common.mutable_joinroommsg();
        join->set_type(type);
        join->set_betvalue(1000);
        join->set_playtime(20);
        // Four seats for Mậu Binh and Tiến Lên, six for the rest. Either way position 2 stays free
        // for the guest that seatRefresh adds.
        join->mutable_setting()->set_maxplayer(game == Game::MauBinh || game == Game::TienLen ? 4 : 6);
        // The player takes position 0 and An position 1, each with 700000 of both moneys, so the
        // seat's record starts equal to the logged-in one.
        for (const auto& [userId, position] : {std::pair<int, int>{kMyUserId, 0}, {kAn, 1}}) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(userId);
            player->set_username("p" + std::to_string(userId));
            player->set_position(position);
            player->set_free_money(kBefore);
            player->set_paid_money(kBefore);
        }
        sendCommon(game, common);
        step(2);
        // Looked up again on every sit, after two more frames in which the scene can come up,
        // because the pointer from an earlier case belongs to a table that has been replaced.
        table = engine::NodeQuery::findByType<NewGameBoardScene>(director()->getRunningScene());
        ASSERT_NE(table, nullptr) << nameOf(game);
        // Drops what was sent while sitting down, so later checks such as sentLeave see only this
        // table's requests.
        client.host().clear();
    }

    // Only the player's own cards are stated, never An's. A second call while a result is still
    // showing is deliberate in some tests: it stands for the next hand cutting that result short.
    void deal(Game game) {
        switch (game) {
            case Game::Catte: {
                CatteMessage m;
                m.set_command(CATTE_START);
                m.mutable_startmsg()->set_useridmovefirst(kAn);
                m.mutable_startmsg()->mutable_mycard()->set_userid(kMyUserId);
                for (int id : {3, 17, 22, 30, 41, 50}) m.mutable_startmsg()->mutable_mycard()->add_cards(id);
                sendAs(game, m);
                break;
            }
            case Game::BaDoi: {
                ThreePairMessage m;
                m.set_command(TP_START);
                m.mutable_startmsg()->set_useridmovefirst(kAn);
                CardInfo* mine = m.mutable_startmsg()->add_initcards();
                mine->set_userid(kMyUserId);
                for (int id : {2, 10, 49}) mine->add_cards(id);
                sendAs(game, m);
                break;
            }
            case Game::MauBinh: {
                MBMessage m;
                m.set_command(MB_START);
                // Mậu Binh's start carries one type for each of three rows besides the thirteen
                // cards, ids 0 to 12.
                for (MBType row : {MAU_THAU, ZACH_DOI, THU_2DOI}) m.mutable_startmsg()->add_typechi(row);
                m.mutable_startmsg()->mutable_mycard()->set_userid(kMyUserId);
                for (int id = 0; id < 13; ++id) m.mutable_startmsg()->mutable_mycard()->add_cards(id);
                sendAs(game, m);
                break;
            }
            case Game::TienLen: {
                TLMessage m;
                m.set_command(TL_START);
                m.mutable_startmsg()->set_useridmovefirst(kAn);
                m.mutable_startmsg()->mutable_mycard()->set_userid(kMyUserId);
                // Thirteen cards from 51 down to 39. The three that An is left with in endOf, 1, 6
                // and 11, lie outside this range, so no card is held twice.
                for (int id = 51; id >= 39; --id) m.mutable_startmsg()->mutable_mycard()->add_cards(id);
                sendAs(game, m);
                break;
            }
            case Game::Cao: {
                CaoMessage m;
                // Cào's start is the bare command; its cards first appear in the stop, or as -1
                // entries in a reload.
                m.set_command(CAO_START);
                sendAs(game, m);
                break;
            }
        }
    }

    // Shared by the hand results and the room's money update, and it names the player in both.
    // Change and total are set independently, so a caller can state a total that does not follow
    // from the change.
    static void fillTotal(UpdateMoneyInGameMessage* update, int64_t change, int64_t total, MoneyType type) {
        update->set_userid(kMyUserId);
        update->set_moneyupdate(change);
        update->set_totalmoney(total);
        update->set_type(type);
    }
    // The hand's result: the player's change and total, stated by the end or by the room after it.
    void finish(Game game, int64_t change, int64_t total, MoneyType type) {
        // For Tiến Lên and Cào the end goes out first and the total follows in a separate read,
        // one frame later. There the change only decides the winner, because stateTotal puts its
        // own 1000 in the room's update.
        deliver(endOf(game, HandEnd::Stop, change, total, type));
        if (!endStatesTotal(game)) stateTotal(game, Road::RoomMoney, total, type);
    }
    // The envelopes that end the hand.
    static std::vector<std::string> endOf(Game game, HandEnd end, int64_t change, int64_t total, MoneyType type) {
        // A positive change makes the player the winner; zero or a negative one makes it An.
        const int winner = change > 0 ? kMyUserId : kAn;
        switch (game) {
            case Game::Catte: {
                CatteMessage stop;
                stop.set_command(CATTE_STOP);
                stop.mutable_stopmsg()->set_winner(winner);
                for (int userId : {kMyUserId, kAn}) {
                    CatteInfo* info = stop.mutable_stopmsg()->add_lstinfo();
                    info->set_userid(userId);
                    // 4242 % 52 is 30, one of the six cards deal gave the player, and 51 % 52 is
                    // 51, which is not among them.
                    info->set_finalcard(userId % 52);
                }
                fillTotal(stop.mutable_stopmsg()->mutable_updatemoneymsg(), change, total, type);
                // A plain stop is one envelope. The early finish returns two, itself first and the
                // stop second; the total sits in the stop alone, so both are needed for the
                // balances to change.
                if (end == HandEnd::Stop) return {envelopeOf(game, stop)};
                CatteMessage early;
                early.set_command(CATTE_FORCE_FINISH);
                early.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(winner);
                for (int id : {3, 17, 22}) early.mutable_forcefinishmsg()->mutable_wininfo()->add_cards(id);
                return {envelopeOf(game, early), envelopeOf(game, stop)};
            }
            case Game::BaDoi: {
                ThreePairMessage m;
                // Both commands fill the same forcefinishmsg, so Ba Đôi's two ends differ only in
                // the command, and each states the total.
                m.set_command(end == HandEnd::Stop ? TP_STOP : TP_FORCE_FINISH);
                m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(winner);
                fillTotal(m.mutable_forcefinishmsg()->mutable_updatemoneymsg(), change, total, type);
                return {envelopeOf(game, m)};
            }
            case Game::MauBinh: {
                MBMessage m;
                // The kind of end is ignored here and for Cào: either value yields the ordinary
                // stop.
                m.set_command(MB_STOP);
                MBEndMessage* stop = m.mutable_endmsg();
                stop->set_betmoney(1000);
                MBInfo* mine = stop->add_info();
                mine->set_userid(kMyUserId);
                // The sign follows the change, so the row result and the money agree: 2 for a win,
                // -2 for a loss.
                mine->set_winchidau(change > 0 ? 2 : -2);
                fillTotal(mine->mutable_updatemoney(), change, total, type);
                // An's entry has a user id and no money, so the player's entry is the only one
                // that carries a total.
                stop->add_info()->set_userid(kAn);
                return {envelopeOf(game, m)};
            }
            case Game::TienLen: {
                TLMessage m;
                m.set_command(end == HandEnd::Stop ? TL_STOP : TL_FORCE_FINISH);
                // The finisher and the rank accompany only the early finish; the plain stop names
                // no winner. Neither form has a field for the total filled in, which is why
                // stateTotal has to follow.
                if (end == HandEnd::ForceFinish) {
                    m.mutable_finishmsg()->set_userid(winner);
                    m.mutable_finishmsg()->set_rank(1);
                }
                CardInfo* left = m.add_cardinfo();
                left->set_userid(kAn);
                for (int id : {1, 6, 11}) left->add_cards(id);
                return {envelopeOf(game, m)};
            }
            case Game::Cao: {
                CaoMessage m;
                m.set_command(CAO_STOP);
                for (int userId : {kMyUserId, kAn}) {
                    CardInfo* cards = m.mutable_stopmsg()->add_cards();
                    cards->set_userid(userId);
                    // The first card depends on the user, 4242 % 36 = 30 for the player and 51 %
                    // 36 = 15 for An; 9 and 20 are the same for both. Three different cards result
                    // in each hand.
                    for (int id : {userId % 36, 9, 20}) cards->add_cards(id);
                    // Score and result type both follow the winner, 9 with 1 against 3 with -1, so
                    // the shown hands and the outcome never contradict each other.
                    cards->set_score(userId == winner ? 9 : 3);
                    CaoResultInfo* result = m.mutable_stopmsg()->add_info();
                    result->set_userid(userId);
                    result->set_type(userId == winner ? 1 : -1);
                }
                return {envelopeOf(game, m)};
            }
        }
        return {};
    }

    // The server rebuilds the running hand at the same table (no join inside).
    void reload(Game game) {
        // Every reload carries this common part with only BUZZ set. A join in its place would seat
        // the players again and state their balances anew, and the tests could no longer tell
        // whether the hand's total had survived.
        CommonMessage buzz;
        buzz.set_command(BUZZ);
        switch (game) {
            case Game::Catte: {
                CatteMessage m;
                m.set_command(CATTE_RELOAD);
                *m.mutable_commonmsg() = buzz;
                m.mutable_reloadmsg()->set_useridinturn(kAn);
                m.mutable_reloadmsg()->set_timeoutremaining(9);
                CatteInfo* mine = m.mutable_reloadmsg()->add_lstinfo();
                mine->set_userid(kMyUserId);
                // Two of the six dealt cards, so the rebuilt hand is one already under way. Tiến
                // Lên's reload does the same with three of its thirteen.
                for (int id : {3, 17}) mine->add_cardsinhand(id);
                m.mutable_reloadmsg()->add_lstinfo()->set_userid(kAn);
                sendAs(game, m);
                break;
            }
            case Game::BaDoi: {
                ThreePairMessage m;
                m.set_command(TP_RELOAD);
                *m.mutable_commonmsg() = buzz;
                m.mutable_reloadmsg()->set_useridinturn(kAn);
                sendAs(game, m);
                break;
            }
            case Game::MauBinh: {
                MBMessage m;
                m.set_command(MB_RELOAD);
                *m.mutable_commonmsg() = buzz;
                // Mậu Binh names the users still playing and the time left, with no user in turn.
                for (int userId : {kMyUserId, kAn}) m.mutable_reloadmsg()->add_useridplaying(userId);
                m.mutable_reloadmsg()->set_timeoutremaining(30);
                sendAs(game, m);
                break;
            }
            case Game::TienLen: {
                TLMessage m;
                m.set_command(TL_RELOAD);
                *m.mutable_commonmsg() = buzz;
                m.mutable_reloadmsg()->set_useridinturn(kAn);
                m.mutable_reloadmsg()->set_timeoutremaining(9);
                m.mutable_reloadmsg()->mutable_cards()->set_userid(kMyUserId);
                for (int id : {51, 50, 49}) m.mutable_reloadmsg()->mutable_cards()->add_cards(id);
                sendAs(game, m);
                break;
            }
            case Game::Cao: {
                CaoMessage m;
                m.set_command(CAO_RELOAD);
                *m.mutable_commonmsg() = buzz;
                m.mutable_reloadmsg()->set_timeoutremaining(9);
                for (int userId : {kMyUserId, kAn}) {
                    CardInfo* cards = m.mutable_reloadmsg()->add_lstinfo();
                    cards->set_userid(userId);
                    for (int i = 0; i < 3; ++i) cards->add_cards(-1);
                    cards->set_score(-1);
                }
                sendAs(game, m);
                break;
            }
        }
    }

    // The server's answer to the player's own leave.
    void leaveAnswered(Game game) {
        // Call it after the client has asked to leave. The answer names the player as the one
        // leaving and hands the room to An.
        CommonMessage common;
        common.set_command(LEAVE_ROOM);
        common.mutable_playerleaveroomresponse()->set_userid(kMyUserId);
        common.mutable_playerleaveroomresponse()->set_newowner(kAn);
        sendCommon(game, common);
    }
    // Collects in sending order, so back() is the newest request. Only Catte, Ba Đôi and Mậu Binh
    // are read, the three games whose leaves and requests are checked; a message of theirs with no
    // common part adds a default one.
    std::vector<CommonMessage> sentCommons() const {
        std::vector<CommonMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_cattemsg()) sent.push_back(envelope.cattemsg().commonmsg());
            if (envelope.has_threepairmsg()) sent.push_back(envelope.threepairmsg().commonmsg());
            if (envelope.has_mbmsg()) sent.push_back(envelope.mbmsg().commonmsg());
        }
        return sent;
    }
    // Looks at everything sent since the record was last cleared, which sit does once the table is
    // up.
    bool sentLeave() const {
        for (const CommonMessage& common : sentCommons()) {
            if (common.command() == LEAVE_ROOM) return true;
        }
        return false;
    }

    // The totals stated outside the hand's own result.
    enum class Road { RoomMoney, OutsideMoney, Purchase, BalancesAnswer };
    // Completes the failure trace, naming which way the newer total came in.
    static const char* roadName(Road road) {
        switch (road) {
            case Road::RoomMoney:
                return "a room UPDATE_MONEY_IN_GAME";
            case Road::OutsideMoney:
                return "an outside UPDATE_MONEY";
            case Road::Purchase:
                return "a purchase verdict";
            case Road::BalancesAnswer:
                return "a GET_MONEY_PLAYER";
        }
        return "";
    }
    // The stated change is 1000 on the roads that carry one, whatever the total. A client that
    // added changes up instead of taking the total would therefore arrive at a different amount.
    void stateTotal(Game game, Road road, int64_t total, MoneyType type) {
        switch (road) {
            case Road::RoomMoney: {
                CommonMessage common;
                common.set_command(UPDATE_MONEY_IN_GAME);
                fillTotal(common.mutable_updatemoneymsg(), 1000, total, type);
                sendCommon(game, common);
                break;
            }
            case Road::OutsideMoney: {
                // Goes out through serverSends as a system message, with no room id and no game
                // wrapper, unlike the room's own update.
                SystemMessage gift;
                gift.set_command(UPDATE_MONEY);
                gift.mutable_moneyresponse()->set_type(type);
                gift.mutable_moneyresponse()->set_totalmoney(total);
                gift.mutable_moneyresponse()->set_money(1000);
                serverSends(SYSTEM_CMD, gift);
                break;
            }
            case Road::Purchase: {
                // The store's receipt goes out for verification and the server accepts it.
                client.host().deliverChannelMessage(
                    "receivetransaction",
                    host::ChannelParams().add(SessionOwner::kReceiptKey, "receipt-" + std::to_string(total)));
                // The client needs this frame to pass the receipt on. Its text contains the total,
                // and the callers raise the total for every case, so no two receipts within a test
                // are alike.
                step();
                const std::vector<DravoMessage> sent = client.sent().envelopes();
                EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const DravoMessage& envelope) {
                    return envelope.paymentmsg().command() == VERIFY_PURCHASED;
                })) << "the receipt went out for verification";
                PaymentMessage verdict;
                // The balance changes on this verdict, not on the receipt: the verdict carries the
                // new total and the kind of money it belongs to.
                verdict.set_command(VERIFY_PURCHASED);
                verdict.mutable_verifypurchaseresponse()->set_issuccess(true);
                verdict.mutable_verifypurchaseresponse()->set_newmoney(total);
                verdict.mutable_verifypurchaseresponse()->set_updatemoney(1000);
                verdict.mutable_verifypurchaseresponse()->set_type(type);
                serverSends(PAYMENT_CMD, verdict);
                break;
            }
            case Road::BalancesAnswer: {
                // What a Tài Xỉu stake's answer asks for.
                PlayerMessage answer;
                answer.set_command(GET_MONEY_PLAYER);
                PlayerInfo* player = answer.mutable_playerprofileresponse()->mutable_playerinfo();
                player->set_userid(kMyUserId);
                player->set_username("Lan");
                // This answer states both balances at once. The kind not under test is given its
                // starting 700000, so applying the answer leaves it as it was.
                player->set_free_money(type == FREE_MONEY ? total : kBefore);
                player->set_paid_money(type == PAID_MONEY ? total : kBefore);
                serverSends(PLAYER_CMD, answer);
                break;
            }
        }
    }
    // Another player sits down out of a hand: every seat is drawn again from its record.
    void seatRefresh(Game game) {
        // The guest gets id 52 and the free position 2. No money is set for the guest, and none is
        // stated for the player, so what the player's seat shows afterwards has to come from the
        // record already held.
        CommonMessage common;
        common.set_command(PLAYER_JOIN_ROOM);
        PlayerInfo* player = common.mutable_playerjoinroomresponse()->mutable_playerinfo();
        player->set_userid(kAn + 1);
        player->set_username("Binh");
        player->set_position(2);
        sendCommon(game, common);
    }

    // What the own money label and the own panel show.
    std::string labelShows() const { return table->getGoldEffect()->getLabel()->getString(); }
    // The panel at the player's seat is a separate display from the money label, so each is
    // checked by itself.
    std::string panelShows() const { return table->getMyPanel()->getGoldLabel()->getString(); }
    // Expected amounts go through this same conversion, so label and panel are compared as
    // formatted text.
    static std::string shown(int64_t money) { return Utility::convertGoldToKM(money, true); }

    // What the player sees and holds at one moment.
    struct Moment {
        std::string screen;
        // Shows whether a repeated end restarted the result or left the room as it was.
        kStatusGame status;
        // The free money of the logged-in record; seat below holds the same kind from the room's
        // record. A case that uses Moment has to sit down with FREE_MONEY.
        int64_t balance;
        int64_t seat;
        std::string label;
    };
    Moment now() const {
        return {engine::SceneDump::dump(director()->getRunningScene()), room()->getStatusGame(),
                balanceOf(loggedIn(), FREE_MONEY), seatBalance(FREE_MONEY), labelShows()};
    }
    // A hand ends with the player's total, then a newer total is stated; when `repeated`, the same end
    // comes again in its own read, 2 s later during the result and 8 s later once the result is over.
    // The moments after the end, after each later repeat, and once the last has had time to act.
    std::vector<Moment> endAndRepeat(Game game, HandEnd end, int64_t newer, bool repeated) {
        // Both plays of a case start from the same seed, so random choices match and their screen
        // dumps can be compared line by line.
        engine::Random::seed(7);
        sit(game, FREE_MONEY);
        deal(game);
        advance(2.5f);
        const std::vector<std::string> ending = endOf(game, end, 5000, kBefore + 5000, FREE_MONEY);
        // With `repeated` the same envelopes are appended, so the end arrives twice within one
        // read and one frame.
        std::vector<std::string> read = ending;
        if (repeated) read.insert(read.end(), ending.begin(), ending.end());
        deliver(read);
        // The first moment already expects 705000, so for the two games whose ends lack a total
        // the room's update has to come before it is taken.
        if (!endStatesTotal(game)) stateTotal(game, Road::RoomMoney, kBefore + 5000, FREE_MONEY);
        std::vector<Moment> moments = {now()};
        advance(0.5f);
        // States the newer total half a second into the result. A later repeat still says 705000,
        // so accepting it would visibly put the older amount back.
        stateTotal(game, Road::RoomMoney, newer, FREE_MONEY);
        advance(1.5f);
        // Both plays pass the same frames.
        const std::vector<std::string> repeat = repeated ? ending : std::vector<std::string>{};
        // With nothing to repeat the vector is empty, yet deliver still runs its frame. Skipping
        // the call would leave one play a frame behind the other and make the dumps differ.
        deliver(repeat);
        moments.push_back(now());
        advance(6.0f);
        deliver(repeat);
        moments.push_back(now());
        // Leaves time for anything the last repeat may have scheduled. The moments thus fall at
        // about 0, 2, 8 and 16 s after the end, four in all.
        advance(8.0f);
        moments.push_back(now());
        return moments;
    }
    // The first line where two screen dumps differ, for a readable failure.
    static std::string firstDifference(const std::string& expected, const std::string& actual) {
        std::istringstream left(expected);
        std::istringstream right(actual);
        std::string a;
        std::string b;
        for (int line = 1;; ++line) {
            const bool moreLeft = static_cast<bool>(std::getline(left, a));
            const bool moreRight = static_cast<bool>(std::getline(right, b));
            if (!moreLeft && !moreRight) return "";
            if (!moreLeft || !moreRight || a != b) {
                return "line " + std::to_string(line) + ": expected [" + (moreLeft ? a : "end") + "], shown [" +
                       (moreRight ? b : "end") + "]";
            }
        }
    }

    // Null until the first sit, which replaces it each time. The scene is not owned here, and
    // after a leave the tests turn to the room list instead.
    NewGameBoardScene* table = nullptr;
};

// --- The hand's total stands whatever ends the result ---

TEST_F(HandTotalsTest, TheHandsTotalIsBothBalancesOnArrivalWhateverEndsTheResult) {
    // The ways a result can finish or be cut short. Every one is tried for three games, both
    // moneys, and a win and a loss, which makes 60 hands.
    enum class End { FullSteps, BackKey, LeaveButton, Reload, NextHand };
    const std::vector<std::pair<End, const char*>> ends = {{End::FullSteps, "the full steps"},
                                                           {End::BackKey, "the back key"},
                                                           {End::LeaveButton, "the leave button"},
                                                           {End::Reload, "a same-table reload"},
                                                           {End::NextHand, "the next hand"}};
    // Only the games whose end itself states the total; in the others it arrives with a later
    // update.
    for (Game game : {Game::Catte, Game::BaDoi, Game::MauBinh}) {
        for (MoneyType type : {FREE_MONEY, PAID_MONEY}) {
            for (int64_t change : {5000LL, -3000LL}) {
                for (const auto& [end, endName] : ends) {
                    // 705000 after the win and 697000 after the loss.
                    const int64_t total = kBefore + change;
                    SCOPED_TRACE(std::string(nameOf(game)) + (type == FREE_MONEY ? ", gold" : ", chip") + ", change " +
                                 std::to_string(change) + ", " + endName);
                    sit(game, type);
                    deal(game);
                    advance(2.5f);
                    finish(game, change, total, type);
                    // Checked before any more time passes, so the total must be taken on arrival
                    // and not at the later money step, which an interrupted result never reaches.
                    EXPECT_EQ(balanceOf(loggedIn(), type), total) << "the logged-in record at once";
                    EXPECT_EQ(seatBalance(type), total) << "the seat's record at once";
                    // The other kind of money must still be at its starting amount.
                    EXPECT_EQ(balanceOf(loggedIn(), type == FREE_MONEY ? PAID_MONEY : FREE_MONEY), kBefore);

                    // Half a second is well before the earliest money step, Catte's at 2.0 s, so
                    // each interruption falls inside the result.
                    advance(0.5f);
                    switch (end) {
                        case End::FullSteps:
                            break;
                        case End::BackKey:
                            TouchInjector::keyRelease(engine::EventKeyboard::KeyCode::Back);
                            break;
                        case End::LeaveButton:
                            TouchInjector::tap(table->getChildByTag(NewGameBoardScene::kTagLeaveButton));
                            break;
                        case End::Reload:
                            reload(game);
                            break;
                        case End::NextHand:
                            deal(game);
                            break;
                    }
                    // Leaving takes two parts: the client's request, then the server's answer. The
                    // request is checked first, so the answer cannot hide a key or button that did
                    // nothing.
                    const bool leaves = end == End::BackKey || end == End::LeaveButton;
                    if (leaves) {
                        EXPECT_TRUE(sentLeave());
                        leaveAnswered(game);
                        advance(1.0f);
                    }
                    // Waits past the moment the money step would have come, also after a leave, so
                    // a step still pending has its chance to disturb the balances.
                    advance(moneyStepSeconds(game) + 2.0f);
                    EXPECT_EQ(balanceOf(loggedIn(), type), total) << "the logged-in record after";
                    if (!leaves) {
                        EXPECT_EQ(seatBalance(type), total) << "the seat's record after";
                        continue;
                    }
                    auto* list = engine::NodeQuery::findByType<NewBoardListScene>(director()->getRunningScene());
                    ASSERT_NE(list, nullptr) << "the room list after the leave";
                    advance(0.5f);
                    PanelMyMoney* plate = type == FREE_MONEY ? list->getPanelGold() : list->getPanelChip();
                    // No money answer has been delivered since the leave, so the plate can only
                    // show the total from the hand.
                    EXPECT_EQ(plate->getMoney(), total) << "the room list, before its own money answer";
                    // Empties the sent record so that the last request below belongs to this tap.
                    client.host().clear();
                    TouchInjector::tap(list->getBtnAutoJoin());
                    const std::vector<CommonMessage> sent = sentCommons();
                    ASSERT_FALSE(sent.empty());
                    const AutoJoinRoomRequest& playNow = sent.back().autojoinroomrequest();
                    EXPECT_EQ(type == FREE_MONEY ? playNow.userfreemoney() : playNow.userpaidmoney(), total)
                        << "Play now";
                }
            }
        }
    }
}

// --- No older total over a newer one ---

TEST_F(HandTotalsTest, ATotalStatedDuringTheResultStandsAndTheLabelNeverCountsPastIt) {
    // Raised by 100 before each of the twelve cases, so they run from 706100 to 707200. Every
    // value is above the hand's 705000 and differs from the one before it.
    int64_t newer = kBefore + 6000;
    for (Game game : {Game::Catte, Game::BaDoi, Game::MauBinh}) {
        for (Road road : {Road::RoomMoney, Road::OutsideMoney, Road::Purchase, Road::BalancesAnswer}) {
            SCOPED_TRACE(std::string(nameOf(game)) + ", " + roadName(road));
            newer += 100;
            sit(game, FREE_MONEY);
            deal(game);
            advance(2.5f);
            finish(game, 5000, kBefore + 5000, FREE_MONEY);
            advance(0.5f);
            // Arrives between the hand's end and its money step, so that step still holds the
            // older 705000 when it runs.
            stateTotal(game, road, newer, FREE_MONEY);
            EXPECT_EQ(balanceOf(loggedIn(), FREE_MONEY), newer);
            EXPECT_EQ(seatBalance(FREE_MONEY), newer);
            // The label is sampled every 0.1 s because an overshoot could be gone by the end. If
            // the step added the hand's 5000 on top of 706100, the label would count towards
            // 711100 and the highest sample would give it away.
            int64_t highest = 0;
            for (float elapsed = 0.0f; elapsed < moneyStepSeconds(game) + 0.5f; elapsed += 0.1f) {
                advance(0.1f);
                highest = std::max<int64_t>(highest, table->getGoldEffect()->getTotal());
            }
            EXPECT_LE(highest, newer) << "the label counted past the newer total";
            EXPECT_EQ(balanceOf(loggedIn(), FREE_MONEY), newer) << "the result's step";
            EXPECT_EQ(seatBalance(FREE_MONEY), newer) << "the result's step";
            EXPECT_EQ(labelShows(), shown(newer));
            EXPECT_EQ(panelShows(), shown(newer));

            // A new deal refreshes the table, which is another chance for a kept older total to
            // come back.
            deal(game);
            step(2);
            EXPECT_EQ(balanceOf(loggedIn(), FREE_MONEY), newer) << "the next hand";
            EXPECT_EQ(seatBalance(FREE_MONEY), newer) << "the next hand";
            EXPECT_EQ(labelShows(), shown(newer)) << "the next hand";
        }
    }
}

// --- Outside totals at a table ---

TEST_F(HandTotalsTest, AnOutsideTotalOfTheTablesMoneyStaysOnTheLabelAndPanelThroughTheNextHandAndASeatRefresh) {
    // Far below the starting 700000 and raised by 100 for each of the 36 cases, 9100 to 12600, so
    // neither the old balance nor the previous case's total can pass for the right one.
    int64_t total = 9000;
    for (Game game : {Game::Catte, Game::BaDoi, Game::MauBinh}) {
        for (MoneyType type : {FREE_MONEY, PAID_MONEY}) {
            for (Road road : {Road::OutsideMoney, Road::Purchase, Road::BalancesAnswer}) {
                for (bool nextHand : {true, false}) {
                    SCOPED_TRACE(std::string(nameOf(game)) + (type == FREE_MONEY ? ", gold, " : ", chip, ") +
                                 roadName(road) + (nextHand ? ", the next hand" : ", a seat refresh"));
                    total += 100;
                    sit(game, type);
                    // Stated right after sitting down, with no hand running, so no result is on
                    // show that could explain the change.
                    stateTotal(game, road, total, type);
                    EXPECT_EQ(labelShows(), shown(total));
                    EXPECT_EQ(seatBalance(type), total) << "the seat's record";
                    // Two events that redraw the player's seat. Both read from the seat's record,
                    // so the label keeps the total only if that record took it too.
                    if (nextHand) {
                        deal(game);
                    } else {
                        seatRefresh(game);
                    }
                    step(2);
                    EXPECT_EQ(labelShows(), shown(total));
                    EXPECT_EQ(panelShows(), shown(total));
                    EXPECT_EQ(balanceOf(loggedIn(), type), total);
                }
            }
        }
    }
}

// --- A repeated or late Mậu Binh stop ---

TEST_F(HandTotalsTest, ARepeatedOrLateMauBinhStopChangesNeitherTheRevealNorTheBalances) {
    // The same table serves both halves: first a second stop inside the reveal, then one after the
    // room has gone idle.
    sit(Game::MauBinh, FREE_MONEY);
    deal(Game::MauBinh);
    advance(2.5f);
    finish(Game::MauBinh, 5000, kBefore + 5000, FREE_MONEY);
    advance(3.0f);
    // Contradicts the first stop in both change and total, so whichever of its values were taken
    // would show.
    finish(Game::MauBinh, -9000, 1000, FREE_MONEY);
    EXPECT_EQ(balanceOf(loggedIn(), FREE_MONEY), kBefore + 5000) << "a repeat during the reveal";
    EXPECT_EQ(seatBalance(FREE_MONEY), kBefore + 5000);
    // 3.0 plus 5.3 is 8.3 s, just past Mậu Binh's money step at 8.2 s. The step still being on
    // time also shows that the second stop did not restart the reveal.
    advance(5.3f);
    // The cast gives null both when the child is absent and when it is no label, so the assertion
    // below covers either case.
    auto* change = dynamic_cast<engine::Label*>(table->getMyPanel()->getChildByTag(UIPanelUser::kTagFirstAmount));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->getString(), "+" + Utility::convertGold(5000, true)) << "the money step shows the first";
    advance(0.5f);
    EXPECT_EQ(labelShows(), shown(kBefore + 5000));

    advance(2.0f);
    EXPECT_EQ(room()->getStatusGame(), NewGameCoreController::kStatusIdle);
    // With no hand running the stop must be dropped altogether: the stop is not kept, the total of
    // 2000 is not taken, and the room stays idle instead of showing a result.
    finish(Game::MauBinh, -9000, 2000, FREE_MONEY);
    EXPECT_EQ(static_cast<NewMauBinhController*>(room())->getMBStopObj(), nullptr) << "a late stop is not kept";
    EXPECT_EQ(balanceOf(loggedIn(), FREE_MONEY), kBefore + 5000) << "a late stop";
    EXPECT_EQ(room()->getStatusGame(), NewGameCoreController::kStatusIdle);
}

// --- A hand's end when no hand runs ---

TEST_F(HandTotalsTest, AHandsEndRepeatedOrLateChangesNeitherTheBalancesNorTheShownResultAndTheNextEndsStillCount) {
    // Mậu Binh is left to its own test. Cào is listed once because endOf gives it the same stop
    // for either kind of end.
    const std::vector<std::tuple<Game, HandEnd, const char*>> ends = {
        {Game::Catte, HandEnd::Stop, "Catte's stop"},
        {Game::Catte, HandEnd::ForceFinish, "Catte's early finish and its stop"},
        {Game::BaDoi, HandEnd::Stop, "Ba Đôi's stop"},
        {Game::BaDoi, HandEnd::ForceFinish, "Ba Đôi's early finish"},
        {Game::TienLen, HandEnd::Stop, "Tiến Lên's stop"},
        {Game::TienLen, HandEnd::ForceFinish, "Tiến Lên's early finish"},
        {Game::Cao, HandEnd::Stop, "Cào's stop"}};
    // Names the entries of endAndRepeat in the order it returns them; the loop below uses this
    // size, so the two must stay the same length.
    const std::vector<const char*> moments = {"in the end's own read", "2 s later", "8 s later",
                                              "once the last repeat had time to act"};
    const int64_t newer = kBefore + 6000;
    for (const auto& [game, end, endName] : ends) {
        SCOPED_TRACE(endName);
        // The undisturbed play is the reference. The repeated one must match it in label, status
        // and screen at every moment, which needs no fixed text for a label that may still be
        // counting.
        const std::vector<Moment> once = endAndRepeat(game, end, newer, false);
        const std::vector<Moment> repeated = endAndRepeat(game, end, newer, true);
        for (size_t i = 0; i < moments.size(); ++i) {
            SCOPED_TRACE(moments[i]);
            // The first moment comes before the newer total is stated, so it expects 705000; the
            // other three expect 706000.
            const int64_t held = i == 0 ? kBefore + 5000 : newer;
            EXPECT_EQ(repeated[i].balance, held) << "the logged-in record";
            EXPECT_EQ(repeated[i].seat, held) << "the seat's record";
            EXPECT_EQ(repeated[i].label, once[i].label);
            EXPECT_EQ(repeated[i].status, once[i].status);
            EXPECT_EQ(firstDifference(once[i].screen, repeated[i].screen), "") << "the shown result";
        }
        EXPECT_EQ(repeated.back().label, shown(newer));

        // The next hand's end, and a rebuilt hand's end, take their totals.
        for (const bool rebuilt : {false, true}) {
            SCOPED_TRACE(rebuilt ? "a rebuilt hand's end" : "the next hand's end");
            // 708000 for the next hand and 710000 for the rebuilt one, each 2000 above the total
            // before it, in line with the change stated below.
            const int64_t total = newer + (rebuilt ? 4000 : 2000);
            if (rebuilt) {
                // No deal comes before this, so the reload alone has to mark a hand as running for
                // its end to count.
                reload(game);
            } else {
                deal(game);
                advance(2.5f);
            }
            deliver(endOf(game, end, 2000, total, FREE_MONEY));
            // Shows that the end was accepted as a hand's end. For Tiến Lên and Cào the balances
            // alone could not prove it, since a room update brings their total.
            EXPECT_EQ(room()->getStatusGame(), NewGameCoreController::kStatusShowingResult);
            if (!endStatesTotal(game)) stateTotal(game, Road::RoomMoney, total, FREE_MONEY);
            EXPECT_EQ(balanceOf(loggedIn(), FREE_MONEY), total);
            EXPECT_EQ(seatBalance(FREE_MONEY), total);
            advance(8.0f);
            EXPECT_EQ(labelShows(), shown(total));
        }
    }
}

}  // namespace
