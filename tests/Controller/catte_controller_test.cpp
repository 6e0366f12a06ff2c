/*
 * Drives the Catte controller with server messages and checks what comes out: the notifications it
 * posts and their order, its own state, and the messages it sends back. A test builds a message
 * with receive, start or move; the spy records the notifications, which numberAt and payloadAt
 * read by index, while sentCatte and sentLogs filter the client's outgoing envelopes. The fixture
 * seats six players before each test and then empties both records, so indices count from the
 * test's own messages or from its last spy->clear(). The staging of a result depends on time,
 * which these tests move forward by hand with frames.advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteEatCardObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteMoveObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteReloadObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteStatusObj.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteStopObj.h"
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NotificationCodes.h"
#include "catte.pb.h"
#include "player.pb.h"
#include "support/FrameStepper.h"
#include "support/RoomTestBed.h"

namespace {

// The Catte controller in a six-seat room: the local player at position 0, players 5 to 9 at
// positions 1 to 5. The join shows the Catte table, whose end of a hand sends the game log.
class CatteControllerTest : public RoomTestBed {
protected:
    CatteControllerTest() {
        // create also makes this controller the shared instance, which the last test relies on
        // when it compares getInstance with this pointer.
        controller = NewCatteController::create();
        controller->setGameType(CATTE_CMD);
        listenTo(controller);
        // Payloads live only as long as their broadcast: the spy keeps them for the checks.
        spy->setReaction([this](NotificationSpy&, int, engine::Ref* payload) {
            if (payload != nullptr) kept.pushBack(payload);
        });
        receive(CATTE_COMMON, [](CatteMessage& m) {
            *m.mutable_commonmsg() = joinAnswer({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2),
                                                 playerRecord(7, 3), playerRecord(8, 4), playerRecord(9, 5)},
                                                false, 6);
        });
        // Drops what the join produced. Without this, index 0 would be a notification of the join,
        // and the exact comparisons of codes in the tests would fail.
        spy->clear();
        client.host().clear();
    }

    // Puts one Catte message through the server path. The command and room 31 are set before fill
    // runs, so fill adds just the payload and may add none, as the tests of missing payloads do.
    // Room 31 is the value expected later from getRoomID and on outgoing moves.
    template <class Fill>
    void receive(CatteCommand command, Fill fill) {
        CatteMessage message;
        message.set_command(command);
        message.set_roomid(31);
        fill(message);
        serverSends(CATTE_CMD, message);
    }
    void start(int firstToMove = 5) {
        receive(CATTE_START, [firstToMove](CatteMessage& m) {
            m.mutable_startmsg()->set_useridmovefirst(firstToMove);
            // 4294967296 is 2 to the power 32, so this id needs more than 32 bits and its low 32
            // bits are 5. The tests expect 5 in the controller, in the printed start line and in
            // the log sent to the server.
            m.mutable_startmsg()->set_logid(4294967296LL + 5);
            CardInfo* hand = m.mutable_startmsg()->mutable_mycard();
            hand->set_userid(kMe);
            for (int id : {3, 17, 22, 30, 41, 50}) hand->add_cards(id);
        });
    }
    // A move with one card. It leaves typemove, ischungbai and the eat and status payloads unset,
    // so a test that needs one of those fills its message through receive instead.
    void move(int userId, int card, int nextTurn, int stage, bool folded = false, bool endsTrick = false) {
        receive(CATTE_MOVE, [=](CatteMessage& m) {
            CatteMoveMessage* move = m.mutable_movemsg();
            move->mutable_cardinfo()->set_userid(userId);
            move->mutable_cardinfo()->add_cards(card);
            move->set_nextturn(nextTurn);
            move->set_stage(stage);
            move->set_isthiepbai(folded);
            move->set_isendstage(endsTrick);
        });
    }
    // The Catte messages sent since the last clear, oldest first. The check inside runs for each
    // one found, so a test that reads them also proves that they travelled under the game's
    // message type.
    std::vector<CatteMessage> sentCatte() const {
        std::vector<CatteMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_cattemsg()) {
                EXPECT_EQ(envelope.msgtype(), CATTE_CMD);
                sent.push_back(envelope.cattemsg());
            }
        }
        return sent;
    }
    std::vector<LogInfo> sentLogs() const {
        std::vector<LogInfo> logs;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            // No has_playermsg check is needed to read the command: protobuf returns a default
            // player message when the envelope carries none.
            if (envelope.playermsg().command() == CLIENT_LOG) logs.push_back(envelope.playermsg().loginfo());
        }
        return logs;
    }
    // at() throws on an index past the end, so a notification that was not posted fails the test
    // instead of reading stray memory.
    long long numberAt(size_t index) const { return spy->received().at(index).number; }
    template <class Model>
    const Model* payloadAt(size_t index) const {
        // Null when the notification had no payload or one of another class, so callers assert on
        // the result before they use it. The pointer is borrowed; `kept` holds the reference.
        return dynamic_cast<const Model*>(spy->received().at(index).payload);
    }

    NewCatteController* controller = nullptr;
    FrameStepper frames;
    // Not emptied by spy->clear(), so a payload pointer read earlier in a test stays valid until
    // the fixture goes.
    engine::RefVector<engine::Ref> kept;
};

// A second join replaces the fixture's and puts the local player at position 4. Seats depend on
// the distance from the local player, counted round the six positions: distances 0 to 5 give seats
// 0, 2, 4, 1, 5, 3. Player 9 at position 5 is 1 away and gets seat 2; player 5 at position 0 is (0
// - 4 + 6) = 2 away and gets seat 4.
TEST_F(CatteControllerTest, SeatsFollowTheSixSeatTable) {
    receive(CATTE_COMMON, [](CatteMessage& m) {
        *m.mutable_commonmsg() = joinAnswer({playerRecord(5, 0), playerRecord(6, 1), playerRecord(7, 2),
                                             playerRecord(8, 3), playerRecord(kMe, 4), playerRecord(9, 5)},
                                            false, 6);
    });
    EXPECT_EQ(controller->getSeatWithID(kMe), 0);
    EXPECT_EQ(controller->getSeatWithID(9), 2);
    EXPECT_EQ(controller->getSeatWithID(5), 4);
    EXPECT_EQ(controller->getSeatWithID(6), 1);
    EXPECT_EQ(controller->getSeatWithID(7), 5);
    EXPECT_EQ(controller->getSeatWithID(8), 3);
    EXPECT_EQ(controller->getNumberPlayer(), 6);
}

TEST_F(CatteControllerTest, AStartDealsTheHandAndGivesTheFirstTurn) {
    controller->setTimeRoom(20.0f);
    start(6);
    EXPECT_EQ(spy->codes(),
              (std::vector<int>{kNewNotify_Catte_StartGame, kNewNotify_Catte_Turn, kNewNotify_GameBoard_UpdateUser}));
    // The number of a turn notification is a seat, not a user id. Player 6 sits at position 2, two
    // away from the local player at 0, which is seat 4.
    EXPECT_EQ(numberAt(1), 4);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_EQ(controller->getLogID(), 5) << "the low 32 bits";
    EXPECT_EQ(controller->getRoomID(), 31);
    ASSERT_NE(controller->getMyListCards(), nullptr);
    EXPECT_EQ(controller->getMyListCards()->getListCards().size(), 6u);
    EXPECT_TRUE(controller->getPlayerWithID(6)->getIsTurn());
    EXPECT_NEAR(controller->getPlayerWithID(6)->getTimeRemain(), 20.0f, 0.02f);
    EXPECT_TRUE(controller->getPlayerWithID(9)->getIsInGame());
    // rfind with start position 0 can match only at the very front, so a result of 0 means that
    // the first log line begins with this text. The lines logged for the join, and the start's own
    // command line, must therefore be gone by then.
    EXPECT_EQ(controller->getListLogDetails().front().rfind("CatteStartObj , data : user_id_move_first : 6 ", 0), 0u)
        << "the start's command line went with the rest";
}

TEST_F(CatteControllerTest, AMovePostsByStageAndFlagsThenTheEatAndTheStatusItCarries) {
    start(5);
    struct Case {
        int stage;
        bool folded;
        bool endsTrick;
        std::vector<int> codes;
    };
    // Each row gives a stage, the folded flag, the end-of-trick flag and the exact notifications
    // in order. A card shown at stage 4 is posted after the turn, while the played card of stage 1
    // and the folded one of stage 2 come before it. The end of a trick adds NextTurn after the
    // turn.
    const std::vector<Case> cases = {
        {1, false, false, {kNewNotify_Catte_MoveCard, kNewNotify_Catte_Turn}},
        {2, true, true, {kNewNotify_Catte_DisCard, kNewNotify_Catte_Turn, kNewNotify_Catte_NextTurn}},
        {4, false, false, {kNewNotify_Catte_Turn, kNewNotify_Catte_ShowCard}},
        {5, false, true, {kNewNotify_Catte_Turn, kNewNotify_Catte_NextTurn}},
    };
    for (const Case& c : cases) {
        spy->clear();
        // Player 5 moves in each row although the turn has lain with player 6 since the first, so
        // the later rows also show that a move from the server is applied whoever held the turn.
        move(5, 20 + c.stage, 6, c.stage, c.folded, c.endsTrick);
        EXPECT_EQ(spy->codes(), c.codes) << "stage " << c.stage;
        EXPECT_FALSE(controller->getPlayerWithID(5)->getIsTurn());
        EXPECT_TRUE(controller->getPlayerWithID(6)->getIsTurn());
    }

    spy->clear();
    // One message with three payloads. The move's own notifications come first, then the eat, then
    // the status, even though all of them arrive under the single command CATTE_MOVE.
    receive(CATTE_MOVE, [](CatteMessage& m) {
        m.mutable_movemsg()->mutable_cardinfo()->set_userid(6);
        m.mutable_movemsg()->mutable_cardinfo()->add_cards(33);
        m.mutable_movemsg()->set_nextturn(5);
        m.mutable_movemsg()->set_stage(3);
        m.mutable_movemsg()->set_isendstage(true);
        m.mutable_movemsg()->set_ischungbai(true);
        m.mutable_eatmsg()->set_lastuserid(5);
        m.mutable_eatmsg()->set_carddisid(12);
        m.mutable_statusmsg()->set_userid(6);
        m.mutable_statusmsg()->set_status(STATUS_HOT_BAI);
    });
    EXPECT_EQ(spy->codes(),
              (std::vector<int>{kNewNotify_Catte_MoveCard, kNewNotify_Catte_Turn, kNewNotify_Catte_NextTurn,
                                kNewNotify_Catte_EatCard, kNewNotify_Catte_Status}));
    const auto* turn = payloadAt<CatteNextTurnObj>(2);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->getCurrentUserID(), 6);
    EXPECT_EQ(turn->getNextUserID(), 5);
    EXPECT_TRUE(turn->getIsEndTurn());
    EXPECT_EQ(turn->getIsShowCard(), 1);
    // Player 5 is one position away from the local player, which is seat 2.
    EXPECT_EQ(numberAt(1), 2);
    // A local copy, so that both iterators below belong to the same vector whatever the getter
    // returns. The four last lines are the eat and the status, each followed by its notification;
    // STATUS_HOT_BAI is printed as 4.
    const std::vector<std::string> log = controller->getListLogDetails();
    const std::vector<std::string> tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"CatteEatCardObj , data : last_user_id : 5 , card_id_dis : 12 ",
                                              "notification to UI : kNewNotify_Catte_EatCard",
                                              "CatteStatusObj , data : user_id : 6 , status : 4",
                                              "notification to UI : kNewNotify_Catte_Status"}));
}

TEST_F(CatteControllerTest, AMoveWithoutItsMessageIsAnEmptyPlayAtStageZero) {
    start(5);
    spy->clear();
    // With no move payload the fields read as protobuf defaults: user 0, next turn 0, stage 0, not
    // folded. The controller still posts the move and the turn, with -1 standing for the missing
    // card and for the seat of an unknown user.
    receive(CATTE_MOVE, [](CatteMessage&) {});
    ASSERT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Catte_MoveCard, kNewNotify_Catte_Turn}));
    const auto* played = payloadAt<CatteMoveObj>(0);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->getCardInfo()->getCardID_GameCatte(), -1);
    EXPECT_EQ(numberAt(1), -1) << "user 0 is not at the table";
}

TEST_F(CatteControllerTest, AMoveOfNoKnownKindKeepsTheFoldKind) {
    start(5);
    spy->clear();
    // Pairs of the type sent and the type expected. Only 1 is sent here to give a play; 7 and -1
    // lie outside the known kinds and must come out as a fold rather than as a raw number.
    for (const auto& [sent, read] : std::vector<std::pair<int, CatteMoveCardType>>{
             {1, kCatteMove_Play}, {7, kCatteMove_Fold}, {-1, kCatteMove_Fold}}) {
        // The init capture copies the value into a variable of the lambda's own, because a
        // structured binding cannot be captured directly before C++20.
        receive(CATTE_MOVE, [sent = sent](CatteMessage& m) { m.mutable_movemsg()->set_typemove(sent); });
        // The spy is not cleared between rounds. Each round appends a MoveCard and a Turn, so this
        // round's move is the second from the end: index 0 of 2, then 2 of 4, then 4 of 6.
        const auto* played = payloadAt<CatteMoveObj>(spy->received().size() - 2);
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played->getTypeMove(), read) << sent;
    }
}

// Follows one hand from start to result. A request, the server's move and the stop leave their
// lines in the controller's log, and stepping through the staging then shows when each
// notification and status change comes and what the single log message holds.
TEST_F(CatteControllerTest, AStopStagesTheResultAndTheTableSendsTheHandsLogOnce) {
    start(kMe);
    controller->request_MoveCard(3, kCatteMove_Play);
    move(kMe, 3, 5, 0);
    receive(CATTE_STOP, [](CatteMessage& m) {
        m.mutable_stopmsg()->set_winner(5);
        m.mutable_stopmsg()->add_lstinfo()->set_userid(5);
        m.mutable_stopmsg()->mutable_lstinfo(0)->add_cardsinhand(7);
        m.mutable_stopmsg()->add_lstinfo()->set_userid(kMe);
        m.mutable_stopmsg()->mutable_updatemoneymsg()->set_userid(5);
        // Both amounts lie beyond the 32-bit range and one is negative, so the printed line below
        // shows whether they pass through whole.
        m.mutable_stopmsg()->mutable_updatemoneymsg()->set_moneyupdate(5000000000LL);
        m.mutable_stopmsg()->mutable_updatemoneymsg()->set_totalmoney(-6000000000LL);
        m.mutable_stopmsg()->set_issendlog(true);
    });
    // Also drops the Result notification, which is posted as soon as the stop arrives and appears
    // in the expected log below. What the spy sees from here comes from the timed staging.
    spy->clear();
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusShowingResult);
    // The steps add up from the stop: nothing at 3.9 seconds, StopGame by 4.05, then Continue and
    // UpdateUser by 4.6. The status moves along with them, from showing the result to result shown
    // to idle.
    frames.advance(3.9f);
    EXPECT_TRUE(spy->codes().empty());
    frames.advance(0.15f);
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_Catte_StopGame});
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusResultShown);
    frames.advance(0.55f);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_Catte_StopGame, kNewNotify_GameBoard_Continue,
                                              kNewNotify_GameBoard_UpdateUser}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);
    EXPECT_FALSE(controller->getPlayerWithID(5)->getIsInGame());

    const std::vector<LogInfo> logs = sentLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].moduleid(), CATTE_CMD);
    EXPECT_EQ(logs[0].logid(), 5);
    EXPECT_EQ(logs[0].title(), "Catte");
    const std::vector<std::string> lines(logs[0].detail().begin(), logs[0].detail().end());
    // An assertion that ends the test, because the code below indexes the first two lines and
    // steps nine lines back from the end; a shorter log would put those reads out of range.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0],
              "CatteStartObj , data : user_id_move_first : 42 , my_card_info_obj : user_id : 42 , score : 0 "
              ", list_card :  3 17 22 30 41 50 , log_id : 5");
    EXPECT_EQ(lines[1], "notification to UI : kNewNotify_Catte_StartGame");
    // The request prints type_move 1 and the server's move 0, since the helper leaves that field
    // unset. is_winner is 1 for user 5, whose id equals the winner's, though no such flag is
    // filled in above. The list ends with StopGame, so the log leaves without the Continue and
    // UpdateUser that follow.
    const std::vector<std::string> expected = {
        "request_MoveCard ,user_id : 42 - card_id : 3 - type_move : 1  ",
        "command : CATTE_MOVE",
        "CatteMoveObj , data : card_info : user_id : 42 , score : 0 , list_card :  3 , next_turn_id : 5 , "
        "is_thiep_bai : 0 , stage : 0 , max_card_info : user_id : 0 , score : 0 , list_card :  , is_end_stage : 0 , "
        "is_chung_bai : 0 , catte_next_turn_obj : _current_user_id: 42 , _next_user_id : 5 , _is_end_turn : 0 , "
        "_is_show_card : 0 , type_move : 0",
        "notification to UI : kNewNotify_Catte_MoveCard",
        "notification to UI : kNewNotify_Catte_Turn",
        "command : CATTE_STOP",
        "CatteStopObj , data : winner_id : 5 ,list_catte_info :  catte_info[0] : user_id : 5 ,list_cards_in_hand :  7 "
        ",list_cards_moved :  ,card_id_5th : 0 , card_id_6th : 0 , is_winner : 1  catte_info[1] : user_id : 42 "
        ",list_cards_in_hand :  ,list_cards_moved :  ,card_id_5th : 0 , card_id_6th : 0 , is_winner : 0 , "
        "update_gold_obj : user_id : 5 , money : 5000000000 , total_money : -6000000000 , money_type : 0 , "
        "is_send_log : 1",
        "notification to UI : kNewNotify_Catte_Result",
        "notification to UI : kNewNotify_Catte_StopGame",
    };
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expected.size()), lines.end()), expected);
}

TEST_F(CatteControllerTest, AForcedFinishStagesTheResultWithoutSendingTheLog) {
    start(5);
    spy->clear();
    // A forced finish posts its own notification at once, then takes the same staging to idle. The
    // message carries no request to send the log, so none goes out.
    receive(CATTE_FORCE_FINISH, [](CatteMessage& m) {
        m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(5);
        m.mutable_forcefinishmsg()->set_type(CT_TU_QUY);
    });
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_Catte_ForceFinish});
    // 4.6 seconds covers both timed steps, so StopGame has been posted and the status is idle
    // again. Only StopGame is counted, because Continue and UpdateUser are in the record too.
    frames.advance(4.6f);
    EXPECT_EQ(spy->count(kNewNotify_Catte_StopGame), 1u);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);
    EXPECT_TRUE(sentLogs().empty());
}

TEST_F(CatteControllerTest, AStartDuringTheResultEndsTheStagingAndTheNextResultRunsItsFullTime) {
    start(5);
    // A stop without its payload still starts the staging, which is all that this test needs.
    receive(CATTE_STOP, [](CatteMessage&) {});
    frames.advance(3.0f);
    start(5);
    spy->clear();
    // The first result had run 3 seconds and would have posted StopGame about 1 second into this
    // wait. Silence for the whole 4 seconds shows that the new start cancelled it.
    frames.advance(4.0f);
    EXPECT_TRUE(spy->codes().empty());
    receive(CATTE_STOP, [](CatteMessage&) {});
    spy->clear();
    // Counts from the second stop: silent at 3.9 seconds, StopGame by 4.1. Time left over from the
    // first result or from the hand in between would bring it forward.
    frames.advance(3.9f);
    EXPECT_TRUE(spy->codes().empty()) << "nothing counted before the result began";
    frames.advance(0.2f);
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_Catte_StopGame});
}

// A reload does the work of a join and of a running hand in one message: it restores the players,
// then posts the reconnect, the turn, the leading card as a move and the statuses.
TEST_F(CatteControllerTest, AReloadRestoresTheRoomTheOwnLeadingCardAndTheStatuses) {
    receive(CATTE_RELOAD, [](CatteMessage& m) {
        *m.mutable_commonmsg() = joinAnswer({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2)}, true, 6);
        CatteReloadMessage* reload = m.mutable_reloadmsg();
        reload->set_useridinturn(5);
        reload->set_timeoutremaining(7);
        reload->set_stage(2);
        // The leading card belongs to the local player, and that is why it is expected at the end
        // of the own hand: 1, 2, 3 from the list, then 44.
        reload->mutable_maxcard()->set_userid(kMe);
        reload->mutable_maxcard()->add_cards(44);
        CatteInfo* mine = reload->add_lstinfo();
        mine->set_userid(kMe);
        for (int id : {1, 2, 3}) mine->add_cardsinhand(id);
        reload->add_lstinfo()->set_userid(5);
        reload->add_lststatususer()->set_userid(5);
        reload->mutable_lststatususer(0)->set_status(STATUS_GUC_TUNG);
    });
    EXPECT_EQ(spy->codes(),
              (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_ReloadAvatar,
                                kNewNotify_Catte_Reconnect, kNewNotify_Catte_Turn, kNewNotify_Catte_MoveCard,
                                kNewNotify_Catte_Status, kNewNotify_GameBoard_ReloadAvatar}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_FLOAT_EQ(controller->getTimeRemain(), 7.0f);
    EXPECT_NEAR(controller->getPlayerWithID(5)->getTimeRemain(), 7.0f, 0.02f);
    EXPECT_TRUE(controller->getPlayerWithID(5)->getIsInGame());
    // Player 6 is at the table but has no entry in the reload's player list, so the hand goes on
    // without that player.
    EXPECT_FALSE(controller->getPlayerWithID(6)->getIsInGame());

    const auto* reload = payloadAt<CatteReloadObj>(2);
    ASSERT_NE(reload, nullptr);
    std::vector<int> mine;
    for (const engine::BoxedInt* id : reload->getCatteInfoWithUserID(kMe)->getListCardsInHand()) {
        mine.push_back(id->getValue());
    }
    EXPECT_EQ(mine, (std::vector<int>{1, 2, 3, 44}));
    EXPECT_EQ(reload->getCatteInfoWithUserID(5)->getListCardsInHand().size(), 0u) << "not the leading card's owner";
    EXPECT_EQ(reload->getCatteInfoWithUserID(404), nullptr);
    // Index 4 is the MoveCard notification. The move is rebuilt from the leading card and the user
    // in turn, and it has no next-turn object, unlike a move that the server sends during play.
    const auto* leading = payloadAt<CatteMoveObj>(4);
    ASSERT_NE(leading, nullptr);
    EXPECT_EQ(leading->getCardInfo()->getUserID(), kMe);
    EXPECT_EQ(leading->getCardInfo()->getCardID_GameCatte(), 44);
    EXPECT_EQ(leading->getNextTurnID(), 5);
    EXPECT_EQ(leading->getCatteNextTurnObj(), nullptr);
}

TEST_F(CatteControllerTest, AViewShowsTheRunningHandWithoutTheRoomAndLeadsAboveStageThreeAsShown) {
    // A view has no room payload here, so the six players of the fixture's join stay. Only player
    // 6 is listed as playing, which leaves the local player out of the hand. At stage 4 the
    // leading card is posted as ShowCard, where the reload at stage 2 posts MoveCard.
    receive(CATTE_VIEW, [](CatteMessage& m) {
        m.mutable_reloadmsg()->set_useridinturn(6);
        m.mutable_reloadmsg()->set_stage(4);
        m.mutable_reloadmsg()->mutable_maxcard()->set_userid(6);
        m.mutable_reloadmsg()->mutable_maxcard()->add_cards(9);
        m.mutable_reloadmsg()->add_lstinfo()->set_userid(6);
        m.mutable_reloadmsg()->add_lststatususer()->set_userid(6);
    });
    EXPECT_EQ(spy->codes(),
              (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_JoinGamePlaying,
                                kNewNotify_Catte_Turn, kNewNotify_Catte_ShowCard, kNewNotify_Catte_Status}));
    EXPECT_EQ(numberAt(2), 4);
    EXPECT_TRUE(controller->getPlayerWithID(6)->getIsInGame());
    EXPECT_FALSE(controller->getPlayerWithID(kMe)->getIsInGame());

    spy->clear();
    receive(CATTE_VIEW, [](CatteMessage& m) { m.mutable_reloadmsg()->set_useridinturn(6); });
    // Both counts are unsigned, so a sum of zero means that neither kind was posted.
    EXPECT_EQ(spy->count(kNewNotify_Catte_MoveCard) + spy->count(kNewNotify_Catte_ShowCard), 0u)
        << "no leading card, no move";
}

TEST_F(CatteControllerTest, MovesTravelUnderTheGameIdWithTheRoomIdAndTheCardUnchanged) {
    controller->request_MoveCard(12, kCatteMove_Play);
    // A fold is sent with the card id as given, so -1 must reach the message unaltered. No hand
    // has been started in this test, and the requests go out all the same.
    controller->request_MoveCard(-1, kCatteMove_Fold);
    const std::vector<CatteMessage> sent = sentCatte();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command(), CATTE_MOVE);
    EXPECT_EQ(sent[0].roomid(), 31);
    EXPECT_FALSE(sent[0].has_commonmsg());
    const CatteMoveMessage& played = sent[0].movemsg();
    EXPECT_EQ(played.typemove(), 1);
    EXPECT_EQ(played.cardinfo().userid(), kMe);
    ASSERT_EQ(played.cardinfo().cards_size(), 1);
    EXPECT_EQ(played.cardinfo().cards(0), 12);
    EXPECT_FALSE(played.has_nextturn());
    // Eight bytes leave no room for another field: 2 for the type, 2 for the tag and length of the
    // card record, 2 for user 42 and 2 for card 12. Each pair is a one-byte tag with a one-byte
    // value or length.
    EXPECT_EQ(played.ByteSizeLong(), 8u) << "the type and the card record only";
    EXPECT_EQ(sent[1].movemsg().cardinfo().cards(0), -1);
    EXPECT_EQ(sent[1].movemsg().typemove(), 0);

    // Passes a payload that does not belong to the command. A message still comes back, and it is
    // the caller's to delete, while an unknown command gives null.
    google::protobuf::Message* other = controller->createMessage(CATTE_MOVE, new CatteEatCardMessage());
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(static_cast<CatteMessage*>(other)->has_eatmsg()) << "a payload of another type is not attached";
    delete other;
    EXPECT_EQ(controller->createMessage(6, new CatteMoveMessage()), nullptr) << "no Catte command 6";
}

TEST_F(CatteControllerTest, ALostConnectionIsLoggedAndShown) {
    start(5);
    client.host().deliverDisconnected();
    client.step();
    EXPECT_GE(spy->count(kNewNotify_Disconnected), 1u) << "every controller the screen joined tells it";
    EXPECT_EQ(controller->getListLogDetails().back(), "notification to UI : kNewNotify_Disconnected");
}

// Covers the three answers of getInstance: the shared controller when it is a Catte one, null when
// another game's controller holds the place, and a new controller when the place is empty.
TEST_F(CatteControllerTest, GetInstanceNeverHandsOnAnotherGamesController) {
    EXPECT_EQ(NewCatteController::getInstance(), controller);
    spy.reset();  // it would leave the replaced controller after that one is gone
    // Takes over the shared instance, so the fixture's `controller` pointer must not be used after
    // this line.
    NewTienLenController::create();
    EXPECT_EQ(NewCatteController::getInstance(), nullptr);
    NewGameCoreController::setInstance(nullptr);
    EXPECT_NE(NewCatteController::getInstance(), nullptr);
}

}  // namespace
