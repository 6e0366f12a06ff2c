/*
 * Plays hands of Tiến Lên on a running table scene by feeding it server messages, then checks the
 * hand, the board, the buttons, the sounds and the messages sent back. The fixture joins a room
 * first, and `tl` is looked up once the steps after the join have opened the scene; tests that
 * reload with JOIN_ROOM look it up again. Server messages go through `tlSends`, with `deal` and
 * `move` built on it, while `advance` lets deals, results and delayed pictures run. After a deal,
 * about two seconds have to pass before the hand is complete and the buttons can show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "games/TableTestBed.h"
#include "games/tienlen/CardsetTLMN.h"
#include "games/tienlen/NewGameTienLenScene.h"

namespace {

// The Tiến Lên table of game 7, four seats, the local player (4242) at position 0 and players
// 5, 6 and 7 at positions 1, 2 and 3 (screen seats 2, 1 and 3).
class TienLenTableTest : public TableTestBed {
protected:
    TienLenTableTest() {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        controller = NewTienLenController::create();
        controller->setGameType(TL_CMD);
        // The controller has its game type before the join arrives, and the scene is searched for
        // only after the steps that follow.
        tlSends(TL_COMMON, [](TLMessage& m) {
            CommonMessage* common = m.mutable_commonmsg();
            common->set_command(JOIN_ROOM);
            JoinRoomMessage* join = common->mutable_joinroommsg();
            join->set_playtime(20);
            join->mutable_setting()->set_maxplayer(4);
            const int ids[] = {kMyUserId, 5, 6, 7};
            for (int position = 0; position < 4; ++position) {
                PlayerInfo* player = join->add_listplayer();
                player->set_userid(ids[position]);
                player->set_username("p" + std::to_string(position));
                player->set_position(position);
            }
        });
        step(2);
        tl = engine::NodeQuery::findByType<NewGameTienLenScene>(director()->getRunningScene());
        // Cleared last, so the sounds a test counts come after the join.
        engine::AudioEngine::getInstance()->clearRecord();
        client.host().clear();
    }

    // Sets the command and room 12, lets `fill` add the part that belongs to the command, and
    // delivers the result under TL_CMD. `fill` runs inside the call, so its captures by reference
    // stay valid.
    template <class Fill>
    void tlSends(TLCommand command, Fill fill) {
        TLMessage message;
        message.set_command(command);
        message.set_roomid(12);
        fill(message);
        serverSends(TL_CMD, message);
    }
    // Gives the local player ids 51 down to 39, thirteen cards in falling order, so a hand that
    // sorted them upwards would be noticed. This only starts the deal; the cards arrive as time
    // advances.
    void deal(int firstToMove) {
        tlSends(TL_START, [firstToMove](TLMessage& m) {
            m.mutable_startmsg()->set_useridmovefirst(firstToMove);
            CardInfo* hand = m.mutable_startmsg()->mutable_mycard();
            hand->set_userid(kMyUserId);
            for (int id = 51; id >= 39; --id) hand->add_cards(id);
        });
    }
    // `next` is the user id that gets the turn, not a seat. `typeCard` is 0 for a play without a
    // picture; the tests pass 5 for one that has a picture.
    void move(int userId, std::vector<int> ids, int next, int typeCard = 0) {
        tlSends(TL_MOVE, [&](TLMessage& m) {
            m.mutable_movemsg()->mutable_cardinfo()->set_userid(userId);
            for (int id : ids) m.mutable_movemsg()->mutable_cardinfo()->add_cards(id);
            m.mutable_movemsg()->set_nextturn(next);
            m.mutable_movemsg()->set_typecard(typeCard);
        });
    }
    std::vector<int> hand() const {
        std::vector<int> ids;
        for (int slot = 0; slot < tl->getCardset()->getCountCard(); ++slot)
            ids.push_back(tl->getCardset()->getCardAt(slot)->getID());
        return ids;
    }
    // Needs both buttons visible, so a false result does not tell which of them is hidden.
    bool buttonsShown() const { return tl->getPlayButton()->isVisible() && tl->getSkipButton()->isVisible(); }
    size_t plays(const char* sound) const { return engine::AudioEngine::getInstance()->countPlays(sound); }

    NewTienLenController* controller = nullptr;
    NewGameTienLenScene* tl = nullptr;
};

TEST_F(TienLenTableTest, TheDealFillsTheHandInTheServersOrderAndTheFirstTurnShowsTheButtons) {
    ASSERT_NE(tl, nullptr);
    deal(kMyUserId);
    EXPECT_FALSE(buttonsShown()) << "the turn came during the deal";
    // After one second the deal is still under way and after two it is over. The turn named in the
    // start message is kept until then.
    advance(1.0f);
    EXPECT_LT(tl->getDealtCount(), 13);
    EXPECT_FALSE(buttonsShown());
    advance(1.0f);
    EXPECT_EQ(tl->getDealtCount(), 13);
    EXPECT_EQ(hand(), (std::vector<int>{51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39}));
    EXPECT_TRUE(buttonsShown()) << "shown once the thirteenth card reached the hand";
    EXPECT_EQ(plays("Sound/general/chiabai_chiatungla.mp3"), 13u);
    EXPECT_TRUE(engine::NodeQuery::findAllByType<Card>(tl).size() >= 13u);

    // The answer acts without a further frame: 13 - 2 = 11 cards stay in the hand and two lie on
    // the board.
    move(kMyUserId, {51, 50}, 5);
    EXPECT_EQ(hand().size(), 11u);
    EXPECT_EQ(tl->getBoard()->getChildrenCount(), 2u);
    EXPECT_FALSE(buttonsShown()) << "another seat holds the turn";
}

TEST_F(TienLenTableTest, MovesOfOthersReplaceTheBoardAndSkipsOfANewRoundClearIt) {
    deal(5);
    advance(2.0f);
    EXPECT_FALSE(buttonsShown());
    move(5, {3, 7, 11}, 6);
    EXPECT_EQ(tl->getBoard()->getChildrenCount(), 3u);
    move(6, {20}, 7);
    EXPECT_EQ(tl->getBoard()->getChildrenCount(), 1u) << "each move clears the board first";
    // This skip closes the round, so the board empties although no new cards arrive, and the same
    // message passes the turn to the local player.
    tlSends(TL_SKIP, [](TLMessage& m) {
        m.mutable_skipmsg()->set_uidskip(7);
        m.mutable_skipmsg()->set_nextturn(kMyUserId);
        m.mutable_skipmsg()->set_isnewround(true);
    });
    EXPECT_EQ(tl->getBoard()->getChildrenCount(), 0u);
    EXPECT_TRUE(buttonsShown());
}

// The hand holds back an own play while a finger is on it, so a later play can reach the board
// first. On release the held card must leave the hand without replacing that newer play.
TEST_F(TienLenTableTest, APlayHeldByAGestureLeavesTheHandAndKeepsALaterMoveOnTheBoard) {
    deal(kMyUserId);
    advance(2.0f);
    CardsetTLMN* cards = tl->getCardset();
    // Taken once for both cases, although the hand narrows and recentres after the first. A touch
    // left of the row still counts for slot 0, so the point stays usable.
    const engine::Vec2 overFirst = cards->getPosition() + cards->slotPosition(0);
    struct Case {
        bool laterMove;
        size_t boardCards;
    };
    // With a later move the board shows 20 and 21; without one it shows just the held card. The
    // second case starts with 20 and 21 still lying there, so its count of 1 also proves that the
    // board was cleared.
    for (const Case& c : {Case{true, 2}, Case{false, 1}}) {
        engine::TouchInjector::touchDown(overFirst);
        advance(0.4f);
        // The finger holds slot 0 and the play takes slot 1, so the card that leaves is not the
        // one being dragged.
        const int played = hand()[1];
        move(kMyUserId, {played}, 5);
        if (c.laterMove) move(5, {20, 21}, 6);
        engine::TouchInjector::touchUp(overFirst);
        advance(0.6f);
        const std::vector<int> left = hand();
        EXPECT_EQ(std::count(left.begin(), left.end(), played), 0) << c.laterMove;
        ASSERT_EQ(tl->getBoard()->getChildrenCount(), c.boardCards) << c.laterMove;
        const std::vector<Card*> onBoard = engine::NodeQuery::findAllByType<Card>(tl->getBoard());
        EXPECT_EQ(onBoard.front()->getID(), c.laterMove ? 20 : played) << c.laterMove;
    }
}

TEST_F(TienLenTableTest, AHandResetDuringADragRemovesTheDragShadows) {
    deal(kMyUserId);
    advance(2.0f);
    CardsetTLMN* cards = tl->getCardset();
    engine::TouchInjector::touchDown(cards->getPosition() + cards->slotPosition(2));
    advance(0.4f);
    engine::TouchInjector::touchMove(cards->getPosition() + cards->slotPosition(4));
    ASSERT_NE(cards->getChildByTag(CardsetTLMN::kShadowTag), nullptr);
    // Even a stop without any cards ends the hand, after a result time of about four seconds, and
    // the finger stays down throughout. The search below covers the whole hand node and not just
    // its slots, so a leftover shadow would be counted.
    tlSends(TL_STOP, [](TLMessage&) {});
    advance(4.1f);
    EXPECT_EQ(engine::NodeQuery::findAllByType<Card>(cards).size(), 0u) << "no shadow left over the empty hand";
    engine::TouchInjector::touchCancel();
}

TEST_F(TienLenTableTest, ASpecialPlayShowsItsPictureHalfASecondLaterUnlessANewerPlayCame) {
    deal(5);
    advance(2.0f);
    move(5, {0, 1, 2, 3}, 6, 5);
    // The two waits lie on either side of the half second: nothing at 0.4 s, the picture at 0.6 s.
    advance(0.4f);
    EXPECT_EQ(tl->getBoard()->getChildByTag(NewGameTienLenScene::kTagPunish), nullptr);
    advance(0.2f);
    auto* picture = dynamic_cast<engine::Sprite*>(tl->getBoard()->getChildByTag(NewGameTienLenScene::kTagPunish));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSpriteFrameName(), "tuquy.png");
    EXPECT_EQ(plays("Sound/general/GoodHand.mp3"), 1u);

    // This play's picture is still waiting when player 7 plays. The newer move clears the board
    // and must also cancel the wait, or the picture would land on player 7's card.
    move(6, {8, 9, 10, 11}, 7, 5);
    move(7, {12}, 5, 0);
    advance(0.6f);
    EXPECT_EQ(tl->getBoard()->getChildByTag(NewGameTienLenScene::kTagPunish), nullptr) << "the newer play has none";
}

// Each restart comes 0.2 s into the picture's delay and the check at 0.7 s, well past the 0.5 s at
// which the picture would have appeared.
TEST_F(TienLenTableTest, ASpecialPlaysPictureDoesNotLandOnAHandThatBeginsFirst) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a new deal", [this] { deal(5); }},
        {"a reconnect",
         [this] {
             // The common part carries BUZZ and not JOIN_ROOM, so this reload restarts the hand on
             // the scene `tl` already points to.
             tlSends(TL_RELOAD, [](TLMessage& m) {
                 m.mutable_commonmsg()->set_command(BUZZ);
                 m.mutable_reloadmsg()->set_useridinturn(5);
             });
         }},
    };
    for (const auto& [name, next] : cases) {
        deal(5);
        advance(2.0f);
        move(5, {0, 1, 2, 3}, 6, 5);
        advance(0.2f);
        next();
        advance(0.5f);
        EXPECT_EQ(tl->getBoard()->getChildByTag(NewGameTienLenScene::kTagPunish), nullptr) << name;
        EXPECT_EQ(plays("Sound/general/GoodHand.mp3"), 0u) << name;
    }
}

TEST_F(TienLenTableTest, VoiceLinesOnlyInVietnamese) {
    deal(5);
    advance(2.0f);
    // Queued before the moves that draw them, these values fix the random choices so that the
    // sound counts do not vary between runs.
    engine::Random::queueUnitValues({0.0, 0.0});
    move(5, {48}, 6);
    move(6, {4}, 7);
    EXPECT_EQ(plays("Sound/tienlen/DanhBai.mp3"), 2u);
    EXPECT_EQ(plays("Sound/tienlen/HaiNe.mp3"), 0u);
    EXPECT_EQ(plays("Sound/tienlen/ChetMayNe.mp3"), 0u);

    LanguageTables::useShipped(0);
    engine::Random::queueUnitValues({0.0});
    // The same cards, 48 and then 4, are played as in the first half, so the language is what
    // makes the difference. Both voice counts were 0 up to here, which means each line was played
    // by these two moves.
    move(7, {48}, 5);
    move(5, {4}, 6);
    EXPECT_EQ(plays("Sound/tienlen/HaiNe.mp3"), 1u);
    EXPECT_EQ(plays("Sound/tienlen/ChetMayNe.mp3"), 1u);
}

TEST_F(TienLenTableTest, TheOwnFinishingPlaceAndTheFinalHandsEndTheHandOnTheTable) {
    deal(kMyUserId);
    advance(2.0f);
    // The deal gave the turn to the local player and no move has passed it on, so it is this
    // message that empties the hand and hides the buttons.
    tlSends(TL_FINISH, [](TLMessage& m) {
        m.mutable_finishmsg()->set_userid(kMyUserId);
        m.mutable_finishmsg()->set_rank(1);
    });
    EXPECT_EQ(plays("Sound/general/Win.mp3"), 1u);
    EXPECT_TRUE(hand().empty());
    EXPECT_FALSE(buttonsShown());

    tlSends(TL_STOP, [](TLMessage& m) {
        // Three players with three cards each give the nine nodes. The ids repeat from player to
        // player, and equal ids are still shown as separate cards.
        for (int userId : {5, 6, 7}) {
            CardInfo* rest = m.add_cardinfo();
            rest->set_userid(userId);
            for (int id : {1, 2, 3}) rest->add_cards(id);
        }
    });
    EXPECT_EQ(tl->getBoard()->getChildrenCount(), 9u);
    for (engine::Node* card : tl->getBoard()->getChildren()) EXPECT_FLOAT_EQ(card->getScaleX(), 0.5f);
    advance(4.2f);
    EXPECT_EQ(tl->getBoard()->getChildrenCount(), 0u) << "the end of the result clears the board";
    EXPECT_EQ(tl->getDealtCount(), 0);
}

TEST_F(TienLenTableTest, AReconnectionRestoresTheHandAndTheBoard) {
    // The message carries a join to set up the table and the state of the hand in play. The cards
    // are placed directly, so no two-second wait for a deal is needed.
    tlSends(TL_RELOAD, [](TLMessage& m) {
        CommonMessage* common = m.mutable_commonmsg();
        common->set_command(JOIN_ROOM);
        JoinRoomMessage* join = common->mutable_joinroommsg();
        join->set_playtime(20);
        join->set_isplaying(true);
        join->mutable_setting()->set_maxplayer(4);
        for (int position = 0; position < 2; ++position) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(position == 0 ? kMyUserId : 5);
            player->set_username("p");
            player->set_position(position);
        }
        m.mutable_reloadmsg()->set_useridinturn(5);
        m.mutable_reloadmsg()->set_timeoutremaining(9);
        m.mutable_reloadmsg()->add_cardinboard(30);
        m.mutable_reloadmsg()->add_cardinboard(31);
        m.mutable_reloadmsg()->mutable_cards()->set_userid(kMyUserId);
        for (int id : {4, 5, 6, 7, 8}) m.mutable_reloadmsg()->mutable_cards()->add_cards(id);
    });
    step(2);
    // Looked up again because the join inside the reload can replace the scene the fixture found.
    tl = engine::NodeQuery::findByType<NewGameTienLenScene>(director()->getRunningScene());
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(hand(), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(tl->getBoard()->getChildrenCount(), 2u);
    EXPECT_FALSE(buttonsShown()) << "another player is to move";
    EXPECT_FALSE(tl->getMyPanel()->checkVisible());

    move(5, {32}, kMyUserId);
    EXPECT_TRUE(buttonsShown()) << "the first turn after the reload";
}

TEST_F(TienLenTableTest, PlayAndSkipAreSentOnceUntilTheAnswerARefusalOrTheTimeOut) {
    deal(kMyUserId);
    advance(2.0f);
    client.host().clear();
    // `has_tlmsg` is checked first because an unset message field reads as a default message,
    // whose command might match by chance.
    const auto sentOf = [this](TLCommand command) {
        size_t count = 0;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_tlmsg() && envelope.tlmsg().command() == command) ++count;
        }
        return count;
    };
    // Calls the handler directly, past hit testing and button visibility, so a press that sends
    // nothing was stopped by the scene's own lock.
    const auto press = [this](engine::Node* button) {
        tl->onTouchUpButtonTLMN(button, engine::ui::Control::EventType::TouchUpInside);
    };

    // No card is raised, yet a play goes out. It locks both buttons: the second play, 0.1 s later,
    // and the skip send nothing.
    press(tl->getPlayButton());
    advance(0.1f);
    press(tl->getPlayButton());
    press(tl->getSkipButton());
    EXPECT_EQ(sentOf(TL_MOVE), 1u);
    EXPECT_EQ(sentOf(TL_SKIP), 0u);

    serverRefuses();
    // The refusal lets the first skip out, and that skip locks the controls again, so the second
    // press adds nothing to the count.
    press(tl->getSkipButton());
    advance(0.1f);
    press(tl->getSkipButton());
    EXPECT_EQ(sentOf(TL_SKIP), 1u) << "a refusal frees the controls";
    // No answer to the skip arrives, so only the elapsed lock time can let the next play through.
    advance(NewGameBoardScene::kActionLockSeconds);
    press(tl->getPlayButton());
    EXPECT_EQ(sentOf(TL_MOVE), 2u) << "so does the time-out";

    // The answer also hands the turn back to the local player, who may play again straight away.
    move(kMyUserId, {51}, kMyUserId);
    press(tl->getPlayButton());
    EXPECT_EQ(sentOf(TL_MOVE), 3u) << "the answer frees them";
}

TEST_F(TienLenTableTest, OnlyTheOwnAnswerOrTurnFreesPlayAndARepeatedOwnMoveKeepsTheBoard) {
    deal(kMyUserId);
    advance(2.0f);
    client.host().clear();
    const auto sentMoves = [this] {
        size_t count = 0;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_tlmsg() && envelope.tlmsg().command() == TL_MOVE) ++count;
        }
        return count;
    };
    const auto play = [this] {
        tl->onTouchUpButtonTLMN(tl->getPlayButton(), engine::ui::Control::EventType::TouchUpInside);
    };

    play();
    // These messages arrive while the own play is unanswered. The turn goes to 6 and then to 7,
    // not to the local player, so the lock has to hold.
    move(5, {3}, 6);
    tlSends(TL_SKIP, [](TLMessage& m) {
        m.mutable_skipmsg()->set_uidskip(6);
        m.mutable_skipmsg()->set_nextturn(7);
    });
    tlSends(TL_FINISH, [](TLMessage& m) {
        m.mutable_finishmsg()->set_userid(5);
        m.mutable_finishmsg()->set_rank(1);
    });
    play();
    EXPECT_EQ(sentMoves(), 1u) << "another player's move, skip, finish and turn free nothing";

    move(kMyUserId, {51}, 5);
    ASSERT_EQ(tl->getBoard()->getChildrenCount(), 1u);
    // By now 51 has left the hand. Clearing the board for this repeat would leave it empty,
    // because there is no card left to put down.
    move(kMyUserId, {51}, 5);
    ASSERT_EQ(tl->getBoard()->getChildrenCount(), 1u) << "the repeated answer leaves the last play shown";
    EXPECT_EQ(dynamic_cast<Card*>(tl->getBoard()->getChildren().at(0))->getID(), 51);

    play();
    EXPECT_EQ(sentMoves(), 2u) << "the own answer freed it";
    // The play just sent has had no answer; the turn coming to the local player is what ends the
    // wait.
    tlSends(TL_SKIP, [](TLMessage& m) {
        m.mutable_skipmsg()->set_uidskip(7);
        m.mutable_skipmsg()->set_nextturn(kMyUserId);
    });
    play();
    EXPECT_EQ(sentMoves(), 3u) << "so does the next own turn";
}

TEST_F(TienLenTableTest, IdsThatAreNoCardNeverReachTheHandAndTheDealStillEnds) {
    tlSends(TL_START, [](TLMessage& m) {
        m.mutable_startmsg()->set_useridmovefirst(kMyUserId);
        CardInfo* mine = m.mutable_startmsg()->mutable_mycard();
        mine->set_userid(kMyUserId);
        // 60 and -1 are refused, leaving 11 of 13 cards in their order. One of them comes last, so
        // the end of the deal cannot depend on the last id becoming a card.
        for (int id : {60, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, -1}) mine->add_cards(id);
    });
    advance(2.0f);
    EXPECT_EQ(hand(), (std::vector<int>{50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40}));
    EXPECT_TRUE(buttonsShown()) << "the deal ended without its refused cards";

    tlSends(TL_RELOAD, [](TLMessage& m) {
        CommonMessage* common = m.mutable_commonmsg();
        common->set_command(JOIN_ROOM);
        common->mutable_joinroommsg()->set_isplaying(true);
        common->mutable_joinroommsg()->mutable_setting()->set_maxplayer(4);
        PlayerInfo* player = common->mutable_joinroommsg()->add_listplayer();
        player->set_userid(kMyUserId);
        player->set_username("Lan");
        m.mutable_reloadmsg()->mutable_cards()->set_userid(kMyUserId);
        // Fifteen ids with 77 in place of 3 leave 14 valid ones. The hand stops at thirteen, so id
        // 14 is dropped, while the refused 77 takes up no place and 13 still gets in.
        for (int id = 0; id < 15; ++id) m.mutable_reloadmsg()->mutable_cards()->add_cards(id == 3 ? 77 : id);
    });
    step(2);
    tl = engine::NodeQuery::findByType<NewGameTienLenScene>(director()->getRunningScene());
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(hand(), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // 960 / 14 is rounded down to 68. Thirteen cards take fourteen slots, 14 x 68 = 952, so the
    // row starts at (960 - 952) / 2 = 4; a width that also counted the refused id would give
    // another position.
    const float step = std::floor(960.0f / 14);
    EXPECT_FLOAT_EQ(tl->getCardset()->getPositionX(), (960 - 14 * step) / 2) << "thirteen cards wide";
}

}  // namespace
