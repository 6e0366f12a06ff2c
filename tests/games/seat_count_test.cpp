/*
 * Checks that a room copes with join answers and arrivals whose seat counts or positions don't fit
 * its table. joinWith turns a list of users and positions into a JOIN_ROOM answer for one game,
 * and arrive and leave send later changes into that room. The tests then compare the room
 * controller's records with the board's panels: the local player sits on seat 0, and another
 * player has a seat of its own or none, given as -1. The fixtures are parameterised by game and
 * table size, so some expected values depend on the room's seat count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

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

// wireSeats is the count the join answer names, keptSeats the one the room must use. They agree
// where the game can seat that many, as 3 for TL_CMD, and differ where it can't, as 5 becoming 4.
struct SeatCase {
    int gameId;
    int wireSeats;
    int keptSeats;
};

// gtest wants names that are unique within a suite and made of letters, digits and underscores, so
// two cases of one game in a list must not share a wireSeats.
std::string caseName(const ::testing::TestParamInfo<SeatCase>& info) {
    return "game" + std::to_string(info.param.gameId) + "_" + std::to_string(info.param.wireSeats) + "seats";
}

// Whatever seat count a join answer names, each game's table is laid out for a count it has.
class SeatCountTest : public TableTestBed, public ::testing::WithParamInterface<SeatCase> {
protected:
    struct Listed {
        int userId;
        int position;
    };
    // Lists six players whatever the count, 4242 at position 0 and 101 to 105 after it, so a table
    // of 3 or 4 seats hears of more players than it can hold.
    NewGameBoardScene* joinWithSeats(int gameId, int wireSeats) {
        std::vector<Listed> everyone;
        for (int position = 0; position < 6; ++position) {
            everyone.push_back({position == 0 ? kMyUserId : 100 + position, position});
        }
        return joinWith(gameId, wireSeats, everyone);
    }
    // Returns the board of the running scene, or null when there is none. User names carry the id
    // and the position, as in p102_1, so a panel's name tells which record it shows.
    NewGameBoardScene* joinWith(int gameId, int wireSeats, const std::vector<Listed>& listed) {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        GameTable::prepareRoomController(gameId);
        auto common = std::make_unique<CommonMessage>();
        common->set_command(JOIN_ROOM);
        JoinRoomMessage* join = common->mutable_joinroommsg();
        join->set_playtime(20);
        join->mutable_setting()->set_maxplayer(wireSeats);
        for (const Listed& entry : listed) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(entry.userId);
            player->set_username("p" + std::to_string(entry.userId) + "_" + std::to_string(entry.position));
            player->set_position(entry.position);
        }
        // release() passes the raw message to wrapCommon, so the first unique_ptr no longer frees
        // it; the wrapped result has a unique_ptr of its own. gameId must be a game GameTable
        // knows, since find's result is used at once.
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
    // Starts at 1 because seat 0 is the player's own. A panel still at ZERO counts as not laid
    // out.
    for (int seat = 1; seat < board->getMaxPlayers(); ++seat) {
        UIPanelUser* panel = board->getPanelAtSeat(seat);
        ASSERT_NE(panel, nullptr) << "seat " << seat;
        EXPECT_NE(panel->getPosition(), engine::Vec2::ZERO) << "seat " << seat;
    }
    // A seat at or past the board's count would have no panel to show the player.
    for (PlayerInfoObj* player : room->getListPlayers()) {
        EXPECT_LT(player->getSeatDisplay(), board->getMaxPlayers()) << "player " << player->getUserID();
        if (player->getUserID() != kMyUserId) {
            EXPECT_NE(player->getSeatDisplay(), 0) << "player " << player->getUserID();
        }
    }
}

// Each game's join answer: a player listed twice, a stranger at the player's own position and two
// players at one position leave one record per user and per seat, the player alone on seat 0.
class OneSeatPerPlayerTest : public SeatCountTest {};

TEST_P(OneSeatPerPlayerTest, AJoinAnswerSeatsEachUserOnceAndOnlyThePlayerOnTheOwnSeat) {
    const SeatCase& seats = GetParam();
    // Two of the six entries survive. 101 goes because position 1 is the player's own, the second
    // entries of 4242 and 102 because those users have one already, and 103 because 102 holds
    // position 2.
    NewGameBoardScene* board = joinWith(seats.gameId, seats.wireSeats,
                                        {{101, 1}, {kMyUserId, 1}, {102, 2}, {kMyUserId, 3}, {102, 3}, {103, 2}});
    ASSERT_NE(board, nullptr);
    NewGameCoreController* room = NewGameCoreController::getInstance();
    std::vector<int> ids;
    for (PlayerInfoObj* player : room->getListPlayers()) ids.push_back(player->getUserID());
    // The order counts too: the player's record comes first although the answer lists 101 ahead of
    // it.
    EXPECT_EQ(ids, (std::vector<int>{kMyUserId, 102}));
    ASSERT_NE(room->getPlayerAtSeat(0), nullptr);
    EXPECT_EQ(room->getPlayerAtSeat(0)->getUserID(), kMyUserId);
    EXPECT_EQ(room->getPlayerAtSeat(0)->getPosition(), 1) << "the first of the player's records";
    EXPECT_NE(room->getSeatWithID(102), 0);
}

// Full tables throughout: the entries use positions up to 3, so on a smaller table some could drop
// out for a reason other than the one tested.
INSTANTIATE_TEST_SUITE_P(Games, OneSeatPerPlayerTest,
                         ::testing::Values(SeatCase{TL_CMD, 4, 4}, SeatCase{MB_CMD, 4, 4}, SeatCase{CATTE_CMD, 6, 6},
                                           SeatCase{CAORUA_CMD, 6, 6}, SeatCase{THREE_PAIR_CMD, 6, 6}),
                         caseName);

// A count that doesn't fit gives the full table, 4 or 6, and not the nearest possible count: 1
// becomes 4 for TL_CMD although that game can seat 2, as the Rooms list below shows.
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

// Whatever positions a join answer or an arrival names, the player sits on seat 0 and no position
// overflows; another player sits beside it only at a position of the table.
class OddPositionTest : public SeatCountTest {
protected:
    // Hides the base fixture's roomSends, which takes no game. common goes to wrapCommon, so the
    // caller must neither use nor delete it afterwards. The step lets the room act on the message
    // before the next check.
    void roomSends(int gameId, CommonMessage* common) {
        std::unique_ptr<google::protobuf::Message> message(GameTable::find(gameId)->wrapCommon(12, common));
        serverSends(gameId, *message);
        step(1);
    }
    void arrive(int gameId, int userId, int position) {
        auto* common = new CommonMessage();
        common->set_command(PLAYER_JOIN_ROOM);
        PlayerInfo* player = common->mutable_playerjoinroomresponse()->mutable_playerinfo();
        player->set_userid(userId);
        player->set_username("p" + std::to_string(userId) + "_" + std::to_string(position));
        player->set_position(position);
        roomSends(gameId, common);
    }
    void leave(int gameId, int userId) {
        auto* common = new CommonMessage();
        common->set_command(LEAVE_ROOM);
        common->mutable_playerleaveroomresponse()->set_userid(userId);
        common->mutable_playerleaveroomresponse()->set_newowner(kMyUserId);
        roomSends(gameId, common);
    }
};

// The ends of int, where plain arithmetic on positions breaks: 1 - kLowest would be 2147483649,
// more than an int holds.
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

// Whoever is meant to sit beside the player is at position 0 or 1, which even the two-seat room
// has, so one list of cases serves every room size.
TEST_P(OddPositionTest, ThePlayerHoldsSeatZeroAndAnotherSitsOnlyAtAPositionOfTheTable) {
    struct Case {
        const char* name;
        int mine;
        int theirs;
        bool theySit;
    };
    const SeatCase& room = GetParam();
    for (const Case& c :
         {Case{"the player's position off the table", 7, 0, true}, Case{"the player's position negative", -1, 0, true},
          Case{"the player at the lowest position", kLowest, 1, true},
          Case{"the player at the highest position", kHighest, 0, true},
          Case{"another at the lowest position", 1, kLowest, false},
          Case{"another at the highest position", 1, kHighest, false}}) {
        SCOPED_TRACE(c.name);
        NewGameBoardScene* board = joinWith(room.gameId, room.wireSeats, {{kMyUserId, c.mine}, {101, c.theirs}});
        ASSERT_NE(board, nullptr);
        NewGameCoreController* controller = NewGameCoreController::getInstance();
        EXPECT_EQ(controller->getSeatWithID(kMyUserId), 0);
        EXPECT_EQ(board->getMyPanel()->getUserName(), "p4242_" + std::to_string(c.mine));
        // An unseated player falls outside the range from 1 to the board's last seat, so one
        // comparison covers both outcomes.
        const int seat = controller->getSeatWithID(101);
        EXPECT_EQ(seat > 0 && seat < board->getMaxPlayers(), c.theySit) << "seat " << seat;

        // Tries the same position again as a later arrival, once 101 has left. That is a different
        // message from the join answer and must come to the same result.
        leave(room.gameId, 101);
        arrive(room.gameId, 102, c.theirs);
        const int arrivalSeat = controller->getSeatWithID(102);
        EXPECT_EQ(arrivalSeat > 0 && arrivalSeat < board->getMaxPlayers(), c.theySit) << "arrival at " << arrivalSeat;
        EXPECT_EQ(controller->getSeatWithID(kMyUserId), 0);
    }
}

// An arrival at a position whose holder has not left yet waits for that leave; its own leave or a
// new join answer ends the wait.
TEST_P(OddPositionTest, AnArrivalAtATakenPositionTakesItOnceItsHolderLeaves) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        bool newcomerSits;
    };
    const SeatCase& room = GetParam();
    // The callbacks hold room by reference and run within this test. The first changes nothing,
    // the second takes the waiting 102 away, and the third repeats the join answer without 102,
    // which must end its wait.
    const std::vector<Case> cases = {
        {"the holder leaves", [] {}, true},
        {"the newcomer leaves first", [&] { leave(room.gameId, 102); }, false},
        {"a new join answer comes first",
         [&] {
             joinWith(room.gameId, room.wireSeats, {{kMyUserId, 0}, {101, 1}});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joinWith(room.gameId, room.wireSeats, {{kMyUserId, 0}, {101, 1}});
        NewGameCoreController* controller = NewGameCoreController::getInstance();
        // The seat is asked for and not assumed; 102 must later get this very one.
        const int heldSeat = controller->getSeatWithID(101);
        ASSERT_GT(heldSeat, 0);
        arrive(room.gameId, 102, 1);
        EXPECT_EQ(controller->getSeatWithID(102), -1) << "no seat while the holder sits";
        EXPECT_EQ(controller->getSeatWithID(101), heldSeat);

        c.meanwhile();
        leave(room.gameId, 101);
        // Looked up after the change, since a repeated join answer may have brought a new board.
        NewGameBoardScene* board = engine::NodeQuery::findByType<NewGameBoardScene>(director()->getRunningScene());
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(controller->getSeatWithID(102), c.newcomerSits ? heldSeat : -1);
        // An empty name marks a free panel: 101's name must go even when nobody takes the seat.
        EXPECT_EQ(board->getPanelAtSeat(heldSeat)->getUserName(), c.newcomerSits ? "p102_1" : "");
    }
}

// A waiting arrival takes its position as soon as it frees, whether its holder leaves or moves; a
// holder moving to a taken position gives up the one it held and waits in turn.
TEST_P(OddPositionTest, AWaitingArrivalTakesItsPositionWhenItsHolderMovesOrLeaves) {
    struct Case {
        const char* name;
        int holderMovesTo;   // -1: the holder leaves
        int holderSeatedAt;  // the position the holder ends at; -1 when it waits
    };
    const SeatCase& room = GetParam();
    for (const Case& c : {Case{"the holder leaves", -1, -1}, Case{"the holder moves to a free position", 2, 2},
                          Case{"the holder moves to a taken position", 3, -1}}) {
        SCOPED_TRACE(c.name);
        // 103 holds position 3, so that the third case runs into a taken place.
        NewGameBoardScene* board = joinWith(room.gameId, room.wireSeats, {{kMyUserId, 0}, {101, 1}, {103, 3}});
        ASSERT_NE(board, nullptr);
        NewGameCoreController* controller = NewGameCoreController::getInstance();
        const int positionOneSeat = controller->getSeatWithID(101);
        arrive(room.gameId, 102, 1);
        ASSERT_EQ(controller->getSeatWithID(102), -1);

        if (c.holderMovesTo < 0) {
            leave(room.gameId, 101);
        } else {
            // For 101, who already sits, an arrival is a move. It frees position 1 for 102 at
            // once, whether or not 101 gets the place it wants.
            arrive(room.gameId, 101, c.holderMovesTo);
        }
        board = engine::NodeQuery::findByType<NewGameBoardScene>(director()->getRunningScene());
        EXPECT_EQ(controller->getSeatWithID(102), positionOneSeat) << "the arrival on its position's seat";
        EXPECT_EQ(board->getPanelAtSeat(positionOneSeat)->getUserName(), "p102_1");
        // Positions count from 0, so position 3 needs at least four seats; in the two-seat room
        // 103 has no seat to keep.
        EXPECT_EQ(controller->getSeatWithID(103) > 0, controller->getNumberPlayer() > 3) << "the other holder stays";
        // The holder ends without a seat when it leaves, when its target is taken, and when the
        // target is not on the table, as position 2 in the room of two.
        if (c.holderSeatedAt < 0 || controller->getNumberPlayer() <= c.holderSeatedAt) {
            EXPECT_EQ(controller->getSeatWithID(101), -1);
        } else {
            EXPECT_GT(controller->getSeatWithID(101), 0);
            EXPECT_NE(controller->getSeatWithID(101), positionOneSeat);
        }
    }
}

// The two-seat room matters here: positions 2 and 3 don't exist in it, so it takes the other
// branch of the checks above.
INSTANTIATE_TEST_SUITE_P(Rooms, OddPositionTest,
                         ::testing::Values(SeatCase{TL_CMD, 2, 2}, SeatCase{TL_CMD, 4, 4}, SeatCase{CATTE_CMD, 6, 6},
                                           SeatCase{CAORUA_CMD, 6, 6}),
                         caseName);

}  // namespace
