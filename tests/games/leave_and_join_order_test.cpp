/*
 * Plays a server that answers a player's leave of one room and his next join or log-out in varying
 * order, then checks where the player ends. The fixture seats him at a Tiến Lên table, and its
 * helpers build protobuf answers and queue them on the client's host; nothing queued is handled
 * until a step runs, so the number of steps between two answers decides whether they share a read.
 * After the waits have run out, the tests look at the running scene, the shared room controller
 * and the leaves the client sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "cao.pb.h"
#include "engine/TouchInjector.h"
#include "games/NewBoardListScene.h"
#include "games/TableTestBed.h"
#include "games/cao/NewGameCaoScene.h"
#include "games/tienlen/NewGameTienLenScene.h"
#include "login.pb.h"
#include "scenes/lobby/NewLoginScene.h"
#include "support/AcceptedLogIn.h"
#include "tl.pb.h"
#include "ui/PanelInvite.h"

// The server's own leave of a room and the next join or log-out, in either order, in one read or
// a frame apart: the player ends where the later answer puts him, and the old room's leave changes
// nothing at the new table.

namespace {

// The two rooms need different ids: the final checks tell the old table from the invited one by
// room id alone when both are Tiến Lên.
constexpr int kTableRoom = 12;
constexpr int kInvitedRoom = 77;
constexpr int kAn = 51;

enum class Order { LeaveThenJoin, JoinThenLeave, JoinThenLeaveAFrameLater };

// One parameter set of the invited-table test. The label also becomes the test's name suffix, so
// it must be unique and hold only letters, digits and underscores.
struct Case {
    const char* what;
    int invitedGame;
    Order order;
};

std::string PrintToString(const Case& c) { return c.what; }

// The player sits at a Tiến Lên table of room 12.
class TableLeaveTest : public TableTestBed {
protected:
    // Brings the client to a seated table before each test. The frames are registered before the
    // join builds the table, and the controller is given its game type before the join answer
    // reaches it. Clearing the host last keeps traffic from this set-up out of what sentLeaves()
    // finds later.
    TableLeaveTest() {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        NewTienLenController::create()->setGameType(TL_CMD);
        roomSends(TL_CMD, kTableRoom, joinAnswer());
        step(2);
        table = engine::NodeQuery::findByType<NewGameBoardScene>(director()->getRunningScene());
        client.host().clear();
    }

    // The same answer serves both rooms and both games: stake 2000, up to four seats, the player
    // himself at position 0 and one opponent at position 1. The room and game come from the
    // envelope that roomArrives() wraps around it.
    static CommonMessage joinAnswer() {
        CommonMessage common;
        common.set_command(JOIN_ROOM);
        JoinRoomMessage* join = common.mutable_joinroommsg();
        join->set_type(FREE_MONEY);
        join->set_betvalue(2000);
        join->set_playtime(15);
        join->mutable_setting()->set_maxplayer(4);
        for (const auto& [userId, position] : std::vector<std::pair<int, int>>{{kMyUserId, 0}, {kAn, 1}}) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(userId);
            player->set_username("p" + std::to_string(userId));
            player->set_position(position);
        }
        return common;
    }
    // The leave names the player himself as the one who goes and hands the room to the opponent.
    // The seconds are the wait before the leave takes effect: 0 for at once, 3 for a leave still
    // pending when other answers come.
    static CommonMessage ownLeave(int seconds) {
        CommonMessage common;
        common.set_command(LEAVE_ROOM);
        common.mutable_playerleaveroomresponse()->set_userid(kMyUserId);
        common.mutable_playerleaveroomresponse()->set_newowner(kAn);
        common.mutable_playerleaveroomresponse()->set_time(seconds);
        return common;
    }
    // A room answer of that game's area; it arrives with the next step.
    void roomArrives(int game, int roomId, const CommonMessage& common) {
        // TL_CMD fills the Tiến Lên part of the envelope and any other game the Cao part, so a
        // third game would need its own branch here.
        DravoMessage envelope;
        envelope.set_msgtype(static_cast<DravoCommand>(game));
        if (game == TL_CMD) {
            TLMessage* message = envelope.mutable_tlmsg();
            message->set_command(TL_COMMON);
            message->set_roomid(roomId);
            *message->mutable_commonmsg() = common;
        } else {
            CaoMessage* message = envelope.mutable_caomsg();
            message->set_command(CAO_COMMON);
            message->set_roomid(roomId);
            *message->mutable_commonmsg() = common;
        }
        client.host().deliverEnvelope(ServerMessages::encode(envelope));
    }
    // Queues the answer and steps once, so it is handled before the caller goes on. Use
    // roomArrives() instead where two answers must meet in one step.
    void roomSends(int game, int roomId, const CommonMessage& common) {
        roomArrives(game, roomId, common);
        step();
    }
    void logOutArrives() {
        LoginMessage logout;
        logout.set_command(LOGOUT);
        client.host().deliverEnvelope(ServerMessages::envelope(LOGIN_CMD, logout));
    }
    // Goes through the real invitation banner instead of calling the join directly. The half
    // second lets the banner settle before its button is tapped. A failed ASSERT here only leaves
    // this helper, not the test that called it.
    void friendInvitesAndPlayerAccepts(int game) {
        serverSends(PLAYER_CMD, ServerMessages::invitation(game, kInvitedRoom, FREE_MONEY, 2000));
        auto* banner = dynamic_cast<PanelInvite*>(table->getChildByTag(SceneBase::kTagInvite));
        ASSERT_NE(banner, nullptr);
        advance(0.5f);
        ASSERT_TRUE(engine::TouchInjector::tap(banner->getButtonYes()));
        step();
    }
    // The leaves sent, as (msgType, room id).
    std::vector<std::pair<int, int>> sentLeaves() const {
        // Each sent envelope is looked at on its own, so a leave sent twice gives two entries and
        // the size check in the test catches it.
        std::vector<std::pair<int, int>> leaves;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_tlmsg() && envelope.tlmsg().commonmsg().command() == LEAVE_ROOM) {
                leaves.emplace_back(envelope.msgtype(), envelope.tlmsg().roomid());
            }
            if (envelope.has_caomsg() && envelope.caomsg().commonmsg().command() == LEAVE_ROOM) {
                leaves.emplace_back(envelope.msgtype(), envelope.caomsg().roomid());
            }
        }
        return leaves;
    }

    NewGameBoardScene* table = nullptr;
};

class InvitedJoinAndOldLeaveTest : public TableLeaveTest, public ::testing::WithParamInterface<Case> {};

TEST_P(InvitedJoinAndOldLeaveTest, TheInvitedTableStaysAndItsLeaveGoesToItsRoom) {
    const Case& c = GetParam();
    for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png"}) {
        engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(100, 135));
    }
    ASSERT_NE(table, nullptr);
    friendInvitesAndPlayerAccepts(c.invitedGame);

    // The first two orders queue both answers and step once, so they are handled in one read; the
    // last steps after each answer. The leave that follows a join carries 3 seconds, so its wait
    // would end while the player already sits at the new table.
    switch (c.order) {
        case Order::LeaveThenJoin:
            roomArrives(TL_CMD, kTableRoom, ownLeave(0));
            roomArrives(c.invitedGame, kInvitedRoom, joinAnswer());
            step();
            break;
        case Order::JoinThenLeave:
            roomArrives(c.invitedGame, kInvitedRoom, joinAnswer());
            roomArrives(TL_CMD, kTableRoom, ownLeave(3));
            step();
            break;
        case Order::JoinThenLeaveAFrameLater:
            roomSends(c.invitedGame, kInvitedRoom, joinAnswer());
            roomSends(TL_CMD, kTableRoom, ownLeave(3));
            break;
    }
    // Five seconds outlast the longest wait of 3 seconds, so a late effect of the old leave would
    // show in the checks below.
    advance(5.0f);

    EXPECT_FALSE(runningSceneShows<NewBoardListScene>());
    auto* invited = engine::NodeQuery::findByType<NewGameBoardScene>(director()->getRunningScene());
    ASSERT_NE(invited, nullptr) << "the invited table stays";
    // Both games' scenes derive from the same board type, so the search above finds either one;
    // the cast tells whether it belongs to the invited game.
    const bool ofInvitedGame = c.invitedGame == TL_CMD ? dynamic_cast<NewGameTienLenScene*>(invited) != nullptr
                                                       : dynamic_cast<NewGameCaoScene*>(invited) != nullptr;
    EXPECT_TRUE(ofInvitedGame);
    NewGameCoreController* room = NewGameCoreController::getInstance();
    EXPECT_EQ(room->getRoomID(), kInvitedRoom);
    EXPECT_TRUE(room->isSeated());

    // Drops whatever was sent while the invitation was accepted, so only leaves caused by the next
    // two inputs are counted.
    client.host().clear();
    // Back key and leave button are both used before a single step, yet one leave in total is
    // expected, addressed to the invited room and not to room 12.
    engine::TouchInjector::backKey();
    invited->touchUpButton(invited->getChildByTag(NewGameBoardScene::kTagLeaveButton),
                           engine::ui::Control::EventType::TouchUpInside);
    step();
    const std::vector<std::pair<int, int>> leaves = sentLeaves();
    ASSERT_EQ(leaves.size(), 1u) << "the leave button and the back key are open";
    EXPECT_EQ(leaves[0].first, c.invitedGame);
    EXPECT_EQ(leaves[0].second, kInvitedRoom);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, InvitedJoinAndOldLeaveTest,
    ::testing::Values(Case{"TienLen_LeaveThenJoin", TL_CMD, Order::LeaveThenJoin},
                      Case{"TienLen_JoinThenLeave", TL_CMD, Order::JoinThenLeave},
                      Case{"TienLen_JoinThenLeaveAFrameLater", TL_CMD, Order::JoinThenLeaveAFrameLater},
                      Case{"Cao_LeaveThenJoin", CAORUA_CMD, Order::LeaveThenJoin},
                      Case{"Cao_JoinThenLeave", CAORUA_CMD, Order::JoinThenLeave},
                      Case{"Cao_JoinThenLeaveAFrameLater", CAORUA_CMD, Order::JoinThenLeaveAFrameLater}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

// A log-out answered during the own leave's wait, or in the same read, ends on the log-in screen.
TEST_F(TableLeaveTest, ALogOutDuringTheLeavesWaitEndsOnTheLogInScreen) {
    // The wait the server gives with the leave, and how far into it the log-out comes; 0 means
    // that both answers are handled in the same step.
    struct Row {
        const char* what;
        int leaveSeconds;
        float logOutAfter;
    };
    for (const Row& row : {Row{"own leave of 0 s, then the log-out in one read", 0, 0.0f},
                           Row{"the log-out in the last 0.3 s of a 3 s wait", 3, 2.8f}}) {
        SCOPED_TRACE(row.what);
        roomArrives(TL_CMD, kTableRoom, ownLeave(row.leaveSeconds));
        // With 2.8 s of a 3 s wait gone, the log-out arrives just before the leave would take
        // effect. The zero row skips this block, leaving the leave queued beside the log-out.
        if (row.logOutAfter > 0.0f) {
            step();
            advance(row.logOutAfter);
        }
        logOutArrives();
        step();
        // Runs past the end of the leave's wait, so a leave still pending would have had time to
        // move the player off the log-in screen.
        advance(5.0f);
        EXPECT_TRUE(runningSceneShows<NewLoginScene>());
        EXPECT_FALSE(NewGameCoreController::hasInstance()) << "no room controller";

        // The next row starts again at a table of room 12.
        client.connect();
        // The order matters: connection, log-in, lobby, then a new controller, because the log-out
        // has removed the old one and the join answer needs one to receive it.
        serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).message());
        advance(2.0f);  // the lobby has faded in
        NewTienLenController::create()->setGameType(TL_CMD);
        roomSends(TL_CMD, kTableRoom, joinAnswer());
        step(2);
        advance(1.0f);
        // Checked by scene type, since the table pointer is set only in the fixture's constructor
        // and still refers to the first table. ASSERT stops the loop if the next row would not
        // start at a table.
        ASSERT_TRUE(runningSceneShows<NewGameTienLenScene>());
    }
}

}  // namespace
