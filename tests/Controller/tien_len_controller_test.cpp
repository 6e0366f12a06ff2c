/*
 * Plays server messages into a Tiến Lên controller and checks the notifications it posts, the
 * state it keeps and the messages it sends in reply. The fixture joins a room and then clears the
 * spy and the sent record, so later lists start empty. Most hands begin with `start`, and
 * `receive` brings the moves, skips, finishes and reloads that follow. Several tests step the
 * frames to just before and just after a deadline, because the end of a result and the return to
 * idle happen on timers that a new hand or a reload must be able to cancel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLFinishObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLPunishObj.h"
#include "Controller/NewGameCoreController/NewTienLenController/TLReloadObj.h"
#include "Controller/NotificationCodes.h"
#include "support/FrameStepper.h"
#include "support/RoomTestBed.h"
#include "tl.pb.h"

namespace {

// The Tiến Lên controller of game 7 in a four-seat room where the local player sits at position 0
// with players 5, 6 and 7 at positions 1, 2 and 3.
class TienLenControllerTest : public RoomTestBed {
protected:
    TienLenControllerTest() {
        controller = NewTienLenController::create();
        controller->setGameType(TL_CMD);
        listenTo(controller);
        receive(TL_COMMON, [](TLMessage& m) {
            *m.mutable_commonmsg() =
                joinAnswer({playerRecord(kMe, 0), playerRecord(5, 1), playerRecord(6, 2), playerRecord(7, 3)}, false);
        });
        // The join posts notifications of its own; without this the exact lists in the tests would
        // begin with them.
        spy->clear();
        client.host().clear();
    }

    // The fill runs last, on a message that already has its command and room id, and adds the part
    // that belongs to the command.
    template <class Fill>
    void receive(TLCommand command, Fill fill) {
        TLMessage message;
        message.set_command(command);
        message.set_roomid(31);
        fill(message);
        serverSends(TL_CMD, message);
    }
    void start(int firstToMove = 5) {
        receive(TL_START, [firstToMove](TLMessage& m) {
            m.mutable_startmsg()->set_useridmovefirst(firstToMove);
            // This is 7 * 4294967296 + 5, so a log id cut to 32 bits reads back as 5.
            m.mutable_startmsg()->set_logid(0x700000005LL);
            CardInfo* hand = m.mutable_startmsg()->mutable_mycard();
            hand->set_userid(kMe);
            for (int id = 0; id < 13; ++id) hand->add_cards(id);
        });
    }
    // An envelope of another type fails the expectation even though it adds nothing to the
    // returned list.
    std::vector<TLMessage> sentTL() const {
        std::vector<TLMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            EXPECT_EQ(envelope.msgtype(), TL_CMD);
            if (envelope.has_tlmsg()) sent.push_back(envelope.tlmsg());
        }
        return sent;
    }
    // Gives the seat carried by a turn notification, or -1 when the user is not at the table. `at`
    // throws for a missing notification, so a short list fails the test rather than reading past
    // its end.
    long long turnSeat(size_t index) const { return spy->received().at(index).number; }

    NewTienLenController* controller = nullptr;
    FrameStepper frames;
};

// Seats go by the distance from the local player, wrapped at the table size. At a table of four,
// distances 1, 2 and 3 give seats 2, 1 and 3.
TEST_F(TienLenControllerTest, SeatsFollowThePositionsAfterTheLocalPlayer) {
    EXPECT_EQ(controller->getSeatWithID(kMe), 0);
    EXPECT_EQ(controller->getSeatWithID(5), 2);
    EXPECT_EQ(controller->getSeatWithID(6), 1);
    EXPECT_EQ(controller->getSeatWithID(7), 3);

    // The local player now sits at 2 and the records arrive in another order. Position 0 is (0 - 2
    // + 4) = 2 steps away and still gets seat 1, so neither the record order nor the absolute
    // position matters.
    receive(TL_COMMON, [](TLMessage& m) {
        *m.mutable_commonmsg() =
            joinAnswer({playerRecord(5, 3), playerRecord(kMe, 2), playerRecord(6, 0), playerRecord(7, 1)});
    });
    EXPECT_EQ(controller->getSeatWithID(5), 2);
    EXPECT_EQ(controller->getSeatWithID(6), 1);
    EXPECT_EQ(controller->getSeatWithID(7), 3);

    // At a table of three the wrap is at 3: position 0 is (0 - 1 + 3) = 2 steps from position 1
    // and gets seat 1.
    receive(TL_COMMON, [](TLMessage& m) {
        *m.mutable_commonmsg() = joinAnswer({playerRecord(kMe, 1), playerRecord(5, 2), playerRecord(6, 0)}, false, 3);
    });
    EXPECT_EQ(controller->getSeatWithID(5), 2);
    EXPECT_EQ(controller->getSeatWithID(6), 1);

    // At a table of two, distance 1 maps to seat 1, not to seat 2 as at the larger tables.
    receive(TL_COMMON, [](TLMessage& m) {
        *m.mutable_commonmsg() = joinAnswer({playerRecord(kMe, 1), playerRecord(5, 0), playerRecord(6, 2)}, false, 2);
    });
    EXPECT_EQ(controller->getSeatWithID(5), 1);
    EXPECT_EQ(controller->getSeatWithID(6), -1) << "a table of two has no third seat";

    // Wrapping 9 at four would give distance 1 and a valid seat, so the position has to be checked
    // against the table before it is wrapped.
    receive(TL_COMMON, [](TLMessage& m) {
        *m.mutable_commonmsg() = joinAnswer({playerRecord(kMe, 0), playerRecord(5, 9)}, false, 4);
    });
    EXPECT_EQ(controller->getSeatWithID(5), -1) << "a position off the table seats nobody";
}

TEST_F(TienLenControllerTest, AStartDealsTheHandAndGivesTheFirstTurn) {
    controller->setTimeRoom(20.0f);
    start(6);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_TienLen_StartGame, kNewNotify_TienLen_Turn,
                                              kNewNotify_GameBoard_UpdateUser}));
    // Player 6 is two positions from the local player, which is seat 1.
    EXPECT_EQ(turnSeat(1), 1);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_EQ(controller->getLogID(), 5) << "the low 32 bits";
    EXPECT_EQ(controller->getRoomID(), 31);
    ASSERT_NE(controller->getMyListCards(), nullptr);
    EXPECT_EQ(controller->getMyListCards()->getListCards().size(), 13u);
    EXPECT_TRUE(controller->getPlayerWithID(6)->getIsTurn());
    EXPECT_NEAR(controller->getPlayerWithID(6)->getTimeRemain(), 20.0f, 0.02f) << "one frame counted already";
    EXPECT_FALSE(controller->getPlayerWithID(5)->getIsTurn());
    // The start message holds just the local hand, yet the other seated players count as in the
    // hand.
    EXPECT_TRUE(controller->getPlayerWithID(7)->getIsInGame());
}

TEST_F(TienLenControllerTest, MovesAndSkipsPassTheTurnAndOnlySpecialPlaysPostAPunishment) {
    start(5);
    spy->clear();
    // Player 5 plays one card and the message itself names player 6 as next, so a single move both
    // ends one turn and begins another. Only the card type varies between the two calls.
    const auto move = [this](int typeCard) {
        receive(TL_MOVE, [typeCard](TLMessage& m) {
            m.mutable_movemsg()->mutable_cardinfo()->set_userid(5);
            m.mutable_movemsg()->mutable_cardinfo()->add_cards(40);
            m.mutable_movemsg()->set_nextturn(6);
            m.mutable_movemsg()->set_typecard(typeCard);
        });
    };
    move(0);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_TienLen_MoveCard, kNewNotify_TienLen_Turn}));
    EXPECT_EQ(turnSeat(1), 1);
    EXPECT_FALSE(controller->getPlayerWithID(5)->getIsTurn());
    EXPECT_TRUE(controller->getPlayerWithID(6)->getIsTurn());
    // A plain play still leaves a punishment object, with type 0; what it does not do is post the
    // punishment notification.
    ASSERT_NE(controller->getTLPunishObj(), nullptr);
    EXPECT_EQ(controller->getTLPunishObj()->getTienLenPunishType(), 0);

    spy->clear();
    // Player 5 plays again although player 6 holds the turn: the controller follows the server's
    // message and does not check whose turn it was.
    move(5);
    EXPECT_EQ(spy->codes(),
              (std::vector<int>{kNewNotify_TienLen_MoveCard, kNewNotify_TienLen_Turn, kNewNotify_TienLen_Punish}));
    EXPECT_EQ(controller->getTLPunishObj()->getTienLenPunishType(), 5);

    spy->clear();
    receive(TL_SKIP, [](TLMessage& m) {
        m.mutable_skipmsg()->set_uidskip(6);
        // The next user has no seat. The turn must still be taken from player 6 and announced with
        // -1.
        m.mutable_skipmsg()->set_nextturn(404);
        m.mutable_skipmsg()->set_isnewround(true);
    });
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_TienLen_Skip, kNewNotify_TienLen_Turn}));
    // Just the pointer is compared; the object behind it must not be read here.
    EXPECT_NE(spy->received()[0].payload, nullptr) << "the skip model, gone with its notification";
    EXPECT_EQ(turnSeat(1), -1) << "a user not at the table";
    EXPECT_FALSE(controller->getPlayerWithID(6)->getIsTurn());
}

TEST_F(TienLenControllerTest, AStopShowsTheHandsThenStagesTheResultAndTheNextHand) {
    start(5);
    spy->clear();
    receive(TL_STOP, [](TLMessage& m) {
        // Each hand in the message gives one notification, so two records give two.
        for (int userId : {5, kMe}) {
            CardInfo* hand = m.add_cardinfo();
            hand->set_userid(userId);
            hand->add_cards(3);
        }
    });
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_TienLen_ShowCard, kNewNotify_TienLen_ShowCard}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusShowingResult);
    // Leaving the hand and losing the turn happen as soon as the stop arrives, not when the
    // result's time is up.
    EXPECT_FALSE(controller->getPlayerWithID(5)->getIsInGame());
    EXPECT_FALSE(controller->getPlayerWithID(5)->getIsTurn());

    spy->clear();
    // The checks stand at 3.9, 4.05, 4.45 and 4.6 seconds after the stop. The result therefore
    // ends at about four seconds, and the table goes idle about half a second later.
    frames.advance(3.9f);
    EXPECT_TRUE(spy->codes().empty());
    frames.advance(0.15f);
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_TienLen_StopGame});
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusResultShown);
    frames.advance(0.4f);
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_TienLen_StopGame});
    frames.advance(0.15f);
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_TienLen_StopGame, kNewNotify_GameBoard_Continue,
                                              kNewNotify_GameBoard_UpdateUser}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);
}

TEST_F(TienLenControllerTest, FinishesAnnounceAPlaceAndAForcedFinishAlsoShowsTheHands) {
    start(5);
    spy->clear();
    receive(TL_FINISH, [](TLMessage& m) {
        m.mutable_finishmsg()->set_userid(5);
        m.mutable_finishmsg()->set_rank(1);
    });
    EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_TienLen_Finish});
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    // Five seconds would outlast the whole staging of a result, so the silence shows that one
    // player's finish starts no timer and the others play on.
    frames.advance(5.0f);
    EXPECT_EQ(spy->codes().size(), 1u) << "no staging during a hand";

    spy->clear();
    // A forced finish uses the same finish record but also brings hands and ends the game. Player
    // 7's record has no cards and is shown all the same.
    receive(TL_FORCE_FINISH, [](TLMessage& m) {
        m.mutable_finishmsg()->set_userid(6);
        m.add_cardinfo()->set_userid(7);
    });
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_TienLen_Finish, kNewNotify_TienLen_ShowCard}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusShowingResult);
}

TEST_F(TienLenControllerTest, AReloadRestoresTheRoomTheHandAndTheRunningTurn) {
    receive(TL_RELOAD, [](TLMessage& m) {
        *m.mutable_commonmsg() = joinAnswer({playerRecord(kMe, 0), playerRecord(5, 1)}, true);
        m.mutable_reloadmsg()->set_useridinturn(5);
        m.mutable_reloadmsg()->set_timeoutremaining(7);
        m.mutable_reloadmsg()->add_cardinboard(20);
        m.mutable_reloadmsg()->mutable_cards()->set_userid(kMe);
        for (int id : {1, 2, 3}) m.mutable_reloadmsg()->mutable_cards()->add_cards(id);
    });
    // The turn is announced after the reconnect and before the second avatar reload. No start came
    // first, so the hand and the running turn come from this message alone.
    EXPECT_EQ(spy->codes(), (std::vector<int>{kNewNotify_GameBoard_UpdateUser, kNewNotify_GameBoard_ReloadAvatar,
                                              kNewNotify_TienLen_Reconnect, kNewNotify_TienLen_Turn,
                                              kNewNotify_GameBoard_ReloadAvatar}));
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    // The controller holds the 7 seconds unchanged, while the player's clock may already have lost
    // a frame.
    EXPECT_FLOAT_EQ(controller->getTimeRemain(), 7.0f);
    EXPECT_NEAR(controller->getPlayerWithID(5)->getTimeRemain(), 7.0f, 0.02f);
    EXPECT_EQ(controller->getMyListCards()->getListCards().size(), 3u);
}

TEST_F(TienLenControllerTest, AReloadDuringAResultIsARunningHandThatTheResultLeavesAlone) {
    start(5);
    receive(TL_STOP, [](TLMessage&) {});
    // One second in, both timers of the result are still pending when the reload arrives.
    frames.advance(1.0f);
    receive(TL_RELOAD, [](TLMessage& m) {
        m.mutable_reloadmsg()->set_useridinturn(kMe);
        m.mutable_reloadmsg()->set_timeoutremaining(20);
        m.mutable_reloadmsg()->mutable_cards()->set_userid(kMe);
        m.mutable_reloadmsg()->mutable_cards()->add_cards(4);
    });
    spy->clear();
    // This brings the time since the stop to six seconds, beyond both deadlines. A timer left
    // running would have posted its codes and taken the status away from playing.
    frames.advance(5.0f);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusPlaying);
    EXPECT_TRUE(spy->codes().empty()) << "neither the result's end nor the next hand";
}

TEST_F(TienLenControllerTest, AResultAfterAHandBegunDuringTheLastOneRunsItsFullTime) {
    // The two times fall into different stages: at 3.0 the result is still showing, at 4.2 it has
    // ended but the next hand is due in about 0.3 seconds. A leftover timer from either stage
    // would fire within the 3.9 silent seconds below.
    for (const float into : {3.0f, 4.2f}) {
        SCOPED_TRACE(into);
        start(5);
        receive(TL_STOP, [](TLMessage&) {});
        frames.advance(into);
        start(5);
        receive(TL_STOP, [](TLMessage&) {});
        spy->clear();
        frames.advance(3.9f);
        EXPECT_TRUE(spy->codes().empty());
        frames.advance(0.15f);
        EXPECT_EQ(spy->codes(), std::vector<int>{kNewNotify_TienLen_StopGame});
        // Runs past the half second that follows the result, so the next round of the loop starts
        // from an idle table.
        frames.advance(1.0f);
    }
}

TEST_F(TienLenControllerTest, PlaysAndSkipsTravelUnderTheGameIdWithTheRoomId) {
    // Without a dealt hand the request is dropped, while the same empty list sent after the start
    // does go out.
    controller->request_MoveCard({});
    EXPECT_EQ(client.sent().size(), 0u) << "no hand dealt yet";

    start(kMe);
    client.host().clear();
    engine::RefVector<engine::BoxedInt> raised;
    for (int id : {4, 9}) raised.pushBack(engine::BoxedInt::create(id));
    controller->request_MoveCard(raised);
    controller->request_MoveCard({});
    controller->request_Skip();
    const std::vector<TLMessage> sent = sentTL();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].command(), TL_MOVE);
    EXPECT_EQ(sent[0].roomid(), 31);
    EXPECT_EQ(sent[0].movemsg().cardinfo().userid(), kMe);
    EXPECT_EQ(
        std::vector<int>(sent[0].movemsg().cardinfo().cards().begin(), sent[0].movemsg().cardinfo().cards().end()),
        (std::vector<int>{4, 9}));
    // The client names its cards but leaves the next player unset.
    EXPECT_FALSE(sent[0].movemsg().has_nextturn());
    EXPECT_EQ(sent[1].movemsg().cardinfo().cards_size(), 0);
    // An empty play still says who made it, so the card record is present with a user id and no
    // cards.
    EXPECT_TRUE(sent[1].movemsg().cardinfo().has_userid());
    EXPECT_EQ(sent[2].command(), TL_SKIP);
    EXPECT_EQ(sent[2].ByteSizeLong(), 4u) << "command and room id only";
    client.step();  // the frame's end drains the autoreleased ids
}

TEST_F(TienLenControllerTest, GetInstanceNeverHandsOnAnotherGamesController) {
    EXPECT_EQ(NewTienLenController::getInstance(), controller);
    spy.reset();  // it would leave the replaced controller after that one is gone
    NewCatteController::create();
    // With another game's controller in place the answer is null, not a cast of that controller
    // and not a new one.
    EXPECT_EQ(NewTienLenController::getInstance(), nullptr);
    NewGameCoreController::setInstance(nullptr);
    // Once no controller is set at all, the same call creates one.
    EXPECT_NE(NewTienLenController::getInstance(), nullptr);
}

}  // namespace
