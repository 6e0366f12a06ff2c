/*
 * Plays hands on the table scene by feeding it server messages and reading back its nodes and the
 * messages it sends. The fixture joins a six-seat room, finds the scene that results and empties
 * the record of sent messages; its helpers then build incoming messages and filter outgoing ones.
 * Much of the behaviour is timed, so tests advance frames to just before and just after a
 * deadline, and loops over several cases let one hand run out before the next begins. A second
 * fixture calls parts of the scene directly that no message leads to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NotificationCodes.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ImageView.h"
#include "games/TableTestBed.h"
#include "games/catte/CardsetOfUserCatte.h"
#include "games/threepair/CardsetThreePair.h"
#include "games/threepair/NewThreePairScene.h"
#include "support/FrameStepper.h"
#include "threepair.pb.h"
#include "ui/LayourEffect.h"

namespace {

// Messages name user ids, while piles, panels and views are looked up by screen seat, which
// differs from the server's position. A check on Minh's cards therefore reads seat 2, on Hoa's
// seat 1 and on Tuấn's seat 4.
constexpr int kMinh = 77;  // position 1: screen seat 2
constexpr int kHoa = 78;   // position 3: screen seat 1
constexpr int kTuan = 79;  // position 2: screen seat 4

// The Ba Đôi table of a six-seat room: the player (4242) at position 0, Minh, Tuấn and Hoa at
// positions 1, 2 and 3 (screen seats 2, 4 and 1).
class ThreePairTableTest : public TableTestBed {
protected:
    ThreePairTableTest() {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        for (const char* frame : {"text_pair.png", "button_square_blue_tap.png", "button_square_green_tap.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(100, 40));
        }
        controller = NewThreePairController::create();
        controller->setGameType(THREE_PAIR_CMD);
        // This join leads to the scene that findByType picks up two steps later, so the sprite
        // frames and the game type are set before it.
        receive(TP_COMMON, [](ThreePairMessage& m) {
            CommonMessage* common = m.mutable_commonmsg();
            common->set_command(JOIN_ROOM);
            JoinRoomMessage* join = common->mutable_joinroommsg();
            join->set_type(FREE_MONEY);
            // The room's turn time in seconds. The turn bar needs it: a later test sets it to 0
            // and expects no bar.
            join->set_playtime(20);
            join->mutable_setting()->set_maxplayer(6);
            const std::vector<std::pair<int, int>> seats = {{kMyUserId, 0}, {kMinh, 1}, {kTuan, 2}, {kHoa, 3}};
            for (const auto& [userId, position] : seats) {
                PlayerInfo* player = join->add_listplayer();
                player->set_userid(userId);
                player->set_username("p" + std::to_string(userId));
                player->set_position(position);
            }
        });
        step(2);
        ba = engine::NodeQuery::findByType<NewThreePairScene>(director()->getRunningScene());
        // Drops what the client sent while joining, so that the exact counts taken from sent()
        // start at zero in each test.
        client.host().clear();
    }

    // Command and room id are set before fill runs, so a caller writes just the body of its
    // message.
    template <class Fill>
    void receive(ThreePairCommand command, Fill fill) {
        ThreePairMessage message;
        message.set_command(command);
        message.set_roomid(12);
        fill(message);
        serverSends(THREE_PAIR_CMD, message);
    }
    // Deals the hand that the tests below count on: the player gets 2, 10 and 49 plus the pair 13
    // and 15, Minh shows the pair 30 and 31. All five own cards are dealt first and the pair
    // leaves the hand about two seconds later, so a settled hand reads 2, 10, 49.
    void start(int firstToMove, bool withMine = true) {
        receive(TP_START, [=](ThreePairMessage& m) {
            m.mutable_startmsg()->set_useridmovefirst(firstToMove);
            CardInfo* minh = m.mutable_startmsg()->add_initcards();
            minh->set_userid(kMinh);
            for (int id : {30, 31}) minh->add_pairs(id);
            // Minh's entry is already written, so returning here leaves out the player's own cards
            // and nothing else.
            if (!withMine) return;
            CardInfo* mine = m.mutable_startmsg()->add_initcards();
            mine->set_userid(kMyUserId);
            for (int id : {2, 10, 49}) mine->add_cards(id);
            for (int id : {13, 15}) mine->add_pairs(id);
        });
    }
    // Envelopes without a Ba Đôi message are skipped, so exact counts do not depend on what else
    // the client sends.
    std::vector<ThreePairMessage> sent() const {
        std::vector<ThreePairMessage> messages;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_threepairmsg()) messages.push_back(envelope.threepairmsg());
        }
        return messages;
    }
    // Recognises a skip caption by its sprite frame among the scene's direct children; a sprite
    // nested deeper is not counted.
    size_t skipCaptions() const {
        size_t count = 0;
        for (engine::Node* child : ba->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            count += sprite != nullptr && sprite->getSpriteFrameName() == "boluot.png" ? 1 : 0;
        }
        return count;
    }
    // Keeps the order of sending, so a test can match each acknowledgement to the action it ended
    // and to the moment it appeared.
    std::vector<int> endedActions() const {
        std::vector<int> actions;
        for (const ThreePairMessage& message : sent()) {
            if (message.command() == TP_END_ANIMATION) actions.push_back(message.endanimation().action());
        }
        return actions;
    }
    size_t acknowledgements() const {
        size_t count = 0;
        for (const ThreePairMessage& message : sent()) count += message.command() == TP_END_ANIMATION ? 1 : 0;
        return count;
    }
    std::vector<int> handIds() const {
        std::vector<int> ids;
        CardsetThreePair* hand = ba->getCardset();
        for (int slot = 0; slot < hand->getCountCard(); ++slot) ids.push_back(hand->getCardAt(slot)->getID());
        return ids;
    }
    // The tag has to belong to a direct child of the scene, because the result of the lookup is
    // dereferenced unchecked. The first test confirms that the button tags exist.
    bool visible(int tag) const { return ba->getChildByTag(tag)->isVisible(); }
    // The result caption hangs on the seat's panel under tag 12. No child there, or one that is
    // not a sprite, gives an empty string, which the tests read as no caption shown.
    std::string captionOf(int seat) const {
        auto* caption = dynamic_cast<engine::Sprite*>(ba->getPanelAtSeat(seat)->getChildByTag(12));
        return caption != nullptr ? caption->getSpriteFrameName() : "";
    }

    // The server puts the player back into a running hand where nobody holds a card yet.
    void reconnect() {
        receive(TP_RELOAD, [](ThreePairMessage& m) {
            m.mutable_commonmsg()->set_command(BUZZ);
            m.mutable_reloadmsg()->set_useridinturn(kMinh);
        });
    }

    NewThreePairController* controller = nullptr;
    NewThreePairScene* ba = nullptr;
    FrameStepper frames;
};

TEST_F(ThreePairTableTest, TheTableShowsNoActionButtonUntilATurnAndTheTwoButtonsSendPlayAndDraw) {
    ASSERT_NE(ba, nullptr);
    for (int tag : {213, 214, 200, 201, 204, 205, 206, 207, 208, 209, 211, 999}) {
        ASSERT_NE(ba->getChildByTag(tag), nullptr) << tag;
        EXPECT_FALSE(visible(tag)) << tag;
    }
    // The play button takes the place of the ready button, so the two must not be wanted at the
    // same time.
    EXPECT_EQ(ba->getChildByTag(213)->getPosition(), ba->getReadyButton()->getPosition());
    EXPECT_EQ(ba->getCardset()->getLocalZOrder(), 100);
    ASSERT_EQ(ba->getCardsetOfUsers().size(), 5u);
    // The views cover seats 1 to 5, so the index is the seat minus one; the player's own seat has
    // the hand instead.
    EXPECT_EQ(ba->getCardsetOfUsers().at(1)->getSeat(), 2);
    ba->showAllButton(true);
    EXPECT_TRUE(visible(213));
    EXPECT_FALSE(visible(214));
    ba->showAllButton(false);
    EXPECT_FALSE(visible(213));
    EXPECT_TRUE(visible(214));

    start(kMyUserId);
    frames.advance(2.0f);
    // Plays are counted from a baseline, because sounds may already have been counted before this
    // point. The three presses add three, so the press that sends nothing still sounds.
    const size_t taps = engine::AudioEngine::getInstance()->countPlays("Sound/general/button_tap.mp3");
    ba->onTouchUpButton(ba->getChildByTag(213), engine::ui::Control::EventType::TouchUpInside);
    EXPECT_TRUE(sent().empty()) << "no raised card";
    // Slot 1 holds card 10, which is the id expected in the TP_MOVE below.
    engine::TouchInjector::tap(ba->getCardset()->getPosition() + ba->getCardset()->getCardAt(1)->getPosition());
    frames.advance(0.2f);
    ba->onTouchUpButton(ba->getChildByTag(213), engine::ui::Control::EventType::TouchUpInside);
    frames.advance(NewGameBoardScene::kActionLockSeconds);  // the unanswered play frees its lock
    ba->onTouchUpButton(ba->getChildByTag(214), engine::ui::Control::EventType::TouchUpInside);
    const std::vector<ThreePairMessage> out = sent();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].command(), TP_MOVE);
    EXPECT_EQ(out[0].movemsg().cardinfo().userid(), kMyUserId);
    ASSERT_EQ(out[0].movemsg().cardinfo().cards_size(), 1);
    EXPECT_EQ(out[0].movemsg().cardinfo().cards(0), 10);
    EXPECT_EQ(out[1].command(), TP_GET);
    EXPECT_EQ(out[1].movemsg().cardinfo().cards_size(), 0);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/button_tap.mp3"), taps + 3);
}

TEST_F(ThreePairTableTest, AStartDealsTheHandShowsPlayForTheFirstMoverAndLaysThePairsAfterTwoSeconds) {
    start(kMyUserId);
    EXPECT_TRUE(visible(213));
    EXPECT_FALSE(visible(214));
    // The checks straddle the two-second mark, at 1.9 s and 2.1 s. Before it the pair cards 13 and
    // 15 are still in the hand; after it they lie in the own pair pile and Minh's pair has
    // appeared.
    frames.advance(1.9f);
    EXPECT_EQ(handIds(), (std::vector<int>{2, 10, 49, 13, 15})) << "the deal in list order";
    EXPECT_TRUE(ba->isDealDone());
    EXPECT_TRUE(ba->getCardset()->getPairPile(2).empty());
    frames.advance(0.2f);
    EXPECT_EQ(handIds(), (std::vector<int>{2, 10, 49}));
    EXPECT_EQ(ba->getCardset()->getPairPile(0).size(), 2u);
    EXPECT_EQ(ba->getCardset()->getPairPile(2).size(), 2u) << "Minh's pairs fly from his seat";
}

TEST_F(ThreePairTableTest, AStartWithoutTheOwnHandStillLaysTheOthersPairsAndAnotherFirstMoverShowsNoButton) {
    // With no entry for the player nothing is dealt, yet Minh's pairs must not depend on the own
    // deal finishing.
    start(kMinh, false);
    EXPECT_FALSE(visible(213));
    EXPECT_FALSE(visible(214));
    frames.advance(2.1f);
    EXPECT_EQ(ba->getCardset()->getPairPile(2).size(), 2u);
    EXPECT_TRUE(handIds().empty());
}

TEST_F(ThreePairTableTest, ANewDealStopsTheCardsOfTheDealBeforeIt) {
    start(kMinh);
    // At 0.3 s the first deal is still under way. If its remaining cards kept coming, the hand
    // would hold repeated ids and the deal count would pass 5.
    frames.advance(0.3f);
    start(kMinh);
    frames.advance(2.0f);
    EXPECT_EQ(handIds(), (std::vector<int>{2, 10, 49}));
    EXPECT_EQ(ba->getDealCount(), 5);
}

TEST_F(ThreePairTableTest, TurnsShowPlayOrDrawForThePlayerAndTheBarFollowsTheTurnTime) {
    start(kMinh);
    const auto nextTurn = [this](int userId, TPAction action) {
        receive(TP_NEXT_TURN, [=](ThreePairMessage& m) {
            m.mutable_nextturn()->set_userid(userId);
            m.mutable_nextturn()->set_action(action);
        });
    };
    // The action chooses the button, TPA_GET for draw and TPA_FIRE for play. A turn of another
    // player hides both, and the bar with them.
    nextTurn(kMyUserId, TPA_GET);
    EXPECT_TRUE(visible(214));
    EXPECT_TRUE(ba->getTimeLine()->isVisible());
    nextTurn(kMyUserId, TPA_FIRE);
    EXPECT_TRUE(visible(213));
    EXPECT_FALSE(visible(214));
    nextTurn(kHoa, TPA_FIRE);
    EXPECT_FALSE(visible(213));
    EXPECT_FALSE(ba->getTimeLine()->isVisible());

    // The message names Hoa but carries no card id, as a draw by someone else may. The pile still
    // has to grow by one.
    receive(TP_GET, [](ThreePairMessage& m) { m.mutable_movemsg()->mutable_cardinfo()->set_userid(kHoa); });
    EXPECT_EQ(ba->getCardset()->getDropPile(1).size(), 1u) << "a draw without a card id still lands";

    // Without a turn time there is nothing for the bar to measure, but the player can still act,
    // so the button has to appear.
    controller->setTimeRoom(0.0f);
    nextTurn(kMyUserId, TPA_FIRE);
    EXPECT_FALSE(ba->getTimeLine()->isVisible()) << "a room without a turn time";
    EXPECT_TRUE(visible(213));
}

TEST_F(ThreePairTableTest, PlaysGoToTheDropPilesAndAnEmptyPlayShowsNothing) {
    start(kMinh);
    frames.advance(2.5f);
    receive(TP_MOVE, [](ThreePairMessage& m) {
        m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMyUserId);
        m.mutable_movemsg()->mutable_cardinfo()->add_cards(49);
    });
    EXPECT_EQ(handIds(), (std::vector<int>{2, 10}));
    EXPECT_EQ(ba->getCardset()->getDropPile(0).size(), 1u);
    // The holder's child count catches a card that was created but not entered in a pile. Both an
    // empty card list and the id -1 must leave it unchanged.
    const size_t onHolder = ba->getCardHolder()->getChildrenCount();
    receive(TP_MOVE, [](ThreePairMessage& m) { m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMinh); });
    receive(TP_MOVE, [](ThreePairMessage& m) {
        m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMinh);
        m.mutable_movemsg()->mutable_cardinfo()->add_cards(-1);
    });
    EXPECT_EQ(ba->getCardHolder()->getChildrenCount(), onHolder);
    EXPECT_TRUE(ba->getCardset()->getDropPile(2).empty());
}

TEST_F(ThreePairTableTest, TheOwnPairAndEatAreAcknowledgedOnceEvenWhenAPlayerIsNotSeated) {
    start(kMinh);
    frames.advance(2.5f);
    receive(TP_MAKE_PAIR, [](ThreePairMessage& m) {
        m.mutable_makepair()->set_userid(kMyUserId);
        m.mutable_makepair()->set_mycard(10);
        m.mutable_makepair()->set_boardcard(11);
        // The caption lasts the whole seconds of this value, 1 for 1.5. The checks fall at 0.7 s
        // (hand card gone, no acknowledgement), 1.1 s (one acknowledgement) and 2.1 s (still one,
        // though the full 1.5 s have passed too).
        m.mutable_makepair()->set_timeanimation(1.5f);
    });
    EXPECT_EQ(ba->getCardset()->getPairPile(0).size(), 3u) << "the board card joins at once";
    frames.advance(0.7f);
    EXPECT_EQ(handIds(), (std::vector<int>{2, 49})) << "the hand card 0.6 s later";
    EXPECT_EQ(acknowledgements(), 0u);
    frames.advance(0.4f);
    EXPECT_EQ(acknowledgements(), 1u) << "the caption's whole second";
    frames.advance(1.0f);
    EXPECT_EQ(acknowledgements(), 1u);

    receive(TP_EAT, [](ThreePairMessage& m) {
        // No player with id 404 sits at the table, so no card moves and card 2 stays in the hand.
        // The eat must still be acknowledged once its delay and caption are over, 0.5 + 1.0 = 1.5
        // s; the check comes at 1.7 s.
        m.mutable_eat()->set_lastuserid(404);
        m.mutable_eat()->set_userideat(kMyUserId);
        m.mutable_eat()->set_mypaircardid(2);
        m.mutable_eat()->set_timedelay(0.5f);
        m.mutable_eat()->set_timeanimation(1.0f);
    });
    frames.advance(1.7f);
    EXPECT_EQ(acknowledgements(), 2u);
    EXPECT_EQ(sent().back().endanimation().action(), TPA_EAT);
    EXPECT_EQ(handIds(), (std::vector<int>{2, 49})) << "nobody to eat from";

    // An acknowledgement is owed for the player's own actions alone, so Hoa's skip leaves the
    // count at 2.
    receive(TP_SKIP, [](ThreePairMessage& m) {
        m.mutable_skip()->set_userid(kHoa);
        m.mutable_skip()->set_timeaction(0.5f);
    });
    frames.advance(0.2f);
    EXPECT_EQ(acknowledgements(), 2u) << "another player's skip";
}

TEST_F(ThreePairTableTest, EachEndOfAPairEndsOnlyThePairAndASkipBegunMeanwhileEndsWithItsCaption) {
    start(kMinh);
    frames.advance(2.5f);
    receive(TP_MAKE_PAIR, [](ThreePairMessage& m) {
        m.mutable_makepair()->set_userid(kMyUserId);
        m.mutable_makepair()->set_mycard(10);
        m.mutable_makepair()->set_boardcard(11);
        // A length of 2.5 s separates the pair's two ends: the caption stops after 2 whole seconds
        // and the pair's own step comes later, after the skip has begun.
        m.mutable_makepair()->set_timeanimation(2.5f);
    });
    const auto ended = [this] {
        std::vector<int> actions;
        for (const ThreePairMessage& message : sent()) {
            if (message.command() == TP_END_ANIMATION) actions.push_back(message.endanimation().action());
        }
        return actions;
    };
    frames.advance(2.1f);
    EXPECT_EQ(ended(), std::vector<int>{TPA_MAKE_PAIR}) << "the caption's whole seconds end the pair";
    receive(TP_SKIP, [](ThreePairMessage& m) {
        m.mutable_skip()->set_userid(kMyUserId);
        m.mutable_skip()->set_timeaction(2.0f);
    });
    // This is 2.6 s after the pair began and 0.5 s into the skip. If the pair's later end closed
    // whatever action was current, TPA_SKIP would already show up here.
    frames.advance(0.5f);
    EXPECT_EQ(ended(), std::vector<int>{TPA_MAKE_PAIR}) << "the pair's own step ends no skip";
    frames.advance(1.6f);
    EXPECT_EQ(ended(), (std::vector<int>{TPA_MAKE_PAIR, TPA_SKIP})) << "the skip's caption ends it";
}

// An own eat (delay 1 s, caption 1 s) and, half a second in, another action: the eat's caption ends
// the eat alone, so the newer action is ended only by its own end.
TEST_F(ThreePairTableTest, AnEatsCaptionEndsOnlyTheEatWhateverActionBeganInItsDelay) {
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        // An empty list means that no acknowledgement is sent at all. The eat appears in none of
        // the lists, because a newer action has taken its place before its caption ends at about 2
        // s.
        std::vector<std::pair<float, int>> ends;  // (seconds after the eat, action)
    };
    const std::vector<Case> cases = {
        {"another player's draw",
         [this] {
             receive(TP_GET, [](ThreePairMessage& m) {
                 m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMinh);
                 m.mutable_movemsg()->mutable_cardinfo()->add_cards(40);
             });
         },
         {}},
        {"the own pair of 3 s",
         [this] {
             receive(TP_MAKE_PAIR, [](ThreePairMessage& m) {
                 m.mutable_makepair()->set_userid(kMyUserId);
                 m.mutable_makepair()->set_mycard(10);
                 m.mutable_makepair()->set_boardcard(11);
                 m.mutable_makepair()->set_timeanimation(3.0f);
             });
         },
         {{3.5f, TPA_MAKE_PAIR}}},
        {"the own skip of 2 s",
         [this] {
             receive(TP_SKIP, [](ThreePairMessage& m) {
                 m.mutable_skip()->set_userid(kMyUserId);
                 m.mutable_skip()->set_timeaction(2.0f);
             });
         },
         {{2.5f, TPA_SKIP}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(kMinh);
        frames.advance(2.5f);
        // Earlier cases have sent acknowledgements of their own, and the ones recorded below are
        // indexed from the first.
        client.host().clear();
        receive(TP_EAT, [](ThreePairMessage& m) {
            m.mutable_eat()->set_lastuserid(kMinh);
            m.mutable_eat()->set_userideat(kMyUserId);
            m.mutable_eat()->set_mypaircardid(2);
            m.mutable_eat()->set_timedelay(1.0f);
            m.mutable_eat()->set_timeanimation(1.0f);
        });
        frames.advance(0.5f);
        c.meanwhile();
        std::vector<std::pair<float, int>> ends;
        // Samples every tenth of a second from 0.6 s to 4.5 s after the eat and stamps each new
        // acknowledgement with the tenth in which it first shows. The sampling step is the reason
        // for the tolerance of 0.15 s below.
        for (int tenth = 6; tenth <= 45; ++tenth) {
            frames.advance(0.1f);
            const std::vector<int> actions = endedActions();
            while (ends.size() < actions.size()) ends.push_back({tenth / 10.0f, actions[ends.size()]});
        }
        // A hard assertion, since the loop below indexes both lists by the size of the first.
        ASSERT_EQ(ends.size(), c.ends.size());
        for (size_t i = 0; i < ends.size(); ++i) {
            EXPECT_NEAR(ends[i].first, c.ends[i].first, 0.15f);
            EXPECT_EQ(ends[i].second, c.ends[i].second);
        }
        // Longer than the durations used here, so that this case's captions and moves are over
        // before the next case deals.
        frames.advance(7.0f);
    }
}

// A reconnect rebuilds the hand: the captions on show go, and nothing acknowledges them.
TEST_F(ThreePairTableTest, AReconnectEndsTheCaptionsOfTheHandItRebuilds) {
    for (const bool pair : {false, true}) {
        SCOPED_TRACE(pair ? "the own pair" : "the own skip");
        start(kMinh);
        frames.advance(2.5f);
        client.host().clear();
        if (pair) {
            receive(TP_MAKE_PAIR, [](ThreePairMessage& m) {
                m.mutable_makepair()->set_userid(kMyUserId);
                m.mutable_makepair()->set_mycard(10);
                m.mutable_makepair()->set_boardcard(11);
                m.mutable_makepair()->set_timeanimation(3.0f);
            });
        } else {
            receive(TP_SKIP, [](ThreePairMessage& m) {
                m.mutable_skip()->set_userid(kMyUserId);
                m.mutable_skip()->set_timeaction(3.0f);
            });
        }
        // Makes sure that a caption is up before the reconnect; otherwise its absence afterwards
        // would prove nothing.
        ASSERT_NE(ba->getChildByTag(NewThreePairScene::kTagCaption), nullptr);
        frames.advance(1.0f);
        reconnect();
        EXPECT_EQ(ba->getChildByTag(NewThreePairScene::kTagCaption), nullptr);
        EXPECT_EQ(skipCaptions(), 0u);
        // The caption was due to end 3 s after it began, and this wait reaches 4 s, so a timer
        // that survived the reconnect would have sent its acknowledgement by now.
        frames.advance(3.0f);
        EXPECT_EQ(acknowledgements(), 0u);
        frames.advance(7.0f);
    }
}

// The own play's answer ends the turn: a second press, another card raised, sends nothing.
TEST_F(ThreePairTableTest, TheOwnPlaysAnswerEndsTheTurnsControls) {
    start(kMyUserId);
    frames.advance(2.0f);
    CardsetThreePair* hand = ba->getCardset();
    engine::TouchInjector::tap(hand->getPosition() + hand->getCardAt(1)->getPosition());
    frames.advance(0.2f);
    // The injected tap has to hit the button, so this also checks that the button can be touched
    // during the turn. Later taps at the same button are expected to send nothing.
    ASSERT_TRUE(engine::TouchInjector::tap(ba->getChildByTag(NewThreePairScene::kTagPlayCard)));
    ASSERT_EQ(sent().size(), 1u);
    receive(TP_MOVE, [](ThreePairMessage& m) {
        m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMyUserId);
        m.mutable_movemsg()->mutable_cardinfo()->add_cards(10);
    });
    EXPECT_FALSE(visible(NewThreePairScene::kTagPlayCard));
    EXPECT_FALSE(visible(NewThreePairScene::kTagDrawCard));
    // Raises card 2, now in slot 0. Without a raised card the second press would send nothing
    // anyway, and the test would not show that the turn had ended.
    engine::TouchInjector::tap(hand->getPosition() + hand->getCardAt(0)->getPosition());
    frames.advance(0.2f);
    engine::TouchInjector::tap(ba->getChildByTag(NewThreePairScene::kTagPlayCard));
    EXPECT_EQ(sent().size(), 1u) << "one TP_MOVE for the turn";
}

// An answer repeated lays no card again: each card lies once a hand, where the answers put it; and a
// repeat in the player's turn keeps his controls and his bar, and ends no action again.
TEST_F(ThreePairTableTest, ARepeatedPlayDrawOrPairLaysItsCardsOnce) {
    const auto play = [this](int userId, int card) {
        receive(TP_MOVE, [=](ThreePairMessage& m) {
            m.mutable_movemsg()->mutable_cardinfo()->set_userid(userId);
            m.mutable_movemsg()->mutable_cardinfo()->add_cards(card);
        });
    };
    const auto draw = [this](int userId, int card) {
        receive(TP_GET, [=](ThreePairMessage& m) {
            m.mutable_movemsg()->mutable_cardinfo()->set_userid(userId);
            m.mutable_movemsg()->mutable_cardinfo()->add_cards(card);
        });
    };
    const auto pair = [this](int userId, int handCard, int boardCard) {
        receive(TP_MAKE_PAIR, [=](ThreePairMessage& m) {
            m.mutable_makepair()->set_userid(userId);
            m.mutable_makepair()->set_mycard(handCard);
            m.mutable_makepair()->set_boardcard(boardCard);
            m.mutable_makepair()->set_timeanimation(1.0f);
        });
    };
    const auto eat = [this](int eaten, int handCard) {
        receive(TP_EAT, [=](ThreePairMessage& m) {
            m.mutable_eat()->set_lastuserid(kMinh);
            m.mutable_eat()->set_lastcardid(eaten);
            m.mutable_eat()->set_userideat(kMyUserId);
            m.mutable_eat()->set_mypaircardid(handCard);
            m.mutable_eat()->set_timedelay(0.2f);
            m.mutable_eat()->set_timeanimation(1.0f);
        });
    };
    // The rebuild already lists Hoa's card 20 as played. A repeat of that play has to be
    // recognised from the rebuilt piles, not just from plays that were received as messages.
    const auto rebuildWithHoasPlay = [this] {
        receive(TP_RELOAD, [](ThreePairMessage& m) {
            m.mutable_commonmsg()->set_command(BUZZ);
            m.mutable_reloadmsg()->set_useridinturn(kMinh);
            CardInfo* mine = m.mutable_reloadmsg()->add_cards();
            mine->set_userid(kMyUserId);
            for (int id : {2, 10, 49}) mine->add_cards(id);
            for (int id : {13, 15}) mine->add_pairs(id);
            CardInfo* minh = m.mutable_reloadmsg()->add_cards();
            minh->set_userid(kMinh);
            for (int id : {30, 31}) minh->add_pairs(id);
            CardInfo* hoa = m.mutable_reloadmsg()->add_cards();
            hoa->set_userid(kHoa);
            hoa->add_movecard(20);
        });
    };
    // Expected content of one pile at one screen seat. The ids must be in ascending order, because
    // idsOf sorts what it reads and the two are compared as they stand.
    struct Pile {
        int seat;
        bool pairPile;
        std::vector<int> ids;
    };
    // The before step runs once and sets the scene; repeated is sent three times: twice with half
    // a second between, then again in the player's turn.
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> repeated;
        std::vector<Pile> piles;
    };
    // In the cases with a draw first, card 21 has to leave the drop pile for the pair pile, so 10
    // and 21 join 13 and 15 and the drop pile ends empty. In the eat, card 40 leaves Minh's drops
    // in the same way and card 2 comes from the hand.
    const std::vector<Case> cases = {
        {"an opponent's play", [] {}, [&] { play(kMinh, 40); }, {{2, false, {40}}}},
        {"an opponent's draw", [] {}, [&] { draw(kMinh, 41); }, {{2, false, {41}}}},
        {"an opponent's pair", [] {}, [&] { pair(kMinh, 42, 43); }, {{2, true, {30, 31, 42, 43}}}},
        {"the own pair", [] {}, [&] { pair(kMyUserId, 10, 11); }, {{0, true, {10, 11, 13, 15}}}},
        {"the player's play", [] {}, [&] { play(kMyUserId, 49); }, {{0, false, {49}}}},
        {"an opponent's draw, then its pair",
         [&] { draw(kMinh, 21); },
         [&] { pair(kMinh, 8, 21); },
         {{2, true, {8, 21, 30, 31}}, {2, false, {}}}},
        {"the own draw, then its pair",
         [&] { draw(kMyUserId, 21); },
         [&] { pair(kMyUserId, 10, 21); },
         {{0, true, {10, 13, 15, 21}}, {0, false, {}}}},
        {"an eat", [&] { play(kMinh, 40); }, [&] { eat(40, 2); }, {{0, true, {2, 13, 15, 40}}, {2, false, {}}}},
        {"a rebuild, then a play",
         [&] { play(kHoa, 20), rebuildWithHoasPlay(); },
         [&] { play(kHoa, 20); },
         {{1, false, {20}}}},
    };
    const auto idsOf = [](const engine::RefVector<Card>& pile) {
        std::vector<int> ids;
        for (const Card* card : pile) ids.push_back(card->getID());
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(kMinh);
        frames.advance(2.5f);
        c.before();
        c.repeated();
        frames.advance(0.5f);
        c.repeated();
        // Outlasts the 1 s captions and the eat's 0.2 s delay, so the own actions have ended
        // before the player's turn starts.
        frames.advance(2.0f);
        receive(TP_NEXT_TURN, [](ThreePairMessage& m) {
            m.mutable_nextturn()->set_userid(kMyUserId);
            m.mutable_nextturn()->set_action(TPA_FIRE);
        });
        // The first two sends may have been rightly acknowledged. From here on the record covers
        // the third send alone, which must add nothing.
        client.host().clear();
        c.repeated();
        frames.advance(2.0f);
        CardsetThreePair* piles = ba->getCardset();
        for (const Pile& pile : c.piles) {
            EXPECT_EQ(idsOf(pile.pairPile ? piles->getPairPile(pile.seat) : piles->getDropPile(pile.seat)), pile.ids)
                << "seat " << pile.seat << (pile.pairPile ? " pairs" : " drops");
        }
        EXPECT_TRUE(visible(NewThreePairScene::kTagPlayCard)) << "his turn stays";
        EXPECT_TRUE(ba->getTimeLine()->isVisible());
        EXPECT_EQ(acknowledgements(), 0u) << "no action ends again";
        // Shows that the turn still works after the repeat: raising a card and pressing play sends
        // exactly one message.
        engine::TouchInjector::tap(piles->getPosition() + piles->getCardAt(0)->getPosition());
        frames.advance(0.2f);
        engine::TouchInjector::tap(ba->getChildByTag(NewThreePairScene::kTagPlayCard));
        EXPECT_EQ(sent().size(), 1u) << "one TP_MOVE";
        // Ends the hand with a result. The table is idle again 6.5 s after one, so the 7 s wait
        // gives the next case a fresh table.
        receive(TP_STOP, [](ThreePairMessage& m) { m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kMinh); });
        frames.advance(7.0f);
    }
}

TEST_F(ThreePairTableTest, TheResultHidesTheOwnTurnClockAtOnce) {
    start(kMyUserId);
    frames.advance(0.5f);
    ASSERT_TRUE(ba->getTimeLine()->isVisible());
    // The captions of a result come three seconds later, but the bar must not keep running until
    // then; it is checked with no time in between.
    receive(TP_STOP, [](ThreePairMessage& m) { m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kMinh); });
    EXPECT_FALSE(ba->getTimeLine()->isVisible());
}

TEST_F(ThreePairTableTest, SecondsFromTheWireThatAreNoWholeNumberOfSecondsShowNoOverlongCaption) {
    start(kMinh);
    frames.advance(2.5f);
    for (float seconds :
         {std::numeric_limits<float>::quiet_NaN(), 3.0e9f, -4.0f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(seconds);
        receive(TP_SKIP, [seconds](ThreePairMessage& m) {
            m.mutable_skip()->set_userid(kMinh);
            m.mutable_skip()->set_timeaction(seconds);
        });
        // Just over a minute, three times the room's turn of 20 s, is the bound by which the
        // caption has to be gone.
        frames.advance(61.0f);
        EXPECT_EQ(skipCaptions(), 0u) << "the skip caption has gone within a turn";
    }
}

TEST_F(ThreePairTableTest, AResultShowsCaptionsAfterThreeSecondsAndTheTableResetsAtSixAndAHalf) {
    start(kMinh);
    frames.advance(2.5f);
    // Times from here on count from this result: no captions at 2.9 s, captions at 3.1 s, cards
    // and captions gone at 6.1 s, and idle at 6.7 s. Between the last two the table is already
    // empty while its status still says that the result is shown.
    receive(TP_STOP, [](ThreePairMessage& m) { m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kMinh); });
    frames.advance(2.9f);
    EXPECT_EQ(captionOf(2), "");
    frames.advance(0.2f);
    // The winner's seat gets one caption and the others share the other, the player's own seat 0
    // included.
    EXPECT_EQ(captionOf(2), "text_thang.png");
    EXPECT_EQ(captionOf(1), "text_thua.png");
    EXPECT_EQ(captionOf(0), "text_thua.png");
    frames.advance(3.0f);
    EXPECT_EQ(ba->getCardHolder()->getChildrenCount(), 0u);
    EXPECT_TRUE(handIds().empty());
    EXPECT_EQ(captionOf(2), "");
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusResultShown);
    frames.advance(0.6f);
    EXPECT_EQ(controller->getStatusGame(), NewGameCoreController::kStatusIdle);
}

TEST_F(ThreePairTableTest, AResultsCaptionsAndGainDoNotLandOnAHandThatBeginsFirst) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a new hand", [this] { start(kMinh); }},
        {"a reconnect", [this] { reconnect(); }},
    };
    for (const auto& [name, next] : cases) {
        start(kMinh);
        frames.advance(2.5f);
        // The player wins and gains 500, so this result would bring captions, the winning sound
        // and an amount on his panel if it ran its course.
        receive(TP_STOP, [](ThreePairMessage& m) {
            m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kMyUserId);
            m.mutable_forcefinishmsg()->mutable_updatemoneymsg()->set_userid(kMyUserId);
            m.mutable_forcefinishmsg()->mutable_updatemoneymsg()->set_moneyupdate(500);
        });
        frames.advance(1.0f);
        next();
        // Reaches 3.5 s after the result, past the 3 s at which its captions were due, but on a
        // hand that began at 1 s.
        frames.advance(2.5f);
        EXPECT_EQ(captionOf(0), "") << name;
        EXPECT_EQ(captionOf(2), "") << name;
        EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/general/Win.mp3"), 0u) << name;
        EXPECT_EQ(ba->getMyPanel()->getChildByTag(UIPanelUser::kTagFirstAmount), nullptr) << name;
        // Brings the time since the result to 9.5 s, beyond the reset at 6.5 s, before the next
        // case starts.
        frames.advance(6.0f);
    }
}

TEST_F(ThreePairTableTest, ASecondDealWithinTwoSecondsLaysTheOpponentsPairsOnce) {
    start(kMinh);
    frames.advance(1.0f);
    // The first deal would lay Minh's pairs at 2 s and the second lays them at 3 s. The check at
    // 3.5 s has passed both, so a leftover from the first deal would show as four cards instead of
    // two.
    start(kMinh);
    frames.advance(2.5f);
    EXPECT_EQ(ba->getCardset()->getPairPile(2).size(), 2u);
}

TEST_F(ThreePairTableTest, AnEatOfAFinishedHandShowsNothingOnTheNextOne) {
    const auto pairCaptions = [this] {
        size_t count = 0;
        for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(ba)) {
            count += sprite->getSpriteFrameName() == "text_pair.png" ? 1 : 0;
        }
        return count;
    };
    start(kMinh);
    frames.advance(2.5f);
    // Gives Minh a dropped card, so that the eat that follows has something to take.
    receive(TP_MOVE, [](ThreePairMessage& m) {
        m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMinh);
        m.mutable_movemsg()->mutable_cardinfo()->add_cards(12);
    });
    receive(TP_EAT, [](ThreePairMessage& m) {
        m.mutable_eat()->set_lastuserid(kMinh);
        m.mutable_eat()->set_userideat(kMyUserId);
        m.mutable_eat()->set_mypaircardid(2);
        m.mutable_eat()->set_timedelay(1.0f);
        m.mutable_eat()->set_timeanimation(1.0f);
    });
    // The new hand starts inside the eat's delay of 1 s. The first check comes 1.3 s after the
    // eat, when its caption would have been up; the second, 2.5 s into the new hand, also covers
    // the loss of card 2.
    frames.advance(0.3f);
    start(kMinh);
    frames.advance(1.0f);
    EXPECT_EQ(pairCaptions(), 0u);
    frames.advance(1.5f);
    EXPECT_EQ(handIds(), (std::vector<int>{2, 10, 49})) << "the new hand keeps the card the old eat named";
}

TEST_F(ThreePairTableTest, AnInstantFinishLaysTheWinnersCardsBesideItsSeat) {
    start(kMinh);
    frames.advance(2.5f);
    receive(TP_FORCE_FINISH, [](ThreePairMessage& m) {
        CardInfo* winner = m.mutable_forcefinishmsg()->mutable_wininfo();
        winner->set_userid(kMinh);
        for (int id : {4, 5, 6}) winner->add_cards(id);
    });
    std::vector<Card*> shown;
    for (engine::Node* child : ba->getCardHolder()->getChildren()) {
        // The winner's cards are told from the rest of the holder by their z order of 103. The
        // cast relies on nothing but cards being placed there.
        if (child->getLocalZOrder() == 103) shown.push_back(static_cast<Card*>(child));
    }
    ASSERT_EQ(shown.size(), 3u);
    UIPanelUser* panel = ba->getPanelAtSeat(2);
    EXPECT_LT(shown[2]->getPositionX(), panel->getPositionX()) << "seat 2's cards lie left of its panel";
    EXPECT_FLOAT_EQ(shown[1]->getPositionX() - shown[0]->getPositionX(), 15.0f);
}

TEST_F(ThreePairTableTest, AReconnectRebuildsPilesAndTheCentredHandWithTheDrawButton) {
    receive(TP_RELOAD, [](ThreePairMessage& m) {
        *m.mutable_commonmsg() = CommonMessage();
        m.mutable_commonmsg()->set_command(BUZZ);
        TPReloadMessage* reload = m.mutable_reloadmsg();
        reload->set_useridinturn(kMyUserId);
        reload->set_action(TPA_GET);
        reload->set_timeoutremaining(10);
        CardInfo* mine = reload->add_cards();
        mine->set_userid(kMyUserId);
        for (int id : {3, 8, 20}) mine->add_cards(id);
        // Cards in movecard go to the drop pile and those in pairs to the pair pile; the hand
        // takes just the entries in cards.
        mine->add_movecard(40);
        CardInfo* minh = reload->add_cards();
        minh->set_userid(kMinh);
        minh->add_pairs(44);
        minh->add_pairs(45);
    });
    EXPECT_TRUE(visible(214));
    EXPECT_FALSE(visible(213));
    EXPECT_EQ(handIds(), (std::vector<int>{3, 8, 20}));
    // Integer division gives a step of 68. Three cards take four steps, 272, so the hand starts at
    // x = (960 - 272) / 2 = 344.
    const int step = 960 / 14;
    EXPECT_EQ(ba->getCardset()->getPosition(), engine::Vec2((960 - step * 4) / 2.0f, 70));
    EXPECT_EQ(ba->getCardset()->getDropPile(0).size(), 1u);
    EXPECT_EQ(ba->getCardset()->getPairPile(2).size(), 2u);
    EXPECT_TRUE(ba->getTimeLine()->isVisible()) << "the turn of 11179, with 10 of 20 seconds left";
}

TEST_F(ThreePairTableTest, AViewerOfNoRunningHandSeesNoCardsAndLeavingUnregistersWithoutAController) {
    // With the status idle there is no hand to show, and the call passes null, so the handler must
    // cope with having nothing to read.
    controller->setStatusGame(NewGameCoreController::kStatusIdle);
    ba->notification_PlayingGame(nullptr);
    EXPECT_EQ(ba->getCardHolder()->getChildrenCount(), 0u);

    // The controller is taken away before the scene goes, so the scene leaves with none set. The
    // rest of the test reads neither controller nor ba and asks the class alone.
    NewGameCoreController::setInstance(nullptr);
    director()->replaceScene(engine::Scene::create());
    step(2);
    EXPECT_FALSE(NewGameCoreController::hasInstance()) << "the leaving table makes no controller";
}

TEST_F(ThreePairTableTest, ADoubleTapOnDrawOrPlaySendsOnce) {
    start(kMyUserId);
    frames.advance(2.0f);
    ba->onTouchUpButton(ba->getChildByTag(214), engine::ui::Control::EventType::TouchUpInside);
    frames.advance(0.1f);
    ba->onTouchUpButton(ba->getChildByTag(214), engine::ui::Control::EventType::TouchUpInside);
    // A hand card is tapped before the press, since play sends nothing without a raised card. The
    // pending draw has to hold back the play as well as a second draw.
    engine::TouchInjector::tap(ba->getCardset()->getPosition() + ba->getCardset()->getCardAt(1)->getPosition());
    ba->onTouchUpButton(ba->getChildByTag(213), engine::ui::Control::EventType::TouchUpInside);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].command(), TP_GET);
}

TEST_F(ThreePairTableTest, OnlyTheOwnAnswerOrTurnFreesADrawOrAPlay) {
    start(kMyUserId);
    frames.advance(2.0f);
    const auto draw = [this] {
        ba->onTouchUpButton(ba->getChildByTag(214), engine::ui::Control::EventType::TouchUpInside);
    };
    // The first draw sets the lock. Minh's draw and Tuấn's turn must leave it set, so the second
    // draw sends nothing. The test adds no time of its own before the player's answer, so the lock
    // is not meant to run out by itself here.
    draw();
    receive(TP_GET, [](ThreePairMessage& m) { m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMinh); });
    receive(TP_NEXT_TURN, [](ThreePairMessage& m) { m.mutable_nextturn()->set_userid(kTuan); });
    draw();
    EXPECT_EQ(sent().size(), 1u) << "another player's draw and turn free nothing";
    EXPECT_TRUE(ba->isActionPending());
    receive(TP_GET, [](ThreePairMessage& m) { m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMyUserId); });
    EXPECT_FALSE(ba->isActionPending());
}

// Seven cards fill the hand; an eighth is refused and an id that is no card is skipped.
TEST_F(ThreePairTableTest, TheDealSkipsIdsThatAreNoCardAndNeverCountsACardTheFullHandRefused) {
    receive(TP_START, [](ThreePairMessage& m) {
        m.mutable_startmsg()->set_useridmovefirst(kMinh);
        CardInfo* mine = m.mutable_startmsg()->add_initcards();
        mine->set_userid(kMyUserId);
        // Id 60 is skipped, the next seven fill the hand and 18 is the one refused. The count
        // therefore stops at 7, and the deal stays unfinished because 18 never gets a slot.
        for (int id : {2, 60, 10, 49, 11, 12, 14, 16, 18}) mine->add_cards(id);
    });
    frames.advance(3.0f);
    EXPECT_EQ(handIds(), (std::vector<int>{2, 10, 49, 11, 12, 14, 16}));
    EXPECT_EQ(ba->getDealCount(), 7);
    EXPECT_FALSE(ba->isDealDone()) << "the refused card is not dealt";
}

TEST_F(ThreePairTableTest, AReconnectedHandIsAsWideAsTheCardsItTook) {
    receive(TP_RELOAD, [](ThreePairMessage& m) {
        *m.mutable_commonmsg() = CommonMessage();
        m.mutable_commonmsg()->set_command(BUZZ);
        CardInfo* mine = m.mutable_reloadmsg()->add_cards();
        mine->set_userid(kMyUserId);
        // Nine ids are sent, 60 is no card and 25 finds the hand full, so seven are held. The
        // width follows those seven: 8 * 68 = 544 and x = 208, where counting all nine ids would
        // give 10 * 68 = 680 and x = 140.
        for (int id : {3, 60, 8, 20, 21, 22, 23, 24, 25}) mine->add_cards(id);
    });
    EXPECT_EQ(handIds(), (std::vector<int>{3, 8, 20, 21, 22, 23, 24}));
    const int step = 960 / 14;
    EXPECT_EQ(ba->getCardset()->getPosition(), engine::Vec2((960 - step * 8) / 2.0f, 70));
}

}  // namespace

namespace {

// The parts of the table that no server message reaches: the hidden buttons' test hooks, the
// per-seat operations, the banner and the test layout.
class ThreePairUnreachedTest : public ThreePairTableTest {
protected:
    // Calls the touch handler directly, so the button need not be visible or hit on screen.
    void touchHidden(int tag) {
        ba->onTouchUpButton(ba->getChildByTag(tag), engine::ui::Control::EventType::TouchUpInside);
    }
    size_t dropped(int seat) const { return ba->getCardset()->getDropPile(seat).size(); }
    size_t paired(int seat) const { return ba->getCardset()->getPairPile(seat).size(); }
    // Valid for seats 1 to 5. Seat 0 has no view, and its index of -1 would turn into a huge
    // unsigned number.
    CardsetOfUserCatte* view(int seat) const { return ba->getCardsetOfUsers().at(static_cast<size_t>(seat - 1)); }
};

TEST_F(ThreePairUnreachedTest, TheFoldButtonHasAFaintDisabledTitleAndAGlowThatHidingStops) {
    auto* fold = dynamic_cast<engine::ui::ControlButton*>(ba->getChildByTag(206));
    ASSERT_NE(fold, nullptr);
    engine::Label* normal = fold->getTitleLabelForState(engine::ui::Control::State::Normal);
    engine::Label* faded = fold->getTitleLabelForState(engine::ui::Control::State::Disabled);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(faded, nullptr);
    EXPECT_EQ(normal->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(faded->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(faded->getOpacity(), 100);
    auto* glow = engine::NodeQuery::findByType<LayourEffect>(fold);
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->isRunningEffect());
    // The glow is started by hand, so that the check after hideAllButton shows it being stopped
    // and not merely never begun.
    glow->start();
    ba->hideAllButton();
    EXPECT_FALSE(glow->isRunningEffect());
}

TEST_F(ThreePairUnreachedTest, TheHiddenButtonsLayOutPilesAndAHandAndMoveCards) {
    // One press lays four drops and four pairs at each of the six seats and a hand of four cards,
    // and it hides the own panel. The later counts build on these fours.
    touchHidden(204);
    EXPECT_FALSE(ba->getMyPanel()->isVisible());
    for (int seat = 0; seat < 6; ++seat) {
        EXPECT_EQ(dropped(seat), 4u) << seat;
        EXPECT_EQ(paired(seat), 4u) << seat;
    }
    EXPECT_EQ(handIds(), (std::vector<int>{40, 41, 42, 43}));
    // Four cards take five steps, each the visible width divided by 14 and cut to a whole number:
    // 68 * 5 = 340 on a width of 960.
    const float width = static_cast<float>(static_cast<int>(director()->getVisibleSize().width / 14) * 5);
    EXPECT_FLOAT_EQ(ba->getCardset()->getContentSize().width, width);

    touchHidden(205);
    for (int seat = 1; seat < 6; ++seat) EXPECT_EQ(paired(seat), 5u) << seat;
    // Together these two presses add two drops at seats 1 to 5, making 6. At the own seat one of
    // the two is refused, which leaves 5.
    touchHidden(206);
    touchHidden(207);
    for (int seat = 1; seat < 6; ++seat) EXPECT_EQ(dropped(seat), 6u) << seat;
    EXPECT_EQ(dropped(0), 5u) << "16 is not in the own hand; 18 comes from the middle";
    touchHidden(201);  // does nothing
    frames.advance(2.0f);
}

TEST_F(ThreePairUnreachedTest, PerSeatOperationsReachTheSeatsViewAndIgnoreOtherSeats) {
    ba->moveCardAtSeat(2, 20);
    ASSERT_NE(view(2)->getPlayedCard(), nullptr);
    EXPECT_EQ(view(2)->getPlayedCard()->getID(), 20);
    // No card has the id -1, yet the seat still gets one folded card and the folded status.
    ba->foldEatCardAtSeat(2, -1);
    EXPECT_EQ(view(2)->getFoldCards().size(), 1u);
    EXPECT_EQ(view(2)->getStatus(), kCatteCard_ThiepBai);
    ba->showHotBaiAtSeat(3);
    EXPECT_EQ(view(3)->getStatus(), kCatteCard_HotBai);
    // Seat 0 has no view, so its status is set on the player's hand.
    ba->showThiepBaiAtSeat(0);
    EXPECT_EQ(ba->getCardset()->getStatus(), kCatteCard_ThiepBai);
    // One below the range, one above it and one far off. The calls must return without touching a
    // seat, which the last loop confirms.
    for (int seat : {-1, 6, 1000}) {
        ba->moveCardAtSeat(seat, 5);
        ba->showHotBaiAtSeat(seat);
        ba->addListCardAtSeat(seat, engine::RefVector<engine::BoxedInt>());
    }
    // Seat 2 is left out because it did play card 20 above.
    for (int seat : {1, 3, 4, 5}) EXPECT_EQ(view(seat)->getPlayedCard(), nullptr) << seat;
}

TEST_F(ThreePairUnreachedTest, TheBannerCrossesTheTableAndLeavesNothingAndTheTestLayoutNumbersCards) {
    ba->createLabelVongChungBai();
    EXPECT_NE(engine::NodeQuery::findByType<engine::ui::ImageView>(ba), nullptr);
    // The banner is still there at 4.8 s and gone at 5.0 s, so it removes itself at the end of its
    // run.
    frames.advance(4.8f);
    EXPECT_NE(engine::NodeQuery::findByType<engine::ui::ImageView>(ba), nullptr);
    frames.advance(0.2f);
    EXPECT_EQ(engine::NodeQuery::findByType<engine::ui::ImageView>(ba), nullptr);

    ba->test_card_id(3, 6, 100);
    // The range excludes its end: cards 3, 4 and 5 are made, and 6 is not. Each has the tag id +
    // 9999 and stands 50 further right than the one before, at x = 50, 100 and 150.
    for (int id = 3; id < 6; ++id) {
        auto* card = dynamic_cast<Card*>(ba->getChildByTag(id + 9999));
        ASSERT_NE(card, nullptr) << id;
        EXPECT_EQ(card->getID(), id);
        EXPECT_EQ(card->getPosition(), engine::Vec2(static_cast<float>((id - 2) * 50), 150));
    }
    EXPECT_EQ(ba->getChildByTag(6 + 9999), nullptr);

    Card* flying = Card::create(0, kTypeCardPlay_AceLow);
    flying->setVisible(false);
    ba->addChild(flying);
    // The flight ends by taking the card off its parent, which may drop the last reference. The
    // test holds its own so that it can still read the card afterwards, and the release at the end
    // matches it.
    flying->retain();
    ba->subOpponentCard(engine::Vec2(300, 200), 4, flying);
    frames.advance(0.15f);
    EXPECT_TRUE(flying->isVisible()) << "after its group's delay";
    frames.advance(0.5f);
    EXPECT_EQ(flying->getParent(), nullptr);
    flying->release();
}

}  // namespace
