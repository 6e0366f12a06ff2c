/*
 * Puts seat panels into known states through their public calls and reads back position,
 * visibility, opacity, scale and label text. Most cases get a filled seat from the fixture's
 * occupied(), then change it with reset(), Lock(), setTimeLine() and similar calls. Animated
 * results are checked by moving the fixture's clock with frames.advance(), so the checks depend on
 * how much time has passed. The room's turn length and the texture cache live outside the panel,
 * and a test has to set them before the call that reads them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "games/SeatPanelTest.h"
#include "ui/UIAvatar.h"

namespace {

using engine::Vec2;

// Expected layout for one side, in the panel's own coordinates. The last field is read only when
// cardUpShown is true, so a side without that icon can leave it empty.
struct SideCase {
    UIPanelUser::TypePos side;
    Vec2 betBox;
    Vec2 passBadge;
    Vec2 resultPanel;
    int cardY;
    bool cardUpShown;
    Vec2 cardUp;
};

// A range-for over a braced list needs one element type, and the getters return different node
// classes. Passing them through here converts each to engine::Node* and copies the pointers into a
// vector that lives as long as the loop.
std::vector<engine::Node*> parts(std::initializer_list<engine::Node*> nodes) { return nodes; }

}  // namespace

TEST_F(SeatPanelTest, AnOccupiedSeatShowsThePlayerAndAnEmptiedOneKeepsTheOldTextsHidden) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosBelow, "Trần Thị Hồng", true);
    EXPECT_FALSE(panel->isEmpty());
    EXPECT_EQ(panel->getOpacity(), 0) << "the circular background gives way to the avatar";
    for (engine::Node* part : parts({panel->getAvatar(), panel->getAvatarFrame(), panel->getNameLabel(),
                                     panel->getGoldLabel(), panel->getHostIcon()})) {
        EXPECT_TRUE(part->isVisible()) << part->getTypeName();
    }
    EXPECT_FALSE(panel->getReadyIcon()->isVisible());
    EXPECT_FALSE(panel->getInviteIcon()->isVisible());
    // The cut counts characters: "Trần Thị H" is ten with its two spaces. Because "ầ" takes three
    // bytes in UTF-8, a cut at ten bytes would fall inside "ị" and leave broken text.
    EXPECT_EQ(panel->getNameLabel()->getString(), "Trần Thị H..") << "ten letters, not ten bytes";
    EXPECT_EQ(panel->getGoldLabel()->getString(), "1.234.567");
    EXPECT_EQ(panel->getNameLabel()->getPosition(), Vec2(50, -2.5f));
    EXPECT_EQ(panel->getGoldLabel()->getPosition(), Vec2(50, -20));
    EXPECT_EQ(panel->getPositionGold(), Vec2(50, -20));
    EXPECT_EQ(panel->getHostIcon()->getPosition(), Vec2(50, 105));
    EXPECT_FLOAT_EQ(panel->getExtraBotSize(), 40);

    // The same panel is refilled rather than rebuilt, so this also proves that the host icon from
    // the first player does not carry over to the next one.
    panel->reset("Minh", 10, "", false, false, false, true, UIPanelUser::kPosBelow, 0, "", 0);
    EXPECT_FALSE(panel->getHostIcon()->isVisible());
    EXPECT_EQ(panel->getReadyIcon()->getPosition(), Vec2(50, 50));
    panel->setReady(true);
    EXPECT_TRUE(panel->getReadyIcon()->isVisible());

    // An empty name with a zero balance turns the seat into an empty one: the background comes
    // back at full opacity and the invite icon takes the player's place.
    panel->reset("", 0, "", false, false, false, true, UIPanelUser::kPosBelow, 0, "", 0);
    EXPECT_TRUE(panel->isEmpty());
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_TRUE(panel->getInviteIcon()->isVisible());
    for (engine::Node* part : parts({panel->getAvatar(), panel->getAvatarFrame(), panel->getNameLabel(),
                                     panel->getGoldLabel(), panel->getReadyIcon()})) {
        EXPECT_FALSE(part->isVisible()) << part->getTypeName();
    }
    // Emptying only hides the labels. Their strings still belong to the last player, so label text
    // says nothing about whether a seat is taken; isEmpty() does.
    EXPECT_EQ(panel->getNameLabel()->getString(), "Minh");
    EXPECT_EQ(panel->getGoldLabel()->getString(), "10");
}

TEST_F(SeatPanelTest, BuildingWithANegativeBalanceOrNoAvatarAddress) {
    // Built by hand instead of through occupied(), so that initProperty() can be given an empty
    // name, a negative balance and a null address. init() comes first because initProperty() fills
    // in what it has set up.
    auto* panel = new UIPanelUser(false);
    ASSERT_TRUE(panel->init());
    panel->autorelease();
    EXPECT_EQ(panel->getContentSize(), engine::Size(100, 100));
    panel->initProperty("", -5, "", false, false, false, false, UIPanelUser::kPosAbove, 0, nullptr, 0);
    // Neither the -5 nor the empty name reaches its label; both read "1".
    EXPECT_EQ(panel->getGoldLabel()->getString(), "1");
    EXPECT_EQ(panel->getNameLabel()->getString(), "1");
    ASSERT_NE(panel->getAvatar(), nullptr);
    EXPECT_FALSE(panel->getAvatar()->isVisible());
    // Works out at 1.25 - 0.15 = 1.1. The avatar exists and is already scaled although it is
    // hidden, so later code can show it without building it.
    EXPECT_FLOAT_EQ(panel->getAvatar()->getScaleX(), 100.0f / 80 - 0.15f);
    EXPECT_EQ(panel->getAvatar()->getPosition(), Vec2(50, 52));
    EXPECT_TRUE(panel->getReadyIcon()->isVisible()) << "a player who is not the owner shows the ready mark";
    EXPECT_LT(panel->getTimerLabel()->getPositionY(), 0) << "below the panel unless asked above";
    EXPECT_EQ(panel->getResultPanel()->getPreferredSize(), engine::Size(160, 45));
}

TEST_F(SeatPanelTest, TheBetBoxPassBadgeResultPanelAndCardsFollowTheSide) {
    // Left and right mirror each other about x = 50, so their x values add up to 100: -75 and 175,
    // -40 and 140, 10 and 90. A change to one row normally needs the same change in the other.
    const SideCase cases[] = {
        {UIPanelUser::kPosAbove, {50, 115}, {50, 85}, {50, 88.75f}, 0, false, {}},
        {UIPanelUser::kPosBelow, {50, -45}, {50, -40}, {50, -110}, 193, true, {90, 25}},
        {UIPanelUser::kPosLeft, {-75, -12.5f}, {-40, 50}, {-75, -12.5f}, 420, true, {10, 25}},
        {UIPanelUser::kPosRight, {175, -12.5f}, {140, 50}, {175, -12.5f}, 420, true, {90, 25}},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.side);
        UIPanelUser* panel = occupied(c.side);
        EXPECT_EQ(panel->getBetBox()->getPosition(), c.betBox);
        EXPECT_EQ(panel->getPassBadge()->getPosition(), c.passBadge);
        EXPECT_EQ(panel->getResultPanel()->getPosition(), c.resultPanel);
        EXPECT_EQ(panel->getPosCardY(), c.cardY);
        // Called for the upper seat too, where it must create nothing. That is why the pointer is
        // compared with null before the position is read.
        panel->showIconBaiUp();
        EXPECT_EQ(panel->getCardUpIcon() != nullptr, c.cardUpShown);
        if (c.cardUpShown) {
            EXPECT_EQ(panel->getCardUpIcon()->getPosition(), c.cardUp);
            EXPECT_EQ(panel->getCardUpIcon()->isFlippedX(), c.side == UIPanelUser::kPosLeft);
            // Resetting hides the icon but keeps the node, so the getter still returns it
            // afterwards.
            panel->resetIconBaiUp();
            EXPECT_FALSE(panel->getCardUpIcon()->isVisible());
        }
        // Takes the seat out before the next side is built, so that panels do not pile up in the
        // scene.
        panel->removeFromParent();
    }
}

TEST_F(SeatPanelTest, TheTurnRingRunsDownFromTheShareOfTheTurnLength) {
    room->setTimeRoom(10);
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    engine::ProgressTimer* ring = panel->getTurnTimer();
    EXPECT_FALSE(ring->isVisible());

    // The start value is the time left as a share of the turn length: 5 of 10 seconds gives 50 %.
    // From there the ring runs to zero in those 5 seconds, so it stands at 25 % after 2.5.
    panel->setTimeLine(5);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_FLOAT_EQ(ring->getScaleX(), -1);
    EXPECT_FLOAT_EQ(ring->getPercentage(), 50);
    frames.advance(2.5f);
    EXPECT_NEAR(ring->getPercentage(), 25, 0.5f);
    // Zero and negative times must leave the current run going. The 2.6 seconds that follow bring
    // the total to 5.1, just past the end of the first 5 second run.
    panel->setTimeLine(0);
    panel->setTimeLine(-2);
    EXPECT_NEAR(ring->getPercentage(), 25, 0.5f) << "a turn of no time changes nothing";
    frames.advance(2.6f);
    EXPECT_FLOAT_EQ(ring->getPercentage(), 0);
}

TEST_F(SeatPanelTest, ASecondTurnStopsTheFirstRun) {
    room->setTimeRoom(10);
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    panel->setTimeLine(8);
    // The first run starts at 80 % and loses 10 points a second, which gives 35 % after 4.5
    // seconds. The second starts at 40 % and ends after 4, so a reading of 0 shows that only the
    // second is alive.
    panel->setTimeLine(4);
    EXPECT_EQ(panel->getTurnTimer()->getNumberOfRunningActions(), 1u);
    frames.advance(4.5f);
    EXPECT_FLOAT_EQ(panel->getTurnTimer()->getPercentage(), 0) << "the first run would have the ring at 35 %";
}

TEST_F(SeatPanelTest, TheRingIsFullWhenTheTurnLengthIsMissingOrShorter) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    // The turn length is read at each setTimeLine() call, so changing the room after the seat was
    // built takes effect. Zero and negative lengths count as full, and 6 of 4 seconds is capped at
    // 100 %.
    for (float turn : {0.0f, -3.0f, 4.0f}) {
        SCOPED_TRACE(turn);
        room->setTimeRoom(turn);
        panel->setTimeLine(6);
        EXPECT_FLOAT_EQ(panel->getTurnTimer()->getPercentage(), 100);
    }
    frames.advance(3.0f);
    EXPECT_NEAR(panel->getTurnTimer()->getPercentage(), 50, 0.5f) << "from full, not from 150 %";
}

TEST_F(SeatPanelTest, LockedReservedAndEmptiedSeatsClearTheSeatsEffects) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosRight);
    // Puts a centre caption and a money label on the seat. It runs before each change of state,
    // since otherwise expectCleared() would pass with nothing to clear.
    auto effects = [panel] {
        panel->setRank(5);
        panel->addGoldResult(100, 2.0f, 0);
    };
    // Effects must be gone as child nodes, while the avatar and name are only hidden, because the
    // seat may need them again.
    auto expectCleared = [panel] {
        EXPECT_EQ(panel->getChildByTag(UIPanelUser::kTagCaption), nullptr);
        EXPECT_EQ(panel->getChildByTag(UIPanelUser::kTagFirstAmount), nullptr);
        EXPECT_FALSE(panel->getAvatar()->isVisible());
        EXPECT_FALSE(panel->getNameLabel()->isVisible());
        EXPECT_EQ(panel->getOpacity(), 255);
    };

    effects();
    panel->Lock();
    expectCleared();
    EXPECT_TRUE(panel->isLock());
    EXPECT_TRUE(panel->getLockIcon()->isVisible());
    EXPECT_FALSE(panel->getInviteIcon()->isVisible());
    panel->unLock();
    EXPECT_FALSE(panel->isLock());
    EXPECT_FALSE(panel->getLockIcon()->isVisible());
    // Unlocking brings the player back, so Lock() must not throw away what the seat knew about its
    // occupant.
    EXPECT_TRUE(panel->getAvatar()->isVisible());

    effects();
    panel->Sit();
    expectCleared();
    EXPECT_TRUE(panel->isSit());
    EXPECT_TRUE(panel->getSitIcon()->isVisible());
    panel->unSit();
    EXPECT_FALSE(panel->isSit());
    EXPECT_FALSE(panel->getSitIcon()->isVisible());

    effects();
    // With true the emptied seat offers the invite icon. Empty() also has to leave both the locked
    // and the reserved flag off.
    panel->Empty(true);
    expectCleared();
    EXPECT_TRUE(panel->isEmpty());
    EXPECT_TRUE(panel->getInviteIcon()->isVisible());
    EXPECT_FALSE(panel->isLock() || panel->isSit());
}

TEST_F(SeatPanelTest, FadingOutAndInLeavesVisibilityAndTheBackgroundAlone) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    // Fading works on opacity alone: the name label is at 0 yet still reports isVisible(). Code
    // that needs the faded state has to ask checkVisible().
    panel->visible(false);
    EXPECT_FALSE(panel->checkVisible());
    EXPECT_EQ(panel->getAvatar()->getOpacity(), 0);
    EXPECT_EQ(panel->getNameLabel()->getOpacity(), 0);
    EXPECT_TRUE(panel->getNameLabel()->isVisible());
    EXPECT_FALSE(panel->getReadyIcon()->isVisible());

    panel->reset("", 0, "", false, false, false, true, UIPanelUser::kPosAbove, 0, "", 0);
    panel->reset("Lan", 5, "", false, false, false, true, UIPanelUser::kPosAbove, 0, "", 0);
    // The seat is occupied again, so its background is at opacity 0. Fading in must restore the
    // avatar to 255 without lifting the background, and must not bring up icons that were hidden
    // before.
    panel->visible(false);
    panel->visible(true);
    EXPECT_TRUE(panel->checkVisible());
    EXPECT_EQ(panel->getAvatar()->getOpacity(), 255);
    EXPECT_EQ(panel->getAvatarOverlay()->getOpacity(), 255);
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_FALSE(panel->getReadyIcon()->isVisible());
    EXPECT_FALSE(panel->getInviteIcon()->isVisible());
}

TEST_F(SeatPanelTest, ATurnPulsesTheAvatarAndItsRingOnce) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    const float base = panel->getAvatar()->getScale();
    // Two calls in a row must give one pulse. The avatar peaks 0.1 above its own scale at 0.2
    // seconds and is back by 0.45; stacked pulses would overshoot or settle at a wrong size.
    panel->hasTurnEffect();
    panel->hasTurnEffect();
    frames.advance(0.2f);
    EXPECT_NEAR(panel->getAvatar()->getScale(), base + 0.1f, 0.01f);
    EXPECT_NEAR(panel->getAvatarFrame()->getScale(), 1.1f, 0.01f);
    frames.advance(0.25f);
    EXPECT_FLOAT_EQ(panel->getAvatar()->getScale(), base);
    EXPECT_FLOAT_EQ(panel->getAvatarFrame()->getScale(), 1.0f);
}

TEST_F(SeatPanelTest, WarningAndAwardIconsSitBesideTheAvatar) {
    UIPanelUser* panel = occupied(UIPanelUser::kPosRight);
    panel->addIconWarning(1);
    EXPECT_FLOAT_EQ(panel->getWarningIcon()->getScale(), 0.5f);
    // Measured from the avatar's centre at (50, 52), this comes to (100, 7).
    EXPECT_EQ(panel->getWarningIcon()->getPosition(), Vec2(50 + 40 + 10, 52 - 40 - 5));

    panel->addIconAward("Avatar.png", "");
    EXPECT_EQ(panel->getAwardIcon1()->getPosition(), Vec2(95, 95));
    EXPECT_EQ(panel->getAwardIcon2()->getPosition(), Vec2(115, 95));
    // On the left side the first icon moves from x = 95 to its mirror at 5. With both names empty
    // the second icon lands on the first, while the named picture above pushed it 20 further out.
    panel->reset("Lan", 5, "", false, false, false, true, UIPanelUser::kPosLeft, 0, "", 0);
    panel->addIconAward("", "");
    EXPECT_EQ(panel->getAwardIcon1()->getPosition(), Vec2(5, 95));
    EXPECT_EQ(panel->getAwardIcon2()->getPosition(), Vec2(5, 95));
}

TEST_F(SeatPanelTest, MissingPicturesLeaveTheSeatWithoutAvatarOrIconsButWorking) {
    // The pictures have to leave the cache before the seat is built, because the avatar and icons
    // are created then and stay null without them.
    engine::TextureCache::getInstance()->removeTextureForKey("Image/Avatar.png");
    engine::TextureCache::getInstance()->removeTextureForKey("BaiCao/empty_award_icon.png");
    UIPanelUser* panel = occupied(UIPanelUser::kPosLeft);
    EXPECT_EQ(panel->getAvatar(), nullptr);
    EXPECT_EQ(panel->getWarningIcon(), nullptr);
    // These calls have no checks of their own; the point is that each gets through with null
    // pictures and that the seat still ends up empty.
    panel->addIconWarning(2);
    panel->addIconAward("a", "b");
    panel->reloadAvatar("https://example.invalid/a.png");
    panel->hasTurnEffect();
    panel->visible(false);
    panel->Lock();
    panel->unSit();
    panel->Empty(false);
    EXPECT_TRUE(panel->isEmpty());
}

TEST_F(SeatPanelTest, ASeatThatGoesDropsItsDownloadedAvatarFromTheCache) {
    const std::string url = "https://example.com/avatar/7.png";
    // The cache key is the digest of the address, not the address itself. The buffer belongs to
    // the caller and is copied into a string before delete[] releases it.
    char* digest = Utility::str2md5(url.c_str());
    const std::string key(digest);
    delete[] digest;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Placed in the cache under that key beforehand, so reloadAvatar() can find the picture there.
    cache->addTexture(key, engine::Size(80, 80));

    UIPanelUser* panel = occupied(UIPanelUser::kPosAbove);
    panel->reloadAvatar(url);
    EXPECT_EQ(panel->getAvatar()->getCurUrl(), key);
    // Proves the texture is still cached while the seat uses it, so its absence below can only
    // come from the seat leaving. The panel pointer must not be used after the removal.
    ASSERT_NE(cache->getTextureForKey(key), nullptr);
    panel->removeFromParent();
    frames.step();
    EXPECT_EQ(cache->getTextureForKey(key), nullptr);
}
