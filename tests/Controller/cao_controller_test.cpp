/*
 * Checks how the Cào controller turns server messages into seats, card records, results, a game
 * status and notifications, and what its requests put on the wire. The fixture joins a full
 * six-seat room and clears the spy and the host; tests then deliver a CaoMessage through receive
 * and compare the posted codes in order. A hand runs from playing through showing the result and
 * result shown to idle. The steps after the stop depend on frame time, so the test of them has to
 * step frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/CaoReloadObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/CaoStopObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NotificationCodes.h"
#include "cao.pb.h"
#include "support/FrameStepper.h"
#include "support/RoomTestBed.h"

namespace {

// Unboxes the ids in their stored order, so that a hand can be compared with a plain vector. The
// record must not be null.
std::vector<int> idsOf(const CardInfoObj* record) {
    std::vector<int> ids;
    for (const engine::BoxedInt* id : record->getListCards()) ids.push_back(id->getValue());
    return ids;
}

// Cards are appended, not replaced, so the record passed in should be a fresh one.
void fillRecord(CardInfo* record, int userId, std::vector<int> ids, int score) {
    record->set_userid(userId);
    for (int id : ids) record->add_cards(id);
    record->set_score(score);
}

// The Cào controller of the game under test in a six-seat room: the local player at position 0,
// players 5 to 9 at positions 1 to 5.
class CaoControllerTest : public RoomTestBed, public ::testing::WithParamInterface<int> {
protected:
    // The game type is set before the join because receive sends the join under the same game id.
    // What the join itself posts and sends is cleared at the end, so counts in the tests start
    // from zero.
    CaoControllerTest() {
        controller = NewGameCaoController::create();
        controller->setGameType(gameId());
        listenTo(controller);
        join({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2), playerRecord(7, 3), playerRecord(8, 4),
              playerRecord(9, 5)});
        spy->clear();
        client.host().clear();
    }

    // A TEST_F test has no parameter, and calling GetParam there would abort, so those tests run
    // as CAORUA_CMD. TEST_P tests take the id from the suite's parameter.
    int gameId() const {
        return testing::UnitTest::GetInstance()->current_test_info()->value_param() ? GetParam() : CAORUA_CMD;
    }
    void join(const std::vector<PlayerInfo>& players, bool playing = false) {
        receive(CAO_COMMON, [&](CaoMessage& m) { *m.mutable_commonmsg() = joinAnswer(players, playing, 6); });
    }
    template <class Fill>
    void receive(CaoCommand command, Fill fill) {
        CaoMessage message;
        message.set_command(command);
        // The tests expect this room id back from getRoomID after a start and in the requests the
        // controller sends.
        message.set_roomid(77);
        fill(message);
        serverSends(gameId(), message);
    }
    // ids is the whole hand that becomes the player's new record, with -1 for a card that is still
    // hidden. The score goes along as -1.
    void turnCard(int userId, std::vector<int> ids, int index) {
        receive(CAO_GET_CARD, [&](CaoMessage& m) {
            m.mutable_movemsg()->set_index(index);
            fillRecord(m.mutable_movemsg()->mutable_card(), userId, ids, -1);
        });
    }
    // Also checks that each envelope went out under the game id. An envelope without a Cào message
    // still gets that check but is left out of the result.
    std::vector<CaoMessage> sentCao() const {
        std::vector<CaoMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            EXPECT_EQ(envelope.msgtype(), gameId());
            if (envelope.has_caomsg()) sent.push_back(envelope.caomsg());
        }
        return sent;
    }
    PlayerInfoObj* player(int userId) const { return controller->getPlayerWithID(userId); }

    NewGameCaoController* controller = nullptr;
    FrameStepper frames;
};

TEST_F(CaoControllerTest, SixSeatsFollowThePositionsAfterTheLocalPlayer) {
    // Seats do not run in the order of positions: with the local player at position 0, positions 0
    // to 5 get seats 0, 2, 4, 1, 5 and 3.
    const std::vector<std::pair<int, int>> seatOfUser = {{kMe, 0}, {5, 2}, {6, 4}, {7, 1}, {8, 5}, {9, 3}};
    for (const auto& [userId, seat] : seatOfUser) EXPECT_EQ(controller->getSeatWithID(userId), seat) << userId;

    // Now the local player is at position 4, and the distance from there, modulo six, picks the
    // seat. User 6 at 5 is one place on, so seat 2; user 5 at 0 is two places on, so seat 4; user
    // 7 at 2 is four places on, so seat 5.
    join({playerRecord(5, 0), playerRecord(kMe, 4), playerRecord(6, 5), playerRecord(7, 2), playerRecord(8, 7)});
    EXPECT_EQ(controller->getSeatWithID(kMe), 0);
    EXPECT_EQ(controller->getSeatWithID(6), 2);
    EXPECT_EQ(controller->getSeatWithID(5), 4);
    EXPECT_EQ(controller->getSeatWithID(7), 5);
    EXPECT_EQ(controller->getSeatWithID(8), -1) << "a position off the table seats nobody";
}

TEST_F(CaoControllerTest, AStartGivesEveryPlayerThreeHiddenCards) {
    // A second join replaces the six players of the fixture, hence the list of five below.
    join({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2), playerRecord(7, 3), playerRecord(8, 4)});
    spy->clear();
    // The start message brings no cards: the three -1 ids and the score of -1 are filled in by the
    // controller.
    receive(CAO_START, [](CaoMessage&) {});
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Cao_StartGame, kNewNotify_GameBoard_UpdateUser}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_EQ(controller->getRoomID(), 77);
    EXPECT_FLOAT_EQ(controller->getTimeRemain(), 15.0f);
    ASSERT_EQ(controller->getListPlayers().size(), 5u);
    for (PlayerInfoObj* p : controller->getListPlayers()) {
        EXPECT_TRUE(p->getIsInGame());
        ASSERT_NE(p->getCardInfoObj(), nullptr);
        EXPECT_EQ(p->getCardInfoObj()->getUserID(), p->getUserID());
        EXPECT_EQ(idsOf(p->getCardInfoObj()), (std::vector<int>{-1, -1, -1}));
        EXPECT_EQ(p->getCardInfoObj()->getScore(), -1);
        EXPECT_FALSE(p->getIsTurn()) << "Cào has no turns";
    }
}

TEST_F(CaoControllerTest, ATurnedCardReplacesTheRecordOfItsSeatOnly) {
    receive(CAO_START, [](CaoMessage&) {});
    spy->clear();
    turnCard(6, {12, -1, -1}, 1);
    ASSERT_EQ(spy->codes(), std::vector<int>{kNewNotify_Cao_GetCard});
    // The number posted is the seat, neither the user id nor the card index: user 6 at position 2
    // sits in seat 4.
    EXPECT_EQ(spy->received()[0].number, 4);
    EXPECT_EQ(idsOf(player(6)->getCardInfoObj()), (std::vector<int>{12, -1, -1}));
    EXPECT_EQ(player(6)->getCardInfoObj()->getScore(), -1);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
}

// A user who is not seated has seat -1, and so has an unseated player: without the check the
// unseated player would take the stranger's cards.
TEST_F(CaoControllerTest, ATurnForNoSeatedPlayerChangesNoRecordAndStillPosts) {
    // Position 9 is off the six-seat table, so user 6 stays in the player list with seat -1, the
    // same value that a lookup of user 404 gives.
    join({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 9)});
    receive(CAO_START, [](CaoMessage&) {});
    spy->clear();
    turnCard(404, {3, 4, 5}, 0);
    // This move has no card record at all, so its user id reads as 0, which is nobody's id in this
    // room.
    receive(CAO_GET_CARD, [](CaoMessage& m) { m.mutable_movemsg()->set_index(0); });
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Cao_GetCard, kNewNotify_Cao_GetCard}));
    EXPECT_EQ(spy->received()[0].number, -1);
    EXPECT_EQ(spy->received()[1].number, -1);
    for (PlayerInfoObj* p : controller->getListPlayers()) {
        EXPECT_EQ(idsOf(p->getCardInfoObj()), (std::vector<int>{-1, -1, -1})) << p->getUserID();
    }
}

TEST_P(CaoControllerTest, AStopSetsRecordsAndResultsThenStagesTheEndOfTheHand) {
    receive(CAO_START, [](CaoMessage&) {});
    spy->clear();
    receive(CAO_STOP, [](CaoMessage& m) {
        CaoStopMessage* stop = m.mutable_stopmsg();
        const std::vector<std::pair<int, int>> results = {{kMe, 1}, {5, -1}, {6, 0}, {7, -1}, {8, 1}};
        for (const auto& [userId, result] : results) {
            // The score is the last digit of the user id. For the local player, 42, that is 2,
            // which is the caption expected below; for user 8 it is 8.
            fillRecord(stop->add_cards(), userId, {userId, 20, 30}, userId % 10);
            CaoResultInfo* info = stop->add_info();
            info->set_userid(userId);
            info->set_type(result);
        }
        stop->add_updatemoneymsg()->set_moneyupdate(500);
    });
    // The result is posted as soon as the stop arrives; the codes that close the hand wait for the
    // frames below.
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_Cao_Result});
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusShowingResult);
    EXPECT_EQ(player(kMe)->getEndGameResult(), 1);
    EXPECT_EQ(player(5)->getEndGameResult(), -1);
    EXPECT_EQ(player(6)->getEndGameResult(), 0);
    EXPECT_EQ(idsOf(player(8)->getCardInfoObj()), (std::vector<int>{8, 20, 30}));
    EXPECT_EQ(player(8)->getCardInfoObj()->getScore(), 8);
    EXPECT_EQ(player(kMe)->getTextScoreBaiCao(), "2");
    // Player 9 is missing from the stop: its hidden hand and lack of a result stay.
    EXPECT_EQ(idsOf(player(9)->getCardInfoObj()), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(player(9)->getEndGameResult(), PlayerInfoObj::kNoResult);

    // StopGame is due about two seconds after the stop. Nothing may come by 1.9 seconds, then the
    // loop goes one frame at a time and halts on the very frame that posts it, with 12 frames as
    // the limit. Halting there matters: the single step that follows shows that Continue comes on
    // the next frame, and the status in between can be checked.
    frames.advance(1.9f);
    EXPECT_EQ(spy->codes().size(), 1u);
    for (int frame = 0; frame < 12 && spy->codes().size() < 2; ++frame) frames.step();
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Cao_Result, kNewNotify_Cao_StopGame}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusResultShown);
    frames.step();
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Cao_Result, kNewNotify_Cao_StopGame,
                                              kNewNotify_GameBoard_Continue, kNewNotify_GameBoard_UpdateUser}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);
    EXPECT_FALSE(player(kMe)->getIsInGame());

    receive(CAO_START, [](CaoMessage&) {});
    EXPECT_EQ(player(kMe)->getEndGameResult(), PlayerInfoObj::kNoResult);
    EXPECT_EQ(player(kMe)->getTextScoreBaiCao(), "") << "no caption for the new hidden hand";
}

TEST_F(CaoControllerTest, AReloadRestoresTheRoomAndWhoIsInTheHand) {
    receive(CAO_RELOAD, [](CaoMessage& m) {
        *m.mutable_commonmsg() = joinAnswer({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2)}, true, 6);
        m.mutable_reloadmsg()->set_timeoutremaining(9);
        // Being listed here is what puts a player in the hand. The local player and user 6 are
        // listed, user 6 with hidden cards only, while user 5 is in the room but not in the hand.
        fillRecord(m.mutable_reloadmsg()->add_lstinfo(), kMe, {-1, 7, -1}, -1);
        fillRecord(m.mutable_reloadmsg()->add_lstinfo(), 6, {-1, -1, -1}, -1);
    });
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_ReloadAvatar,
                                              kNewNotify_Cao_Reconnect, kNewNotify_GameBoard_ReloadAvatar}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_FLOAT_EQ(controller->getTimeRemain(), 9.0f);
    EXPECT_TRUE(player(kMe)->getIsInGame());
    EXPECT_FALSE(player(5)->getIsInGame());
    EXPECT_TRUE(player(6)->getIsInGame());
}

TEST_F(CaoControllerTest, AWatcherSeesTheRunningHandWithoutARoomAnswer) {
    // Starts at -1, so that a payload of the wrong type, or none, can be told from a reload with
    // an empty list.
    int reloadedPlayers = -1;
    // The list is measured inside the reaction because the payload lives only as long as its
    // broadcast; a pointer kept for later could dangle.
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref* payload) {
        if (code != kNewNotify_GameBoard_JoinGamePlaying) return;
        if (auto* reload = dynamic_cast<CaoReloadObj*>(payload))
            reloadedPlayers = static_cast<int>(reload->getListCardInfo().size());
    });
    receive(CAO_VIEW, [](CaoMessage& m) {
        *m.mutable_commonmsg() = joinAnswer({playerRecord(kMe, 0)}, true, 6);
        m.mutable_reloadmsg()->set_timeoutremaining(4);
        fillRecord(m.mutable_reloadmsg()->add_lstinfo(), 5, {-1, -1, -1}, -1);
    });
    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_JoinGamePlaying}));
    EXPECT_EQ(reloadedPlayers, 1);
    // The common message names the local player alone, so handling it would have cut the list from
    // six to one.
    EXPECT_EQ(controller->getListPlayers().size(), 6u) << "the common message is not handled";
    EXPECT_FLOAT_EQ(controller->getTimeRemain(), 4.0f);
    EXPECT_TRUE(player(5)->getIsInGame());
    EXPECT_FALSE(player(kMe)->getIsInGame());

    receive(CAO_START, [](CaoMessage&) {});
    EXPECT_EQ(player(kMe)->getEndGameResult(), PlayerInfoObj::kNoResult);
    EXPECT_EQ(player(kMe)->getTextScoreBaiCao(), "") << "no caption for the new hidden hand";
}

TEST_P(CaoControllerTest, RequestsTravelUnderTheGameIdWithTheRoomId) {
    controller->request_MoveCard(-1);
    controller->request_MoveCard(2);
    controller->request_Ready(true);
    // The game id half of this test is checked inside sentCao, envelope by envelope.
    const std::vector<CaoMessage> sent = sentCao();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].command(), CAO_GET_CARD);
    EXPECT_EQ(sent[0].roomid(), 77);
    // An index of -1 is sent on as it is, neither dropped nor changed to a position.
    EXPECT_EQ(sent[0].movemsg().index(), -1);
    EXPECT_FALSE(sent[0].movemsg().has_card());
    EXPECT_FALSE(sent[0].has_commonmsg());
    EXPECT_EQ(sent[1].movemsg().index(), 2);
    EXPECT_EQ(sent[2].command(), CAO_COMMON);
    EXPECT_EQ(sent[2].commonmsg().command(), READY);
    EXPECT_FALSE(sent[2].has_movemsg());

    controller->setGameType(SLOT_MACHINE_CMD);
    controller->request_MoveCard(0);
    EXPECT_EQ(client.sent().size(), 3u) << "no Cào message under another game's command";
}

// Two TEST_P tests and two game ids make four runs.
INSTANTIATE_TEST_SUITE_P(BothGames, CaoControllerTest, ::testing::Values(CAORUA_CMD, CAOCAI_CMD));

TEST_F(CaoControllerTest, GetInstanceNeverHandsOnAnotherGamesController) {
    spy.reset();  // it would leave the controller replaced below
    EXPECT_EQ(NewGameCaoController::getInstance(), controller);
    // The game controllers share one current instance. Creating this one takes the place of the
    // Cào controller, and getInstance then answers null instead of casting a controller of another
    // class. The controller member is not used after this point.
    NewTienLenController::create();
    EXPECT_EQ(NewGameCaoController::getInstance(), nullptr);
    // With no current instance at all, getInstance supplies a Cào controller instead of null.
    NewGameCoreController::setInstance(nullptr);
    EXPECT_NE(NewGameCaoController::getInstance(), nullptr);
}

}  // namespace
