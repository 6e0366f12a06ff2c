/*
 * Plays hands of Catte on the table screen by feeding it server messages and letting time run,
 * then reads the hand, the piles at the seats, the buttons, clocks, captions and sounds, and the
 * moves sent back. A typical test joins room 12, deals with start, and waits two seconds so that
 * the cards have landed before the first move. The table answers in delayed steps: a closed trick
 * goes to its taker's fold row after 0.75 s, a result shows its captions at about two seconds and
 * ends the hand at four. Many tests therefore send the next message inside such a delay, and their
 * waits are chosen around those times. Repeated messages, reconnects and early finishes are
 * checked the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "catte.pb.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "games/TableTestBed.h"
#include "games/catte/NewGameCatteScene.h"
#include "ui/LayourEffect.h"

namespace {

using engine::Vec2;

// Messages name players by these ids, while piles and panels are looked up by seat, so An's cards
// are in getPile(2) and Binh's in getPile(4). Some tests also turn an id into a card with % 52,
// which gives 51 for An, 0 for Binh and 3 for Em.
constexpr int kAn = 51;    // position 1: seat 2
constexpr int kBinh = 52;  // position 2: seat 4
constexpr int kChi = 53;   // position 3: seat 1
constexpr int kDung = 54;  // position 4: seat 5
constexpr int kEm = 55;    // position 5: seat 3

// The Catte table of a six-seat room: Lan (the player) at position 0 and five opponents, cards of
// 60 x 80 and badges of 80 x 30.
class CatteTableTest : public TableTestBed {
protected:
    CatteTableTest() {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        for (const char* frame : {"guc_tung.png", "hot_bai.png", "thiep_bai.png", "phom_MidTable_NotifyBar_BD.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(80, 30));
        }
        // Kept beside the scene because some checks read the player data behind the table, such as
        // whose turn it is and the money held, and not just what is drawn.
        catte = NewCatteController::create();
        catte->setGameType(CATTE_CMD);
    }

    // Sends the server's join answer for room 12 with a six-seat setting, so seats without a
    // player stay empty on a table of full size. A join may bring a new scene, which is why the
    // table is looked up again after two steps and a pointer from before the call should not be
    // used.
    void joinCatte(std::vector<Seat> seats, bool playing = false) {
        CatteMessage message;
        message.set_command(CATTE_COMMON);
        message.set_roomid(12);
        CommonMessage* common = message.mutable_commonmsg();
        common->set_command(JOIN_ROOM);
        common->mutable_joinroommsg()->set_playtime(15);
        common->mutable_joinroommsg()->set_isplaying(playing);
        common->mutable_joinroommsg()->mutable_setting()->set_maxplayer(6);
        for (const Seat& seat : seats) {
            PlayerInfo* player = common->mutable_joinroommsg()->add_listplayer();
            player->set_userid(seat.userId);
            player->set_username(seat.name);
            player->set_position(seat.position);
        }
        serverSends(CATTE_CMD, message);
        step(2);
        catteTable = engine::NodeQuery::findByType<NewGameCatteScene>(director()->getRunningScene());
        ASSERT_NE(catteTable, nullptr);
        // Drops what joining sent, so that sentMoves starts empty.
        client.host().clear();
    }
    void joinFullTable() {
        joinCatte({me(), {kAn, "An", 1}, {kBinh, "Binh", 2}, {kChi, "Chi", 3}, {kDung, "Dung", 4}, {kEm, "Em", 5}});
    }
    // Room 12 is set on each message, matching the join. The fill callback writes just the parts a
    // test cares about; fields it leaves out read as their protobuf defaults, and some tests use
    // that to send a turn or a result that names nobody.
    template <class Fill>
    void receive(CatteCommand command, Fill fill) {
        CatteMessage message;
        message.set_command(command);
        message.set_roomid(12);
        fill(message);
        serverSends(CATTE_CMD, message);
    }
    // The default hand is relied on by slot as well as by value: slot 0 holds 3, slot 2 holds 22
    // and slot 3 holds 30. Changing it would alter what the taps on slot 2 send.
    void start(int firstToMove, std::vector<int> cards = {3, 17, 22, 30, 41, 50}) {
        receive(CATTE_START, [&](CatteMessage& m) {
            m.mutable_startmsg()->set_useridmovefirst(firstToMove);
            m.mutable_startmsg()->mutable_mycard()->set_userid(kMyUserId);
            for (int id : cards) m.mutable_startmsg()->mutable_mycard()->add_cards(id);
        });
    }
    // On a closing move nextTurn also names the taker. With the player's 22 on the table, An's 20
    // closing with nextTurn set to the player sends the 22 to the player's fold row. showingNext
    // announces that the showing phase follows this trick.
    void move(int userId, int card, int nextTurn, int stage, bool endsTrick = false, bool showingNext = false) {
        receive(CATTE_MOVE, [=](CatteMessage& m) {
            m.mutable_movemsg()->mutable_cardinfo()->set_userid(userId);
            m.mutable_movemsg()->mutable_cardinfo()->add_cards(card);
            m.mutable_movemsg()->set_nextturn(nextTurn);
            m.mutable_movemsg()->set_stage(stage);
            m.mutable_movemsg()->set_isendstage(endsTrick);
            m.mutable_movemsg()->set_ischungbai(showingNext);
        });
    }
    // Holds the moves sent since the record was last cleared, so its size tells whether a press
    // went out or was held back.
    std::vector<CatteMoveMessage> sentMoves() const {
        std::vector<CatteMoveMessage> moves;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.cattemsg().command() == CATTE_MOVE) moves.push_back(envelope.cattemsg().movemsg());
        }
        return moves;
    }
    // Reads the hand slot by slot, so the order is checked along with the contents. Cards played
    // or folded have left the hand and are not listed.
    std::vector<int> handIds() const {
        std::vector<int> ids;
        CardsetCattle* hand = catteTable->getHand();
        for (int slot = 0; slot < hand->getCountCard(); ++slot) ids.push_back(hand->getCardAt(slot)->getID());
        return ids;
    }
    // Which of play, fold and show are visible.
    std::vector<bool> buttons() const {
        return {catteTable->getPlayButton()->isVisible(), catteTable->getFoldButton()->isVisible(),
                catteTable->getShowButton()->isVisible()};
    }
    // An empty string covers a missing panel, a missing caption and a child that is no sprite, so
    // comparing with "" means that no caption is on show.
    static std::string caption(engine::Node* holder) {
        auto* sprite =
            holder ? dynamic_cast<engine::Sprite*>(holder->getChildByTag(UIPanelUser::kTagCaption)) : nullptr;
        return sprite ? sprite->getSpriteFrameName() : "";
    }
    // The count keeps growing through a test, so a check inside a loop has to compare with an
    // earlier value or expect the sum.
    size_t plays(const char* sound) const { return engine::AudioEngine::getInstance()->countPlays(sound); }
    // The same table's reload of a running trick: no join inside, the player and An in the hand.
    void reloadTrick(int inTurn, int stage, const std::vector<int>& myHand, const std::vector<int>& myRow,
                     int leadingCard = -1, int leader = kMyUserId) {
        receive(CATTE_RELOAD, [&](CatteMessage& m) {
            // A BUZZ instead of a JOIN_ROOM means that no seats are sent along. The scene stays
            // the same one, and catteTable remains usable without a new lookup.
            m.mutable_commonmsg()->set_command(BUZZ);
            CatteReloadMessage* reload = m.mutable_reloadmsg();
            reload->set_useridinturn(inTurn);
            reload->set_timeoutremaining(9);
            reload->set_stage(stage);
            // With -1 the leading card is left out of the message altogether, which stands for a
            // trick nobody has opened yet.
            if (leadingCard != -1) {
                reload->mutable_maxcard()->set_userid(leader);
                reload->mutable_maxcard()->add_cards(leadingCard);
            }
            CatteInfo* mine = reload->add_lstinfo();
            mine->set_userid(kMyUserId);
            for (int id : myHand) mine->add_cardsinhand(id);
            for (int id : myRow) mine->add_cardsmoved(id);
            reload->add_lstinfo()->set_userid(kAn);
        });
    }
    // Searches the whole table for the banner's picture, so a banner started twice would be
    // counted as two.
    size_t banners() const {
        size_t count = 0;
        for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(catteTable)) {
            if (sprite->getSpriteFrameName() == "phom_MidTable_NotifyBar_BD.png") ++count;
        }
        return count;
    }

    NewCatteController* catte = nullptr;
    NewGameCatteScene* catteTable = nullptr;
};

TEST_F(CatteTableTest, TheJoinShowsTheCatteTableWithAPilePerOpponentAndHiddenButtons) {
    joinFullTable();
    for (int seat = 1; seat < 6; ++seat) {
        ASSERT_NE(catteTable->getPile(seat), nullptr);
        EXPECT_EQ(catteTable->getPile(seat)->getSeat(), seat);
    }
    // The table has seats 0 to 5, with the player's own at 0, so a pile is asked for one past the
    // end and must be null.
    EXPECT_EQ(catteTable->getPile(6), nullptr);
    // Seat 2's pile starts from the panel's own position, while seat 1's starts one panel height
    // lower.
    EXPECT_EQ(catteTable->getPile(2)->getOrigin(), catteTable->getPanelAtSeat(2)->getPosition());
    EXPECT_EQ(catteTable->getPile(1)->getOrigin().y, catteTable->getPanelAtSeat(1)->getPositionY() -
                                                         catteTable->getPanelAtSeat(1)->getBoundingBox().size.height);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
    // Play takes the place of the ready button. Fold stands to its left, one button width and a
    // gap of 5 away.
    EXPECT_EQ(catteTable->getPlayButton()->getPosition(), catteTable->getReadyButton()->getPosition());
    EXPECT_EQ(catteTable->getFoldButton()->getPositionX(),
              catteTable->getReadyButton()->getPositionX() - catteTable->getReadyButton()->getContentSize().width - 5);
}

TEST_F(CatteTableTest, TheDealSkipsAnEmptySeatAndLandsTheOwnCardsInTheirOrder) {
    joinCatte({me(), {kAn, "An", 1}, {kBinh, "Binh", 2}, {kChi, "Chi", 3}, {kDung, "Dung", 4}});
    start(kMyUserId);
    // Six hands of six make 36 cards, less the six for Em's empty seat 3. The hand's own cards are
    // taken off because the search through the table finds them as well.
    EXPECT_EQ(engine::NodeQuery::findAllByType<Card>(catteTable).size() -
                  engine::NodeQuery::findAllByType<Card>(catteTable->getHand()).size(),
              30u)
        << "the six cards for the empty seat 3 vanish at once";
    // At 0.9 s nothing has landed yet. At 1.9 s the sixth card is in and no flying card is left
    // over, so the six in the hand are the only ones found.
    advance(0.9f);
    EXPECT_EQ(catteTable->getDealtCount(), 0) << "the first card lands 0.95 s after leaving";
    advance(1.0f);
    EXPECT_EQ(handIds(), (std::vector<int>{3, 17, 22, 30, 41, 50}));
    EXPECT_EQ(engine::NodeQuery::findAllByType<Card>(catteTable).size(), 6u) << "every flight has ended";

    // The -1 in third place ends the hand at two cards, although 7, 8 and 9 follow it. The new
    // deal also replaces the six cards of the one before.
    start(kAn, {4, 5, -1, 7, 8, 9});
    advance(2.0f);
    EXPECT_EQ(handIds(), (std::vector<int>{4, 5})) << "a card the hand cannot show stops the count";
}

TEST_F(CatteTableTest, TheOwnTurnOffersPlayAndFoldAndOnlySendsARaisedCard) {
    joinFullTable();
    start(kMyUserId);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(catteTable->getFoldButton()->isEnabled());
    EXPECT_TRUE(catteTable->getTimeLine()->isVisible());
    EXPECT_EQ(plays("Sound/general/VanMoi.mp3"), 1u);
    advance(2.0f);

    engine::TouchInjector::tap(catteTable->getPlayButton());
    EXPECT_TRUE(sentMoves().empty()) << "no raised card, nothing sent";
    CardsetCattle* hand = catteTable->getHand();
    // slotPosition is relative to the hand, so the hand's position is added to get a point on the
    // screen. Slot 2 holds card 22, the one expected in the move.
    engine::TouchInjector::tap(hand->getPosition() + hand->slotPosition(2));
    advance(0.2f);
    engine::TouchInjector::tap(catteTable->getFoldButton());
    ASSERT_EQ(sentMoves().size(), 1u);
    EXPECT_EQ(sentMoves()[0].cardinfo().cards(0), 22);
    // Play and fold send the same kind of message with the raised card; typemove is what tells
    // them apart.
    EXPECT_EQ(sentMoves()[0].typemove(), kCatteMove_Fold);

    receive(CATTE_MOVE, [](CatteMessage&) {});  // a turn for nobody at the table
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(catteTable->getTimeLine()->isVisible());
}

TEST_F(CatteTableTest, ATrickTakenByThePlayerBeforeTheShowingPhaseOffersOnlyTheShowButton) {
    joinFullTable();
    start(kMyUserId);
    advance(2.0f);
    // The player's own card lies in the middle, in the card holder, while an opponent's card lies
    // in the pile of its seat.
    move(kMyUserId, 22, kAn, 3);
    EXPECT_EQ(catteTable->getCardHolder()->getChildrenCount(), 1u);
    // Stage 3 closes here with the player named as the next to act, so the earlier 22 has taken
    // the trick and the showing phase is announced.
    move(kAn, 20, kMyUserId, 3, true, true);
    ASSERT_NE(catteTable->getPile(2)->getPlayedCard(), nullptr);
    // The two checks sit on both sides of the 0.75 s delay, at 0.7 and 0.8 s. The turn is offered
    // in a later step, which has run by 1.1 s.
    advance(0.7f);
    EXPECT_EQ(catteTable->getHand()->getFoldCount(), 0);
    advance(0.1f);
    EXPECT_EQ(catteTable->getHand()->getFoldCount(), 1) << "0.75 s later the taker's card goes to its fold row";
    EXPECT_FALSE(catteTable->getHand()->getHasFirstMoveCard());
    advance(0.3f);
    EXPECT_TRUE(catteTable->getLeadFlag());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true}));
    bool banner = false;
    for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(catteTable)) {
        banner = banner || sprite->getSpriteFrameName() == "phom_MidTable_NotifyBar_BD.png";
    }
    EXPECT_TRUE(banner);

    engine::TouchInjector::tap(catteTable->getShowButton());
    ASSERT_EQ(sentMoves().size(), 1u);
    EXPECT_EQ(sentMoves()[0].cardinfo().cards(0), -1) << "the show button sends even without a raised card";
    EXPECT_EQ(sentMoves()[0].typemove(), kCatteMove_Play);
}

// A single message lays An's 20 and also says it is taken, through lastuserid in the eat part. The
// card must first be seen as played. It is still open at 0.55 s and lies face down in the fold row
// at 0.65 s.
TEST_F(CatteTableTest, ATakenCardTurnsDownAMomentLaterAtTheSeatItWasTakenFrom) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    receive(CATTE_MOVE, [](CatteMessage& m) {
        m.mutable_movemsg()->mutable_cardinfo()->set_userid(kAn);
        m.mutable_movemsg()->mutable_cardinfo()->add_cards(20);
        m.mutable_movemsg()->set_nextturn(kBinh);
        m.mutable_eatmsg()->set_lastuserid(kAn);
    });
    CardsetOfUserCatte* pile = catteTable->getPile(2);
    EXPECT_NE(pile->getPlayedCard(), nullptr);
    advance(0.55f);
    EXPECT_TRUE(pile->getFoldCards().empty());
    advance(0.1f);
    ASSERT_EQ(pile->getFoldCards().size(), 1u);
    EXPECT_TRUE(pile->getFoldCards().front()->getBack());
    EXPECT_EQ(pile->getStatus(), kCatteCard_ThiepBai);
}

// The second take arrives while the first still waits. Each needs a delayed step of its own: if
// the new one replaced the old, An's card would stay on show. At the check 0.9 s have passed for
// An and 0.7 s for Binh.
TEST_F(CatteTableTest, TwoCardsTakenWithinAMomentBothTurnDown) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    const auto takenMove = [this](int userId, int card, int nextTurn) {
        receive(CATTE_MOVE, [=](CatteMessage& m) {
            m.mutable_movemsg()->mutable_cardinfo()->set_userid(userId);
            m.mutable_movemsg()->mutable_cardinfo()->add_cards(card);
            m.mutable_movemsg()->set_nextturn(nextTurn);
            m.mutable_eatmsg()->set_lastuserid(userId);
        });
    };
    takenMove(kAn, 20, kBinh);
    advance(0.2f);
    takenMove(kBinh, 24, kChi);
    advance(0.7f);
    for (int seat : {2, 4}) {
        CardsetOfUserCatte* pile = catteTable->getPile(seat);
        EXPECT_EQ(pile->getPlayedCard(), nullptr) << seat;
        ASSERT_EQ(pile->getFoldCards().size(), 1u) << seat;
        EXPECT_TRUE(pile->getFoldCards().front()->getBack()) << seat;
    }
}

// The same rule for closed tricks, whose delay is 0.75 s. Binh's closes 0.2 s after An's, and at
// the check 1.0 s and 0.8 s have passed, so both cards must have reached their takers' rows.
TEST_F(CatteTableTest, TwoTricksClosedWithinAMomentBothGoToTheirTakersFoldRows) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    move(kAn, 20, kAn, 1, true);
    advance(0.2f);
    move(kBinh, 24, kBinh, 2, true);
    advance(0.8f);
    for (int seat : {2, 4}) {
        EXPECT_EQ(catteTable->getPile(seat)->getPlayedCard(), nullptr) << seat;
        EXPECT_EQ(catteTable->getPile(seat)->getFoldCards().size(), 1u) << seat;
    }
}

// The ids of the cards in a node, in child order.
std::vector<int> cardIds(engine::Node* holder) {
    std::vector<int> ids;
    for (Card* card : engine::NodeQuery::findAllByType<Card>(holder)) ids.push_back(card->getID());
    return ids;
}

// Closing a trick leaves steps that will offer the taker the turn. Here a lead, an early win or a
// result comes 0.3 s later, before those steps have run, and has to cancel that offer, or the
// buttons would come back over a newer state.
TEST_F(CatteTableTest, ATrickTakenByThePlayerIsNotShownAgainOnceTheNextMoveOrTheHandsEndHasCome) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"the player leads at once", [this] { move(kMyUserId, 30, kAn, 2); }},
        {"an early win",
         [this] {
             receive(CATTE_FORCE_FINISH, [](CatteMessage& m) {
                 m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kEm);
                 m.mutable_forcefinishmsg()->mutable_wininfo()->add_cards(5);
             });
         }},
        {"a result", [this] { receive(CATTE_STOP, [](CatteMessage& m) { m.mutable_stopmsg(); }); }},
    };
    joinFullTable();
    for (const auto& [name, next] : cases) {
        start(kMyUserId);
        advance(2.0f);
        move(kMyUserId, 22, kAn, 1);
        move(kAn, 20, kMyUserId, 1, true);
        advance(0.3f);
        next();
        // Counted after the follow-up message, so a sound played by that message itself is not
        // taken for a late turn.
        const size_t turnSounds = plays("Sound/general/VanMoi.mp3");
        advance(1.5f);
        EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false})) << name;
        EXPECT_EQ(plays("Sound/general/VanMoi.mp3"), turnSounds) << name << ": the taker's turn is not shown again";
        // Together with the 1.5 s above this passes the four seconds after which an ended hand is
        // cleared, so the next case starts on an empty table.
        advance(4.0f);
    }
}

// When the delayed step runs, the middle holds two cards, the trick's 22 and the new lead 3. The
// step has to move the 22 by what it is and not by its place among the children, which is why the
// lead comes from slot 0 and lies underneath.
TEST_F(CatteTableTest, ALeadRightAfterATrickLeavesTheTricksCardInTheTakersRowAndTheLeadPlayed) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    move(kAn, 20, kMyUserId, 1);
    move(kMyUserId, 22, kMyUserId, 1, true);  // the player's 22 takes the trick
    advance(0.3f);
    move(kMyUserId, 3, kAn, 2);  // from the first slot, so it lies under the trick's card
    advance(1.0f);
    EXPECT_EQ(cardIds(catteTable->getFoldHolder()), (std::vector<int>{22}));
    EXPECT_EQ(cardIds(catteTable->getCardHolder()), (std::vector<int>{3}));

    move(kAn, 25, kAn, 2, true);  // An's 25 takes the next one and An leads again at once
    advance(0.3f);
    // An's pile is in the same position, with 25 waiting to be folded and 27 just played. The 25
    // must go to the row and the 27 must stay the played card.
    move(kAn, 27, kBinh, 3);
    advance(1.0f);
    CardsetOfUserCatte* pile = catteTable->getPile(2);
    ASSERT_EQ(pile->getFoldCards().size(), 1u);
    EXPECT_EQ(pile->getFoldCards().front()->getID(), 25);
    ASSERT_NE(pile->getPlayedCard(), nullptr);
    EXPECT_EQ(pile->getPlayedCard()->getID(), 27);
}

// The fold names card 30 while the trick's 22 is still on its way to the row. The fold has to find
// its card by id and leave the 22 to its own step.
TEST_F(CatteTableTest, AFoldRightAfterATrickFoldsTheCardNamed) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    move(kAn, 20, kMyUserId, 1);
    move(kMyUserId, 22, kMyUserId, 1, true);
    advance(0.3f);
    receive(CATTE_MOVE, [](CatteMessage& m) {
        m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMyUserId);
        m.mutable_movemsg()->mutable_cardinfo()->add_cards(30);
        m.mutable_movemsg()->set_nextturn(kAn);
        m.mutable_movemsg()->set_stage(2);
        m.mutable_movemsg()->set_isthiepbai(true);
    });
    advance(1.0f);
    // The order shows that the 22 was laid first and the 30 after it. Both have left the hand,
    // which keeps its other four cards in place.
    EXPECT_EQ(cardIds(catteTable->getFoldHolder()), (std::vector<int>{22, 30}));
    EXPECT_EQ(handIds(), (std::vector<int>{3, 17, 41, 50}));
}

// At 0.5 s the whole deal is still in the air. The reload builds a hand of three, and none of the
// old cards may be added to it when its landing time comes, which the two seconds after it cover.
TEST_F(CatteTableTest, AReconnectDuringTheDealKeepsOnlyTheRebuiltHand) {
    joinFullTable();
    start(kAn);
    advance(0.5f);
    receive(CATTE_RELOAD, [](CatteMessage& m) {
        m.mutable_commonmsg()->set_command(BUZZ);
        m.mutable_reloadmsg()->set_useridinturn(kAn);
        m.mutable_reloadmsg()->set_stage(1);
        CatteInfo* mine = m.mutable_reloadmsg()->add_lstinfo();
        mine->set_userid(kMyUserId);
        for (int id : {1, 2, 3}) mine->add_cardsinhand(id);
    });
    advance(2.0f);
    EXPECT_EQ(handIds(), (std::vector<int>{1, 2, 3}));
}

// A view message uses the reload part but names no cards for the player, so the hand stays empty
// and no button is offered, while An's clock still runs.
TEST_F(CatteTableTest, AViewerSeesTheCardsPutDownAtEverySeatInTheHand) {
    joinFullTable();
    receive(CATTE_VIEW, [](CatteMessage& m) {
        m.mutable_reloadmsg()->set_stage(2);
        m.mutable_reloadmsg()->set_useridinturn(kAn);
        m.mutable_reloadmsg()->set_timeoutremaining(8);
        for (int userId : {kAn, kBinh, kEm}) {
            CatteInfo* info = m.mutable_reloadmsg()->add_lstinfo();
            info->set_userid(userId);
            // Makes a card id out of the user id, so the three seats get different cards: 51, 0
            // and 3. The -1 after it is a card put down without being shown, and it counts in the
            // row too.
            info->add_cardsmoved(userId % 52);
            info->add_cardsmoved(-1);
        }
    });
    // Seats 2, 4 and 3 belong to the three users listed. Chi and Dung sit at 1 and 5 but are not
    // in the hand, so their rows stay empty.
    for (int seat : {2, 4, 3}) EXPECT_EQ(catteTable->getPile(seat)->getFoldCards().size(), 2u) << seat;
    for (int seat : {1, 5}) EXPECT_TRUE(catteTable->getPile(seat)->getFoldCards().empty()) << seat;
    EXPECT_EQ(catteTable->getHand()->getCountCard(), 0);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(catteTable->getPanelAtSeat(2)->getTurnTimer()->isVisible());
}

// At most one shown card is lit at a time, and getDisplaySeat follows it. The first card shown in
// stage 4 gets the light, and each status message then moves it to the seat it names, so An's seat
// can win it back. The sound plays once for each of the two messages.
TEST_F(CatteTableTest, HotBaiStatusesMoveTheShownCardsHighlight) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    move(kAn, 20, kBinh, 4);
    move(kBinh, 24, kChi, 4);
    advance(1.0f);
    CardsetOfUserCatte* second = catteTable->getPile(2);
    CardsetOfUserCatte* fourth = catteTable->getPile(4);
    EXPECT_EQ(catteTable->getDisplaySeat(), 2) << "the first shown card";
    EXPECT_TRUE(second->getShownCard()->getLayoutEffect()->isVisible());
    EXPECT_FALSE(fourth->getShownCard()->getLayoutEffect()->isVisible()) << "only the table's first lights";
    const auto status = [this](int userId) {
        receive(CATTE_STATUS_MSG, [userId](CatteMessage& m) {
            m.mutable_statusmsg()->set_userid(userId);
            m.mutable_statusmsg()->set_status(STATUS_HOT_BAI);
        });
    };
    status(kBinh);
    EXPECT_FALSE(second->getShownCard()->getLayoutEffect()->isVisible());
    EXPECT_TRUE(fourth->getShownCard()->getLayoutEffect()->isVisible());
    EXPECT_EQ(catteTable->getDisplaySeat(), 4);
    EXPECT_EQ(fourth->getStatus(), kCatteCard_HotBai);
    status(kAn);
    EXPECT_TRUE(second->getShownCard()->getLayoutEffect()->isVisible());
    EXPECT_FALSE(fourth->getShownCard()->getLayoutEffect()->isVisible());
    EXPECT_EQ(plays("Sound/catte/GoodJob.wav"), 2u);
}

TEST_F(CatteTableTest, TheResultRevealsTheLastCardsThenTheCaptionsAndTheHandEndsFourSecondsOn) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    receive(CATTE_STOP, [](CatteMessage& m) {
        m.mutable_stopmsg()->set_winner(kMyUserId);
        // 404 is a user who is not at the table. Its entry must be passed over without disturbing
        // the others.
        for (int userId : {kMyUserId, kAn, kBinh, kChi, kDung, kEm, 404}) {
            CatteInfo* info = m.mutable_stopmsg()->add_lstinfo();
            info->set_userid(userId);
            info->set_finalcard(userId % 52);
        }
        m.mutable_stopmsg()->mutable_updatemoneymsg()->set_userid(kMyUserId);
        m.mutable_stopmsg()->mutable_updatemoneymsg()->set_moneyupdate(500);
    });
    EXPECT_TRUE(catteTable->getResultFlag());
    // A turn that arrives while the result is up names the player but must not bring back the
    // buttons.
    receive(CATTE_MOVE, [](CatteMessage& m) { m.mutable_movemsg()->set_nextturn(kMyUserId); });
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false})) << "no play or fold while the result shows";
    // The three waits add up to 1.9, 2.1 and 4.2 s after the result: just before the captions,
    // just after them, and past the end of the hand, which empties the hand and drops the result
    // flag.
    advance(1.9f);
    EXPECT_EQ(caption(catteTable->getMyPanel()), "");
    advance(0.2f);
    EXPECT_EQ(caption(catteTable->getMyPanel()), "text_thang.png");
    EXPECT_EQ(plays("Sound/general/Win.mp3"), 1u);
    for (int seat = 1; seat < 6; ++seat) {
        EXPECT_EQ(caption(catteTable->getPanelAtSeat(seat)), "text_thua.png") << seat;
    }
    advance(2.1f);
    EXPECT_FALSE(catteTable->getResultFlag()) << "the end of the hand at +4.0 s";
    EXPECT_EQ(catteTable->getHand()->getCountCard(), 0);
}

TEST_F(CatteTableTest, ANewHandSoonAfterAResultCancelsTheResultsSteps) {
    joinFullTable();
    // Both moments lie before the captions, which are due at two seconds. Three seconds later the
    // old result is 3.5 or 4.5 s old, so the second run also passes the time at which that result
    // would have ended the hand and emptied the new deal.
    for (const float startsAfter : {0.5f, 1.5f}) {
        start(kAn);
        advance(2.0f);
        receive(CATTE_STOP, [](CatteMessage& m) {
            m.mutable_stopmsg()->set_winner(kMyUserId);
            for (int userId : {kMyUserId, kAn}) {
                CatteInfo* info = m.mutable_stopmsg()->add_lstinfo();
                info->set_userid(userId);
                info->set_finalcard(userId % 52);
            }
        });
        advance(startsAfter);
        start(kAn);
        advance(3.0f);
        EXPECT_EQ(caption(catteTable->getMyPanel()), "") << startsAfter;
        EXPECT_EQ(caption(catteTable->getPanelAtSeat(2)), "") << startsAfter;
        EXPECT_EQ(plays("Sound/general/Win.mp3"), 0u) << startsAfter;
        EXPECT_EQ(handIds(), (std::vector<int>{3, 17, 22, 30, 41, 50})) << startsAfter;
    }
}

// The stated total differs from the old balance in both runs, 7776500 after the loss and 7777500
// after the gain. The label may change at the captions for the gain alone, so "has changed" is
// compared with change > 0.
TEST_F(CatteTableTest, OnlyAGainIsShownAsTheResultsMoneyChange) {
    joinFullTable();
    for (const long long change : {-500LL, 500LL}) {
        start(kAn);
        advance(2.0f);
        const std::string before = catteTable->getMyPanel()->getGoldLabel()->getString();
        receive(CATTE_STOP, [change](CatteMessage& m) {
            m.mutable_stopmsg()->mutable_updatemoneymsg()->set_userid(kMyUserId);
            m.mutable_stopmsg()->mutable_updatemoneymsg()->set_moneyupdate(change);
            m.mutable_stopmsg()->mutable_updatemoneymsg()->set_totalmoney(7777000 + change);
        });
        advance(2.1f);
        EXPECT_EQ(catteTable->getMyPanel()->getGoldLabel()->getString() != before, change > 0) << change;
        advance(3.0f);
    }
}

TEST_F(CatteTableTest, AnEarlyWinLaysTheWinnersCardsBesideItsSeat) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    receive(CATTE_FORCE_FINISH, [](CatteMessage& m) {
        m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kEm);
        for (int id = 0; id < 6; ++id) m.mutable_forcefinishmsg()->mutable_wininfo()->add_cards(id);
    });
    UIPanelUser* panel = catteTable->getPanelAtSeat(3);
    const std::vector<Card*> cards = engine::NodeQuery::findAllByType<Card>(catteTable->getCardHolder());
    ASSERT_EQ(cards.size(), 6u);
    // The row begins 15 points beyond the panel's right edge and moves on by 15 for each card, so
    // the sixth lies 75 points after the first. The cards are drawn at half size.
    const float firstX = panel->getPositionX() + panel->getContentSize().width / 2 + 15;
    EXPECT_FLOAT_EQ(cards[0]->getPositionX(), firstX);
    EXPECT_FLOAT_EQ(cards[5]->getPositionX(), firstX + 5 * 15);
    EXPECT_FLOAT_EQ(cards[0]->getScaleX(), 0.5f);
    EXPECT_EQ(caption(panel), "toitrang.png");
    EXPECT_EQ(catteTable->getHand()->getCountCard(), 6) << "another seat's win leaves the hand";

    // Five seconds let the first early win clear itself before the next deal.
    advance(5.0f);
    start(kAn);
    advance(2.0f);
    receive(CATTE_FORCE_FINISH, [](CatteMessage& m) {
        m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kMyUserId);
        m.mutable_forcefinishmsg()->mutable_wininfo()->add_cards(3);
    });
    // This time the win is the player's own, so the hand is emptied. The single win sound over
    // both hands also shows that Em's win played none.
    EXPECT_EQ(catteTable->getHand()->getCountCard(), 0);
    EXPECT_EQ(plays("Sound/general/Win.mp3"), 1u);
}

TEST_F(CatteTableTest, AReconnectRebuildsTheHandAndEverySeatsFoldRow) {
    joinFullTable();
    receive(CATTE_RELOAD, [](CatteMessage& m) {
        CommonMessage* common = m.mutable_commonmsg();
        // With a JOIN_ROOM inside, the reload brings the seats along with the cards. The scene is
        // therefore looked up again before anything is read from it.
        common->set_command(JOIN_ROOM);
        common->mutable_joinroommsg()->set_playtime(15);
        common->mutable_joinroommsg()->set_isplaying(true);
        common->mutable_joinroommsg()->mutable_setting()->set_maxplayer(6);
        for (const auto& [userId, position] : std::vector<std::pair<int, int>>{{kMyUserId, 0}, {kAn, 1}, {kChi, 3}}) {
            PlayerInfo* player = common->mutable_joinroommsg()->add_listplayer();
            player->set_userid(userId);
            player->set_username("p" + std::to_string(userId));
            player->set_position(position);
        }
        CatteReloadMessage* reload = m.mutable_reloadmsg();
        reload->set_useridinturn(kMyUserId);
        reload->set_timeoutremaining(9);
        reload->set_stage(2);
        CatteInfo* mine = reload->add_lstinfo();
        mine->set_userid(kMyUserId);
        // The -1 in the middle is skipped here and the cards after it still arrive, unlike in a
        // deal, where -1 ends the hand.
        for (int id : {1, 2, -1, 3, 4}) mine->add_cardsinhand(id);
        mine->add_cardsmoved(8);
        CatteInfo* an = reload->add_lstinfo();
        an->set_userid(kAn);
        an->add_cardsmoved(9);
        an->add_cardsmoved(-1);
    });
    step(2);
    catteTable = engine::NodeQuery::findByType<NewGameCatteScene>(director()->getRunningScene());
    ASSERT_NE(catteTable, nullptr);
    EXPECT_EQ(handIds(), (std::vector<int>{1, 2, 3, 4}));
    // The width is 68 for each card and one more: (4 + 1) x 68 = 340. Half of that added to x =
    // 310 puts the middle of the hand at 480.
    EXPECT_EQ(catteTable->getHand()->getContentSize().width, 340.0f);
    EXPECT_EQ(catteTable->getHand()->getPosition(), Vec2(310, 70));
    EXPECT_EQ(catteTable->getHand()->getFoldCount(), 1);
    ASSERT_EQ(catteTable->getPile(2)->getFoldCards().size(), 2u);
    // The -1 in An's row is kept as a card lying face down, so the row has two cards although one
    // id is known.
    EXPECT_TRUE(catteTable->getPile(2)->getFoldCards().at(1)->getBack());
    EXPECT_TRUE(catteTable->getPile(1)->getFoldCards().empty()) << "Chi is not in the hand";
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false}));
}

// Who leads decides about folding: with no leading card the player opens the trick, so the fold
// button is shown but disabled, and with a 9 on the table it works. In stage 4 with nothing shown
// yet, the show button stands alone.
TEST_F(CatteTableTest, AReconnectOffersWhatTheTrickAllows) {
    struct Case {
        const char* name;
        int stage;
        int leadingCard;
        std::vector<bool> buttons;
        bool foldEnabled;
    };
    for (const Case& c : {Case{"the player leads the trick", 2, -1, {true, true, false}, false},
                          Case{"the player follows in the trick", 2, 9, {true, true, false}, true},
                          Case{"nothing shown yet in the showing phase", 4, -1, {false, false, true}, false}}) {
        joinFullTable();
        receive(CATTE_RELOAD, [&c](CatteMessage& m) {
            CommonMessage* common = m.mutable_commonmsg();
            common->set_command(JOIN_ROOM);
            common->mutable_joinroommsg()->set_playtime(15);
            common->mutable_joinroommsg()->set_isplaying(true);
            common->mutable_joinroommsg()->mutable_setting()->set_maxplayer(6);
            for (const auto& [userId, position] : std::vector<std::pair<int, int>>{{kMyUserId, 0}, {kAn, 1}}) {
                PlayerInfo* player = common->mutable_joinroommsg()->add_listplayer();
                player->set_userid(userId);
                player->set_username("p" + std::to_string(userId));
                player->set_position(position);
            }
            CatteReloadMessage* reload = m.mutable_reloadmsg();
            reload->set_useridinturn(kMyUserId);
            reload->set_timeoutremaining(9);
            reload->set_stage(c.stage);
            // The leading-card part is sent in each case, even when its card is -1, so the table
            // has to go by the card and not by whether the part is there.
            reload->mutable_maxcard()->set_userid(kAn);
            reload->mutable_maxcard()->add_cards(c.leadingCard);
            for (int userId : {kMyUserId, kAn}) {
                CatteInfo* info = reload->add_lstinfo();
                info->set_userid(userId);
                if (userId == kMyUserId) info->add_cardsinhand(30);
            }
        });
        step(2);
        catteTable = engine::NodeQuery::findByType<NewGameCatteScene>(director()->getRunningScene());
        ASSERT_NE(catteTable, nullptr) << c.name;
        EXPECT_EQ(buttons(), c.buttons) << c.name;
        EXPECT_EQ(catteTable->getFoldButton()->isEnabled(), c.foldEnabled) << c.name;
    }
}

// The sent count follows the lock. An empty press sends nothing and must not lock, or the player
// could not play after raising a card. The first real play gives 1 and holds back a second press
// and a fold. The refusal frees it for 2, the time-out for 3, and the player's own move coming
// back frees it for good.
TEST_F(CatteTableTest, APlayOrFoldIsSentOnceUntilItsAnswerARefusalOrItsTimeOut) {
    joinFullTable();
    start(kMyUserId);
    advance(2.0f);
    CardsetCattle* hand = catteTable->getHand();
    engine::TouchInjector::tap(catteTable->getPlayButton());
    EXPECT_FALSE(catteTable->isActionPending()) << "a press that sends nothing locks nothing";
    engine::TouchInjector::tap(hand->getPosition() + hand->slotPosition(2));
    advance(0.2f);

    engine::TouchInjector::tap(catteTable->getPlayButton());
    advance(0.1f);
    engine::TouchInjector::tap(catteTable->getPlayButton());
    engine::TouchInjector::tap(catteTable->getFoldButton());
    EXPECT_EQ(sentMoves().size(), 1u);

    serverRefuses();  // its notice dialog takes the touches from here on
    catteTable->onTouchUpButton(catteTable->getFoldButton(), engine::ui::Control::EventType::TouchUpInside);
    EXPECT_EQ(sentMoves().size(), 2u) << "after a refusal the player may send again";
    advance(NewGameBoardScene::kActionLockSeconds);
    catteTable->onTouchUpButton(catteTable->getPlayButton(), engine::ui::Control::EventType::TouchUpInside);
    EXPECT_EQ(sentMoves().size(), 3u) << "and after the time-out";

    move(kMyUserId, 22, kAn, 1);
    EXPECT_FALSE(catteTable->isActionPending()) << "the answer frees it";
}

// The show button shares the lock of play and fold, although it can send without a raised card.
// The answer here carries the card -1 and still counts, because it comes under the player's own
// id.
TEST_F(CatteTableTest, TheShowButtonIsSentOnceUntilItsAnswer) {
    joinFullTable();
    start(kMyUserId);
    advance(2.0f);
    move(kMyUserId, 22, kAn, 3);
    move(kAn, 20, kMyUserId, 3, true, true);
    // Long enough for the closed trick's steps to run, since the show button appears at their end.
    advance(1.2f);
    engine::TouchInjector::tap(catteTable->getShowButton());
    advance(0.1f);
    engine::TouchInjector::tap(catteTable->getShowButton());
    EXPECT_EQ(sentMoves().size(), 1u);
    move(kMyUserId, -1, kAn, 4);
    EXPECT_FALSE(catteTable->isActionPending());
}

// An answer can no longer be expected once the connection is gone, so the lock is dropped with it
// and does not wait for its time-out.
TEST_F(CatteTableTest, ALostConnectionFreesAnUnansweredPlay) {
    joinFullTable();
    start(kMyUserId);
    advance(2.0f);
    CardsetCattle* hand = catteTable->getHand();
    engine::TouchInjector::tap(hand->getPosition() + hand->slotPosition(2));
    engine::TouchInjector::tap(catteTable->getPlayButton());
    ASSERT_TRUE(catteTable->isActionPending());
    client.host().deliverDisconnected();
    step();
    EXPECT_FALSE(catteTable->isActionPending());
}

// Sends a play, a fold and a closed trick of three opponents, none of which gives the player the
// turn, so the lock must hold through them. The last move does give it, which shows the server has
// moved on, and the lock opens even though the play itself was not answered.
TEST_F(CatteTableTest, AnotherPlayersMoveOrTrickFreesNoOwnPlayAndTheNextOwnTurnDoes) {
    joinFullTable();
    start(kMyUserId);
    advance(2.0f);
    CardsetCattle* hand = catteTable->getHand();
    engine::TouchInjector::tap(hand->getPosition() + hand->slotPosition(2));
    advance(0.2f);
    engine::TouchInjector::tap(catteTable->getPlayButton());
    ASSERT_TRUE(catteTable->isActionPending());

    move(kAn, 20, kBinh, 1);
    receive(CATTE_MOVE, [](CatteMessage& m) {
        m.mutable_movemsg()->mutable_cardinfo()->set_userid(kBinh);
        m.mutable_movemsg()->mutable_cardinfo()->add_cards(21);
        m.mutable_movemsg()->set_isthiepbai(true);
        m.mutable_movemsg()->set_nextturn(kChi);
        m.mutable_movemsg()->set_stage(1);
    });
    move(kChi, 23, kDung, 1, true);
    EXPECT_TRUE(catteTable->isActionPending()) << "others' plays, folds, tricks and turns free nothing";
    move(kDung, 24, kMyUserId, 2);
    EXPECT_FALSE(catteTable->isActionPending()) << "the next own turn does";
}

TEST_F(CatteTableTest, IdsThatAreNoCardAreSkippedByTheDealAndTheReconnectAndCountNowhere) {
    joinFullTable();
    // The 60 stands for no card and is passed over, so the deal goes on to 9. This differs from
    // -1, which ends the count.
    start(kAn, {4, 60, 5, 7, 8, 9});
    advance(2.0f);
    EXPECT_EQ(handIds(), (std::vector<int>{4, 5, 7, 8, 9}));

    receive(CATTE_RELOAD, [](CatteMessage& m) {
        CommonMessage* common = m.mutable_commonmsg();
        common->set_command(JOIN_ROOM);
        common->mutable_joinroommsg()->set_isplaying(true);
        common->mutable_joinroommsg()->mutable_setting()->set_maxplayer(6);
        PlayerInfo* player = common->mutable_joinroommsg()->add_listplayer();
        player->set_userid(kMyUserId);
        player->set_username("Lan");
        CatteReloadMessage* reload = m.mutable_reloadmsg();
        reload->set_stage(2);
        CatteInfo* mine = reload->add_lstinfo();
        mine->set_userid(kMyUserId);
        // Nine ids come in. Without the 60 eight are left, and the hand has room for seven, so the
        // 9 at the end is refused.
        for (int id : {1, 2, 60, 3, 4, 5, 6, 7, 9}) mine->add_cardsinhand(id);
    });
    step(2);
    catteTable = engine::NodeQuery::findByType<NewGameCatteScene>(director()->getRunningScene());
    ASSERT_NE(catteTable, nullptr);
    EXPECT_EQ(handIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "the full hand refuses the last";
    // Seven cards give (7 + 1) x 68 = 544. Had the skipped and the refused id been counted, the
    // hand would be wider than its cards and out of place.
    EXPECT_EQ(catteTable->getHand()->getContentSize().width, 68.0f * 8) << "seven cards wide";
}

TEST_F(CatteTableTest, TheResultHidesTheOwnTurnClockWithTheButtons) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    move(kAn, 20, kMyUserId, 1);
    move(kMyUserId, 22, kMyUserId, 1, true);  // the player takes the trick and has the turn at once
    ASSERT_TRUE(catteTable->getTimeLine()->isVisible());
    // Half a second in, the trick's steps are still waiting when the result comes. The second
    // after it takes the table past the moment at which they would have shown the clock again.
    advance(0.5f);
    receive(CATTE_STOP, [](CatteMessage& m) { m.mutable_stopmsg()->set_winner(kMyUserId); });
    EXPECT_FALSE(catteTable->getTimeLine()->isVisible());
    advance(1.0f);
    EXPECT_FALSE(catteTable->getTimeLine()->isVisible()) << "the trick's last step shows no clock either";
    move(kAn, 25, kMyUserId, 2);
    EXPECT_FALSE(catteTable->getTimeLine()->isVisible()) << "nor a turn given over the result";
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
}

// A clock can come back in three ways, and the scopes below take them in turn: it is left running
// at a seat, a later move starts one over the ended hand, or a repeated move hands the turn back
// to someone who already played.
TEST_F(CatteTableTest, TheResultHidesEverySeatsClock) {
    joinFullTable();
    UIPanelUser* an = catteTable->getPanelAtSeat(2);
    const auto earlyWinOfEm = [this] {
        receive(CATTE_FORCE_FINISH, [](CatteMessage& m) {
            m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kEm);
            for (int id = 0; id < 6; ++id) m.mutable_forcefinishmsg()->mutable_wininfo()->add_cards(id);
        });
    };
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"the result",
         [this] { receive(CATTE_STOP, [](CatteMessage& m) { m.mutable_stopmsg()->set_winner(kMyUserId); }); }},
        {"an early finish in another's turn", earlyWinOfEm},
    };
    // The player plays 22, An plays 20 and gives him the turn.
    const auto toTheOwnSecondTurn = [this] {
        start(kMyUserId);
        advance(2.0f);
        move(kMyUserId, 22, kAn, 1);
        move(kAn, 20, kMyUserId, 1);
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        start(kMyUserId);
        advance(2.0f);
        move(kMyUserId, 22, kAn, 1);  // An's turn: his seat's clock runs
        ASSERT_TRUE(an->getTurnTimer()->isVisible());
        end();
        EXPECT_FALSE(an->getTurnTimer()->isVisible()) << "at once";
        // Gives Binh the turn after the hand has ended, so the clock at seat 4 must stay hidden as
        // well as An's.
        move(kMyUserId, 30, kBinh, 2);
        EXPECT_FALSE(catteTable->getPanelAtSeat(4)->getTurnTimer()->isVisible()) << "nor a turn given over the end";
        advance(1.0f);
        EXPECT_FALSE(an->getTurnTimer()->isVisible());
        // Lets the ended hand clear before the next deal.
        advance(6.0f);
    }
    {
        SCOPED_TRACE("a move giving the player the turn, repeated after an early finish");
        toTheOwnSecondTurn();
        earlyWinOfEm();
        // The very move that gave the player his turn, sent once more. The hand is over by now, so
        // it may bring back neither clock nor buttons.
        move(kAn, 20, kMyUserId, 1);
        EXPECT_FALSE(catteTable->getTimeLine()->isVisible()) << "no clock over the ended hand";
        EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
        advance(6.0f);
    }
    {
        SCOPED_TRACE("the player's own move repeated in his turn");
        toTheOwnSecondTurn();
        ASSERT_EQ(buttons(), (std::vector<bool>{true, true, false}));
        // Repeats the player's first move, which names An as next. Followed blindly, it would take
        // the turn from the player and start An's clock. The controller's own turn flag is checked
        // too, so screen and data have to agree.
        move(kMyUserId, 22, kAn, 1);
        EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false})) << "his turn stays";
        EXPECT_TRUE(catteTable->getTimeLine()->isVisible());
        EXPECT_FALSE(an->getTurnTimer()->isVisible());
        EXPECT_TRUE(catte->getPlayerWithID(kMyUserId)->getIsTurn());
    }
}

// After an early finish, its hand's stop may still come between hands; an older one, or one after a
// total stated since, writes nothing.
TEST_F(CatteTableTest, AStopAfterAnEarlyFinishIsTakenOnlyUntilANewerTotal) {
    struct Case {
        const char* what;
        bool totalStatedFirst;
        bool stopTwice;
        int64_t expected;
    };
    const std::vector<Case> cases = {
        {"the old stop replayed after a total", true, false, 702000},
        {"its own late stop", false, false, 705000},
        {"its stop, then a total and a replay", false, true, 702000},
    };
    joinFullTable();
    // The message is the same each time, a gain of 5000 to a total of 705000, so the second call
    // is a true replay of the first.
    const auto stopWinning = [this] {
        receive(CATTE_STOP, [](CatteMessage& m) {
            m.mutable_stopmsg()->set_winner(kMyUserId);
            CatteInfo* mine = m.mutable_stopmsg()->add_lstinfo();
            mine->set_userid(kMyUserId);
            UpdateMoneyInGameMessage* money = m.mutable_stopmsg()->mutable_updatemoneymsg();
            money->set_userid(kMyUserId);
            money->set_moneyupdate(5000);
            money->set_totalmoney(705000);
            money->set_type(FREE_MONEY);
        });
    };
    // A total stated by the room outside a result. Coming after the stop's figures or before them,
    // it is the newer word, and a stop that follows it must not write 705000 over 702000.
    const auto roomStates = [this](int64_t total) {
        CatteMessage money;
        money.set_command(CATTE_COMMON);
        money.set_roomid(12);
        money.mutable_commonmsg()->set_command(UPDATE_MONEY_IN_GAME);
        UpdateMoneyInGameMessage* update = money.mutable_commonmsg()->mutable_updatemoneymsg();
        update->set_userid(kMyUserId);
        update->set_totalmoney(total);
        update->set_type(FREE_MONEY);
        serverSends(CATTE_CMD, money);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(kMyUserId);
        advance(2.0f);
        receive(CATTE_FORCE_FINISH, [](CatteMessage& m) {
            m.mutable_forcefinishmsg()->mutable_wininfo()->set_userid(kEm);
            m.mutable_forcefinishmsg()->mutable_wininfo()->add_cards(5);
        });
        if (c.totalStatedFirst) roomStates(702000);
        stopWinning();
        // The first stop is taken and sets 705000, the room then states 702000, and the replayed
        // stop is ignored.
        if (c.stopTwice) {
            roomStates(702000);
            stopWinning();
        }
        // The money is kept in two places, at the seat and in the logged-in user's data. Both must
        // end on the same figure.
        EXPECT_EQ(catte->getMyPlayerInfoObj()->getMoney(), c.expected) << "the seat";
        EXPECT_EQ(NewLoginController::getInstance()->getMyPlayerInfoObj()->getFreeMoney(), c.expected);
        advance(2.5f);
        // The caption tells whether a stop was taken. It is missing just in the case where the
        // total came first; in the replay case the first stop has already shown it.
        EXPECT_EQ(caption(catteTable->getMyPanel()).empty(), c.totalStatedFirst) << "the result shown or not";
        advance(6.0f);
    }
}

// The banner belongs to the opening of the phase and not to the trick's delayed steps alone. In
// the second case An shows a card 0.3 s after the trick, which cuts those steps short, and the
// banner must still run, but a single time.
TEST_F(CatteTableTest, TheShowingPhaseBannerRunsOnceWhenThePhaseOpensCutOrNot) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"the last trick's steps run out", [] {}},
        {"the taker shows within the second", [this] { move(kAn, 25, kMyUserId, 4); }},
    };
    joinFullTable();
    for (const auto& [name, meanwhile] : cases) {
        start(kMyUserId);
        advance(2.0f);
        move(kMyUserId, 22, kAn, 3);
        move(kAn, 20, kAn, 3, true, true);
        advance(0.3f);
        meanwhile();
        advance(1.0f);
        EXPECT_EQ(banners(), 1u) << name;
        EXPECT_TRUE(catteTable->getShowingPhase()) << name;
        move(kMyUserId, 30, kAn, 4);
        EXPECT_EQ(banners(), 1u) << name << ": a show in the open phase announces nothing";
        advance(6.0f);
    }
}

// An's 20 arrives twice, first as the card that closes the trick and then, in the second run, as a
// plain play. The pile must hold one card either way: in the fold row when An has taken the trick,
// and still as the played card when not.
TEST_F(CatteTableTest, ARepeatedMoveLaysItsCardOnce) {
    for (const bool closesTrick : {true, false}) {
        SCOPED_TRACE(closesTrick ? "closing the trick" : "within the trick");
        joinFullTable();
        start(kMyUserId);
        advance(2.0f);
        move(kMyUserId, 22, kAn, 1);
        for (int repeat = 0; repeat < 2; ++repeat) move(kAn, 20, closesTrick ? kAn : kBinh, 1, closesTrick);
        advance(1.5f);
        CardsetOfUserCatte* pile = catteTable->getPile(2);
        EXPECT_EQ(cardIds(pile), std::vector<int>{20});
        EXPECT_EQ(pile->getFoldCards().size(), closesTrick ? 1u : 0u);
    }
}

// Stage 4 leaves two cards in An's pile after a show. The repeat may add neither another pair nor
// a second 33.
TEST_F(CatteTableTest, ARepeatedShowLaysItsCardsOnce) {
    joinFullTable();
    start(kMyUserId);
    advance(2.0f);
    for (int repeat = 0; repeat < 2; ++repeat) move(kAn, 33, kBinh, 4);
    advance(1.5f);
    const std::vector<int> shown = cardIds(catteTable->getPile(2));
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 33), 1);
}

TEST_F(CatteTableTest, AReconnectDuringAResultClearsItAndOffersWhatTheTrickAllows) {
    joinFullTable();
    start(kAn);
    advance(2.0f);
    receive(CATTE_STOP, [](CatteMessage& m) {
        m.mutable_stopmsg()->set_winner(kAn);
        for (int userId : {kMyUserId, kAn}) m.mutable_stopmsg()->add_lstinfo()->set_userid(userId);
    });
    advance(2.1f);
    ASSERT_EQ(caption(catteTable->getMyPanel()), "text_thua.png");
    // The reload comes 2.1 s into the result, with the captions up and the end of the hand still
    // to come. It has to clear the flag and both captions, then offer the turn as on a running
    // trick.
    reloadTrick(kMyUserId, 2, {3, 17, 30}, {41});
    EXPECT_FALSE(catteTable->getResultFlag());
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(caption(catteTable->getMyPanel()), "");
    EXPECT_EQ(caption(catteTable->getPanelAtSeat(2)), "");
    // Takes the table past the four seconds at which the old result would have ended the hand. The
    // three reloaded cards must still be there afterwards.
    advance(3.0f);
    move(kAn, 25, kMyUserId, 2);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false})) << "the next own turn too";
    EXPECT_EQ(handIds(), (std::vector<int>{3, 17, 30}));
}

// Both moments leave the player's 22 in the middle when the reload comes, once with the trick's
// step still waiting and once as the leading card. What the reload lays down must replace what was
// there, so that the card is not on the table twice.
TEST_F(CatteTableTest, AReconnectEmptiesTheMiddleAndAFoldAfterItFoldsTheCardNamed) {
    const std::vector<std::pair<const char*, std::function<void()>>> moments = {
        {"the player's card just took the trick",
         [this] {
             move(kAn, 20, kMyUserId, 1);
             move(kMyUserId, 22, kMyUserId, 1, true);
             advance(0.3f);
             reloadTrick(kMyUserId, 2, {3, 17, 30, 41, 50}, {22});
         }},
        {"the player's card leads the trick",
         [this] {
             move(kMyUserId, 22, kAn, 1);
             advance(0.3f);
             reloadTrick(kAn, 1, {3, 17, 22, 30, 41, 50}, {}, 22);
         }},
    };
    joinFullTable();
    for (const auto& [name, moment] : moments) {
        start(kMyUserId);
        advance(2.0f);
        moment();
        advance(1.0f);
        const std::vector<int> middle = cardIds(catteTable->getCardHolder());
        EXPECT_LE(middle.size(), 1u) << name;
        const std::vector<int> row = cardIds(catteTable->getFoldHolder());
        // Counts the 22 over the fold row and the middle together: it may lie in either, depending
        // on the case, but just once.
        EXPECT_EQ(std::count(row.begin(), row.end(), 22) + std::count(middle.begin(), middle.end(), 22), 1) << name;

        // The fold after the reload names 30. It has to go from the rebuilt hand to the row,
        // whatever the middle still holds.
        receive(CATTE_MOVE, [](CatteMessage& m) {
            m.mutable_movemsg()->mutable_cardinfo()->set_userid(kMyUserId);
            m.mutable_movemsg()->mutable_cardinfo()->add_cards(30);
            m.mutable_movemsg()->set_nextturn(kAn);
            m.mutable_movemsg()->set_stage(2);
            m.mutable_movemsg()->set_isthiepbai(true);
        });
        advance(1.0f);
        const std::vector<int> hand = handIds();
        EXPECT_EQ(std::count(hand.begin(), hand.end(), 30), 0) << name << ": the folded card leaves the hand";
        const std::vector<int> folded = cardIds(catteTable->getFoldHolder());
        EXPECT_EQ(std::count(folded.begin(), folded.end(), 30), 1) << name;
        // A result that names nobody is enough to end the hand, and five seconds see it cleared
        // before the next case deals.
        receive(CATTE_STOP, [](CatteMessage& m) { m.mutable_stopmsg(); });
        advance(5.0f);
    }
}

}  // namespace
