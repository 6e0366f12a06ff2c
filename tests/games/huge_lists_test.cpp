/*
 * Sends the client server answers whose lists hold far more entries than it should keep, and
 * checks that each list is cut to its `WireList` bound, that no frame stalls and that later
 * answers still act. The builder functions fill a protobuf message, wrap it as an envelope string
 * and hand it to the client's host, and one `step()` then lets the client read it. What was kept
 * is read back through the controllers' singletons, so a controller has to exist before its answer
 * is delivered. Two tables of cases, one of card games and one of lobby lists, drive the
 * parameterised suites. A few single tests then check which entries survive a cut, and message
 * objects built without a client.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/NewEventController/GetEventObj.h"
#include "Controller/NewEventController/NewEventController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/GetListRoomObj.h"
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewGameCaoController/CaoReloadObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/CaoStopObj.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NewLoginController/DailyRewardInfoObj.h"
#include "Controller/NewMiniPokerController/MiniPokerGetDataObj.h"
#include "Controller/NewMiniPokerController/MiniPokerRewardObj.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewPaymentController/GetPackageInfoResponseObj.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/PaymentInAppInfo.h"
#include "Controller/NewPlayerController/FriendListObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/TopPlayerObj.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NewSlotMachineController/SlotMachineGetDataObj.h"
#include "Utils/WireList.h"
#include "cao.pb.h"
#include "catte.pb.h"
#include "chat.pb.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichElementText.h"
#include "engine/ui/RichText.h"
#include "event.pb.h"
#include "freemoney.pb.h"
#include "games/TableTestBed.h"
#include "login.pb.h"
#include "mb.pb.h"
#include "minigame.pb.h"
#include "minigames/TaiXiuTestBed.h"
#include "minipoker.pb.h"
#include "payment.pb.h"
#include "player.pb.h"
#include "slotmachine.pb.h"
#include "support/LogCapture.h"
#include "support/ServerMessages.h"
#include "support/TestGameController.h"
#include "threepair.pb.h"
#include "tl.pb.h"

namespace {

using Area = std::unique_ptr<google::protobuf::Message>;

// Has to stay above every bound the tables name, because the lobby test expects this size to be
// cut and logged.
constexpr int kHuge = 10000;
// Only a frame that stalls for good fails this: the cost of a list is measured in the benchmark, and
// a loaded machine stays far below this.
constexpr std::chrono::milliseconds kStallBound{5000};
// The real players of every table: the local one and three opponents, at positions 0 to 3.
const std::vector<int> kRealPlayers = {4242, 5, 6, 7};

// Appends cards numbered 0 to 51 and starts over after that, so every value is within one deck
// whatever the count: 13 cards are 0 to 12, while 10000 cards repeat the deck and end on 9999 % 52
// = 15. Each hand starts at 0 again, so two players' hands hold the same cards.
void addCards(CardInfo* hand, int userId, int count) {
    hand->set_userid(userId);
    for (int i = 0; i < count; ++i) hand->add_cards(i % 52);
}

// A card game as the server speaks it: its envelope type, its controller, and the three answers
// whose lists the server sizes.
struct Game {
    // Becomes the last part of the generated test name, so it has to be unique in the table and
    // made of characters googletest accepts there.
    const char* name;
    int msgType;
    // Sent as the room's maximum and also used as the modulus for the extra people's positions. It
    // can't go below four, since the real players take positions 0 to 3.
    int seats;
    // The fixture drops the returned pointer, and the tests reach the controller through
    // `NewGameCoreController::getInstance()`. The game type has to be set in here, as nothing sets
    // it later.
    std::function<NewGameCoreController*()> createController;
    // Wraps a common message in the game's own type, so that joins, leaves and arrivals are
    // written once and work for all the tables.
    std::function<Area(const CommonMessage&)> common;
    std::function<Area(int cards)> startWithHandOf;
    // What an entry is depends on the game: a player's result for three of them, but a card of the
    // single winner's hand for ThreePair.
    std::function<Area(int entries)> stopWith;
    // Grows whichever list the game's reload carries: board cards for TienLen, playing user ids
    // for MauBinh, two per-player lists for Catte and players' hands for ThreePair.
    std::function<Area(int entries)> reloadWith;
};

// `Message` can't be deduced from a lambda, so callers name it. The command arrives as an int and
// is cast to whatever enum the message's own `command()` returns, which lets one template serve
// all the message types. `fill` runs last and before the return, so the lambdas passed in may
// capture their caller's arguments by reference.
template <class Message>
Area made(const std::function<void(Message&)>& fill, int command) {
    auto message = std::make_unique<Message>();
    message->set_command(static_cast<decltype(message->command())>(command));
    message->set_roomid(12);
    fill(*message);
    return message;
}

// Built on the first call and kept for the rest of the run. Invented user ids start at 100000, so
// ten thousand of them end at 109999 and can't collide with the real players 4242, 5, 6 and 7.
const std::vector<Game>& games() {
    static const std::vector<Game> table = {
        {"TienLen", TL_CMD, 4,
         [] {
             auto* controller = NewTienLenController::create();
             controller->setGameType(TL_CMD);
             return controller;
         },
         [](const CommonMessage& c) {
             return made<TLMessage>([&](TLMessage& m) { *m.mutable_commonmsg() = c; }, TL_COMMON);
         },
         [](int cards) {
             return made<TLMessage>(
                 [&](TLMessage& m) {
                     m.mutable_startmsg()->set_useridmovefirst(5);
                     addCards(m.mutable_startmsg()->mutable_mycard(), 4242, cards);
                 },
                 TL_START);
         },
         [](int entries) {
             return made<TLMessage>(
                 [&](TLMessage& m) {
                     // Every entry has a 13-card hand of its own, so ten thousand entries put
                     // 130000 card values into one answer.
                     for (int i = 0; i < entries; ++i) addCards(m.add_cardinfo(), 100000 + i, 13);
                 },
                 TL_STOP);
         },
         [](int entries) {
             return made<TLMessage>(
                 [&](TLMessage& m) {
                     m.mutable_reloadmsg()->set_useridinturn(5);
                     // The long list here is of cards on the board and not of people, so it tests
                     // a different bound from the stop answer's.
                     for (int i = 0; i < entries; ++i) m.mutable_reloadmsg()->add_cardinboard(i % 52);
                 },
                 TL_RELOAD);
         }},
        {"MauBinh", MB_CMD, 4,
         [] {
             auto* controller = NewMauBinhController::create();
             controller->setGameType(MB_CMD);
             return controller;
         },
         [](const CommonMessage& c) {
             return made<MBMessage>([&](MBMessage& m) { *m.mutable_commonmsg() = c; }, MB_COMMON);
         },
         [](int cards) {
             return made<MBMessage>(
                 [&](MBMessage& m) { addCards(m.mutable_startmsg()->mutable_mycard(), 4242, cards); }, MB_START);
         },
         [](int entries) {
             return made<MBMessage>(
                 [&](MBMessage& m) {
                     // Lists are nested here: each result has its own 13 cards and its own list of
                     // losers, which names the local player. The extra results therefore refer to
                     // someone who really is at the table, although their own users are not.
                     for (int i = 0; i < entries; ++i) {
                         MBInfo* info = m.mutable_endmsg()->add_info();
                         info->set_userid(100000 + i);
                         addCards(info->mutable_cardinfo(), 100000 + i, 13);
                         info->add_losealluser(4242);
                     }
                 },
                 MB_STOP);
         },
         [](int entries) {
             return made<MBMessage>(
                 [&](MBMessage& m) {
                     for (int i = 0; i < entries; ++i) m.mutable_reloadmsg()->add_useridplaying(100000 + i);
                 },
                 MB_RELOAD);
         }},
        {"Catte", CATTE_CMD, 6,
         [] {
             auto* controller = NewCatteController::create();
             controller->setGameType(CATTE_CMD);
             return controller;
         },
         [](const CommonMessage& c) {
             return made<CatteMessage>([&](CatteMessage& m) { *m.mutable_commonmsg() = c; }, CATTE_COMMON);
         },
         [](int cards) {
             return made<CatteMessage>(
                 [&](CatteMessage& m) {
                     m.mutable_startmsg()->set_useridmovefirst(5);
                     addCards(m.mutable_startmsg()->mutable_mycard(), 4242, cards);
                 },
                 CATTE_START);
         },
         [](int entries) {
             return made<CatteMessage>(
                 [&](CatteMessage& m) {
                     m.mutable_stopmsg()->set_winner(5);
                     for (int i = 0; i < entries; ++i) {
                         CatteInfo* info = m.mutable_stopmsg()->add_lstinfo();
                         info->set_userid(100000 + i);
                         for (int card = 0; card < 6; ++card) info->add_cardsinhand(card);
                     }
                 },
                 CATTE_STOP);
         },
         [](int entries) {
             return made<CatteMessage>(
                 [&](CatteMessage& m) {
                     // Both lists grow together and hold the same ids in the same order, so the
                     // reload stays consistent between them, and each has to be bounded by itself.
                     for (int i = 0; i < entries; ++i) {
                         m.mutable_reloadmsg()->add_lstinfo()->set_userid(100000 + i);
                         m.mutable_reloadmsg()->add_lststatususer()->set_userid(100000 + i);
                     }
                 },
                 CATTE_RELOAD);
         }},
        {"ThreePair", THREE_PAIR_CMD, 6,
         [] {
             auto* controller = NewThreePairController::create();
             controller->setGameType(THREE_PAIR_CMD);
             return controller;
         },
         [](const CommonMessage& c) {
             return made<ThreePairMessage>([&](ThreePairMessage& m) { *m.mutable_commonmsg() = c; }, TP_COMMON);
         },
         [](int cards) {
             return made<ThreePairMessage>(
                 [&](ThreePairMessage& m) {
                     m.mutable_startmsg()->set_useridmovefirst(5);
                     // The start answer has a repeated field for hands here, where the other games
                     // have a single one. Just one hand is added, the local player's, so it is
                     // still the number of cards that grows.
                     addCards(m.mutable_startmsg()->add_initcards(), 4242, cards);
                 },
                 TP_START);
         },
         [](int entries) {
             // Unlike the other games' stop answers, this one has a single winner, so all the
             // entries go into that one hand: 10000 entries are 10000 cards for player 5.
             return made<ThreePairMessage>(
                 [&](ThreePairMessage& m) { addCards(m.mutable_forcefinishmsg()->mutable_wininfo(), 5, entries); },
                 TP_STOP);
         },
         [](int entries) {
             return made<ThreePairMessage>(
                 [&](ThreePairMessage& m) {
                     // One card per hand is enough, as the number of hands is what grows. Each of
                     // them is card 0.
                     for (int i = 0; i < entries; ++i) addCards(m.mutable_reloadmsg()->add_cards(), 100000 + i, 1);
                 },
                 TP_RELOAD);
         }},
    };
    return table;
}

// One of the four tables with its real players seated, fed lists of ten thousand entries.
class HugeListsTest : public TableTestBed, public ::testing::WithParamInterface<Game> {
protected:
    // The sprite frames are registered before the controller is made, so a lookup by one of these
    // names finds a 60 by 80 frame from the controller's creation onwards.
    HugeListsTest() {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        GetParam().createController();
    }

    // The room's people: the real players, then `extra` more that the server claims sit there too.
    CommonMessage joinOf(int extra) const {
        CommonMessage common;
        common.set_command(JOIN_ROOM);
        JoinRoomMessage* join = common.mutable_joinroommsg();
        join->set_playtime(20);
        join->mutable_setting()->set_maxplayer(GetParam().seats);
        // The real players go first in the list, so a reader that stops at its bound has already
        // met them. Appended after the extras they would be among the entries cut, and the test's
        // check that they are still seated would fail.
        for (size_t position = 0; position < kRealPlayers.size(); ++position) {
            addPlayer(join, kRealPlayers[position], static_cast<int>(position));
        }
        // The extras claim seats in rotation, including ones already taken. With 4 seats, 100000
        // asks for position 0, which 4242 holds, and 100004 asks for it again; with 6 seats,
        // 100004 asks for the free position 4. The message then lists `extra` + 4 people.
        for (int i = 0; i < extra; ++i) addPlayer(join, 100000 + i, i % GetParam().seats);
        return common;
    }
    static void addPlayer(JoinRoomMessage* join, int userId, int position) {
        PlayerInfo* player = join->add_listplayer();
        player->set_userid(userId);
        player->set_username("p" + std::to_string(userId));
        player->set_position(position);
    }

    // Delivers the answer and runs the one frame that reads it; the real time that frame took.
    std::chrono::milliseconds timedDelivery(const Area& area) {
        // The envelope is built before the clock starts, so serialising ten thousand entries in
        // the test doesn't count towards the client's frame.
        const auto envelope = ServerMessages::envelope(GetParam().msgType, *area);
        const auto begin = std::chrono::steady_clock::now();
        client.host().deliverEnvelope(envelope);
        step();
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    }

    // The next answer, an opponent leaving, acts within the frame that reads it.
    void nextAnswerActsAtOnce(int leaver) {
        // Shows that the long answer before it left nothing holding up the queue. It proves this
        // only if `leaver` is seated at the time of the call, as someone already gone would pass
        // without the answer being read. That is why the test names a different opponent each
        // time.
        CommonMessage common;
        common.set_command(LEAVE_ROOM);
        common.mutable_playerleaveroomresponse()->set_userid(leaver);
        common.mutable_playerleaveroomresponse()->set_newowner(kMyUserId);
        serverSends(GetParam().msgType, *GetParam().common(common));
        EXPECT_FALSE(seated(leaver)) << leaver << " still seated one frame after leaving";
    }
    static bool seated(int userId) {
        for (PlayerInfoObj* player : NewGameCoreController::getInstance()->getListPlayers()) {
            if (player->getUserID() == userId) return true;
        }
        return false;
    }
    size_t pingsSent() const {
        // Counts the pings among all the messages recorded as sent so far, so a caller compares
        // two readings and doesn't rely on the total.
        size_t pings = 0;
        for (int type : client.sent().types()) pings += type == PING_CMD ? 1 : 0;
        return pings;
    }
};

// The steps share one table and their order matters. Each long answer is followed by a small one
// that must act at once: 5, 6 and 7 leave after the join, the start and the stop. No opponent is
// left after the reload, so an arrival takes the place of a departure there.
TEST_P(HugeListsTest, TenThousandPlayersCardsStopAndReloadEntriesAreReadUpToTheirBoundsWithoutStallingTheClient) {
    EXPECT_LT(timedDelivery(GetParam().common(joinOf(kHuge))), kStallBound);
    step(2);
    const auto players = NewGameCoreController::getInstance()->getListPlayers();
    // An upper limit and not an exact count, because many of the extra people claim the same seats
    // and how many of them stay is not what is tested.
    EXPECT_LE(players.size(), static_cast<size_t>(WireList::kRoomPeople));
    for (int real : kRealPlayers) EXPECT_TRUE(seated(real)) << real << " lost to the extra entries";
    nextAnswerActsAtOnce(5);

    EXPECT_LT(timedDelivery(GetParam().startWithHandOf(kHuge)), kStallBound);
    nextAnswerActsAtOnce(6);

    EXPECT_LT(timedDelivery(GetParam().stopWith(kHuge)), kStallBound);
    nextAnswerActsAtOnce(7);

    EXPECT_LT(timedDelivery(GetParam().reloadWith(kHuge)), kStallBound);
    CommonMessage arrival;
    arrival.set_command(PLAYER_JOIN_ROOM);
    PlayerInfo* player = arrival.mutable_playerjoinroomresponse()->mutable_playerinfo();
    // Player 5 left after the first answer, so finding them seated again can only come from this
    // arrival. Position 1 is the seat they had before.
    player->set_userid(5);
    player->set_username("p5");
    player->set_position(1);
    serverSends(GetParam().msgType, *GetParam().common(arrival));
    EXPECT_TRUE(seated(5)) << "the arrival after the reload waited";

    const size_t pingsBefore = pingsSent();
    // Goes a tenth of a second past one interval, so exactly one ping falls due. Requiring one
    // more and no other number catches a timer that stopped as well as one that was started twice.
    advance(NewGameController::kPingIntervalSeconds + 0.1f);
    EXPECT_EQ(pingsSent(), pingsBefore + 1) << "the ping keeps its interval";
}

// Names each case after its game, so a failure reads as `.../TienLen` and not as an index.
INSTANTIATE_TEST_SUITE_P(CardTables, HugeListsTest, ::testing::ValuesIn(games()),
                         [](const ::testing::TestParamInfo<Game>& info) { return std::string(info.param.name); });

// A lobby-side list the server sizes: the answer of `entries` entries, and what the client keeps of it.
struct LobbyList {
    const char* name;
    int bound;
    // Returns a finished envelope. It is called once with `kHuge` and once with exactly `bound`,
    // so it has to give a valid answer at both sizes.
    std::function<std::string(int entries)> answer;
    // Looks the controller up at the time of the call. The table can therefore be built while
    // tests are being registered, before any fixture has made a client.
    std::function<size_t()> kept;
};

std::string roomListOf(int bets) {
    return ServerMessages::envelope(TestGameController::kGameId, ServerMessages::roomList(FREE_MONEY, bets, 100));
}

// The ranked rows, then the player's own entry, as the server sends a ranking.
std::string goldRankingOf(int rows) {
    PlayerMessage answer;
    answer.set_command(GET_TOP_PLAYER);
    answer.mutable_topplayer()->set_typetop(0);
    // Runs to `rows` inclusive, so one entry more than asked for is sent. For 3 rows the ids are
    // 1000, 1001, 1002 and then 4242, with ranks 1 to 4. The player's own entry comes last, where
    // a plain cut at the bound would lose it.
    for (int i = 0; i <= rows; ++i) {
        FriendInfo* player = answer.mutable_topplayer()->add_lstplayer();
        player->set_userid(i < rows ? 1000 + i : 4242);
        player->set_username("p");
        player->set_rank(i + 1);
    }
    return ServerMessages::envelope(PLAYER_CMD, answer);
}

std::string friendsOf(int count) {
    PlayerMessage answer;
    answer.set_command(GET_FRIEND_LIST);
    answer.mutable_friendlistmessage()->set_isonline(true);
    for (int i = 0; i < count; ++i) {
        FriendInfo* friendInfo = answer.mutable_friendlistmessage()->add_friends();
        friendInfo->set_userid(1000 + i);
        friendInfo->set_username("f");
    }
    return ServerMessages::envelope(PLAYER_CMD, answer);
}

// The packages are all of the in-app consumable type because the number kept is read from the
// in-app list. Each has its own id, so no two of them are the same package.
std::string packagesOf(int count) {
    PaymentMessage answer;
    answer.set_command(GET_PACKAGE_INFO);
    for (int i = 0; i < count; ++i) {
        PackageInfo* package = answer.mutable_packageinforesponse()->add_packageinfo();
        package->set_packageid("p" + std::to_string(i));
        package->set_packagename("n");
        package->set_telco(VTT);
        package->set_type(INAPP_CONSUMABLE);
        package->set_price("1");
        package->set_exchangeprice(1);
    }
    return ServerMessages::envelope(PAYMENT_CMD, answer);
}

// Only the session is filled in, with the row's index. The test counts rows and doesn't look at
// the other fields.
std::string betHistoryOf(int rows) {
    MiniGameMessage answer;
    answer.set_command(TAIXIU_HISTORY);
    for (int i = 0; i < rows; ++i) answer.add_history()->set_session(std::to_string(i));
    return ServerMessages::envelope(MINI_GAME_CMD, answer);
}

std::string chartOf(int rounds) {
    MiniGameMessage answer;
    answer.set_command(TAIXIU_CHART);
    for (int i = 0; i < rounds; ++i) answer.add_chart()->set_session(std::to_string(i));
    return ServerMessages::envelope(MINI_GAME_CMD, answer);
}

std::string chatHistoryOf(int lines) {
    ChatMessage answer;
    answer.set_command(CHAT_BOX_OPEN);
    for (int i = 0; i < lines; ++i) {
        ChatBoxInfo* line = answer.mutable_openchat()->add_history();
        line->set_user("u");
        line->set_msg("line " + std::to_string(i));
    }
    return ServerMessages::envelope(CHAT_CMD, answer);
}

// A single live line in the same form as the history's, so that an index equal to the history's
// length continues its numbering.
std::string chatLine(int index) {
    ChatMessage answer;
    answer.set_command(CHAT_BOX_CHAT);
    answer.mutable_chat()->set_user("u");
    answer.mutable_chat()->set_msg("line " + std::to_string(index));
    return ServerMessages::envelope(CHAT_CMD, answer);
}

std::string eventsOf(int count) {
    EventMessage answer;
    answer.set_command(GET_LIST_EVENT);
    // Ids start at 1, so no event has protobuf's default id of 0.
    for (int i = 0; i < count; ++i) answer.mutable_getevents()->add_events()->set_id(i + 1);
    return ServerMessages::envelope(EVENT_CMD, answer);
}

std::string freeCoinTabsOf(int tabs) {
    FreeCoinMessage answer;
    answer.set_command(GET_LIST_FREE_MONEY_INFO);
    GetListFreeMoneyInfoRespone* list = answer.mutable_getlistfreemoneyresponse();
    for (int i = 0; i < tabs; ++i) list->add_status(true);
    list->set_maxvideoads(5);
    list->set_currentwatchedvideoads(0);
    list->set_timedelaywatchvideoads(0);
    return ServerMessages::envelope(FREE_COIN_CMD, answer);
}

std::string slotHistoryOf(int rows) {
    SlotMachineMessage answer;
    answer.set_command(SLM_HISTORY);
    for (int i = 0; i < rows; ++i) answer.add_history()->set_session(std::to_string(i));
    return ServerMessages::envelope(SLOT_MACHINE_CMD, answer);
}

std::string miniPokerHistoryOf(int rows) {
    MiniPokerMessage answer;
    answer.set_command(MP_HISTORY);
    for (int i = 0; i < rows; ++i) answer.add_history()->set_session(std::to_string(i));
    return ServerMessages::envelope(MINI_POKER_CMD, answer);
}

// `fill` writes straight into the answer before it is serialised. Each caller grows one part of
// the data and leaves the rest empty, so a cut can only come from the list being tested.
std::string slotDataOf(const std::function<void(SlotMachineGetDataMessage*)>& fill) {
    SlotMachineMessage answer;
    answer.set_command(SLM_GET_DATA);
    fill(answer.mutable_getdatamsg());
    return ServerMessages::envelope(SLOT_MACHINE_CMD, answer);
}

std::string slotStakeLevelsOf(int levels) {
    return slotDataOf([levels](SlotMachineGetDataMessage* data) {
        // A stake level is spread over three parallel lists, so each pass adds one value to all of
        // them and they stay equally long. Level 0 is 100 with a jackpot of 10000, level 1 is 200
        // with the same jackpot.
        for (int i = 0; i < levels; ++i) {
            data->add_moneytype(FREE_MONEY);
            data->add_betmoney(100 * (i + 1));
            data->add_currentjackpot(10000);
        }
    });
}

std::string slotSymbolsOf(int symbols) {
    return slotDataOf([symbols](SlotMachineGetDataMessage* data) {
        // The same symbol every time: repeated symbols have to be kept as separate entries for the
        // count to reach the bound.
        for (int i = 0; i < symbols; ++i) data->add_items(APPLE);
    });
}

std::string miniPokerDataOf(const std::function<void(MiniPokerGetDataMessage*)>& fill) {
    MiniPokerMessage answer;
    answer.set_command(MP_GET_DATA);
    fill(answer.mutable_getdatamsg());
    return ServerMessages::envelope(MINI_POKER_CMD, answer);
}

std::string miniPokerPayTablesOf(int tables) {
    return miniPokerDataOf([tables](MiniPokerGetDataMessage* data) {
        // The tables differ in stake, 100, 200 and so on, and have no rows, so only the number of
        // tables is tested. The rows have a builder of their own.
        for (int i = 0; i < tables; ++i) {
            MiniPokerReward* table = data->add_rewards();
            table->set_moneytype(FREE_MONEY);
            table->set_betmoney(100 * (i + 1));
        }
    });
}

std::string miniPokerPayTableRowsOf(int rows) {
    return miniPokerDataOf([rows](MiniPokerGetDataMessage* data) {
        MiniPokerReward* table = data->add_rewards();
        table->set_moneytype(FREE_MONEY);
        table->set_betmoney(100);
        // One table whose type, winnings and text lists grow in step, so that row `i` has a value
        // in each. The text is itself a list and gets a single entry.
        for (int i = 0; i < rows; ++i) {
            table->add_types(MP_2DOI);
            table->add_winmoney(200);
            table->add_textmptype()->add_lang("Hai đôi");
        }
    });
}

std::string miniPokerHelpPagesOf(int pages) {
    return miniPokerDataOf([pages](MiniPokerGetDataMessage* data) {
        for (int i = 0; i < pages; ++i) data->add_imghelp("https://example.com/help" + std::to_string(i) + ".png");
    });
}

std::string gameIdsOf(int count) {
    PlayerMessage answer;
    answer.set_command(GET_LIST_GAME);
    // All the ids are equal, so the count kept reaches the bound only if duplicates are not
    // merged.
    for (int i = 0; i < count; ++i) answer.mutable_listgame()->add_gameids(TL_CMD);
    return ServerMessages::envelope(PLAYER_CMD, answer);
}

TaiXiuBoard* taiXiuBoard() { return TaiXiuDialog::getInstance()->getBoard(); }

// The line's name and message, as the chat box shows them.
std::string chatText(engine::ui::Widget* line) {
    // The cast is unchecked, so `line` has to be a `RichText`, as a chat line is. Texts are joined
    // with nothing between them, and the ": " the tests expect after the name has to come from the
    // elements themselves.
    std::string text;
    for (const engine::ui::RichElementText* element : static_cast<engine::ui::RichText*>(line)->getElements()) {
        text += element->getText();
    }
    return text;
}

const std::vector<LobbyList>& lobbyLists() {
    static const std::vector<LobbyList> table = {
        {"RoomList", WireList::kRoomListBets, roomListOf,
         [] { return NewGameCoreController::getInstance()->getListRoomObj()->getListRoomObj().size(); }},
        {"Ranking", WireList::kRankingRows, goldRankingOf,
         // Without the player's own entry, which is always kept.
         [] { return NewPlayerController::getInstance()->getTopGoldObj()->getListFriendInfoObj().size() - 1; }},
        {"Friends", WireList::kFriends, friendsOf,
         [] { return NewPlayerController::getInstance()->getFriendListObj()->getListFriendInfoObj().size(); }},
        {"Packages", WireList::kPackages, packagesOf,
         [] {
             return NewPaymentController::getInstance()->getPaymentInfo()->getPaymentInAppInfo()->getListItem().size();
         }},
        {"TaiXiuBetHistory", WireList::kBetHistory, betHistoryOf,
         [] { return NewTaiXiuController::getInstance()->getListHistoryObj().size(); }},
        {"TaiXiuChart", WireList::kChartRounds, chartOf,
         [] { return NewTaiXiuController::getInstance()->getListChartObj().size(); }},
        {"TaiXiuChatHistory", WireList::kChatLines, chatHistoryOf,
         [] { return taiXiuBoard()->getChatListView()->getItems().size(); }},
        {"Events", WireList::kEvents, eventsOf,
         [] { return NewEventController::getInstance()->getEventsObj()->getListEventInfoObj().size(); }},
        {"FreeCoinTabs", WireList::kFreeCoinTabs, freeCoinTabsOf,
         [] { return NewGameController::getInstance()->getListTabs().size(); }},
        {"SlotHistory", WireList::kBetHistory, slotHistoryOf,
         [] { return NewSlotMachineController::getInstance()->getListHistoryObj().size(); }},
        {"MiniPokerHistory", WireList::kBetHistory, miniPokerHistoryOf,
         [] { return NewMiniPokerController::getInstance()->getListHistoryObj().size(); }},
        {"SlotStakeLevels", WireList::kStakeLevels, slotStakeLevelsOf,
         [] { return NewSlotMachineController::getInstance()->getDataObj()->getListMoneyObj().size(); }},
        {"SlotSymbols", WireList::kStripSymbols, slotSymbolsOf,
         [] { return NewSlotMachineController::getInstance()->getDataObj()->getListSlotMachineItem().size(); }},
        {"MiniPokerPayTables", WireList::kStakeLevels, miniPokerPayTablesOf,
         [] { return NewMiniPokerController::getInstance()->getDataObj()->getListMiniPokerRewardObj().size(); }},
        {"MiniPokerPayTableRows", WireList::kPayTableRows, miniPokerPayTableRowsOf,
         [] {
             // Takes the first table without checking that there is one, which holds because the
             // matching builder always adds exactly one.
             return NewMiniPokerController::getInstance()
                 ->getDataObj()
                 ->getListMiniPokerRewardObj()[0]
                 ->getListMPTypes()
                 .size();
         }},
        {"MiniPokerHelpPages", WireList::kHelpPages, miniPokerHelpPagesOf,
         [] { return NewMiniPokerController::getInstance()->getDataObj()->getListImgHelp().size(); }},
        {"GameIds", WireList::kGameIds, gameIdsOf,
         [] { return NewPlayerController::getInstance()->getListGameID().size(); }},
    };
    return table;
}

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `LobbyList`. Without it a failing case would show the struct's raw bytes and not its name.
void PrintTo(const LobbyList& list, std::ostream* out) { *out << list.name; }

// A logged-in client with a room controller and the Tài Xỉu window, fed the lobby's lists.
class LobbyListsTest : public TaiXiuTestBed, public ::testing::WithParamInterface<LobbyList> {
protected:
    LobbyListsTest() {
        TestGameController::create();
        // The mini-games' controllers listen once made.
        NewSlotMachineController::getInstance();
        NewMiniPokerController::getInstance();
    }
    // Clears the room controller's singleton so that the next test doesn't start with this one's.
    // It runs before the base fixture is torn down.
    ~LobbyListsTest() override { NewGameCoreController::setInstance(nullptr); }

    // One frame has to be enough, since callers read the kept count straight afterwards. The
    // envelope is already built when the clock starts.
    void deliver(const std::string& envelope) {
        const auto begin = std::chrono::steady_clock::now();
        client.host().deliverEnvelope(envelope);
        step();
        EXPECT_LT(std::chrono::steady_clock::now() - begin, kStallBound);
    }
    // Matches part of the wording of the client's log line. If that wording changes, the check for
    // one line fails, but the check for none would go on passing whatever was logged.
    static size_t boundLines(const LogCapture& log) { return log.countContaining("entries, only the"); }
};

TEST_P(LobbyListsTest, AListPastItsBoundKeepsTheBoundsEntriesAndLogsOnceAndAListAtItsBoundKeepsThemAll) {
    const LobbyList& list = GetParam();
    {
        // The inner block ends this capture before the second one begins, so the line logged for
        // the long list can't be counted against the list that fits.
        const LogCapture log;
        deliver(list.answer(kHuge));
        EXPECT_EQ(list.kept(), static_cast<size_t>(list.bound));
        EXPECT_EQ(boundLines(log), 1u);
    }
    const LogCapture log;
    // Goes to the same client, which still holds a full list from the first delivery. The count
    // must come out at the bound again, so the new entries can't simply be added to the old ones.
    deliver(list.answer(list.bound));
    EXPECT_EQ(list.kept(), static_cast<size_t>(list.bound));
    EXPECT_EQ(boundLines(log), 0u);
}

INSTANTIATE_TEST_SUITE_P(Lobby, LobbyListsTest, ::testing::ValuesIn(lobbyLists()),
                         [](const ::testing::TestParamInfo<LobbyList>& info) { return std::string(info.param.name); });

// For checks that a count from the table can't express, such as which entries remain, and for
// messages read without going through the client.
class LobbyListEdgesTest : public TaiXiuTestBed {};

TEST_F(LobbyListEdgesTest, ACutRankingKeepsItsFirstRowsAndThePlayersOwnEntry) {
    client.host().deliverEnvelope(goldRankingOf(kHuge));
    step();
    const auto players = NewPlayerController::getInstance()->getTopGoldObj()->getListFriendInfoObj();
    // An assertion that ends the test here, because the lines below index into the list and would
    // fail on a shorter one. The extra one is the player's own entry.
    ASSERT_EQ(players.size(), static_cast<size_t>(WireList::kRankingRows + 1));
    EXPECT_EQ(players.front()->getUserID(), 1000);
    // Row `i` was sent with id 1000 + `i`, so the right ids at the first and last kept places show
    // that the cut came at the end of the ranking.
    EXPECT_EQ(players.at(WireList::kRankingRows - 1)->getUserID(), 1000 + WireList::kRankingRows - 1);
    // This entry was sent last, after all ten thousand rows, so the client has to look beyond the
    // rows it keeps to find it.
    EXPECT_EQ(NewPlayerController::getInstance()->getTopGoldObj()->getMyTopGoldOrCoin()->getUserID(), 4242);
}

TEST_F(LobbyListEdgesTest, AHugeChatHistoryKeepsItsNewestLinesAndANewLinePastTheBoundDropsTheOldest) {
    client.host().deliverEnvelope(chatHistoryOf(kHuge));
    step();
    engine::ui::ListView* box = taiXiuBoard()->getChatListView();
    ASSERT_EQ(box->getItems().size(), static_cast<size_t>(WireList::kChatLines));
    EXPECT_EQ(chatText(box->getItems().front()), "u: line " + std::to_string(kHuge - WireList::kChatLines));

    client.host().deliverEnvelope(chatLine(kHuge));
    step();
    ASSERT_EQ(box->getItems().size(), static_cast<size_t>(WireList::kChatLines));
    EXPECT_EQ(chatText(box->getItems().front()), "u: line " + std::to_string(kHuge - WireList::kChatLines + 1));
    EXPECT_EQ(chatText(box->getItems().back()), "u: line " + std::to_string(kHuge));
}

TEST_F(LobbyListEdgesTest, TheDailyRewardReadsNoMoreDaysThanItsRowHolds) {
    DailyRewardInfo reward;
    for (int day = 0; day < kHuge; ++day) reward.add_freemoneyreward(100 * day);
    DailyRewardInfoObj* days = DailyRewardInfoObj::create(&reward);
    EXPECT_EQ(days->getListMoneyReward().size(), static_cast<size_t>(WireList::kRewardDays));
    // The test gives up its reference itself. The check above is an `EXPECT`, which doesn't return
    // on failure, so this line is reached either way.
    days->release();
}

TEST_F(LobbyListEdgesTest, CaoReadsNoMoreHandsOrResultsThanARoomHolds) {
    CaoStopMessage stop;
    CaoReloadMessage reload;
    // The entries hold nothing but a user id, as only their number matters. The stop message gets
    // two long lists, hands and results, so bounding one of them wouldn't hide a missing bound on
    // the other.
    for (int i = 0; i < kHuge; ++i) {
        stop.add_cards()->set_userid(i);
        stop.add_info()->set_userid(i);
        reload.add_lstinfo()->set_userid(i);
    }
    CaoStopObj* stopped = CaoStopObj::create(&stop);
    EXPECT_EQ(stopped->getListCardInfo().size(), static_cast<size_t>(WireList::kRoomPeople));
    EXPECT_EQ(stopped->getListCaoResultObj().size(), static_cast<size_t>(WireList::kRoomPeople));
    stopped->release();
    CaoReloadObj* reloaded = CaoReloadObj::create(&reload);
    EXPECT_EQ(reloaded->getListCardInfo().size(), static_cast<size_t>(WireList::kRoomPeople));
    reloaded->release();
}

}  // namespace
