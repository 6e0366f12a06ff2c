/*
 * Plays a Cào table from both ends: protobuf messages arrive as the server's, injected touches act
 * as the player's, and the checks read cards, buttons, sounds and the requests the client
 * recorded. The fixture joins a table and drops the traffic so far, after which many tests call
 * startAndDeal and then pair taps with reveal. The rule tested hardest is the wait after a flip
 * request, which ends with the matching answer, a refusal, a lost connection or a time-out.
 * Joining again can replace the scene, so cao is looked up after each join and cards are fetched
 * afresh through ownCard and seatCard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/CardInfoObj.h"
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "cao.pb.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "games/Card.h"
#include "games/TableTestBed.h"
#include "games/UIPanelUser.h"
#include "games/cao/CardsetCao.h"
#include "games/cao/NewGameCaoScene.h"
#include "support/CardCentre.h"

namespace {

using engine::TouchInjector;
using engine::Vec2;

constexpr int kAn = 51;    // position 1: seat 2
constexpr int kBinh = 52;  // position 2: seat 4
constexpr int kChi = 53;   // position 3: seat 1

// Appends to the record, so it expects one without cards. An id's place in the list is the card's
// index, and -1 marks a card that is not revealed: {-1, 22, -1} names the middle card alone.
void fillRecord(CardInfo* record, int userId, const std::vector<int>& ids, int score = -1) {
    record->set_userid(userId);
    for (int id : ids) record->add_cards(id);
    record->set_score(score);
}

// A six-seat Cào table of the game under test with the player (4242) at position 0 and three others;
// two seats stay empty. Cards are 100 x 135 points.
class CaoTableTest : public TableTestBed, public ::testing::WithParamInterface<int> {
protected:
    // Default member values are in place before this body runs, so joinCao can already read owner
    // and store cao. The frames are registered before the join because the cards laid out later
    // take their size from them.
    CaoTableTest() {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(100, 135));
        }
        controller = NewGameCaoController::create();
        controller->setGameType(gameId());
        joinCao({me(0, owner), {kAn, "An", 1}, {kBinh, "Binh", 2}, {kChi, "Chi", 3}});
        // Forgets what was recorded during the join, so sentFlips counts from the test's own first
        // action.
        client.host().clear();
    }

    int gameId() const {
        // Plain TEST_F cases carry no parameter, and GetParam may not be called in them.
        // value_param() is null there, which selects CAORUA_CMD; the TEST_P cases get the game
        // from their instantiation.
        return testing::UnitTest::GetInstance()->current_test_info()->value_param() ? GetParam() : CAORUA_CMD;
    }
    void joinCao(const std::vector<Seat>& seats, bool playing = false) {
        CommonMessage common;
        common.set_command(JOIN_ROOM);
        JoinRoomMessage* join = common.mutable_joinroommsg();
        join->set_type(FREE_MONEY);
        join->set_betvalue(5000);
        join->set_playtime(15);
        join->set_isplaying(playing);
        join->mutable_setting()->set_maxplayer(6);
        for (const Seat& seat : seats) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(seat.userId);
            player->set_username(seat.name);
            player->set_position(seat.position);
            player->set_isowner(seat.owner);
            player->set_isready(seat.ready);
        }
        receive(CAO_COMMON, [&](CaoMessage& m) { *m.mutable_commonmsg() = common; });
        // The scene is searched for after two frames, and again on every join, because tests that
        // join a second time must not go on using a pointer to the earlier table.
        step(2);
        cao = engine::NodeQuery::findByType<NewGameCaoScene>(director()->getRunningScene());
        // A failed ASSERT returns from this helper alone, and the calling test or constructor
        // carries on, so later crashes on a null cao trace back to here.
        ASSERT_NE(cao, nullptr);
    }
    // Command and room are filled in first, so the callback adds just the payload. Sending under
    // gameId() lets the same helper serve both games.
    template <class Fill>
    void receive(CaoCommand command, Fill fill) {
        CaoMessage message;
        message.set_command(command);
        message.set_roomid(21);
        fill(message);
        serverSends(gameId(), message);
    }
    void startAndDeal() {
        receive(CAO_START, [](CaoMessage&) {});
        // Outlasts the deal into the own hand: the third card is still missing 0.65 s after the
        // start and is there at 0.75 s.
        advance(0.8f);
    }
    // The server's answer naming the card it answers (-1: all of them).
    void reveal(int userId, const std::vector<int>& ids, int index) {
        // The index and the ids are independent. The index tells which request is being answered,
        // while the ids tell which cards are known: index 1 with {7, 8, 9} answers for card 1 but
        // names three cards.
        receive(CAO_GET_CARD, [&](CaoMessage& m) {
            m.mutable_movemsg()->set_index(index);
            fillRecord(m.mutable_movemsg()->mutable_card(), userId, ids);
        });
    }
    // Lists the card indexes requested since the recorded traffic was last cleared, in sending
    // order, with -1 for flip-all. It also checks that every recorded envelope, flip or not,
    // carries the type of the game under test.
    std::vector<int> sentFlips() const {
        std::vector<int> flips;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            EXPECT_EQ(envelope.msgtype(), gameId());
            if (envelope.has_caomsg() && envelope.caomsg().command() == CAO_GET_CARD) {
                flips.push_back(envelope.caomsg().movemsg().index());
            }
        }
        return flips;
    }
    // Own cards are tagged 0 to 2 inside the hand. A missing tag gives a null pointer, so a test
    // that may lack the card has to check before using it.
    Card* ownCard(int index) const { return dynamic_cast<Card*>(cao->getCardset()->getChildByTag(index)); }
    // Cards beside a seat hang directly on the scene under a tag built from both numbers: seat 2,
    // index 1 is 2 * 1000 + 1 + 1 = 2002. A null result therefore means that the seat shows no
    // such card.
    Card* seatCard(int seat, int index) const {
        return dynamic_cast<Card*>(cao->getChildByTag(seat * 1000 + index + 1));
    }
    Vec2 over(int index) const { return CardCentre::of(ownCard(index)); }
    static size_t plays(const char* file) { return engine::AudioEngine::getInstance()->countPlays(file); }
    // Matches by frame name and does not itself test visibility, so a false result means that no
    // sprite found under the panel uses that frame.
    static bool showsCaption(UIPanelUser* panel, const std::string& frame) {
        for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(panel)) {
            if (sprite->getSpriteFrameName() == frame) return true;
        }
        return false;
    }

    bool owner = false;
    NewGameCaoController* controller = nullptr;
    NewGameCaoScene* cao = nullptr;
};

TEST_F(CaoTableTest, AHandOfFourDealsTheOwnCardsIntoTheHandAndTheOthersFaceDownBesideTheirPanels) {
    receive(CAO_START, [](CaoMessage&) {});
    // Four players with three cards each make 12 sounds, counted before any time has been
    // advanced.
    EXPECT_EQ(plays("Sound/general/chiabai_chiatungla.mp3"), 12u) << "one per card dealt, all at once";
    for (int seat : {1, 2, 4}) {
        for (int index = 0; index < 3; ++index) {
            Card* card = seatCard(seat, index);
            ASSERT_NE(card, nullptr) << seat;
            EXPECT_TRUE(card->getBack());
            EXPECT_TRUE(card->isVisible());
        }
    }
    for (int seat : {3, 5}) EXPECT_EQ(seatCard(seat, 0), nullptr);
    const UIPanelUser* left = cao->getPanelAtSeat(4);
    // The middle card of the left seat: beyond half the panel's width the offsets add up to -20 -
    // 36 + 33 - 73 = -96 points.
    EXPECT_FLOAT_EQ(seatCard(4, 1)->getPositionX(),
                    left->getPositionX() - left->getContentSize().width / 2 - 20 - 36 + 33 - 73);
    EXPECT_FALSE(cao->getFlipAllButton()->isVisible());
    EXPECT_TRUE(cao->getTimeLine()->isVisible());

    // Splits the deal to catch it between two cards. The flip-all button, hidden at the start, is
    // visible once the third card has arrived.
    advance(0.65f);
    EXPECT_EQ(cao->getCardset()->getNumberCard(), 2);
    advance(0.1f);
    EXPECT_EQ(cao->getCardset()->getNumberCard(), 3);
    EXPECT_TRUE(cao->getFlipAllButton()->isVisible());
    // The third card sits at 50 + 2 * 114 = 278. Cards are 100 points wide, so a step of 114
    // leaves 14 points between neighbours.
    EXPECT_FLOAT_EQ(ownCard(2)->getPositionX(), 50 + 2 * 114);
}

// Every move event over a card asked for it again while its answer was on the way.
TEST_F(CaoTableTest, ATouchedCardIsAskedForOnceUntilTheServerAnswersForTheOwnSeat) {
    startAndDeal();
    TouchInjector::touchDown(over(1));
    // Four moves within three points stay over the same card, which makes five events with the
    // touch down, yet a single request may result.
    for (int move = 0; move < 4; ++move) TouchInjector::touchMove(over(1) + Vec2(static_cast<float>(move), 0));
    TouchInjector::touchUp(over(1));
    EXPECT_EQ(sentFlips(), std::vector<int>{1});

    reveal(4242, {-1, -1, -1}, 1);  // an answer that reveals nothing ends the wait too
    TouchInjector::tap(over(1));
    EXPECT_EQ(sentFlips(), (std::vector<int>{1, 1}));

    // Counted just before the answer so that the sounds of the earlier taps do not matter; turning
    // the card should add exactly one.
    const size_t taps = plays("Sound/general/button_tap.mp3");
    reveal(4242, {-1, 12, -1}, 1);
    advance(0.3f);
    EXPECT_FALSE(ownCard(1)->getBack());
    EXPECT_EQ(ownCard(1)->getID(), 12);
    EXPECT_TRUE(ownCard(0)->getBack());
    EXPECT_EQ(plays("Sound/general/button_tap.mp3"), taps + 1);

    // One drag across the whole hand, with two moves on each card. Card 0 is asked for once
    // despite three events, card 1 is already face up, and card 2 is asked for once, which appends
    // 0 and 2 to the list.
    TouchInjector::touchDown(over(0));
    for (int card : {0, 0, 1, 1, 2, 2}) TouchInjector::touchMove(over(card));
    TouchInjector::touchUp(over(2));
    EXPECT_EQ(sentFlips(), (std::vector<int>{1, 1, 0, 2})) << "the turned card sends nothing";
}

// touchDown returns whether something claimed the touch. A point 50 points left of the hand's
// origin is claimed though no card lies there, a point 5 points past the right edge is not, and
// neither may send a request.
TEST_F(CaoTableTest, TheHandClaimsTouchesFromItsLeftMarginToItsRightEdge) {
    startAndDeal();
    const CardsetCao* hand = cao->getCardset();
    const Vec2 origin = hand->convertToWorldSpace(Vec2(0, 10));
    EXPECT_TRUE(TouchInjector::touchDown(origin + Vec2(-50, 0)));
    TouchInjector::touchUp();
    EXPECT_FALSE(TouchInjector::touchDown(origin + Vec2(hand->getContentSize().width + 5, 0)));
    TouchInjector::touchUp();
    EXPECT_TRUE(sentFlips().empty());
}

// Flip-all is a single request with index -1, not three. Its button disappears on the press and
// stays away after the answer because no own card is left unknown.
TEST_F(CaoTableTest, FlipAllAsksForEveryCardAndTheAnswerTurnsEachCardOnce) {
    startAndDeal();
    TouchInjector::tap(cao->getFlipAllButton());
    EXPECT_EQ(sentFlips(), std::vector<int>{-1});
    EXPECT_FALSE(cao->getFlipAllButton()->isVisible());

    const size_t taps = plays("Sound/general/button_tap.mp3");
    reveal(4242, {3, 17, 40}, -1);
    EXPECT_EQ(plays("Sound/general/button_tap.mp3"), taps + 1) << "one pass over the hand, not one per card";
    advance(0.3f);
    for (int index = 0; index < 3; ++index) EXPECT_FALSE(ownCard(index)->getBack());
    EXPECT_EQ(ownCard(2)->getID(), 40);
    EXPECT_FALSE(cao->getFlipAllButton()->isVisible());
}

TEST_F(CaoTableTest, AnOpponentsRevealedCardTurnsAndAnUnknownOneStaysDown) {
    startAndDeal();
    reveal(kAn, {-1, 22, -1}, 1);
    // User 999 sits at no seat here, so the record has to be dropped without falling back to some
    // other seat's cards.
    receive(CAO_GET_CARD, [](CaoMessage& m) { fillRecord(m.mutable_movemsg()->mutable_card(), 999, {1, 2, 3}); });
    advance(0.3f);
    EXPECT_TRUE(seatCard(2, 0)->getBack());
    EXPECT_FALSE(seatCard(2, 1)->getBack());
    EXPECT_EQ(seatCard(2, 1)->getID(), 22);
    EXPECT_TRUE(seatCard(2, 2)->getBack());
    EXPECT_TRUE(seatCard(4, 0)->getBack()) << "a stranger's cards turn nothing";
}

// A newcomer makes the seats redraw, and the redraw must restore both the shown side and the id of
// a revealed card. The card is fetched again afterwards because the earlier node may have been
// replaced.
TEST_F(CaoTableTest, RevealedCardsStayFaceUpWhenSomeoneSitsDownDuringTheHand) {
    startAndDeal();
    reveal(kAn, {-1, 22, -1}, 1);
    advance(0.3f);
    receive(CAO_COMMON, [](CaoMessage& m) {
        m.mutable_commonmsg()->set_command(PLAYER_JOIN_ROOM);
        PlayerInfo* player = m.mutable_commonmsg()->mutable_playerjoinroomresponse()->mutable_playerinfo();
        player->set_userid(77);
        player->set_username("Dung");
        player->set_position(4);
    });
    step(2);
    ASSERT_NE(seatCard(2, 1), nullptr);
    EXPECT_FALSE(seatCard(2, 1)->getBack());
    EXPECT_EQ(seatCard(2, 1)->getID(), 22);
    EXPECT_TRUE(seatCard(2, 0)->getBack());
    EXPECT_TRUE(seatCard(4, 0)->getBack());
}

TEST_P(CaoTableTest, TheResultShowsScoresAndCaptionsThenEndsTheHandTwoSecondsLater) {
    startAndDeal();
    receive(CAO_STOP, [](CaoMessage& m) {
        CaoStopMessage* stop = m.mutable_stopmsg();
        // Each entry is user, score and result. The two zero scores with different results show
        // that the text follows the score and the colour follows the result: both read "Bù", one
        // in white and one in yellow.
        const std::vector<std::tuple<int, int, int>> hands = {{4242, 0, 0}, {kAn, 10, 1}, {kBinh, 7, -1}, {kChi, 0, 1}};
        for (const auto& [userId, score, result] : hands) {
            fillRecord(stop->add_cards(), userId, {1, 2, 3}, score);
            CaoResultInfo* info = stop->add_info();
            info->set_userid(userId);
            info->set_type(result);
        }
    });
    struct Shown {
        int seat;
        const char* score;
        engine::Color3B colour;
    };
    for (const Shown& s : {Shown{0, "Bù", engine::Color3B::WHITE}, Shown{2, "Ba Cào", engine::Color3B::YELLOW},
                           Shown{4, "7", engine::Color3B::RED}, Shown{1, "Bù", engine::Color3B::YELLOW}}) {
        const UIPanelUser* panel = cao->getPanelAtSeat(s.seat);
        EXPECT_TRUE(panel->getResultPanel()->isVisible()) << s.seat;
        EXPECT_EQ(panel->getResultLabel()->getString(), s.score);
        EXPECT_EQ(panel->getResultLabel()->getColor(), s.colour);
    }
    EXPECT_TRUE(showsCaption(cao->getMyPanel(), "text_hoa.png"));
    // The winning caption depends on the game and is expected in CAORUA_CMD only, while the tie
    // caption on the player's own panel is expected in both.
    EXPECT_EQ(showsCaption(cao->getPanelAtSeat(2), "text_thang.png"), gameId() == CAORUA_CMD);
    EXPECT_FALSE(showsCaption(cao->getPanelAtSeat(4), "text_thua.png"));
    EXPECT_EQ(plays("Sound/general/GoodHand.mp3"), 1u);

    advance(1.9f);
    EXPECT_EQ(plays("Sound/general/Lose.mp3"), 0u);
    // Steps frame by frame and stops at the first one that plays the sound, so the checks below
    // look at the very frame in which the hand ends. The limit of 12 frames keeps a missing sound
    // from looping forever.
    for (int frame = 0; frame < 12 && plays("Sound/general/Lose.mp3") == 0; ++frame) step();
    EXPECT_EQ(plays("Sound/general/Lose.mp3"), 1u);
    for (int seat : {0, 1, 2, 4}) EXPECT_FALSE(cao->getPanelAtSeat(seat)->getResultPanel()->isVisible()) << seat;
    EXPECT_EQ(cao->getCardset()->getNumberCard(), 0);
    // Ten more frames let later set-up work run, which could otherwise bring the result panels
    // back unnoticed.
    step(10);
    for (int seat : {0, 1, 2, 4}) {
        EXPECT_FALSE(cao->getPanelAtSeat(seat)->getResultPanel()->isVisible())
            << "still gone after the next hand's set-up";
    }
    EXPECT_EQ(seatCard(2, 0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothGames, CaoTableTest, ::testing::Values(CAORUA_CMD, CAOCAI_CMD));

// A suite of its own with the inherited fixture: the table is already joined, under the game given
// by the parameter, when the test body starts.
class CaoBetButtonTest : public CaoTableTest {};

TEST_P(CaoBetButtonTest, TheBetButtonShowsBetweenHandsOnlyInCaoCaiForAGuestNotReadyOrTheOwner) {
    const bool caoCai = gameId() == CAOCAI_CMD;
    EXPECT_EQ(cao->getBetButton()->isVisible(), caoCai) << "a guest who is not ready";
    receive(CAO_START, [](CaoMessage&) {});
    EXPECT_FALSE(cao->getBetButton()->isVisible());
    cao->eventContinueButton();
    EXPECT_EQ(cao->getBetButton()->isVisible(), caoCai);

    // From here the state is set directly instead of through messages. The argument of
    // checkBetCaoBtn says whether the player is the owner: a ready guest loses the button, a ready
    // owner has it in Cào Cái.
    controller->getPlayerWithID(4242)->setIsReady(true);
    cao->checkBetCaoBtn(false);
    EXPECT_FALSE(cao->getBetButton()->isVisible());
    controller->setStatusGame(NewGameCoreController::kStatusIdle);
    cao->checkBetCaoBtn(true);
    EXPECT_EQ(cao->getBetButton()->isVisible(), caoCai) << "the owner, ready or not";
    controller->setStatusGame(NewGameCoreController::kStatusPlaying);
    // Hidden by hand first, so that a call which wrongly showed the button during a hand would be
    // noticed.
    cao->getBetButton()->setVisible(false);
    cao->checkBetCaoBtn(true);
    EXPECT_FALSE(cao->getBetButton()->isVisible()) << "unchanged during a hand";
}

INSTANTIATE_TEST_SUITE_P(BothGames, CaoBetButtonTest, ::testing::Values(CAORUA_CMD, CAOCAI_CMD));

TEST_F(CaoTableTest, AReconnectLaysOutEveryCardAtOnceAndTurnsWhatTheServerRevealed) {
    // The reload message carries the room and the hand together: the seats come from the join
    // part, the cards from the records. Binh has a seat but no record, so no cards may appear
    // beside him.
    receive(CAO_RELOAD, [](CaoMessage& m) {
        CommonMessage common;
        common.set_command(JOIN_ROOM);
        JoinRoomMessage* join = common.mutable_joinroommsg();
        join->set_playtime(15);
        join->set_isplaying(true);
        join->mutable_setting()->set_maxplayer(6);
        for (const auto& [userId, position] : std::vector<std::pair<int, int>>{{4242, 0}, {kAn, 1}, {kBinh, 2}}) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(userId);
            player->set_username("p" + std::to_string(userId));
            player->set_position(position);
        }
        *m.mutable_commonmsg() = common;
        m.mutable_reloadmsg()->set_timeoutremaining(9);
        fillRecord(m.mutable_reloadmsg()->add_lstinfo(), 4242, {-1, 30, -1});
        fillRecord(m.mutable_reloadmsg()->add_lstinfo(), kAn, {5, -1, 6});
    });
    step(2);
    cao = engine::NodeQuery::findByType<NewGameCaoScene>(director()->getRunningScene());
    ASSERT_NE(cao, nullptr);
    // Long enough for the revealed cards to turn, but far too short for a normal deal, which has
    // just two cards in the hand after 0.65 s. Three cards here mean that the deal was skipped.
    advance(0.3f);
    ASSERT_EQ(cao->getCardset()->getNumberCard(), 3);
    EXPECT_FALSE(ownCard(1)->getBack());
    EXPECT_TRUE(ownCard(0)->getBack());
    EXPECT_TRUE(cao->getFlipAllButton()->isVisible()) << "two own cards still unknown";
    EXPECT_FALSE(seatCard(2, 0)->getBack());
    EXPECT_TRUE(seatCard(2, 1)->getBack());
    EXPECT_FALSE(seatCard(2, 2)->getBack());
    EXPECT_EQ(seatCard(4, 0), nullptr) << "Binh is not in the hand";
}

// With 5 of 20 seconds left the bar stands at 5 / 20 = 25 percent, and advancing 5.1 seconds takes
// it just past the end, where it must rest at 0. No record belongs to the player, so none of the
// hand's buttons appear.
TEST_F(CaoTableTest, AWatcherSeesTheRunningHandsClockWithoutTheButtons) {
    controller->setTimeRoom(20.0f);
    receive(CAO_VIEW, [](CaoMessage& m) {
        m.mutable_reloadmsg()->set_timeoutremaining(5);
        fillRecord(m.mutable_reloadmsg()->add_lstinfo(), kAn, {-1, -1, -1});
    });
    EXPECT_FALSE(cao->getFlipAllButton()->isVisible());
    EXPECT_FALSE(cao->getBetButton()->isVisible());
    EXPECT_FALSE(cao->getReadyButton()->isVisible());
    EXPECT_TRUE(cao->getTimeLine()->isVisible());
    EXPECT_NEAR(cao->getTimeLineProgress()->getPercentage(), 25.0f, 0.5f);
    advance(5.1f);
    EXPECT_FLOAT_EQ(cao->getTimeLineProgress()->getPercentage(), 0.0f);
}

TEST_F(CaoTableTest, AfterFlipAllACardTouchAsksNothingUntilTheAnswer) {
    startAndDeal();
    TouchInjector::tap(cao->getFlipAllButton());
    advance(0.1f);
    TouchInjector::tap(over(1));
    EXPECT_EQ(sentFlips(), std::vector<int>{-1});
    // Even an answer without a single card ends the wait, because its index -1 matches the
    // flip-all request; the next tap then gets through.
    reveal(4242, {-1, -1, -1}, -1);
    TouchInjector::tap(over(1));
    EXPECT_EQ(sentFlips(), (std::vector<int>{-1, 1}));
}

TEST_F(CaoTableTest, AnOpponentsRevealFreesNeitherFlipAllNorACardAskedForAlone) {
    startAndDeal();
    TouchInjector::tap(cao->getFlipAllButton());
    // An's answer arrives while the player's flip-all is out. Ending the wait on just any reveal
    // would let the following tap send a second request.
    reveal(kAn, {-1, 22, -1}, 1);
    TouchInjector::tap(over(1));
    EXPECT_EQ(sentFlips(), std::vector<int>{-1}) << "only the player's own reveal frees flip-all";
    reveal(4242, {-1, -1, -1}, -1);

    TouchInjector::tap(over(1));
    reveal(kBinh, {5, -1, -1}, 0);
    TouchInjector::tap(over(1));
    EXPECT_EQ(sentFlips(), (std::vector<int>{-1, 1}));
}

// A single card's request that is refused, lost or never answered leaves the card untouchable no
// longer than any other request.
TEST_F(CaoTableTest, ACardAskedForAloneIsFreedByARefusalALostConnectionOrTheTimeOut) {
    // The way labels the trace of a failure, and freeIt ends the wait without an answer. The
    // callbacks capture the fixture, so they act on the table joined in their own round.
    struct Case {
        const char* way;
        std::function<void()> freeIt;
    };
    for (const Case& c : {Case{"refusal", [this] { serverRefuses(); }},
                          Case{"time-out", [this] { advance(NewGameBoardScene::kActionLockSeconds); }},
                          Case{"lost connection", [this] { client.host().deliverDisconnected(); }}}) {
        SCOPED_TRACE(c.way);
        client.host().clear();
        joinCao({me(0, owner), {kAn, "An", 1}});
        startAndDeal();
        TouchInjector::tap(over(2));
        advance(0.1f);
        // The second tap proves that the card is really waiting; without it, a card that was never
        // locked would pass the final check as well.
        TouchInjector::tap(over(2));
        EXPECT_EQ(sentFlips(), std::vector<int>{2});
        c.freeIt();
        step();
        EXPECT_FALSE(cao->getCardset()->isFlipPending(2));
    }
}

// An id that is no card (60, -7) is an unknown card, at the own hand and beside a seat.
TEST_F(CaoTableTest, AnIdThatIsNoCardStaysFaceDownUntilARevealNamesACard) {
    startAndDeal();
    reveal(4242, {60, -7, 12}, -1);
    // The index names card 0, whose id is no card, yet card 1 turns: beside a seat the valid ids
    // in the record decide what is shown.
    reveal(kAn, {99, 22, -1}, 0);
    advance(0.3f);
    EXPECT_TRUE(ownCard(0)->getBack());
    EXPECT_TRUE(ownCard(1)->getBack());
    EXPECT_FALSE(ownCard(2)->getBack());
    EXPECT_TRUE(cao->getFlipAllButton()->isVisible()) << "two own cards are still unknown";
    EXPECT_TRUE(seatCard(2, 0)->getBack());
    EXPECT_FALSE(seatCard(2, 1)->getBack());

    // Unknown cards can still be named by a later answer, while card 2, already face up with the
    // same id, stays as it is.
    reveal(4242, {5, 6, 12}, -1);
    advance(0.3f);
    EXPECT_EQ(ownCard(0)->getID(), 5);
    EXPECT_FALSE(ownCard(0)->getBack());
    EXPECT_EQ(ownCard(1)->getID(), 6);
    EXPECT_FALSE(ownCard(1)->getBack());
    EXPECT_FALSE(cao->getFlipAllButton()->isVisible());
}

// A record of five ids, then a redraw of the seats (someone sits down) and the next hand.
TEST_F(CaoTableTest, ASeatShowsAtMostItsThreeCardsWhateverItsRecordHolds) {
    startAndDeal();
    reveal(kAn, {1, 2, 3, 4, 5}, -1);
    receive(CAO_COMMON, [](CaoMessage& m) {
        m.mutable_commonmsg()->set_command(PLAYER_JOIN_ROOM);
        PlayerInfo* player = m.mutable_commonmsg()->mutable_playerjoinroomresponse()->mutable_playerinfo();
        player->set_userid(77);
        player->set_username("Dung");
        player->set_position(4);
    });
    step(2);
    EXPECT_NE(seatCard(2, 2), nullptr);
    EXPECT_EQ(seatCard(2, 3), nullptr);
    EXPECT_EQ(seatCard(2, 4), nullptr);
    receive(CAO_START, [](CaoMessage&) {});
    EXPECT_EQ(seatCard(2, 3), nullptr) << "nothing piles into the next hand";
}

// The leaving seat must be emptied at once, not at the end of the hand, and the removal has to be
// limited to that seat's tags.
TEST_F(CaoTableTest, AnOpponentWhoLeavesMidHandTakesItsCardsAlong) {
    startAndDeal();
    ASSERT_NE(seatCard(2, 0), nullptr);
    receive(CAO_COMMON, [](CaoMessage& m) {
        m.mutable_commonmsg()->set_command(LEAVE_ROOM);
        m.mutable_commonmsg()->mutable_playerleaveroomresponse()->set_userid(kAn);
        m.mutable_commonmsg()->mutable_playerleaveroomresponse()->set_newowner(0);
    });
    step(2);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(seatCard(2, index), nullptr) << index;
    EXPECT_NE(seatCard(4, 0), nullptr) << "the others keep theirs";
}

// Card 0 is asked for, then card 1 alone or all cards at once; card 0's answer frees card 0 only,
// and only the answer for all cards ends flip-all.
TEST_F(CaoTableTest, AnAnswerFreesOnlyTheRequestOfTheCardItNames) {
    for (bool flipAll : {false, true}) {
        SCOPED_TRACE(flipAll ? "flip-all" : "card 1");
        client.host().clear();
        joinCao({me(0, owner), {kAn, "An", 1}});
        startAndDeal();
        TouchInjector::tap(over(0));
        if (flipAll) {
            // Flip-all is still allowed while card 0 waits, so two requests are out at the same
            // time in either round.
            TouchInjector::tap(cao->getFlipAllButton());
        } else {
            TouchInjector::tap(over(1));
        }
        const std::vector<int> asked = {0, flipAll ? -1 : 1};
        ASSERT_EQ(sentFlips(), asked);
        reveal(4242, {7, -1, -1}, 0);
        TouchInjector::tap(over(1));
        EXPECT_EQ(sentFlips(), asked) << "card 1 is still asked for";
        // The table-wide lock belongs to flip-all alone; a request for one card is tracked by the
        // hand and leaves isActionPending false.
        EXPECT_EQ(cao->isActionPending(), flipAll);
        EXPECT_FALSE(cao->getFlipAllButton()->isVisible() && flipAll);

        reveal(4242, {7, 8, 9}, flipAll ? -1 : 1);
        EXPECT_FALSE(cao->isActionPending());
        EXPECT_FALSE(cao->getCardset()->isFlipPending(1));
    }
}

// A touch while flip-all is out sends nothing, so once flip-all's lock has timed out the card can
// be asked for at once.
TEST_F(CaoTableTest, ATouchThatSendsNothingLocksNoCard) {
    startAndDeal();
    TouchInjector::tap(cao->getFlipAllButton());
    // The touch comes 2.0 s into the lock and the lock is over at 3.1 s. Had that touch marked
    // card 1 as waiting, the mark would be just 1.1 s old by then and could swallow the last tap.
    advance(2.0f);
    TouchInjector::tap(over(1));
    EXPECT_FALSE(cao->getCardset()->isFlipPending(1));
    advance(1.1f);
    ASSERT_FALSE(cao->isActionPending());
    TouchInjector::tap(over(1));
    EXPECT_EQ(sentFlips(), (std::vector<int>{-1, 1}));
}

// Flip-all's lock ends without its answer: the button is back while an own card is unknown, and a
// second press asks again (once there is a connection to ask on).
TEST_F(CaoTableTest, AFlipAllRefusedTimedOutOrCutOffGivesTheButtonBack) {
    // allKnownBefore reveals the whole hand before the lock ends, so the button has nothing left
    // to ask for and must stay hidden. connected tells whether a second press can be sent.
    struct Case {
        const char* way;
        std::function<void()> freeIt;
        bool allKnownBefore;
        bool connected;
    };
    const auto timeOut = [this] { advance(NewGameBoardScene::kActionLockSeconds); };
    for (const Case& c :
         // The lost connection last: its countdown follows the player onto the next table.
         {Case{"refusal", [this] { serverRefuses(); }, false, true}, Case{"time-out", timeOut, false, true},
          Case{"time-out, all known", timeOut, true, true},
          Case{"lost connection", [this] { client.host().deliverDisconnected(); }, false, false}}) {
        SCOPED_TRACE(c.way);
        client.host().clear();
        joinCao({me(0, owner), {kAn, "An", 1}});
        startAndDeal();
        TouchInjector::tap(cao->getFlipAllButton());
        EXPECT_FALSE(cao->getFlipAllButton()->isVisible());
        // Answers for card 2 while naming all three cards, so the cards become known but flip-all
        // keeps waiting for its own -1 answer and runs into the time-out.
        if (c.allKnownBefore) reveal(4242, {1, 2, 3}, 2);
        c.freeIt();
        step();
        EXPECT_EQ(cao->getFlipAllButton()->isVisible(), !c.allKnownBefore);
        if (c.allKnownBefore || !c.connected) continue;
        // Pressed as a finger would once the notice is gone.
        cao->touchUpCaoButton(cao->getFlipAllButton(), engine::ui::Control::EventType::TouchUpInside);
        EXPECT_EQ(sentFlips(), (std::vector<int>{-1, -1}));
        EXPECT_FALSE(cao->getFlipAllButton()->isVisible());
    }
}

}  // namespace
