/*
 * Plays the server's side of a four-seat card table against the real controller and scene, then
 * checks what the scene shows, which sounds it plays and which commands it sends back. The base
 * fixture joins a room and drops what the join recorded; two derived fixtures add the message that
 * ends a hand, one for the row-by-row reveal and one for the money totals. Nothing moves unless a
 * test calls step or advance, so the checks depend on how much time has passed since the last
 * message. Sent commands pile up until client.host().clear(), and the lists are compared whole, so
 * an extra command fails a test as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ImageView.h"
#include "games/Card.h"
#include "games/TableTestBed.h"
#include "games/UIPanelUser.h"
#include "games/maubinh/CardsetMaubinh.h"
#include "games/maubinh/NewGameMauBinhScene.h"
#include "mb.pb.h"
#include "support/CardCentre.h"
#include "support/LogCapture.h"
#include "ui/NewDialogYesNo.h"
#include "ui/kTagNewDialog_Button.h"

namespace {

using engine::TouchInjector;

// The Mậu Binh table of a four-seat room: the local player (4242) at position 0 and players 5, 6
// and 7 at positions 1, 2 and 3 (screen seats 2, 1 and 3).
class MauBinhTableTest : public TableTestBed {
protected:
    // The picture names are registered before the join, so they are known by the time the scene is
    // built. Recorded sounds and sent commands are cleared last, which lets the tests count from
    // zero.
    MauBinhTableTest() {
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "icon_chiAt.png",
                                  "text_dang_xep.png", "text_xep_xong.png", "text_ket_thuc.png", "text_mau_thau.png",
                                  "text_doi.png", "text_thu.png", "text_sanh.png", "bg_dialog.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(60, 80));
        }
        controller = NewMauBinhController::create();
        controller->setGameType(MB_CMD);
        mbSends(MB_COMMON, [](MBMessage& m) { *m.mutable_commonmsg() = joinAnswer(false); });
        // The scene is looked up only after these two steps, since the join answer is what brings
        // the table on screen.
        step(2);
        mb = engine::NodeQuery::findByType<NewGameMauBinhScene>(director()->getRunningScene());
        engine::AudioEngine::getInstance()->clearRecord();
        client.host().clear();
    }

    // Also used inside a reconnect message and to come back after leaving. The flag marks both the
    // room and its four players as in a hand, so the two cannot disagree.
    static CommonMessage joinAnswer(bool playing) {
        CommonMessage common;
        common.set_command(JOIN_ROOM);
        JoinRoomMessage* join = common.mutable_joinroommsg();
        // The whole turn in seconds, against which remaining times are measured: 30 left of 60
        // makes the clock read 50 percent.
        join->set_playtime(60);
        join->set_isplaying(playing);
        join->set_betvalue(1000);
        join->mutable_setting()->set_maxplayer(4);
        const int ids[] = {kMyUserId, 5, 6, 7};
        for (int position = 0; position < 4; ++position) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(ids[position]);
            player->set_username("p" + std::to_string(position));
            player->set_position(position);
            player->set_isingame(playing);
        }
        return common;
    }

    template <class Fill>
    void mbSends(MBCommand command, Fill fill) {
        // The message is filled and sent before this returns, so a caller's lambda may capture its
        // locals by reference. The fill runs after the command and the room are set and adds just
        // the body.
        MBMessage message;
        message.set_command(command);
        message.set_roomid(31);
        fill(message);
        serverSends(MB_CMD, message);
    }
    void deal(MBType type = MB_NONE) {
        mbSends(MB_START, [type](MBMessage& m) {
            MBStartMessage* start = m.mutable_startmsg();
            start->set_type(type);
            for (MBType row : {MAU_THAU, ZACH_DOI, THU_2DOI}) start->add_typechi(row);
            start->mutable_mycard()->set_userid(kMyUserId);
            // Ids go out in rising order from 0, so an id also tells when its card was dealt: the
            // thirteenth card has id 12.
            for (int id = 0; id < 13; ++id) start->mutable_mycard()->add_cards(id);
        });
    }
    void dealAndArrange() {
        deal();
        // The last card lands between 1.6 and 1.8 seconds and the hand then needs up to 0.6 more
        // to reach full size, so 2.5 covers both. The clear that follows drops the row-kinds
        // question sent at the end of the deal, and tests start from an empty list.
        advance(2.5f);
        client.host().clear();
    }
    void answerRowKinds(MBType front, MBType middle, MBType back) {
        mbSends(MB_GET_TYPE_ALL_CHI, [&](MBMessage& m) {
            m.mutable_gettypeallchi()->set_chidau(front);
            m.mutable_gettypeallchi()->set_chigiua(middle);
            m.mutable_gettypeallchi()->set_chicuoi(back);
        });
    }
    // Lists the commands in the order they were sent since the last clear. Envelopes without a Mậu
    // Binh body are passed over, so other traffic does not disturb the comparisons.
    std::vector<MBCommand> sentMB() const {
        std::vector<MBCommand> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_mbmsg()) sent.push_back(envelope.mbmsg().command());
        }
        return sent;
    }
    // Opponents' nodes are tagged seat * 1000 plus a part number; 304 is the arranging or
    // submitted caption, so player 5 on seat 2 has it at 2304. A missing node, or one that is no
    // sprite, gives an empty name, and the comparison fails without a crash.
    std::string frameAt(int tag) const {
        auto* sprite = dynamic_cast<engine::Sprite*>(mb->getChildByTag(tag));
        return sprite ? sprite->getSpriteFrameName() : "";
    }
    // The texts of a result panel's two lines, with the second line's colour.
    struct Lines {
        std::string first, second;
        engine::Color3B secondColour;
    };
    static Lines linesOf(engine::Node* panel) {
        std::vector<engine::Label*> labels = engine::NodeQuery::findAllByType<engine::Label>(panel);
        // A panel with any other number of labels yields empty texts, so the caller's check fails
        // and no label is read out of range. Taking substr(0, 1) of an empty text is also allowed
        // and gives an empty string.
        if (labels.size() != 2) return {};
        return {labels[0]->getString(), labels[1]->getString(), labels[1]->getColor()};
    }
    size_t plays(const char* sound) const { return engine::AudioEngine::getInstance()->countPlays(sound); }

    NewMauBinhController* controller = nullptr;
    // Must be looked up again after a message that builds a new scene, such as a reconnect or a
    // fresh join, because the old pointer does not follow.
    NewGameMauBinhScene* mb = nullptr;
};

TEST_F(MauBinhTableTest, TheDealOpensTheHandForArrangingAndShowsEveryOpponentArranging) {
    ASSERT_NE(mb, nullptr);
    EXPECT_TRUE(mb->getChiAceIcon()->isVisible());
    deal();
    // The two waits bracket the landing of the thirteenth card: at 1.6 seconds the count is still
    // short, at 1.8 it is complete. A change of the dealing speed has to keep within that window
    // or move these numbers.
    advance(1.6f);
    EXPECT_LT(mb->getDealtCount(), 13);
    advance(0.2f);
    EXPECT_EQ(mb->getDealtCount(), 13);
    EXPECT_EQ(mb->getCardset()->getCountCard(), 13);
    EXPECT_EQ(mb->getCardset()->getCardAt(13)->getID(), 12) << "the last dealt card closes the front row";
    EXPECT_TRUE(mb->getDoneButton()->isVisible());
    EXPECT_FALSE(mb->getRearrangeButton()->isVisible());
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_EQ(frameAt(seat * 1000 + 304), "text_dang_xep.png") << seat;
        EXPECT_NE(mb->getChildByTag(seat * 1000 + 303), nullptr) << seat;
    }
    // This test uses deal() and not dealAndArrange(), so nothing has been cleared since the
    // fixture was built and the list covers the whole deal.
    EXPECT_EQ(sentMB(), std::vector<MBCommand>{MB_GET_TYPE_ALL_CHI}) << "one question for the dealt arrangement";
    advance(0.6f);
    EXPECT_FLOAT_EQ(mb->getCardset()->getScaleX(), 1.0f);
    EXPECT_EQ(plays("Sound/general/chiabai_chiatungla.mp3"), 13u);
}

TEST_F(MauBinhTableTest, SubmittingAndTakingBackChangeTheSeatsCaptionAndTheOwnHand) {
    dealAndArrange();
    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(5); });
    EXPECT_EQ(frameAt(2304), "text_xep_xong.png");
    // The pointer is only compared with null further down and never followed, so it does not
    // matter whether taking back keeps this node or replaces it.
    engine::Node* faceDown = mb->getChildByTag(2303);
    mbSends(MB_UNDO, [](MBMessage& m) { m.mutable_undomsg()->set_userid(5); });
    EXPECT_EQ(frameAt(2304), "text_dang_xep.png");
    EXPECT_NE(mb->getChildByTag(2303), nullptr);
    EXPECT_NE(faceDown, nullptr);

    // From here the submission is the local player's own: the buttons change places and the hand
    // shrinks to 0.7, for which the 0.6 seconds leave time.
    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(kMyUserId); });
    advance(0.6f);
    EXPECT_FALSE(mb->getDoneButton()->isVisible());
    EXPECT_TRUE(mb->getRearrangeButton()->isVisible());
    EXPECT_FLOAT_EQ(mb->getCardset()->getScaleX(), 0.7f);

    TouchInjector::tap(mb->getRearrangeButton());
    EXPECT_EQ(sentMB(), std::vector<MBCommand>{MB_UNDO});
    EXPECT_TRUE(mb->getRearrangeButton()->isVisible()) << "nothing changes before the server's answer";
    // Drops the MB_UNDO just checked, so the later list shows what the server's answer alone sets
    // off.
    client.host().clear();
    mbSends(MB_UNDO, [](MBMessage& m) { m.mutable_undomsg()->set_userid(kMyUserId); });
    advance(0.6f);
    EXPECT_TRUE(mb->getDoneButton()->isVisible());
    EXPECT_FALSE(mb->getRearrangeButton()->isVisible());
    EXPECT_FLOAT_EQ(mb->getCardset()->getScaleX(), 1.0f);
    EXPECT_EQ(sentMB(), std::vector<MBCommand>{MB_GET_TYPE_ALL_CHI}) << "the row kinds asked anew";

    // 404 belongs to none of the four seats. The own hand is open again at this point, so a
    // submission wrongly taken for the local player's would hide the Done button.
    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(404); });
    EXPECT_TRUE(mb->getDoneButton()->isVisible()) << "an unknown user changes nothing";
}

TEST_F(MauBinhTableTest, AFouledArrangementAsksFirstNoSendsNothingAndYesSubmits) {
    dealAndArrange();
    answerRowKinds(MB_BINH_LUNG, MB_BINH_LUNG, MB_BINH_LUNG);
    client.host().clear();
    // No comes first on purpose: the second round then also proves that a refused dialog does not
    // stop the next one from opening, and the single MB_MOVE at the end can only stem from Yes.
    for (bool yes : {false, true}) {
        TouchInjector::tap(mb->getDoneButton());
        // A dismissed dialog stays behind empty: the open one is the newest.
        NewDialogYesNo* dialog = nullptr;
        // The loop goes on after a match, so the last child with the tag wins.
        for (engine::Node* child : mb->getChildren()) {
            if (child->getTag() == NewGameMauBinhScene::kTagFouledDialog) dialog = dynamic_cast<NewDialogYesNo*>(child);
        }
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(sentMB().empty()) << "nothing goes out before the answer";
        // Gives the dialog time to open before its button is tapped.
        advance(0.3f);
        engine::ui::ImageView* frame = nullptr;
        // The answer buttons hang under the dialog's image and not under the dialog itself; their
        // tags are 1 for yes and 2 for no.
        for (engine::Node* child : dialog->getChildren()) {
            if (auto* image = dynamic_cast<engine::ui::ImageView*>(child)) frame = image;
        }
        ASSERT_NE(frame, nullptr);
        TouchInjector::tap(static_cast<engine::ui::Button*>(frame->getChildByTag(yes ? 1 : 2)));
        advance(0.3f);
        if (!yes) {
            EXPECT_TRUE(sentMB().empty());
        }
    }
    EXPECT_EQ(sentMB(), std::vector<MBCommand>{MB_MOVE});
}

TEST_F(MauBinhTableTest, RowKindsCaptionTheHandAndASpecialKindReplacesThem) {
    dealAndArrange();
    // Three ordinary rows bring captions and no fanfare. The zero plays checked here are the base
    // for the single play expected once the special kind arrives.
    answerRowKinds(MAU_THAU, ZACH_DOI, THU_2DOI);
    EXPECT_NE(mb->getCardset()->getChildByTag(CardsetMaubinh::kFirstRowCaptionTag), nullptr);
    EXPECT_EQ(plays("Sound/general/GoodHand.mp3"), 0u);
    TouchInjector::touchDown(CardCentre::of(mb->getCardset()->getCardAt(0)));
    // A frame passes between press and move, so the hand has taken up the card before the finger
    // travels.
    step(1);
    const engine::Vec2 target = CardCentre::of(mb->getCardset()->getCardAt(1));
    TouchInjector::touchMove(target);
    TouchInjector::touchUp(target);
    // dealAndArrange() emptied the list, so this one question comes from exchanging the two cards
    // and not from the deal.
    EXPECT_EQ(sentMB(), std::vector<MBCommand>{MB_GET_TYPE_ALL_CHI}) << "a switch asks the row kinds";
    EXPECT_EQ(plays("Sound/maubinh/XepBai.mp3"), 1u);
    answerRowKinds(SANH, SANH, SANH);  // three straights: a special hand
    EXPECT_EQ(mb->getCardset()->getChildByTag(CardsetMaubinh::kFirstRowCaptionTag), nullptr);
    EXPECT_EQ(plays("Sound/general/GoodHand.mp3"), 1u);
}

// The reveal of a hand at a bet of 1000 in which the local player loses the front row by 3 chi,
// player 5 holds a special hand, and player 6's back row is a four of a kind as is the local
// player's.
class MauBinhRevealTest : public MauBinhTableTest {
protected:
    void stop() {
        mbSends(MB_STOP, [](MBMessage& m) {
            MBEndMessage* end = m.mutable_endmsg();
            end->set_betmoney(1000);
            // The three chi values are front, middle and back, read by index without a check, so a
            // caller must pass three. The rows may be empty, as they are for the special hand. All
            // hands get the same ids 0 to 12, since the tests look at how many cards are shown and
            // not at which.
            auto add = [end](int userId, MBType type, std::vector<MBType> rows, std::vector<int> chi) {
                MBInfo* info = end->add_info();
                info->set_userid(userId);
                info->set_type(type);
                for (MBType row : rows) info->add_typechi(row);
                info->set_winchidau(chi[0]);
                info->set_winchigiua(chi[1]);
                info->set_winchicuoi(chi[2]);
                info->mutable_cardinfo()->set_userid(userId);
                for (int id = 0; id < 13; ++id) info->mutable_cardinfo()->add_cards(id);
            };
            // The local player's rows add up to -3 + 1 + 2 = 0, which gives a lost front row and a
            // tied hand from one message. Player 7 is left out of the result.
            add(kMyUserId, MB_NONE, {MAU_THAU, ZACH_DOI, TU_QUY}, {-3, 1, 2});
            add(5, SANH_RONG, {}, {0, 0, 0});
            add(6, MB_NONE, {ZACH_DOI, THU_2DOI, TU_QUY}, {1, 0, -1});
        });
    }
};

TEST_F(MauBinhRevealTest, TheRowStepsShowEachSeatsRowAndTheOwnLossInRed) {
    dealAndArrange();
    // No time passes after this call before the first checks, so the front row has to be on show
    // as soon as the message is handled.
    stop();
    EXPECT_FALSE(mb->getRearrangeButton()->isVisible()) << "hidden again by the compare step";
    EXPECT_FALSE(mb->getDoneButton()->isVisible());
    // Part 305 is the result panel. The local player's hangs under the hand with the bare number,
    // an opponent's under the scene with the seat in front: 1305 for player 6 on seat 1.
    Lines own = linesOf(mb->getCardset()->getChildByTag(305));
    EXPECT_EQ(own.first, "Thua -3 Chi");
    EXPECT_EQ(own.second.substr(0, 1), "-");
    EXPECT_EQ(own.secondColour, engine::Color3B::RED);
    EXPECT_EQ(linesOf(mb->getChildByTag(1305)).second.substr(0, 1), "+") << "player 6 won the front row";
    EXPECT_EQ(mb->getChildByTag(1304), nullptr);
    EXPECT_NE(mb->getChildByTag(1001), nullptr) << "the compared row beside seat 1";
    engine::Node* special = mb->getChildByTag(2303);
    ASSERT_NE(special, nullptr) << "player 5's whole hand";
    EXPECT_EQ(engine::NodeQuery::findAllByType<Card>(special).size(), 13u);
    // A special hand is not compared row by row, so its seat gets no result panel.
    EXPECT_EQ(mb->getChildByTag(2305), nullptr);

    // One wait for each remaining row, middle and then back. The back row is where the local
    // player and player 6 both hold TU_QUY, which makes the sound count below meaningful.
    advance(1.7f);
    advance(1.7f);
    EXPECT_EQ(mb->getChildByTag(2303), special) << "the middle and back steps leave the special hand";
    EXPECT_EQ(plays("Sound/general/GoodHand.mp3"), 1u) << "two fours of a kind in one step";
    EXPECT_EQ(plays("Sound/maubinh/sochi.mp3"), 3u);
}

TEST_F(MauBinhRevealTest, TheResultShowsWinLoseAndTieAndTheHandEmptiesAndEnds) {
    dealAndArrange();
    stop();
    // The reveal is followed by its time since MB_STOP: the aces step is on show at 5.0 seconds,
    // the summary at 6.0, the money step at 8.3, and by 10.3 the table has been cleared. Other
    // tests in this file rely on the same moments.
    advance(5.0f);
    // A sum of zero takes the winning word, while the sound further down treats the same zero as
    // not won.
    EXPECT_EQ(linesOf(mb->getCardset()->getChildByTag(305)).first, "Thắng 0 Chi") << "the aces step: 0 without aces";
    advance(1.0f);
    EXPECT_EQ(plays("Sound/maubinh/ketthuc.mp3"), 1u);
    advance(2.3f);
    EXPECT_EQ(plays("Sound/general/Lose.mp3"), 1u) << "a total of 0 is a tie, with the losing sound";
    EXPECT_EQ(mb->getCardset()->getCountCard(), 0) << "emptied";
    EXPECT_TRUE(mb->getMyPanel()->checkVisible());
    advance(2.0f);
    EXPECT_EQ(mb->getChildByTag(2303), nullptr);
    EXPECT_FLOAT_EQ(mb->getCardset()->getScaleX(), 0.7f);
}

TEST_F(MauBinhTableTest, AViewersClockShowsAtMostTheWholeTurnWhateverTimeTheServerGives) {
    // 30 of 60 seconds is half the clock. The two extremes of a 32-bit value must end at the full
    // and the empty clock, neither wrapping round nor leaving the range 0 to 100.
    for (const auto& [seconds, percent] : std::vector<std::pair<int, float>>{
             {30, 50.0f}, {std::numeric_limits<int32_t>::max(), 100.0f}, {std::numeric_limits<int32_t>::min(), 0.0f}}) {
        SCOPED_TRACE(seconds);
        // The capture is spelled as a copy because a name from a structured binding cannot be
        // captured plainly before C++20.
        mbSends(MB_VIEW, [seconds = seconds](MBMessage& m) {
            m.mutable_reloadmsg()->set_timeoutremaining(seconds);
            // Naming player 5 alone leaves the local player out of the hand, which makes this the
            // view of a watcher.
            m.mutable_reloadmsg()->add_useridplaying(5);
        });
        EXPECT_NEAR(mb->getTimeLineProgress()->getPercentage(), percent, 0.1f) << "one frame of the clock has run";
    }
}

TEST_F(MauBinhTableTest, AReconnectShowsWhoHasSubmittedTheOwnSeatIncluded) {
    mbSends(MB_RELOAD, [](MBMessage& m) {
        *m.mutable_commonmsg() = joinAnswer(true);
        MBReloadMessage* state = m.mutable_reloadmsg();
        state->set_timeoutremaining(23);
        for (int userId : {kMyUserId, 5, 6, 7}) state->add_useridplaying(userId);
        // The local player and player 6 have submitted, 5 and 7 have not, so both captions must
        // appear among the opponents.
        for (int userId : {kMyUserId, 6}) state->add_useriddone(userId);
        state->mutable_cards()->set_userid(kMyUserId);
        for (int id = 13; id < 26; ++id) state->mutable_cards()->add_cards(id);
    });
    step(2);
    // The reconnect carries a join answer, so the running scene is searched anew and the pointer
    // from the constructor is not used again.
    mb = engine::NodeQuery::findByType<NewGameMauBinhScene>(director()->getRunningScene());
    ASSERT_NE(mb, nullptr);
    advance(0.6f);
    EXPECT_EQ(mb->getCardset()->getCountCard(), 13);
    EXPECT_FALSE(mb->getDoneButton()->isVisible()) << "the own hand stays submitted";
    EXPECT_TRUE(mb->getRearrangeButton()->isVisible());
    EXPECT_FLOAT_EQ(mb->getCardset()->getScaleX(), 0.7f);
    for (int userId : {5, 6, 7}) {
        // The seat is asked of the controller, as seats do not follow positions: player 5 sits at
        // position 1 but on seat 2.
        const int seat = controller->getSeatWithID(userId);
        EXPECT_EQ(frameAt(seat * 1000 + 304), userId == 6 ? "text_xep_xong.png" : "text_dang_xep.png") << userId;
    }
    EXPECT_FALSE(mb->getMyPanel()->checkVisible());
}

TEST_F(MauBinhTableTest, ASeatRedrawKeepsSubmittedHandsDoneAndAStartClearsThem) {
    dealAndArrange();
    // Both seats are read before player 7 leaves and used afterwards, so the test also requires
    // that the remaining players keep their places.
    const int seatOfFive = controller->getSeatWithID(5);
    const int seatOfSix = controller->getSeatWithID(6);
    const auto redraw = [this] {
        mbSends(MB_COMMON, [](MBMessage& m) {
            m.mutable_commonmsg()->set_command(LEAVE_ROOM);
            m.mutable_commonmsg()->mutable_playerleaveroomresponse()->set_userid(7);
            m.mutable_commonmsg()->mutable_playerleaveroomresponse()->set_newowner(0);
        });
        advance(0.6f);
    };
    // Three histories meet before the redraw: 5 submitted, 6 submitted and took it back, the local
    // player submitted. The redraw has to show the latest state of each, not merely that a
    // submission once came in.
    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(5); });
    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(6); });
    mbSends(MB_UNDO, [](MBMessage& m) { m.mutable_undomsg()->set_userid(6); });
    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(kMyUserId); });
    redraw();
    EXPECT_EQ(frameAt(seatOfFive * 1000 + 304), "text_xep_xong.png");
    EXPECT_EQ(frameAt(seatOfSix * 1000 + 304), "text_dang_xep.png") << "taken back";
    EXPECT_FALSE(mb->getDoneButton()->isVisible());
    EXPECT_TRUE(mb->getRearrangeButton()->isVisible());

    // No time is advanced after the new deal: the finished marks must be gone as soon as the start
    // message is handled, before any card lands.
    deal();
    EXPECT_FALSE(controller->getPlayerWithID(5)->getIsMBFinish());
    EXPECT_FALSE(controller->getPlayerWithID(kMyUserId)->getIsMBFinish());
}

TEST_F(MauBinhTableTest, TheOwnHandOpensForArrangingOnlyOnceTheThirteenthCardHasLanded) {
    deal();
    advance(0.1f);
    EXPECT_FALSE(mb->getDoneButton()->isVisible()) << "cards are still flying in";
    CardsetMaubinh* hand = mb->getCardset();
    // A point halfway across the hand and 40 above its lower edge, turned into world coordinates
    // because touches are given in those.
    const engine::Vec2 flying = hand->convertToWorldSpace(engine::Vec2(hand->getContentSize().width / 2, 40));
    TouchInjector::touchDown(flying);
    step(1);
    EXPECT_FALSE(mb->getCardset()->isDragging());
    // Ends the touch without a drop, so no finger is left down while the rest of the deal runs.
    TouchInjector::touchCancel();
    // 0.1 + 1.7 makes 1.8 seconds since the deal, the moment by which the thirteenth card has
    // landed.
    advance(1.7f);
    EXPECT_EQ(mb->getDealtCount(), 13);
    EXPECT_TRUE(mb->getDoneButton()->isVisible());
}

TEST_F(MauBinhTableTest, TouchesPickDragAndDropOnTheCardUnderTheFinger) {
    dealAndArrange();
    CardsetMaubinh* hand = mb->getCardset();
    // A card's position is relative to its parent, so the parent converts it. The card is fetched
    // anew on every call, which gives the place it holds at that moment.
    const auto centre = [hand](int tag) {
        Card* card = hand->getCardAt(tag);
        return card->getParent()->convertToWorldSpace(card->getPosition());
    };
    // Ids are noted before the drag because the exchange is judged by them: place 7 must end with
    // the id that was at 12, and place 12 with the one from 7.
    const int middleId = hand->getCardAt(7)->getID();
    const int frontId = hand->getCardAt(12)->getID();
    TouchInjector::touchDown(centre(7));
    step(1);
    EXPECT_EQ(hand->getSelectedTag(), 7) << "a middle-row card";
    const engine::Vec2 front = centre(12);
    TouchInjector::touchMove(front);
    EXPECT_TRUE(hand->getCardAt(12)->getBorderDrag()->isVisible()) << "the front-row card under the finger";
    EXPECT_FALSE(hand->getCardAt(2)->getBorderDrag()->isVisible());
    TouchInjector::touchUp(front);
    advance(0.5f);
    EXPECT_EQ(hand->getCardAt(7)->getID(), frontId);
    EXPECT_EQ(hand->getCardAt(12)->getID(), middleId);
}

TEST_F(MauBinhTableTest, OnlyTheAnswerNamingThePlayerFreesDoneOrRearrange) {
    dealAndArrange();
    // Calls the handler directly instead of tapping, so a second press reaches it whatever state
    // the button is in, and the pending mark alone must hold it back.
    const auto press = [this](engine::ui::ControlButton* button) {
        mb->touchUpMauBinh(button, engine::ui::Control::EventType::TouchUpInside);
    };
    press(mb->getDoneButton());
    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(5); });
    LogCapture log;
    // The body is present but names no user. Such an answer has to be logged and must not count as
    // the local player's.
    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg(); });
    EXPECT_TRUE(log.anyContains("names no player"));
    press(mb->getDoneButton());
    EXPECT_EQ(sentMB(), std::vector<MBCommand>{MB_MOVE}) << "others' submissions free nothing";

    // Only this answer frees the first press, and the same pattern repeats for taking back: player
    // 6's MB_UNDO frees nothing, so two presses of each button leave one MB_MOVE and one MB_UNDO
    // in the list.
    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(kMyUserId); });
    press(mb->getRearrangeButton());
    mbSends(MB_UNDO, [](MBMessage& m) { m.mutable_undomsg()->set_userid(6); });
    press(mb->getRearrangeButton());
    EXPECT_EQ(sentMB(), (std::vector<MBCommand>{MB_MOVE, MB_UNDO}));
    mbSends(MB_UNDO, [](MBMessage& m) { m.mutable_undomsg()->set_userid(kMyUserId); });
    EXPECT_FALSE(mb->isActionPending());
}

}  // namespace

namespace {

// The shared reactions to OK on a dialog stay on at this table: the notice of a lost connection
// must still lead back to the log-in screen.
TEST_F(MauBinhTableTest, OkOnTheDisconnectNoticeLeavesTheTable) {
    mb->createNoticeDialog("lost", SceneBase::kTagNoticeToLogin);
    engine::Node* notice = mb->getChildByTag(SceneBase::kTagNoticeToLogin);
    ASSERT_NE(notice, nullptr);
    notice->retain();  // the table goes with the scene it leaves
    advance(0.5f);
    engine::Node* ok = engine::NodeQuery::findByTag(notice, static_cast<int>(kTagNewDialog_Button::Ok));
    ASSERT_NE(ok, nullptr);
    TouchInjector::tap(ok);
    step(2);
    EXPECT_EQ(engine::NodeQuery::findByType<NewGameMauBinhScene>(director()->getRunningScene()), nullptr);
    notice->release();
}

TEST_F(MauBinhTableTest, DoneAndRearrangeAreTwoIntentionsEachSentOnce) {
    dealAndArrange();
    client.host().clear();
    // No row kinds were answered in this test, so no fouled hand is known and the press submits
    // without a dialog.
    mb->touchUpMauBinh(mb->getDoneButton(), engine::ui::Control::EventType::TouchUpInside);
    advance(0.1f);
    mb->touchUpMauBinh(mb->getDoneButton(), engine::ui::Control::EventType::TouchUpInside);
    EXPECT_EQ(sentMB(), std::vector<MBCommand>{MB_MOVE});

    mbSends(MB_MOVE, [](MBMessage& m) { m.mutable_movemsg()->set_usermove(kMyUserId); });
    advance(0.6f);
    client.host().clear();
    mb->touchUpMauBinh(mb->getRearrangeButton(), engine::ui::Control::EventType::TouchUpInside);
    advance(0.1f);
    mb->touchUpMauBinh(mb->getRearrangeButton(), engine::ui::Control::EventType::TouchUpInside);
    EXPECT_EQ(sentMB(), std::vector<MBCommand>{MB_UNDO}) << "the answer freed the spot for taking it back";
}

TEST_F(MauBinhTableTest, DoneWithAShortHandSendsNothingAndLocksNothing) {
    mbSends(MB_START, [](MBMessage& m) {
        m.mutable_startmsg()->mutable_mycard()->set_userid(kMyUserId);
        // Twelve ids, one short of a full hand.
        for (int id = 0; id < 12; ++id) m.mutable_startmsg()->mutable_mycard()->add_cards(id);
    });
    advance(2.5f);
    client.host().clear();
    mb->touchUpMauBinh(mb->getDoneButton(), engine::ui::Control::EventType::TouchUpInside);
    EXPECT_TRUE(sentMB().empty());
    // A press that sends nothing gets no answer either, so a pending mark left here would block
    // the button for good.
    EXPECT_FALSE(mb->isActionPending());
}

// Ids that are no card (60, -7) dealt or reloaded: skipped and not counted, so the short hand
// sends neither its row kinds nor its submission.
TEST_F(MauBinhTableTest, IdsThatAreNoCardNeverReachTheHandNorAnyRequest) {
    // Thirteen ids of which eleven are cards. The refused ones stand first and last, so both the
    // start and the end of the deal meet one.
    const std::vector<int> ids = {60, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -7};
    for (bool reconnect : {false, true}) {
        SCOPED_TRACE(reconnect ? "reconnect" : "deal");
        // Cleared before the message goes out, so the empty list checked at the end of the round
        // rules out the row-kinds question as well as the submission.
        client.host().clear();
        if (reconnect) {
            mbSends(MB_RELOAD, [&ids](MBMessage& m) {
                *m.mutable_commonmsg() = joinAnswer(true);
                m.mutable_reloadmsg()->set_timeoutremaining(30);
                for (int userId : {kMyUserId, 5, 6, 7}) m.mutable_reloadmsg()->add_useridplaying(userId);
                m.mutable_reloadmsg()->mutable_cards()->set_userid(kMyUserId);
                for (int id : ids) m.mutable_reloadmsg()->mutable_cards()->add_cards(id);
            });
            step(2);
            mb = engine::NodeQuery::findByType<NewGameMauBinhScene>(director()->getRunningScene());
            ASSERT_NE(mb, nullptr);
        } else {
            mbSends(MB_START, [&ids](MBMessage& m) {
                m.mutable_startmsg()->mutable_mycard()->set_userid(kMyUserId);
                for (int id : ids) m.mutable_startmsg()->mutable_mycard()->add_cards(id);
            });
        }
        advance(2.5f);
        const engine::RefVector<engine::BoxedInt> held = mb->getCardset()->getListCard_NEW();
        EXPECT_EQ(held.size(), 11u);
        for (const engine::BoxedInt* id : held) EXPECT_TRUE(Card::isCardId(id->getValue())) << id->getValue();
        EXPECT_TRUE(mb->getDoneButton()->isVisible()) << "the deal ends without its refused cards";
        mb->touchUpMauBinh(mb->getDoneButton(), engine::ui::Control::EventType::TouchUpInside);
        EXPECT_TRUE(sentMB().empty());
        EXPECT_FALSE(mb->isActionPending());
    }
}

// The hand's totals: the own one, 7000, reaches the logged-in player's balance when MB_STOP
// arrives, whatever cuts the reveal; the money step shows it without setting it again.
class MauBinhTotalsTest : public MauBinhRevealTest {
protected:
    // The balance lives in two records, this one of the logged-in player and the table's own one
    // from the controller; the tests set and check both.
    static PlayerInfoObj* loggedIn() { return NewLoginController::getInstance()->getMyPlayerInfoObj(); }
    void stopWithTotals(bool ownTotalNamed) {
        mbSends(MB_STOP, [ownTotalNamed](MBMessage& m) {
            MBEndMessage* end = m.mutable_endmsg();
            end->set_betmoney(1000);
            for (int userId : {kMyUserId, 5}) {
                MBInfo* info = end->add_info();
                info->set_userid(userId);
                info->set_winchidau(userId == kMyUserId ? 2 : -2);
                UpdateMoneyInGameMessage* update = info->mutable_updatemoney();
                update->set_userid(userId);
                update->set_moneyupdate(userId == kMyUserId ? 2000 : -2000);
                // Player 5's total is always given, while the local player's is left unset when
                // the flag is false. The changes fit the chi and the bet: 2 chi at 1000 is 2000
                // won here and lost there.
                if (userId != kMyUserId || ownTotalNamed) update->set_totalmoney(userId == kMyUserId ? 7000 : 3000);
                update->set_type(FREE_MONEY);
            }
        });
    }
    // A total that comes outside the hand's result, used to see whether the later money step would
    // put the older figure back.
    void newerTotal(int64_t total) {
        mbSends(MB_COMMON, [total](MBMessage& m) {
            m.mutable_commonmsg()->set_command(UPDATE_MONEY_IN_GAME);
            UpdateMoneyInGameMessage* update = m.mutable_commonmsg()->mutable_updatemoneymsg();
            update->set_userid(kMyUserId);
            update->set_moneyupdate(1);
            update->set_totalmoney(total);
            update->set_type(FREE_MONEY);
        });
    }
    void ownLeave() {
        mbSends(MB_COMMON, [](MBMessage& m) {
            m.mutable_commonmsg()->set_command(LEAVE_ROOM);
            m.mutable_commonmsg()->mutable_playerleaveroomresponse()->set_userid(kMyUserId);
            m.mutable_commonmsg()->mutable_playerleaveroomresponse()->set_newowner(5);
        });
    }
};

TEST_F(MauBinhTotalsTest, TheOwnTotalIsTheBalanceFromTheHandsEndWhateverCutsTheReveal) {
    struct Case {
        const char* cut;
        bool ownTotalNamed;
        // Runs between the end of the hand and the money step at 8.3 seconds, so it interrupts a
        // reveal that has not yet reached the money.
        std::function<void()> atFiveSeconds;
        int64_t balance;  // 0: the balance from before the hand
    };
    for (const Case& c :
         {Case{"full reveal", true, [] {}, 7000}, Case{"leave during the reveal", true, [this] { ownLeave(); }, 7000},
          Case{"next hand before the money step", true, [this] { deal(); }, 7000},
          Case{"newer total before the money step", true, [this] { newerTotal(9000); }, 9000},
          Case{"result without the own total", false, [] {}, 0}}) {
        SCOPED_TRACE(c.cut);
        // The case that leaves the room takes the table away, so the next one has to join again
        // and fetch the new scene.
        if (engine::NodeQuery::findByType<NewGameMauBinhScene>(director()->getRunningScene()) == nullptr) {
            mbSends(MB_COMMON, [](MBMessage& m) { *m.mutable_commonmsg() = joinAnswer(false); });
            step(2);
            mb = engine::NodeQuery::findByType<NewGameMauBinhScene>(director()->getRunningScene());
            ASSERT_NE(mb, nullptr);
        }
        // Both records go back to 1234 before each case. Without this a 7000 left by the case
        // before would let the next one pass even if nothing had been stored.
        for (PlayerInfoObj* record : {loggedIn(), controller->getPlayerWithID(kMyUserId)}) {
            record->setMoneyType(FREE_MONEY);
            record->setMoney(1234);
        }
        const int64_t expected = c.balance != 0 ? c.balance : 1234;
        dealAndArrange();
        stopWithTotals(c.ownTotalNamed);
        // Checked with no time advanced: the total has to be stored while the message is handled,
        // since a cut reveal may never reach the money step.
        EXPECT_EQ(loggedIn()->getMoney(), c.ownTotalNamed ? 7000 : 1234) << "at the hand's end";
        advance(5.0f);
        c.atFiveSeconds();
        advance(5.5f);
        // 5.0 + 5.5 seconds is past the money step. With the newer total the balance must still be
        // 9000, which fails if that step writes the hand's 7000 again.
        EXPECT_EQ(loggedIn()->getMoney(), expected);
        EXPECT_EQ(loggedIn()->getMoneyType(), FREE_MONEY);
        // The table's record is compared only where the same table still stands and still knows
        // the player; after leaving there is none to ask.
        if (engine::NodeQuery::findByType<NewGameMauBinhScene>(director()->getRunningScene()) == mb &&
            controller->getPlayerWithID(kMyUserId) != nullptr) {
            EXPECT_EQ(controller->getPlayerWithID(kMyUserId)->getMoney(), expected);
        }
        advance(2.0f);
    }
}

// The money step shows every seat's change and the balance its record holds.
TEST_F(MauBinhTotalsTest, TheMoneyStepShowsTheChangesAndTheBalancesOnTheTable) {
    dealAndArrange();
    stopWithTotals(true);
    const UIPanelUser* five = mb->getPanelAtSeat(controller->getSeatWithID(5));
    ASSERT_NE(five, nullptr);
    const std::string shownBefore = five->getGoldLabel()->getString();
    // Read straight after MB_STOP: the new total must not appear on the table ahead of the reveal,
    // although the message has already delivered it.
    EXPECT_NE(shownBefore, Utility::convertGoldToKM(3000, true)) << "not before the money step";
    advance(8.3f);
    EXPECT_EQ(five->getGoldLabel()->getString(), Utility::convertGoldToKM(3000, true));
    EXPECT_EQ(mb->getMyPanel()->getGoldLabel()->getString(), Utility::convertGoldToKM(7000, true));
}

// Chi past 32 bits: five fields near 2^31 sum wide, and the amount at a bet near 2^31 stops at
// the 64-bit limit.
TEST_F(MauBinhRevealTest, ChiSumsPastThirtyTwoBitsShowWideAndTheirAmountSaturates) {
    struct Case {
        int chi;
        int bet;
        const char* line;
        const char* sign;
    };
    // Five fields of 2147483647 add up to 10737418235. At a bet of 1000 the amount still fits in
    // 64 bits; at 2147483647 it would be about 2.3e19, beyond the limit of about 9.2e18. The
    // lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
    for (const Case& c : {Case{2147483647, 1000, "Thắng 10737418235 Chi", "+"},
                          Case{-2147483647 - 1, 1000, "Thua -10737418240 Chi", "-"},
                          Case{2147483647, 2147483647, "Thắng 10737418235 Chi", "+"},
                          Case{-2147483647 - 1, 2147483647, "Thua -10737418240 Chi", "-"}}) {
        SCOPED_TRACE(c.line);
        dealAndArrange();
        mbSends(MB_STOP, [&c](MBMessage& m) {
            MBEndMessage* end = m.mutable_endmsg();
            end->set_betmoney(c.bet);
            MBInfo* info = end->add_info();
            info->set_userid(kMyUserId);
            info->set_winchidau(c.chi);
            info->set_winchigiua(c.chi);
            info->set_winchicuoi(c.chi);
            info->set_winspecialchi(c.chi);
            info->set_winchiat(c.chi);
            info->mutable_cardinfo()->set_userid(kMyUserId);
            for (int id = 0; id < 13; ++id) info->mutable_cardinfo()->add_cards(id);
        });
        LogCapture log;
        advance(5.0f);
        const Lines aces = linesOf(mb->getCardset()->getChildByTag(305));
        // The aces field is not yet counted at 5.0 seconds, so four fields are expected. The 4LL
        // makes the product 64 bits wide; with a plain 4 the expected value itself would overflow.
        EXPECT_EQ(aces.first, std::string(c.chi < 0 ? "Thua " : "Thắng ") + std::to_string(4LL * c.chi) + " Chi")
            << "the sum without the aces";
        advance(1.0f);
        const Lines summary = linesOf(mb->getCardset()->getChildByTag(305));
        EXPECT_EQ(summary.first, c.line);
        EXPECT_EQ(summary.second.substr(0, 1), c.sign);
        // Tested in both directions: the large bet must log the limit and the bet of 1000 must
        // not, while the sign of the amount stays right in both.
        EXPECT_EQ(log.anyContains("passes 64 bits"), c.bet > 1000);
        // Brings the time since MB_STOP to 10.5 seconds, so the reveal is over before the next
        // case deals.
        advance(4.5f);
    }
}

}  // namespace
