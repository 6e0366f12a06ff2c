#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "cao.pb.h"
#include "catte.pb.h"
#include "dravo.pb.h"
#include "games/GameTable.h"
#include "games/NewGameBoardScene.h"
#include "games/TableTestBed.h"
#include "games/UIPanelUser.h"
#include "mb.pb.h"
#include "threepair.pb.h"

namespace {

struct SeatCase {
    int gameId;
    int wireSeats;
    int keptSeats;
};

std::string caseName(const ::testing::TestParamInfo<SeatCase>& info) {
    return "game" + std::to_string(info.param.gameId) + "_" + std::to_string(info.param.wireSeats) + "seats";
}

// Whatever seat count a join answer names, each game's table is laid out for a count it has.
class SeatCountTest : public TableTestBed, public ::testing::WithParamInterface<SeatCase> {
protected:
    NewGameBoardScene* joinWithSeats(int gameId, int wireSeats) {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        GameTable::prepareRoomController(gameId);
        auto common = std::make_unique<CommonMessage>();
        common->set_command(JOIN_ROOM);
        JoinRoomMessage* join = common->mutable_joinroommsg();
        join->set_playtime(20);
        join->mutable_setting()->set_maxplayer(wireSeats);
        for (int position = 0; position < 6; ++position) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(position == 0 ? kMyUserId : 100 + position);
            player->set_username("p" + std::to_string(position));
            player->set_position(position);
        }
        std::unique_ptr<google::protobuf::Message> message(GameTable::find(gameId)->wrapCommon(12, common.release()));
        serverSends(gameId, *message);
        step(2);
        return engine::NodeQuery::findByType<NewGameBoardScene>(director()->getRunningScene());
    }
};

TEST_P(SeatCountTest, TheRoomKeepsOnlyASeatableCountAndTheTablePlacesEverySeat) {
    const SeatCase& seats = GetParam();
    NewGameBoardScene* board = joinWithSeats(seats.gameId, seats.wireSeats);

    NewGameCoreController* room = NewGameCoreController::getInstance();
    EXPECT_EQ(room->getNumberPlayer(), seats.keptSeats);
    EXPECT_EQ(room->getMaxPlayer(), seats.keptSeats);
    ASSERT_NE(board, nullptr);
    for (int seat = 1; seat < board->getMaxPlayers(); ++seat) {
        UIPanelUser* panel = board->getPanelAtSeat(seat);
        ASSERT_NE(panel, nullptr) << "seat " << seat;
        EXPECT_NE(panel->getPosition(), engine::Vec2::ZERO) << "seat " << seat;
    }
    for (PlayerInfoObj* player : room->getListPlayers()) {
        EXPECT_LT(player->getSeatDisplay(), board->getMaxPlayers()) << "player " << player->getUserID();
        if (player->getUserID() != kMyUserId) {
            EXPECT_NE(player->getSeatDisplay(), 0) << "player " << player->getUserID();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, SeatCountTest,
                         ::testing::Values(SeatCase{TL_CMD, 1, 4}, SeatCase{TL_CMD, 3, 3}, SeatCase{TL_CMD, 5, 4},
                                           SeatCase{TL_CMD, 7, 4}, SeatCase{TL_CMD, 100, 4}, SeatCase{MB_CMD, 1, 4},
                                           SeatCase{MB_CMD, 5, 4}, SeatCase{MB_CMD, 7, 4}, SeatCase{MB_CMD, 100, 4},
                                           SeatCase{CATTE_CMD, 1, 6}, SeatCase{CATTE_CMD, 5, 5},
                                           SeatCase{CATTE_CMD, 7, 6}, SeatCase{CATTE_CMD, 100, 6},
                                           SeatCase{CAORUA_CMD, 1, 6}, SeatCase{CAORUA_CMD, 5, 5},
                                           SeatCase{CAORUA_CMD, 7, 6}, SeatCase{CAORUA_CMD, 100, 6},
                                           SeatCase{THREE_PAIR_CMD, 1, 6}, SeatCase{THREE_PAIR_CMD, 5, 5},
                                           SeatCase{THREE_PAIR_CMD, 7, 6}, SeatCase{THREE_PAIR_CMD, 100, 6}),
                         caseName);

}  // namespace
