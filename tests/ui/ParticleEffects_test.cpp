/*
 * Checks the particle effects: the systems a shared manager builds from files, the streams that
 * run around a rectangle, and the badge that bursts when it has zoomed in. Time is moved on by
 * hand, so a test can stop halfway along a side or exactly at the end of a zoom and compare
 * positions and scales. The rectangle's streams are kept in a fixed list order, and the tests rely
 * on it to know which stream starts at which corner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/NodeQuery.h"
#include "engine/ParticleSystem.h"
#include "support/LogCapture.h"
#include "ui/LayourEffect.h"
#include "ui/ParticleManager.h"
#include "ui/SpriteEffect.h"
#include "ui/UiTest.h"

using engine::ParticleSystem;
using engine::Vec2;

namespace {

class ParticleEffectsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Set after the base set-up so that this value holds. With a ratio of 1 the expected
        // positions need no scaling.
        Utility::setHeightRatio(1.0f);
    }
    ParticleManager* manager = ParticleManager::getInstance();
};

// A 100 x 60 rectangle with a height ratio of 1: corners at x = +-52, y = 30 and -26.
const Vec2 kBottomLeft(-52, -26);
// The sides lie 2 points outside the half width of 50. The top is at half the height, 30, and the
// bottom 4 points above -30.
const Vec2 kTopLeft(-52, 30);
const Vec2 kTopRight(52, 30);
const Vec2 kBottomRight(52, -26);

}  // namespace

TEST_F(ParticleEffectsTest, EachFactoryLoadsItsFileWithItsSettings) {
    struct Case {
        // Holds a pointer to a member function; the manager is passed as its first argument when
        // it is called.
        std::function<ParticleSystem*(ParticleManager*)> factory;
        std::string file;
        bool removesItself;
    };
    // createLW_WinCoinEff and createLW_VipEff load the same file, so the flag is what tells them
    // apart: the second one stays after it has finished.
    const std::vector<Case> cases = {
        {&ParticleManager::createSpacePort, "Particle/SpacePort.plist", true},
        {&ParticleManager::createSunExplosion, "Particle/SunExplosion.plist", true},
        {&ParticleManager::createFireWork, "Particle/Particle_Firework.plist", true},
        {&ParticleManager::createCoinEffect, "Particle/coinEffect.plist", true},
        {&ParticleManager::createPokerBigWinRed, "Particle/Poker_BigWin4.plist", true},
        {&ParticleManager::createPokerBigWinBlue, "Particle/Poker_BigWin4Blue.plist", true},
        {&ParticleManager::createSlotMachineBonusEffec_v1, "Particle/slotmachine_bonus_v1.plist", true},
        {&ParticleManager::createSlotMachineBonusEffec_v2, "Particle/slotmachine_bonus_v2.plist", true},
        {&ParticleManager::createGlowingFireWin, "Particle/GlowingFire_win.plist", true},
        {&ParticleManager::createPlayerWin, "Particle/Player_Win.plist", true},
        {&ParticleManager::createPokerBigWin4b, "Particle/Poker_BigWin4b.plist", true},
        {&ParticleManager::createPhomBigWin, "Particle/Phom_BigWin.plist", true},
        {&ParticleManager::createPhomBigWinStar, "Particle/Phom_BigWin_Star.plist", true},
        {&ParticleManager::createPhomHaPhom, "Particle/Phom_HaPhom.plist", true},
        {&ParticleManager::createLW_WinCoinEff, "Particle/WinCoinEffect.plist", true},
        {&ParticleManager::createLW_VipEff, "Particle/WinCoinEffect.plist", false},
        {&ParticleManager::createLW_TheCaoEff, "Particle/TheCaoEffect.plist", true},
        {&ParticleManager::createFireEffect, "Particle/test_fire.plist", true},
        {&ParticleManager::createLoginEffect, "Particle/login_bokeh3.plist", false},
        {&ParticleManager::createSlotMachineCoinEffect, "Particle/coin.plist", true},
        {&ParticleManager::createSlotMachineCoinFallEffect, "Particle/slot_coin_fall.plist", true},
        {&ParticleManager::createSlotMachineRotateLightEffect, "Particle/slot_rotate_light.plist", false},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = c.factory(manager);
        ASSERT_NE(system, nullptr) << c.file;
        EXPECT_EQ(system->getSourceFile(), c.file);
        EXPECT_EQ(system->isAutoRemoveOnFinish(), c.removesItself) << c.file;
        // The factories add the system to nothing; the caller has to give it a parent.
        EXPECT_EQ(system->getParent(), nullptr) << c.file;
    }
    // Three of the factories also change a value of the loaded system, which the table does not
    // cover.
    EXPECT_EQ(manager->createFireWork()->getOpacity(), 50);
    EXPECT_FLOAT_EQ(manager->createSlotMachineCoinEffect()->getEmissionRate(), 800);
    EXPECT_FLOAT_EQ(manager->createSlotMachineCoinFallEffect()->getEmissionRate(), 300);
    EXPECT_EQ(ParticleManager::getInstance(), manager);
}

TEST_F(ParticleEffectsTest, TheBigWinEffectHoldsTwoRestartedSystemsAtItsCentre) {
    engine::Node* effect = manager->createBigWinEffect();

    EXPECT_EQ(effect->getContentSize(), engine::Size::ZERO);
    ASSERT_EQ(effect->getChildrenCount(), 2u);
    // The children come in z-order, the system at 0 before the one at 1.
    auto* sparks = static_cast<ParticleSystem*>(effect->getChildren().at(0));
    auto* big = static_cast<ParticleSystem*>(effect->getChildren().at(1));
    EXPECT_EQ(big->getSourceFile(), "Particle/phomwinbig.plist");
    EXPECT_EQ(big->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(big->getSpeed(), 350);
    EXPECT_EQ(sparks->getSourceFile(), "Particle/phomwin_effect.plist");
    EXPECT_EQ(sparks->getLocalZOrder(), 0);
    for (ParticleSystem* system : {big, sparks}) {
        EXPECT_TRUE(system->isAutoRemoveOnFinish());
        EXPECT_TRUE(system->isActive());
        // The effect node has no size, so its centre is its origin.
        EXPECT_EQ(system->getPosition(), Vec2::ZERO);
    }
}

TEST_F(ParticleEffectsTest, StreamsStandAtTheCornersUntilStartedAndStopChangesNothingBefore) {
    LayourEffect* effect =
        LayourEffect::createWithSize("Particle/border.plist", engine::Size(100, 60), EFFECT_TYPE_RECT_STREAMS, 0.5f);
    scene->addChild(effect);
    // The list goes by pairs of opposite corners, not around the rectangle.
    const std::vector<Vec2> listOrder = {kBottomLeft, kTopRight, kTopLeft, kBottomRight};

    // A stop before the first start must be ignored: the streams go on emitting and keep their
    // corners.
    effect->stop();
    frames.advance(1.0f);
    ASSERT_EQ(effect->getSystems().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(effect->getSystems().at(i)->getPosition(), listOrder[i]) << i;
        EXPECT_TRUE(effect->getSystems().at(i)->isActive()) << i;
    }
    EXPECT_FALSE(effect->isRunningEffect());
    EXPECT_EQ(effect->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
}

TEST_F(ParticleEffectsTest, EachStreamReachesTheNextCornerClockwiseAfterOneSideTime) {
    // The side time is the same whatever the side's length, so a height of 300 must also be
    // covered in 0.5 seconds.
    for (float height : {60.0f, 300.0f}) {
        LayourEffect* effect = LayourEffect::createWithSize("Particle/border.plist", engine::Size(100, height),
                                                            EFFECT_TYPE_RECT_STREAMS, 0.5f);
        scene->addChild(effect);
        const float top = height / 2;
        // For 60 this gives -26 and for 300 it gives -146.
        const float bottom = -height / 2 + 4;
        // The targets follow the list order: bottom left goes to top left, top right to bottom
        // right, top left to top right, and bottom right to bottom left.
        const std::vector<Vec2> next = {Vec2(-52, top), Vec2(52, bottom), Vec2(52, top), Vec2(-52, bottom)};

        effect->start();
        frames.advance(0.5f);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(effect->getSystems().at(i)->getPosition(), next[i]) << "height " << height << " stream " << i;
        }
        // Takes this effect away before the next height is tried.
        effect->removeFromParent();
    }
}

TEST_F(ParticleEffectsTest, StartAndStopActOnlyOnAChangeOfState) {
    LayourEffect* effect =
        LayourEffect::createWithSize("Particle/border.plist", engine::Size(100, 60), EFFECT_TYPE_RECT_STREAMS, 1.0f);
    scene->addChild(effect);
    ParticleSystem* fromBottomLeft = effect->getSystems().at(0);

    effect->start();
    frames.advance(0.5f);
    const Vec2 halfway = fromBottomLeft->getPosition();
    // Half of the way from -26 to 30 is 2.
    EXPECT_EQ(halfway, Vec2(-52, 2));
    // A second start is ignored. If it began again, the stream would jump back to its corner.
    effect->start();
    EXPECT_EQ(fromBottomLeft->getPosition(), halfway);
    frames.advance(0.5f);
    EXPECT_EQ(fromBottomLeft->getPosition(), kTopLeft);

    effect->stop();
    EXPECT_FALSE(fromBottomLeft->isActive());
    frames.advance(0.5f);
    // The stop ends the movement too, so another half second changes nothing.
    EXPECT_EQ(fromBottomLeft->getPosition(), kTopLeft);

    effect->start();
    // A start after a stop puts the stream back at its own corner rather than going on from where
    // it stood.
    EXPECT_EQ(fromBottomLeft->getPosition(), kBottomLeft);
    EXPECT_TRUE(fromBottomLeft->isActive());
    frames.advance(1.0f);
    EXPECT_EQ(fromBottomLeft->getPosition(), kTopLeft);
}

TEST_F(ParticleEffectsTest, SettersReachEverySystemAndClearRemovesThem) {
    LayourEffect* effect =
        LayourEffect::createWithSize("Particle/border.plist", engine::Size(100, 60), EFFECT_TYPE_RECT_STREAMS, 1.0f);
    effect->changeParticleColor(engine::Color4F(1, 0, 0, 1));
    effect->changeParticleCount(12);
    effect->changeParticleScale(0.5f);
    // The effect was never added to a scene; the setters act on the systems directly.
    for (ParticleSystem* system : effect->getSystems()) {
        EXPECT_EQ(system->getStartColor(), engine::Color4F(1, 0, 0, 1));
        EXPECT_EQ(system->getTotalParticles(), 12);
        EXPECT_FLOAT_EQ(system->getScale(), 0.5f);
    }
    effect->start();
    // Cleared while running, so it also has to reset the running state.
    effect->clear();
    EXPECT_EQ(effect->getChildrenCount(), 0u);
    EXPECT_FALSE(effect->isRunningEffect());
    // With no systems left, both calls must still get through.
    effect->start();
    effect->stop();
}

TEST_F(ParticleEffectsTest, AnotherKindOfEffectIsAnEmptyNode) {
    // A kind for which no systems are built.
    auto other = static_cast<EffectType>(1);
    LayourEffect* effect = LayourEffect::createWithSize("Particle/border.plist", engine::Size(100, 60), other, 1.0f);
    scene->addChild(effect);

    // The setter, the start and the stop all have to cope with an empty list.
    effect->changeParticleCount(5);
    effect->start();
    frames.advance(1.0f);
    effect->stop();

    EXPECT_EQ(effect->getChildrenCount(), 0u);
    // The start must not leave an action running on the empty node either.
    EXPECT_EQ(effect->getNumberOfRunningActions(), 0u);
}

TEST_F(ParticleEffectsTest, ABadgeZoomsInThenBurstsBesideItWithItsSound) {
    frame("status_win.png", 80, 30);
    engine::Node* hand = engine::Node::create();
    scene->addChild(hand);
    SpriteEffect* badge = SpriteEffect::createWithPathAtPos("status_win.png", Vec2(200, 100));
    // A fraction, so that the burst's z-order shows the cut: 3.7 - 1 = 2.7, which becomes 2.
    badge->setGlobalZOrder(3.7f);
    hand->addChild(badge);
    // The badge begins at double size and fully transparent, and ends at normal size and opaque.
    EXPECT_FLOAT_EQ(badge->getScale(), 2.0f);
    EXPECT_EQ(badge->getOpacity(), 0);

    frames.advance(SpriteEffect::kZoomSeconds);

    EXPECT_FLOAT_EQ(badge->getScale(), 1.0f);
    EXPECT_EQ(badge->getOpacity(), 255);
    auto bursts = engine::NodeQuery::findAllByType<ParticleSystem>(hand);
    ASSERT_EQ(bursts.size(), 1u);
    ParticleSystem* burst = bursts.front();
    // The burst is added beside the badge, under the same parent, and takes over the badge's
    // position there.
    EXPECT_EQ(burst->getParent(), hand);
    EXPECT_EQ(burst->getSourceFile(), "Catte/gucTungEffect.plist");
    EXPECT_EQ(burst->getPosition(), Vec2(200, 100));
    EXPECT_EQ(burst->getLocalZOrder(), 2) << "the badge's global z-order less one, truncated";
    EXPECT_FLOAT_EQ(burst->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(burst->getSpeed(), 250);
    EXPECT_FLOAT_EQ(burst->getLife(), 0.5f);
    EXPECT_EQ(burst->getPosVar(), Vec2(80, 10));
    EXPECT_TRUE(burst->isAutoRemoveOnFinish());
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/catte/Rescue.wav"), 1u);
    frames.advance(2.0f);
    // The badge stays in place after its effect; removing it is up to its owner.
    EXPECT_EQ(badge->getParent(), hand);
}

TEST_F(ParticleEffectsTest, ABadgeWithoutAParentPlaysItsSoundAndShowsNoBurst) {
    frame("status_win.png", 80, 30);
    LogCapture log;
    SpriteEffect* badge = SpriteEffect::createWithPathAtPos("status_win.png", Vec2(200, 100));

    // Called directly, as the badge is in no scene and its zoom does not run.
    badge->gucTungEffectCallBack();

    // One call writes the message three times.
    EXPECT_EQ(log.countContaining("can't find parent of this instance"), 3u);
    EXPECT_EQ(badge->getChildrenCount(), 0u);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays("Sound/catte/Rescue.wav"), 1u);
}
