/*
 * Drives a thirteen-card hand with injected touches and checks which cards swap, where they come
 * to rest and what the hand draws over them. Slots are numbered by tag, five to a row from the
 * bottom: 0 to 4 back, 5 to 9 middle, and 11 to 13 front, with 10 and 14 left empty. A press picks
 * its card only on the next frame, so touches and frame steps have to alternate in the right
 * order. The card order is read back as a list without the empty slots, and a counting delegate
 * tells whether a swap was reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "games/maubinh/CardsetMaubinh.h"
#include "games/maubinh/MaubinhArrangeDelegate.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"

namespace {

using engine::TouchInjector;
using engine::Vec2;

// Counts the reports, so a test can tell one swap from none or from a double report.
struct SwitchCounter : MaubinhArrangeDelegate {
    void afterCardSwitch() override { ++switches; }
    int switches = 0;
};

// A hand of thirteen 90 x 130 cards (ids 20 to 32, in the order added) on a 960 x 640 table at a
// height ratio of 1: the hand is 500 x 390 at (230, 75), each row 130 high and each column 100 wide.
class MauBinhHandTest : public ::testing::Test {
protected:
    // Frame size and design size are equal, so touch points and scene points coincide without
    // scaling. The frames must be registered before the first card is created, because their 90 x
    // 130 size gives the layout that the expected positions rely on.
    MauBinhHandTest() {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(1.0f);
        for (const char* frame : {"cardback_green.png", "BG_card.png", "BG_card_dim.png", "phom_overlay.png"}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(90, 130));
        }
        director->runWithScene(scene);
        hand = CardsetMaubinh::create(13, kTypeCardPlay_AceHigh);
        hand->setDelegate(&counter);
        scene->addChild(hand, 100);
        for (int id = 20; id < 33; ++id) hand->addCard(faceUp(id));
    }

    static Card* faceUp(int id) {
        Card* card = Card::create(id, kTypeCardPlay_AceHigh);
        card->setBack(false);
        return card;
    }
    // A world point inside the slot of `tag`, as the hand maps points to slots.
    Vec2 inSlot(int tag) const { return inHand(Vec2(50.0f + 100.0f * (tag % 5), 65.0f + 130.0f * (tag / 5))); }
    // Only adds the hand's position, so it holds while the hand is unscaled. Slot 12, for example,
    // is column 2 of row 2: (250, 325) in the hand and (480, 400) in the world.
    Vec2 inHand(const Vec2& point) const { return hand->getPosition() + point; }
    // The empty slots 10 and 14 do not appear in the list, so from slot 11 on a list position is
    // one less than the tag.
    std::vector<int> ids() const {
        std::vector<int> list;
        for (const engine::BoxedInt* id : hand->getListCard_NEW()) list.push_back(id->getValue());
        return list;
    }
    // Presses the slot, lets the first frame pick the card, then drags it to `to` and lifts there.
    void drag(int from, const Vec2& to) {
        // Without the step between press and move, no card would be picked yet and the move would
        // have nothing to drag.
        TouchInjector::touchDown(inSlot(from));
        frames.step();
        TouchInjector::touchMove(to);
        TouchInjector::touchUp(to);
    }
    bool shaded(int tag) const { return hand->getCardAt(tag)->getSpriteShadow()->isVisible(); }
    bool bordered(int tag) const { return hand->getCardAt(tag)->getBorderDrag()->isVisible(); }
    // Null when no child has the tag or when the child is no sprite, so a test can check for a
    // missing caption with the same call.
    const engine::Sprite* caption(int tag) const {
        return dynamic_cast<const engine::Sprite*>(hand->getChildByTag(tag));
    }

    // Declared first so that the engine scope exists before the scene below is created, and goes
    // away after the other members.
    EngineScope engineScope;
    engine::Scene* scene = engine::Scene::create();
    CardsetMaubinh* hand = nullptr;
    SwitchCounter counter;
    FrameStepper frames;
    const std::vector<int> dealt = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
};

TEST_F(MauBinhHandTest, ThirteenCardsFillTheBackMiddleAndFrontRowsInTheOrderAdded) {
    EXPECT_EQ(hand->getPosition(), Vec2(230, 75));
    EXPECT_EQ(hand->getContentSize(), engine::Size(500, 390));
    EXPECT_EQ(hand->getCountCard(), 13);
    // The tenth card, id 29, ends the middle row at slot 9. The next one skips slot 10 and goes to
    // slot 11, which is why id 30 is found there.
    for (int tag : {10, 14}) EXPECT_EQ(hand->getCardAt(tag), nullptr) << tag;
    EXPECT_EQ(hand->getCardAt(0)->getID(), 20);
    EXPECT_EQ(hand->getCardAt(11)->getID(), 30);
    EXPECT_EQ(hand->getCardAt(13)->getID(), 32);
    // Cards rest at 45 + 100 x column and 65 + 130 x row. Slot 7 is column 2 of row 1, giving
    // (245, 195). The x is 5 less than the middle of the slot that inSlot() aims at.
    EXPECT_EQ(hand->getCardAt(7)->getPosition(), Vec2(45 + 200, 65 + 130));
    EXPECT_EQ(hand->getCardAt(12)->getOrgirinPos(), Vec2(45 + 200, 65 + 260));
    EXPECT_EQ(hand->getCardAt(12)->getLocalZOrder(), 12);
    EXPECT_EQ(ids(), dealt);

    hand->addCard(faceUp(40));
    EXPECT_EQ(hand->getCountCard(), 13) << "a fourteenth card is ignored";
    EXPECT_EQ(ids(), dealt);
}

TEST_F(MauBinhHandTest, DroppingACardOnAnotherSwapsThemAndReportsOnce) {
    // Slot 2 holds id 22 and slot 12 holds id 31, so the two ids change places.
    drag(2, inSlot(12));
    EXPECT_EQ(counter.switches, 1);
    EXPECT_EQ(hand->getCardAt(12)->getID(), 22);
    EXPECT_EQ(hand->getCardAt(2)->getID(), 31);
    std::vector<int> swapped = dealt;
    std::swap(swapped[2], swapped[11]);
    EXPECT_EQ(ids(), swapped) << "list positions 2 and 11";
    // The cards glide to their new slots; a tenth of a second is enough for them to arrive.
    frames.advance(0.1f);
    EXPECT_EQ(hand->getCardAt(12)->getPosition(), Vec2(245, 325));
    EXPECT_EQ(hand->getCardAt(2)->getPosition(), Vec2(245, 65));
    EXPECT_FALSE(hand->getCardAt(12)->getUpDown());
    EXPECT_FALSE(bordered(12));
    EXPECT_FALSE(bordered(2));

    // 20 points left of the hand, still inside the touch area: column 0.
    drag(7, inHand(Vec2(-20, 10)));
    // Slot 0 still held id 20, as the first swap touched only slots 2 and 12; id 27 came from slot
    // 7.
    EXPECT_EQ(counter.switches, 2);
    EXPECT_EQ(hand->getCardAt(0)->getID(), 27);
    EXPECT_EQ(hand->getCardAt(7)->getID(), 20);
}

TEST_F(MauBinhHandTest, DropsOffAnotherCardPutTheCardBackWithoutAReport) {
    struct Case {
        const char* where;
        Vec2 drop;
    };
    // The hand is 390 high, so the drop at y 400 lies above the front row though still within the
    // touch area. The drop on its own slot lands at (180, 215), still column 1 of row 1.
    const Case cases[] = {
        {"the left end of the front row", inSlot(10)}, {"the right end of the front row", inSlot(14)},
        {"its own slot", inSlot(6) + Vec2(30, 20)},    {"the margin above the front row", inHand(Vec2(250, 400))},
        {"outside the hand", inHand(Vec2(250, 420))},  {"right of the hand's reach", inHand(Vec2(560, 65))},
    };
    // All cases share one hand, so each also proves that the previous drop left card 6 in place
    // and the hand ready for a new press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        drag(6, c.drop);
        EXPECT_FALSE(hand->getCardAt(6)->getUpDown());
        frames.advance(0.1f);
        EXPECT_EQ(hand->getCardAt(6)->getPosition(), Vec2(145, 195));
        EXPECT_EQ(hand->getCardAt(6)->getLocalZOrder(), 6);
        EXPECT_FALSE(bordered(6));
        EXPECT_FALSE(hand->isDragging());
    }
    EXPECT_EQ(counter.switches, 0);
    EXPECT_EQ(ids(), dealt);
}

TEST_F(MauBinhHandTest, APressLiftsTheCardToTheFingerOnTheNextFrameAndAReleaseReturnsIt) {
    // Off the slot's middle on purpose: the point is (330, 95) in the hand while the card rests at
    // (345, 65), so the position check below shows that the card jumps to the finger.
    const Vec2 press = inSlot(3) + Vec2(-20, 30);
    TouchInjector::touchDown(press);
    EXPECT_FALSE(hand->isDragging()) << "picked on the first frame";
    frames.step();
    EXPECT_TRUE(hand->isDragging());
    EXPECT_EQ(hand->getSelectedTag(), 3);
    EXPECT_EQ(hand->getCardAt(3)->getPosition(), press - hand->getPosition());
    // A resting card's z-order is its slot tag, 13 at the most, so 100 draws the dragged card over
    // all the others.
    EXPECT_EQ(hand->getCardAt(3)->getLocalZOrder(), 100);
    EXPECT_TRUE(bordered(3));

    TouchInjector::touchMove(inSlot(8));
    EXPECT_TRUE(bordered(8)) << "the slot under the finger";
    EXPECT_FALSE(bordered(4));
    TouchInjector::touchMove(inHand(Vec2(250, -30)));
    EXPECT_FALSE(bordered(8)) << "outside the hand only the dragged card shows it";
    EXPECT_TRUE(bordered(3));
    // Moving back before lifting makes the release fall on the card's own slot, which counts as no
    // swap.
    TouchInjector::touchMove(press);
    TouchInjector::touchUp(press);
    frames.advance(0.1f);
    EXPECT_EQ(hand->getCardAt(3)->getPosition(), Vec2(345, 65));
    EXPECT_EQ(counter.switches, 0);
}

TEST_F(MauBinhHandTest, TouchesThatCannotPickACardChangeNothing) {
    // These points are claimed although no card lies there. The later move and release over slot 2
    // must not pick up or swap a card, since a card is picked only where the press began.
    for (const Vec2& start : {inSlot(10), inSlot(14), inHand(Vec2(250, 400))}) {
        EXPECT_TRUE(TouchInjector::touchDown(start)) << "inside the touch area";
        frames.step();
        EXPECT_FALSE(hand->isDragging());
        TouchInjector::touchMove(inSlot(2));
        TouchInjector::touchUp(inSlot(2));
    }
    EXPECT_FALSE(TouchInjector::tap(inHand(Vec2(250, 430)))) << "outside the touch area";
    EXPECT_EQ(counter.switches, 0);
    EXPECT_EQ(ids(), dealt);

    hand->setEventTouchEnable(false);
    EXPECT_FALSE(TouchInjector::tap(inSlot(2)));
    // A reset also switches touches on again, as the last test shows, so the refusal after it
    // comes from the hand being empty and not from the switch above.
    hand->reset();
    EXPECT_EQ(hand->getCountCard(), 0);
    EXPECT_FALSE(TouchInjector::tap(inSlot(2))) << "an empty hand claims nothing";
}

TEST_F(MauBinhHandTest, ASecondFingerIsIgnoredAndACancelledOrSwitchedOffTouchPutsTheCardBack) {
    TouchInjector::touchDown(inSlot(1));
    frames.step();
    // The second argument is the finger's id. The hand refuses finger 1 while finger 0 holds a
    // card, and the release of finger 1 leaves the selection at slot 1.
    EXPECT_FALSE(TouchInjector::touchDown(inSlot(9), 1));
    frames.step();
    TouchInjector::touchUp(inSlot(9), 1);
    EXPECT_EQ(hand->getSelectedTag(), 1);
    TouchInjector::touchMove(inSlot(5));
    TouchInjector::touchUp(inSlot(5));
    EXPECT_EQ(counter.switches, 1);
    EXPECT_EQ(hand->getCardAt(5)->getID(), 21);

    TouchInjector::touchDown(inSlot(11));
    frames.step();
    TouchInjector::touchMove(inSlot(0));
    // The cancel comes while the card is over slot 0, where a release would have swapped it. Card
    // 11 goes back to (145, 325) and the count stays at 1.
    TouchInjector::touchCancel();
    frames.advance(0.1f);
    EXPECT_EQ(hand->getCardAt(11)->getPosition(), Vec2(145, 325));
    EXPECT_FALSE(bordered(0));
    EXPECT_EQ(counter.switches, 1);
    drag(11, inSlot(0));
    EXPECT_EQ(counter.switches, 2) << "the hand takes the next touch";

    TouchInjector::touchDown(inSlot(4));
    frames.step();
    // Switched off in the middle of a drag. The release over slot 3 is then no drop, and the drag
    // further down shows that a new press works once touches are on again.
    hand->setEventTouchEnable(false);
    TouchInjector::touchUp(inSlot(3));
    hand->setEventTouchEnable(true);
    frames.advance(0.1f);
    EXPECT_EQ(hand->getCardAt(4)->getPosition(), Vec2(445, 65)) << "switching touches off ends the press";
    drag(4, inSlot(3));
    EXPECT_EQ(counter.switches, 3);
}

TEST_F(MauBinhHandTest, RowCaptionsStandUnderTheirRowsAndARevealShadesAllButTheComparedRow) {
    // The arguments run front, middle, back, and the captions carry tags 103, 102 and 101 in that
    // order. The call is repeated to show that old captions are replaced: thirteen cards and three
    // captions make 16 children.
    hand->checkCard_NEW(MAU_THAU, ZACH_DOI, TU_QUY);
    hand->checkCard_NEW(MAU_THAU, ZACH_DOI, TU_QUY);
    struct Row {
        int tag;
        const char* frame;
        float y;
    };
    // Each caption is centred at x 250, half the hand's width, and at y 40 + 130 x row: 40, 170
    // and 300.
    for (const Row& row :
         {Row{103, "text_mau_thau.png", 300}, Row{102, "text_doi.png", 170}, Row{101, "text_tu_quy.png", 40}}) {
        SCOPED_TRACE(row.frame);
        ASSERT_NE(caption(row.tag), nullptr);
        EXPECT_EQ(caption(row.tag)->getSpriteFrameName(), row.frame);
        EXPECT_EQ(caption(row.tag)->getPosition(), Vec2(250, row.y));
        EXPECT_EQ(caption(row.tag)->getLocalZOrder(), 1000);
    }
    EXPECT_EQ(hand->getChildrenCount(), 16u) << "written again, not added twice";
    hand->checkCard_NEW(_3_SANH, ZACH_DOI, TU_QUY);
    EXPECT_EQ(caption(103), nullptr) << "a special kind has no row caption";

    // Comparing the middle row shades every card outside slots 5 to 9 and removes the row
    // captions. A single larger caption under tag 100 takes their place, at the middle row's
    // height.
    hand->showCardCompare_NEW(kStatusGameMB_CompareChiGiua, THUNG);
    for (int tag : {0, 4, 11, 13}) EXPECT_TRUE(shaded(tag)) << tag;
    for (int tag = 5; tag <= 9; ++tag) EXPECT_FALSE(shaded(tag)) << tag;
    EXPECT_EQ(caption(101), nullptr);
    ASSERT_NE(caption(100), nullptr);
    EXPECT_EQ(caption(100)->getSpriteFrameName(), "text_thung.png");
    EXPECT_FLOAT_EQ(caption(100)->getScale(), 1.4285714f);
    EXPECT_EQ(caption(100)->getPosition(), Vec2(250, 170));
    EXPECT_EQ(caption(100)->getLocalZOrder(), 100);

    // The front row is now compared: its shade goes and the middle row's comes. The old caption is
    // removed even though the new kind has none to show.
    hand->showCardCompare_NEW(kStatusGameMB_CompareChiDau, _3_THUNG);
    EXPECT_EQ(caption(100), nullptr) << "no caption for that kind";
    EXPECT_FALSE(shaded(12));
    EXPECT_TRUE(shaded(7));
    hand->showCardCompare_NEW(kStatusGameMB_Summary, SANH);
    EXPECT_FALSE(shaded(0)) << "any later step compares the back row";
    EXPECT_EQ(caption(100)->getPosition(), Vec2(250, 40));

    // Clears shades and the comparison caption, so that only the thirteen cards remain as
    // children.
    hand->setNormal();
    for (int tag : {0, 7, 12}) EXPECT_FALSE(shaded(tag)) << tag;
    EXPECT_EQ(caption(100), nullptr);
    EXPECT_EQ(hand->getChildrenCount(), 13u);
}

TEST_F(MauBinhHandTest, AResetEmptiesTheHandAndRestoresItsPlaceAndTouches) {
    // Scale, touch switch and captions are all changed first, so the checks after the reset cannot
    // pass on values that were never altered.
    hand->setScale(0.7f);
    hand->setEventTouchEnable(false);
    hand->checkCard_NEW(SANH, SANH, SANH);
    hand->reset();
    EXPECT_EQ(hand->getChildrenCount(), 0u);
    EXPECT_TRUE(hand->getListCard_NEW().empty());
    EXPECT_FLOAT_EQ(hand->getScale(), 1.0f);
    EXPECT_EQ(hand->getPosition(), Vec2(230, 75));
    for (int id = 0; id < 13; ++id) hand->addCard(faceUp(id));
    // The thirteenth card again lands in slot 13, so filling starts over at slot 0 and skips slot
    // 10 as before.
    EXPECT_EQ(hand->getCardAt(13)->getID(), 12);
    drag(0, inSlot(1));
    EXPECT_EQ(counter.switches, 1) << "touches are on again";
}

}  // namespace
