/*
 * Plays frame animations on a sprite and reads back which sprite frame it shows. The fixture
 * registers four frames that differ in name and width, plus a still frame that the sprite starts
 * with, so a test can tell by name whether the sprite has moved on, ended or gone back. Time
 * passes only through the stepper, and the sprite is looked at between steps. The last test leaves
 * the sprite aside and checks the cache that keeps animations by name.
 */
#include <gtest/gtest.h>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        for (int i = 1; i <= 4; ++i) {
            std::string name = "emoticon1_ani" + std::to_string(i) + ".png";
            // The widths are 10, 20, 30 and 40, so the content size also tells which frame is
            // showing: the last one gives 40 by 10.
            frames.pushBack(SpriteFrameCache::getInstance()->registerFrame(name, Size(10.0f * i, 10)));
        }
        SpriteFrameCache::getInstance()->registerFrame("still.png", Size(1, 1));
        // The sprite looks its frame up by name, so the frame has to be registered first.
        sprite = Sprite::createWithSpriteFrameName("still.png");
        scene->addChild(sprite);
    }
    // Runs before the fixture's members are destroyed, so the cache is emptied while the engine
    // scope still exists.
    void TearDown() override { SpriteFrameCache::getInstance()->removeSpriteFrames(); }

    EngineScope scope;
    FrameStepper stepper;
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
    RefVector<SpriteFrame> frames;
};
}  // namespace

TEST_F(AnimateTest, EachFrameShowsForItsDelayOverEveryLoop) {
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.15f, 2);
    Animate* animate = Animate::create(animation);
    // Four frames of 0.15 s over two loops make 1.2 s, which is the 72 steps run below.
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.2f);
    EXPECT_EQ(animate->getKindName(), "Animate");
    sprite->runAction(animate);

    // Frame index at the end of each 1/60 s frame: 9 frames per picture (0.15 s).
    std::vector<std::string> shown;
    for (int i = 0; i < 72; ++i) {
        stepper.step();
        // Samples the middle of each picture's nine frames, away from the borders where rounding
        // could show either neighbour. 72 steps give eight samples, four for each loop.
        if (i % 9 == 4) shown.push_back(sprite->getSpriteFrameName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"emoticon1_ani1.png", "emoticon1_ani2.png", "emoticon1_ani3.png",
                                               "emoticon1_ani4.png", "emoticon1_ani1.png", "emoticon1_ani2.png",
                                               "emoticon1_ani3.png", "emoticon1_ani4.png"}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getSpriteFrameName(), "emoticon1_ani4.png");  // ends on the last frame
    EXPECT_EQ(sprite->getContentSize(), Size(40, 10));
}

TEST_F(AnimateTest, RestoringPutsTheEarlierFrameBack) {
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    stepper.advance(0.2f);
    EXPECT_NE(sprite->getSpriteFrameName(), "still.png");
    // The animation lasts 0.4 s. The first 0.2 s stop inside it, and these 0.3 s carry it past its
    // end, where the earlier frame comes back.
    stepper.advance(0.3f);
    EXPECT_EQ(sprite->getSpriteFrameName(), "still.png");
}

TEST_F(AnimateTest, OddInputsDoNotCrash) {
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f)));  // not a sprite
    sprite->runAction(Animate::create(Animation::create()));                             // no frames
    // Longer than the 0.4 s animation, so the action on the plain node is stepped through to its
    // end.
    stepper.advance(0.5f);
    EXPECT_EQ(sprite->getSpriteFrameName(), "still.png");
}

TEST_F(AnimateTest, TheCacheKeepsAnimationsByNameAndLogsAMissOnce) {
    AnimationCache* cache = AnimationCache::getInstance();
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.04f);
    cache->addAnimation(animation, "coin_spin");
    EXPECT_EQ(cache->getAnimation("coin_spin"), animation);
    EXPECT_FLOAT_EQ(cache->getAnimation("coin_spin")->getDuration(), 0.16f);

    LogCapture log;
    EXPECT_EQ(cache->getAnimation("coin_wave"), nullptr);
    EXPECT_EQ(cache->getAnimation("coin_wave"), nullptr);
    EXPECT_EQ(log.countContaining("coin_wave"), 1u);
    cache->removeAnimation("coin_spin");
    // Zero also shows that the two failed lookups left no entry behind.
    EXPECT_EQ(cache->getAnimationCount(), 0u);
}
