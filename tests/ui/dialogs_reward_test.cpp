/*
 * Checks the reward popup: its amount, icon, sound and particle burst, its height, and how it is
 * replaced and closed. reward() builds each popup and puts it in the scene under one fixed tag,
 * removing the popup that held the tag before. The finder functions then pick the parts out of the
 * node that holds the Yes button, by type, font size or frame name. Layout is checked without
 * advancing frames; the closing test steps through time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DialogsTestScene.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "ui/PanelReceiveDailyReward.h"

namespace {
constexpr int kTag = 896;

engine::Node* frameOf(PanelReceiveDailyReward* panel) { return panel->getBtnYes()->getParent(); }

// The amount is told from the other labels by its font size of 40; the result is null when no
// label has it.
engine::Label* amountOf(PanelReceiveDailyReward* panel) {
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(frameOf(panel))) {
        if (label->getFontSize() == 40.0f) return label;
    }
    return nullptr;
}

// Looks at direct children only and takes the first sprite whose frame name starts with "icon_";
// rfind with position 0 can match nowhere but at the start.
engine::Sprite* iconOf(PanelReceiveDailyReward* panel) {
    for (engine::Node* child : frameOf(panel)->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getSpriteFrameName().rfind("icon_", 0) == 0) return sprite;
    }
    return nullptr;
}

engine::ParticleSystem* burstOf(PanelReceiveDailyReward* panel) {
    return engine::NodeQuery::findByType<engine::ParticleSystem>(frameOf(panel));
}
}  // namespace

class RewardPopupTest : public DialogsTestScene {
protected:
    // As the screen base's creator does.
    PanelReceiveDailyReward* reward(int64_t amount, const std::string& description, MoneyType type) {
        // The popup already in the scene goes first, so a pointer from an earlier call must not be
        // used after this.
        scene->removeChildByTag(kTag);
        auto* panel = new PanelReceiveDailyReward(description, type);
        EXPECT_TRUE(panel->init());
        panel->setPosition(centre());
        panel->setContent(amount, description.c_str());
        scene->addChild(panel, 1009, kTag);
        panel->release();
        return panel;
    }

    // 20-point text wraps at 350: 35 code points a line.
    static std::string lines(int count) {
        std::string text;
        // Two words of 30 with a space between them take 61 code points, more than the 35 of a
        // line, so each word gets a line of its own.
        for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string(30, 'd');
        return text;
    }
};

TEST_F(RewardPopupTest, AGainShowsTheAmountBesideItsMoneyIconWithChimeAndBurst) {
    struct Case {
        MoneyType type;
        const char* icon;
    };
    for (const Case& c : {Case{FREE_MONEY, "icon_gold_new.png"}, Case{PAID_MONEY, "icon_chip_new.png"}}) {
        // Each pass expects exactly one chime, so the plays of the pass before must be cleared.
        engine::AudioEngine::getInstance()->clearRecord();
        PanelReceiveDailyReward* panel = reward(50000, "Daily reward", c.type);
        EXPECT_EQ(panel->getContentSize(), engine::Size(410.0f, 260.0f * kRatio + 30.0f));

        engine::Label* amount = amountOf(panel);
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->getString(), "50.000");
        EXPECT_EQ(amount->getColor(), engine::Color3B(255, 250, 124));
        const engine::Size amountSize = amount->getContentSize();
        const float height = panel->getContentSize().height;
        EXPECT_EQ(amount->getPosition(),
                  engine::Vec2(205.0f, height - 64.0f - amountSize.height / 2.0f - 10.0f * kRatio));

        engine::Sprite* icon = iconOf(panel);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getSpriteFrameName(), c.icon);
        // The icon's centre lies half its own width plus 10 points left of the amount's left edge.
        // With an amount 120 wide and an icon 40 wide, x would be 205 - 60 - 20 - 10 = 115.
        EXPECT_EQ(icon->getPosition(),
                  engine::Vec2(205.0f - amountSize.width / 2.0f - icon->getContentSize().width / 2.0f - 10.0f,
                               amount->getPositionY()));

        EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays(PanelReceiveDailyReward::kGainSound), 1u);
        engine::ParticleSystem* burst = burstOf(panel);
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->getPosition(), amount->getPosition());
        EXPECT_EQ(burst->getLocalZOrder(), 1000);
    }
}

TEST_F(RewardPopupTest, ALossShowsInRedWithoutChimeOrBurst) {
    PanelReceiveDailyReward* panel = reward(-2000, "Fee", FREE_MONEY);
    EXPECT_EQ(amountOf(panel)->getString(), "-2.000");
    EXPECT_EQ(amountOf(panel)->getColor(), engine::Color3B(255, 6, 6));
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays(PanelReceiveDailyReward::kGainSound), 0u);
    EXPECT_EQ(burstOf(panel), nullptr);
}

TEST_F(RewardPopupTest, AmountsBeyondThirtyTwoBitsShowWhole) {
    // Far above 2,147,483,647, the largest signed 32-bit value, so narrowing anywhere on the way
    // to the label would change the digits.
    PanelReceiveDailyReward* panel = reward(9000000000123LL, "Jackpot", PAID_MONEY);
    EXPECT_EQ(amountOf(panel)->getString(), "9.000.000.000.123");
}

TEST_F(RewardPopupTest, EachDescriptionLineAddsThirtyPoints) {
    // The height is taken in the same statement that builds the popup, since the next call removes
    // it.
    const float oneLine = reward(100, lines(1), FREE_MONEY)->getContentSize().height;
    const float threeLines = reward(100, lines(3), FREE_MONEY)->getContentSize().height;
    EXPECT_FLOAT_EQ(threeLines - oneLine, 60.0f);
}

TEST_F(RewardPopupTest, ASecondRewardReplacesTheFirstAtOnce) {
    reward(100, "first", FREE_MONEY);
    // No frames advance between the two calls, so the first popup has to go without waiting for a
    // closing animation.
    PanelReceiveDailyReward* second = reward(200, "second", PAID_MONEY);
    EXPECT_EQ(engine::NodeQuery::findAllByTag(scene, kTag).size(), 1u);
    EXPECT_EQ(scene->getChildByTag(kTag), second);
}

TEST_F(RewardPopupTest, OnlyOkShowsAndItClosesWithTheAnimation) {
    PanelReceiveDailyReward* panel = reward(100, "gift", FREE_MONEY);
    frames.advance(0.6f);
    EXPECT_FALSE(panel->getBtnCancle()->isVisible());
    EXPECT_FALSE(panel->getBtnClose()->isVisible());
    EXPECT_EQ(panel->getBtnYes()->getPositionX(), 205.0f);
    engine::TouchInjector::tap(panel->getBtnYes());
    EXPECT_EQ(taps(), 1u);
    // The panel still shows 0.1 s after the tap and is hidden once 0.25 s have passed in total.
    frames.advance(0.1f);
    EXPECT_TRUE(panel->isVisible());
    frames.advance(0.15f);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(scene->getChildByTag(kTag), panel) << "a hidden child until replaced";
}
