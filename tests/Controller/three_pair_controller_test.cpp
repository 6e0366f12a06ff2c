/*
 * Plays server messages into a NewThreePairController and checks what comes out: the notifications
 * its listeners get, the state it keeps and the messages it sends back. Incoming traffic goes
 * through receive(), which wraps a filled ThreePairMessage under THREE_PAIR_CMD. The spy records
 * notification codes in order, and sentTP() reads the outgoing side. Both records keep growing
 * until cleared, so a test clears the spy when it wants to compare just the codes of its next
 * step. Delayed steps move on when the test advances the frame stepper.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairForceFinishObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairNextTurnObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairReloadObj.h"
#include "Controller/NewGameCoreController/NewThreePairController/ThreePairStartObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NotificationCodes.h"
#include "dravo.pb.h"
#include "support/FrameStepper.h"
#include "support/RoomTestBed.h"
#include "threepair.pb.h"

namespace {

// Keeps the list order, so comparing the result checks the sequence of the cards as well as their
// ids. The elements must be non-null, as they are dereferenced without a check.
std::vector<int> ids(const engine::RefVector<engine::BoxedInt>& cards) {
    std::vector<int> values;
    for (const engine::BoxedInt* id : cards) values.push_back(id->getValue());
    return values;
}

// The Ba Đôi controller in a six-seat room where the local player sits at position 0 with players
// 5, 6 and 7 at positions 1, 2 and 3.
class ThreePairControllerTest : public RoomTestBed {
protected:
    // The spy starts listening before the join, so both records are cleared afterwards. Tests can
    // then index spy->received() from 0 and count sent messages without allowing for the setup
    // traffic.
    ThreePairControllerTest() {
        controller = NewThreePairController::create();
        controller->setGameType(THREE_PAIR_CMD);
        listenTo(controller);
        join({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2), playerRecord(7, 3)});
        spy->clear();
        client.host().clear();
    }

    // The spy leaves the controller before the test bed deletes it.
    ~ThreePairControllerTest() override { spy.reset(); }

    // Delivers a room answer as TP_COMMON. A test may call it again to replace the seating made by
    // the constructor.
    void join(const std::vector<PlayerInfo>& players, bool playing = false) {
        receive(TP_COMMON, [&](ThreePairMessage& m) { *m.mutable_commonmsg() = joinAnswer(players, playing, 6); });
    }
    // The fill callback runs after the command and room id are set, so it adds the body and could
    // also override either of them. Room id 31 is the value the tests expect back in outgoing
    // messages.
    template <class Fill>
    void receive(ThreePairCommand command, Fill fill) {
        ThreePairMessage message;
        message.set_command(command);
        message.set_roomid(31);
        fill(message);
        serverSends(THREE_PAIR_CMD, message);
    }
    // Sends a message with just a command and a room id, for cases where the body is absent.
    void receive(ThreePairCommand command) {
        receive(command, [](ThreePairMessage&) {});
    }
    // Player 5's record comes first and carries pairs only. The local player's record follows with
    // singles and pairs in separate fields, unless withMine is false, in which case the message
    // ends after player 5's.
    void start(int firstToMove, bool withMine = true) {
        receive(TP_START, [=](ThreePairMessage& m) {
            m.mutable_startmsg()->set_useridmovefirst(firstToMove);
            // 0x100000005 is 2^32 + 5, so keeping the low 32 bits gives 5 and shows which half of
            // the id survives.
            m.mutable_startmsg()->set_logid(0x100000005LL);
            CardInfo* other = m.mutable_startmsg()->add_initcards();
            other->set_userid(5);
            other->add_pairs(20);
            other->add_pairs(21);
            if (!withMine) return;
            CardInfo* mine = m.mutable_startmsg()->add_initcards();
            mine->set_userid(kMe);
            for (int id : {2, 10, 49}) mine->add_cards(id);
            for (int id : {13, 15}) mine->add_pairs(id);
        });
    }
    void skip(int userId) {
        receive(TP_SKIP, [userId](ThreePairMessage& m) {
            m.mutable_skip()->set_userid(userId);
            m.mutable_skip()->set_timeaction(1.5f);
        });
    }
    // Reads the record without draining it, so repeated calls return the same messages until the
    // host is cleared. EXPECT_EQ is used because the ASSERT macros cannot return from a non-void
    // function.
    std::vector<ThreePairMessage> sentTP() const {
        std::vector<ThreePairMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            EXPECT_EQ(envelope.msgtype(), THREE_PAIR_CMD);
            if (envelope.has_threepairmsg()) sent.push_back(envelope.threepairmsg());
        }
        return sent;
    }

    NewThreePairController* controller = nullptr;
    // Members are built before the constructor body runs, so the stepper exists before the
    // controller is created.
    FrameStepper frames;
};

// The expected seats fit the distance from the local player, counted around six positions. With
// the local player at 4, player 10 at position 0 is (0 - 4 + 6) % 6 = 2 steps on and gets seat 4,
// while player 13 at position 3 is 5 steps on and gets seat 3.
TEST_F(ThreePairControllerTest, TheFivePositionsAfterTheLocalPlayerSitAtSeatsTwoFourOneFiveThree) {
    join({playerRecord(kMe, 4), playerRecord(15, 5), playerRecord(10, 0), playerRecord(11, 1), playerRecord(12, 2),
          playerRecord(13, 3)});
    EXPECT_EQ(controller->getSeatWithID(kMe), 0);
    EXPECT_EQ(controller->getSeatWithID(15), 2);
    EXPECT_EQ(controller->getSeatWithID(10), 4);
    EXPECT_EQ(controller->getSeatWithID(11), 1);
    EXPECT_EQ(controller->getSeatWithID(12), 5);
    EXPECT_EQ(controller->getSeatWithID(13), 3);
}

TEST_F(ThreePairControllerTest, AStartDealsTheHandSinglesThenPairsAndGivesTheFirstTurn) {
    controller->setTimeRoom(20.0f);
    start(kMe);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_ThreePair_StartGame, kNewNotify_ThreePair_Turn,
                                              kNewNotify_GameBoard_UpdateUser, kNewNotify_ThreePair_FirstTurn}));
    // Entry 1 is the Turn notification and entry 3 the FirstTurn one. Their number is a seat, not
    // a user id, and the local player sits at seat 0.
    EXPECT_EQ(spy->received()[1].number, 0);
    EXPECT_EQ(spy->received()[3].number, 0);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_EQ(controller->getLogID(), 5) << "the low 32 bits";
    ASSERT_NE(controller->getMyListCards(), nullptr);
    EXPECT_EQ(ids(controller->getMyListCards()->getListCards()), (std::vector<int>{2, 10, 49, 13, 15}));
    ThreePairStartObj* dealt = controller->getStartObj();
    ASSERT_NE(dealt, nullptr);
    // Compares pointers: the start object and the controller share one hand object, not two equal
    // copies.
    EXPECT_EQ(dealt->getMyCardInfoObj(), controller->getMyListCards());
    // The local player's record is kept apart from the list, so of the two records sent just
    // player 5's remains here.
    ASSERT_EQ(dealt->getListCardInfoObj().size(), 1u);
    EXPECT_EQ(ids(dealt->getListCardInfoObj().front()->getListPairCards()), (std::vector<int>{20, 21}));
    EXPECT_TRUE(controller->getPlayerWithID(kMe)->getIsTurn());
    EXPECT_NEAR(controller->getPlayerWithID(kMe)->getTimeRemain(), 20.0f, 0.02f);
    // Players 6 and 7 have no card record in the start message, yet they count as in the hand
    // because they are seated.
    for (int other : {5, 6, 7}) {
        EXPECT_FALSE(controller->getPlayerWithID(other)->getIsTurn());
        EXPECT_TRUE(controller->getPlayerWithID(other)->getIsInGame());
    }
}

// No seated player has id 404, so the seat lookup for the first turn gives -1 while the start
// itself still goes through.
TEST_F(ThreePairControllerTest, AStartWithoutTheLocalPlayersRecordLeavesTheOwnHandEmpty) {
    start(404, false);
    EXPECT_EQ(controller->getMyListCards(), nullptr);
    EXPECT_EQ(controller->getStartObj()->getListCardInfoObj().size(), 1u);
    EXPECT_EQ(spy->received()[1].number, -1) << "a first mover not at the table";
}

TEST_F(ThreePairControllerTest, PlaysTakeTheTurnAndNextTurnsGiveItWithTheAction) {
    controller->setTimeRoom(15.0f);
    start(5);
    spy->clear();
    receive(TP_MOVE, [](ThreePairMessage& m) {
        m.mutable_movemsg()->mutable_cardinfo()->set_userid(5);
        m.mutable_movemsg()->mutable_cardinfo()->add_cards(33);
    });
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_ThreePair_MoveCard});
    // The play ends player 5's turn but gives it to nobody; that waits for TP_NEXT_TURN.
    EXPECT_FALSE(controller->getPlayerWithID(5)->getIsTurn());
    EXPECT_EQ(controller->getCurrentAction(), TPA_NONE);

    TPAction announced = TPA_NONE;
    // The payload is read while the notification is being delivered. The code is tested first
    // because the cast is valid just for the payload type that goes with that code.
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref* payload) {
        if (code == kNewNotify_ThreePair_NextTurn) announced = static_cast<ThreePairNextTurnObj*>(payload)->getAction();
    });
    receive(TP_NEXT_TURN, [](ThreePairMessage& m) {
        m.mutable_nextturn()->set_userid(6);
        m.mutable_nextturn()->set_action(TPA_FIRE);
    });
    EXPECT_EQ(announced, TPA_FIRE);
    EXPECT_TRUE(controller->getPlayerWithID(6)->getIsTurn());
    // The next-turn message carries no time, so the new turn runs for the full room time of 15
    // seconds.
    EXPECT_NEAR(controller->getPlayerWithID(6)->getTimeRemain(), 15.0f, 0.02f);
}

TEST_F(ThreePairControllerTest, OnlyTheLocalPlayersSkipIsAcknowledgedAndOnlyOnce) {
    start(kMe);
    spy->clear();
    skip(5);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_ThreePair_ClearTurn, kNewNotify_ThreePair_Skip}));
    // Another player's skip is still recorded as the current action. What holds back the
    // acknowledgement is who acted, not the lack of an action.
    EXPECT_EQ(controller->getCurrentAction(), TPA_SKIP);
    controller->request_AnimationDone();
    EXPECT_TRUE(sentTP().empty()) << "another player's skip";

    skip(kMe);
    // The first call sends the acknowledgement and sets the action back to TPA_NONE, so the second
    // finds nothing to acknowledge.
    controller->request_AnimationDone();
    controller->request_AnimationDone();
    const std::vector<ThreePairMessage> sent = sentTP();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command(), TP_END_ANIMATION);
    EXPECT_EQ(sent[0].roomid(), 31);
    EXPECT_EQ(sent[0].endanimation().action(), TPA_SKIP);
    EXPECT_EQ(controller->getCurrentAction(), TPA_NONE);
}

TEST_F(ThreePairControllerTest, ADrawDuringThePairBadgeChangesTheActionButNotTheActingPlayer) {
    start(kMe);
    receive(TP_MAKE_PAIR, [](ThreePairMessage& m) {
        m.mutable_makepair()->set_userid(kMe);
        m.mutable_makepair()->set_mycard(3);
        m.mutable_makepair()->set_boardcard(4);
        m.mutable_makepair()->set_timeanimation(1.0f);
    });
    EXPECT_EQ(controller->getCurrentAction(), TPA_MAKE_PAIR);
    spy->clear();
    // Player 6 draws while the local player's pair is still the running action. The action becomes
    // TPA_GET, but the acting user stays kMe, which is why the acknowledgement below is sent and
    // carries TPA_GET.
    receive(TP_GET, [](ThreePairMessage& m) { m.mutable_movemsg()->mutable_cardinfo()->set_userid(6); });
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_ThreePair_ClearTurn, kNewNotify_ThreePair_GetCard}));
    EXPECT_EQ(controller->getUserIdAction(), kMe);
    controller->request_AnimationDone();
    ASSERT_EQ(sentTP().size(), 1u);
    EXPECT_EQ(sentTP()[0].endanimation().action(), TPA_GET);

    // Unlike the draw, an eat replaces both the action and the acting user.
    receive(TP_EAT, [](ThreePairMessage& m) {
        m.mutable_eat()->set_userideat(7);
        m.mutable_eat()->set_lastcardid(5);
        m.mutable_eat()->set_mypaircardid(6);
    });
    EXPECT_EQ(controller->getCurrentAction(), TPA_EAT);
    EXPECT_EQ(controller->getUserIdAction(), 7);
    receive(TP_END_ANIMATION);
    EXPECT_EQ(controller->getCurrentAction(), TPA_EAT) << "the server's echo changes nothing";
}

TEST_F(ThreePairControllerTest, AStopStagesTheResultForSixSecondsThenTheNextHand) {
    start(5);
    spy->clear();
    ThreePairType kind = TP_NONE;
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref* payload) {
        if (code == kNewNotify_ThreePair_Result)
            kind = static_cast<ThreePairForceFinishObj*>(payload)->getThreePairType();
    });
    receive(TP_STOP, [](ThreePairMessage& m) {
        m.mutable_forcefinishmsg()->set_type(TP_TU_QUY);
        m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(5);
    });
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_ThreePair_Result});
    EXPECT_EQ(kind, TP_TU_QUY);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusShowingResult);
    // Brackets the delays from both sides. At 5.9 s just the result has been posted, and at 6.05 s
    // StopGame has followed. At 6.45 s nothing more has come, and by 6.6 s the board continues and
    // the status is idle again.
    frames.advance(5.9f);
    EXPECT_EQ(spy->codes().size(), 1u);
    frames.advance(0.15f);
    EXPECT_EQ(spy->codes().back(), kNewNotify_ThreePair_StopGame);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusResultShown);
    frames.advance(0.4f);
    EXPECT_EQ(spy->codes().size(), 2u);
    frames.advance(0.15f);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_ThreePair_Result, kNewNotify_ThreePair_StopGame,
                                              kNewNotify_GameBoard_Continue, kNewNotify_GameBoard_UpdateUser}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);

    start(5);
    spy->clear();
    // Sent without a body. It posts ForceFinish in place of Result, yet leads to the same
    // result-showing status as TP_STOP.
    receive(TP_FORCE_FINISH);
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_ThreePair_ForceFinish}) << "the next hand's early finish";
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusShowingResult);
}

TEST_F(ThreePairControllerTest, AReloadRestoresTheRoomWhoIsInTheHandAndTheRunningTurn) {
    // Seats three players but gives card records to two, so player 6 is at the table without being
    // in the hand. The 7 seconds are the remaining time of the running turn.
    const auto reload = [this](int inTurn) {
        receive(TP_RELOAD, [inTurn](ThreePairMessage& m) {
            *m.mutable_commonmsg() =
                joinAnswer({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2)}, true, 6);
            m.mutable_reloadmsg()->set_useridinturn(inTurn);
            m.mutable_reloadmsg()->set_timeoutremaining(7);
            for (int userId : {kMe, 5}) m.mutable_reloadmsg()->add_cards()->set_userid(userId);
        });
    };
    // With -1 nobody is in turn, so the sequence holds no Turn notification. The room is restored
    // before the reconnect is announced.
    reload(-1);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_ReloadAvatar,
                                              kNewNotify_ThreePair_Reconnect, kNewNotify_GameBoard_ReloadAvatar}));
    EXPECT_FALSE(controller->getPlayerWithID(5)->getIsTurn());

    spy->clear();
    reload(5);
    EXPECT_EQ(spy->count(kNewNotify_ThreePair_Turn), 1u);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    // The time comes from the reload message, not from a full turn of the room time.
    EXPECT_FLOAT_EQ(controller->getTimeRemain(), 7.0f);
    EXPECT_NEAR(controller->getPlayerWithID(5)->getTimeRemain(), 7.0f, 0.02f);
    EXPECT_TRUE(controller->getPlayerWithID(5)->getIsInGame());
    EXPECT_FALSE(controller->getPlayerWithID(6)->getIsInGame());
}

TEST_F(ThreePairControllerTest, AViewerSeesTheRunningHandWithoutARoomAnswer) {
    bool knowsPlayerFive = false;
    spy->setReaction([&](NotificationSpy&, int code, engine::Ref* payload) {
        if (code == kNewNotify_GameBoard_JoinGamePlaying) {
            knowsPlayerFive = static_cast<ThreePairReloadObj*>(payload)->getCardInfoObj(5) != nullptr;
        }
    });
    // This message has no room part, so the seating from the constructor's join stays in use.
    // Player 5 has a card record and counts as in the hand; player 7 is seated without one and
    // does not.
    receive(TP_VIEW, [](ThreePairMessage& m) {
        m.mutable_reloadmsg()->set_useridinturn(6);
        m.mutable_reloadmsg()->add_cards()->set_userid(5);
    });
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_JoinGamePlaying,
                                              kNewNotify_ThreePair_Turn}));
    EXPECT_TRUE(knowsPlayerFive);
    EXPECT_EQ(spy->received()[2].number, 4) << "position 2 sits at seat 4";
    EXPECT_TRUE(controller->getPlayerWithID(5)->getIsInGame());
    EXPECT_FALSE(controller->getPlayerWithID(7)->getIsInGame());
}

TEST_F(ThreePairControllerTest, PlaysAndDrawsTravelUnderTheGameIdWithTheRoomId) {
    controller->request_MoveCard(12);
    controller->request_DrawCard();
    const std::vector<ThreePairMessage> sent = sentTP();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command(), TP_MOVE);
    EXPECT_EQ(sent[0].roomid(), 31);
    EXPECT_EQ(sent[0].movemsg().cardinfo().userid(), kMe);
    EXPECT_EQ(
        std::vector<int>(sent[0].movemsg().cardinfo().cards().begin(), sent[0].movemsg().cardinfo().cards().end()),
        std::vector<int>{12});
    EXPECT_EQ(sent[1].command(), TP_GET);
    EXPECT_TRUE(sent[1].movemsg().has_cardinfo());
    // The card info is present but empty: a draw sends not even the user id, unlike a play.
    EXPECT_EQ(sent[1].movemsg().cardinfo().ByteSizeLong(), 0u);

    // The caller owns the returned message and deletes it below.
    ThreePairMessage* bare = static_cast<ThreePairMessage*>(controller->createMessage(TP_MOVE, new TPSkipMessage()));
    ASSERT_NE(bare, nullptr);
    // Four bytes fit two small varint fields of one tag byte and one value byte, so a skip body
    // could not have been included as well.
    EXPECT_EQ(bare->ByteSizeLong(), 4u) << "a payload of another kind is not attached";
    delete bare;
    // An unknown command gives null instead of an empty message.
    EXPECT_EQ(controller->createMessage(99, nullptr), nullptr);
}

TEST_F(ThreePairControllerTest, GetInstanceNeverHandsOnAnotherGamesController) {
    EXPECT_EQ(NewThreePairController::getInstance(), controller);
    // The spy is released before another controller takes over as the current instance. The
    // fixture's destructor resets it again, which does nothing on an empty pointer.
    spy.reset();
    NewTienLenController::create();
    // The current instance is now of another type, so the lookup returns null rather than a
    // wrongly typed pointer.
    EXPECT_EQ(NewThreePairController::getInstance(), nullptr);
}

}  // namespace
