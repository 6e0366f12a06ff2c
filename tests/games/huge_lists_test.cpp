#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Utils/WireList.h"
#include "catte.pb.h"
#include "games/TableTestBed.h"
#include "mb.pb.h"
#include "support/ServerMessages.h"
#include "threepair.pb.h"
#include "tl.pb.h"

namespace {

using Area = std::unique_ptr<google::protobuf::Message>;

constexpr int kHuge = 10000;
// Well inside a ping interval, and far below the seconds a quadratic pass over the list costs.
constexpr std::chrono::milliseconds kRealTimeBudget{500};
// The real players of every table: the local one and three opponents, at positions 0 to 3.
const std::vector<int> kRealPlayers = {4242, 5, 6, 7};

void addCards(CardInfo* hand, int userId, int count) {
    hand->set_userid(userId);
    for (int i = 0; i < count; ++i) hand->add_cards(i % 52);
}

// A card game as the server speaks it: its envelope type, its controller, and the three answers
// whose lists the server sizes.
struct Game {
    const char* name;
    int msgType;
    int seats;
    std::function<NewGameCoreController*()> createController;
    std::function<Area(const CommonMessage&)> common;
    std::function<Area(int cards)> startWithHandOf;
    std::function<Area(int entries)> stopWith;
    std::function<Area(int entries)> reloadWith;
};

template <class Message>
Area made(const std::function<void(Message&)>& fill, int command) {
    auto message = std::make_unique<Message>();
    message->set_command(static_cast<decltype(message->command())>(command));
    message->set_roomid(12);
    fill(*message);
    return message;
}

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
                     for (int i = 0; i < entries; ++i) addCards(m.add_cardinfo(), 100000 + i, 13);
                 },
                 TL_STOP);
         },
         [](int entries) {
             return made<TLMessage>(
                 [&](TLMessage& m) {
                     m.mutable_reloadmsg()->set_useridinturn(5);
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
                     addCards(m.mutable_startmsg()->add_initcards(), 4242, cards);
                 },
                 TP_START);
         },
         [](int entries) {
             return made<ThreePairMessage>(
                 [&](ThreePairMessage& m) { addCards(m.mutable_forcefinishmsg()->mutable_wininfo(), 5, entries); },
                 TP_STOP);
         },
         [](int entries) {
             return made<ThreePairMessage>(
                 [&](ThreePairMessage& m) {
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
        for (size_t position = 0; position < kRealPlayers.size(); ++position) {
            addPlayer(join, kRealPlayers[position], static_cast<int>(position));
        }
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
        const auto envelope = ServerMessages::envelope(GetParam().msgType, *area);
        const auto begin = std::chrono::steady_clock::now();
        client.host().deliverEnvelope(envelope);
        step();
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    }

    // The next answer, an opponent leaving, acts within the frame that reads it.
    void nextAnswerActsAtOnce(int leaver) {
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
        size_t pings = 0;
        for (int type : client.sent().types()) pings += type == PING_CMD ? 1 : 0;
        return pings;
    }
};

TEST_P(HugeListsTest, TenThousandPlayersCardsStopAndReloadEntriesAreReadUpToTheirBoundsWithoutStallingTheClient) {
    EXPECT_LT(timedDelivery(GetParam().common(joinOf(kHuge))), kRealTimeBudget);
    step(2);
    const auto players = NewGameCoreController::getInstance()->getListPlayers();
    EXPECT_LE(players.size(), static_cast<size_t>(WireList::kRoomPeople));
    for (int real : kRealPlayers) EXPECT_TRUE(seated(real)) << real << " lost to the extra entries";
    nextAnswerActsAtOnce(5);

    EXPECT_LT(timedDelivery(GetParam().startWithHandOf(kHuge)), kRealTimeBudget);
    nextAnswerActsAtOnce(6);

    EXPECT_LT(timedDelivery(GetParam().stopWith(kHuge)), kRealTimeBudget);
    nextAnswerActsAtOnce(7);

    EXPECT_LT(timedDelivery(GetParam().reloadWith(kHuge)), kRealTimeBudget);
    CommonMessage arrival;
    arrival.set_command(PLAYER_JOIN_ROOM);
    PlayerInfo* player = arrival.mutable_playerjoinroomresponse()->mutable_playerinfo();
    player->set_userid(5);
    player->set_username("p5");
    player->set_position(1);
    serverSends(GetParam().msgType, *GetParam().common(arrival));
    EXPECT_TRUE(seated(5)) << "the arrival after the reload waited";

    const size_t pingsBefore = pingsSent();
    advance(NewGameController::kPingIntervalSeconds + 0.1f);
    EXPECT_EQ(pingsSent(), pingsBefore + 1) << "the ping keeps its interval";
}

INSTANTIATE_TEST_SUITE_P(CardTables, HugeListsTest, ::testing::ValuesIn(games()),
                         [](const ::testing::TestParamInfo<Game>& info) { return std::string(info.param.name); });

}  // namespace
