/*
 * Delivers an invitation through the client's message path, builds the banner from it and follows
 * the banner through slide-in, countdown, accept, decline and removal. The invitation has to
 * arrive first, because the banner refuses to initialise without one. The banner sits in the scene
 * under one fixed tag: opening another replaces it, and looking the tag up tells whether it has
 * gone. Once it has, pointers to it or its parts must not be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerDialogsTestScene.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "support/ClientHarness.h"
#include "support/ServerMessages.h"
#include "ui/InviteDelegate.h"
#include "ui/PanelInvite.h"

using engine::TouchInjector;

namespace {
constexpr const char* kChime = "Sound/general/VanMoi.mp3";
constexpr int kTag = 894;

struct CountingInviteDelegate : InviteDelegate {
    void afterTouchConfirmInviteOk() override {
        ++calls;
        // Sampled inside the callback, because afterwards nobody could tell whether the slide-out
        // began before or after the call. With no banner set the flag stays false.
        if (banner) slidingOutWhenCalled = banner->getbg()->getNumberOfRunningActions() > 0;
    }
    int calls = 0;
    PanelInvite* banner = nullptr;
    bool slidingOutWhenCalled = false;
};

// Gathers label texts so that a caption can be checked by its wording, without depending on where
// it sits in the tree.
std::vector<std::string> labelTexts(PanelInvite* banner) {
    std::vector<std::string> texts;
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(banner)) {
        texts.push_back(label->getString());
    }
    return texts;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
}  // namespace

class InviteBannerTest : public PlayerDialogsTestScene {
protected:
    void invite(const std::string& friendName, int gameId, MoneyType type, int64_t bet) {
        PlayerMessage message;
        message.set_command(INVITE_PLAY_GAME);
        InvitePlayGameResponse* invitation = message.mutable_inviteplaygameresponse();
        invitation->set_friendname(friendName);
        RoomInfo* room = invitation->mutable_roominfo();
        room->set_roomid(12);
        room->set_maxplayer(4);
        room->set_curplayer(1);
        room->set_isplaying(false);
        room->set_ispassword(false);
        room->set_money(bet);
        room->set_gameid(gameId);
        room->set_type(type);
        client.host().deliverEnvelope(ServerMessages::envelope(PLAYER_CMD, message));
        // Gives the client a step to take the delivered message in before a banner is built from
        // it.
        client.step();
    }

    // As the screen base's creator does.
    PanelInvite* openBanner(InviteDelegate* delegate = nullptr) {
        // The old banner goes before the new one is built. Otherwise two children would share the
        // tag and a lookup could find the wrong one. It also means a failed init leaves no banner
        // behind.
        scene->removeChildByTag(kTag, true);
        auto* banner = new PanelInvite();
        if (!banner->init()) {
            // Nothing else holds the object yet, so this release frees it.
            banner->release();
            return nullptr;
        }
        banner->show();
        banner->setDelegate(delegate);
        scene->addChild(banner, 1003, kTag);
        banner->release();
        return banner;
    }
};

TEST_F(InviteBannerTest, WithoutAnInvitationNoBannerIsBuilt) { EXPECT_EQ(openBanner(), nullptr); }

TEST_F(InviteBannerTest, NamesTheFriendGameAndStakeWithTheRoomsMoneyIcon) {
    struct Case {
        std::string name;
        std::string shown;
        MoneyType type;
        const char* icon;
    };
    // Both names have 12 characters and are cut to 10 plus two dots. The Vietnamese one shows that
    // the cut counts code points: in UTF-8 the tenth byte is already the V of the second word, so
    // a byte count would give a shorter name.
    for (const Case& c : {Case{"Alexandrinus", "Alexandrin..", FREE_MONEY, "icon_gold_new.png"},
                          Case{"Nguyễn Văn A", "Nguyễn Văn..", PAID_MONEY, "icon_chip_new.png"}}) {
        invite(c.name, 7, c.type, 1500000);
        PanelInvite* banner = openBanner();
        ASSERT_NE(banner, nullptr);
        const std::vector<std::string> texts = labelTexts(banner);
        EXPECT_EQ(banner->getLabel_Name()->getString(), c.shown);
        EXPECT_EQ(banner->getLabel_Content()->getString(), "Southern Tien Len,  - ");
        EXPECT_EQ(banner->getLabel_Money()->getString(), "1.500.000");
        EXPECT_TRUE(has(texts, "Bet"));
        EXPECT_EQ(banner->getTimer()->getString(), "15s");
        std::vector<std::string> icons;
        for (engine::Sprite* sprite : engine::NodeQuery::findAllByType<engine::Sprite>(banner)) {
            icons.push_back(sprite->getSpriteFrameName());
        }
        EXPECT_TRUE(has(icons, c.icon)) << c.name;
    }
}

TEST_F(InviteBannerTest, SlidesDownAtTheTopRightWithAChime) {
    invite("Lan", 10, FREE_MONEY, 5000);
    PanelInvite* banner = openBanner();
    engine::Scale9Sprite* frame = banner->getbg();
    EXPECT_FLOAT_EQ(frame->getScale(), kRatio);
    // The frame's centre is half its scaled width from the right edge. It starts 65 above the top,
    // half the unscaled height, and ends 65 * kRatio below it, so its upper edge meets the
    // screen's.
    EXPECT_EQ(frame->getPosition(), engine::Vec2(kWidth - 280.0f * kRatio / 2.0f, kHeight + 130.0f / 2.0f));
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays(kChime), 1u);
    frames.advance(0.3f);
    EXPECT_EQ(frame->getPosition(), engine::Vec2(kWidth - 280.0f * kRatio / 2.0f, kHeight - 130.0f * kRatio / 2.0f));
    // The slide takes the first 0.3 seconds, and the frame is opaque by 0.7. Later tests wait that
    // long before they tap.
    frames.advance(0.4f);
    EXPECT_EQ(frame->getOpacity(), 255);

    engine::ui::ControlButton* no = banner->getButtonNo();
    engine::ui::ControlButton* yes = banner->getButtonYes();
    EXPECT_EQ(no->getTag(), 2);
    EXPECT_EQ(yes->getTag(), 1);
    // No stands at 230 and Yes 87.5 to its left, at 142.5.
    EXPECT_EQ(yes->getPositionX(), no->getPositionX() - 1.25f * 70.0f);
    EXPECT_EQ(no->getPositionX(), 280.0f - 35.0f - 15.0f);
}

TEST_F(InviteBannerTest, CountsFifteenSecondsDownThenSlidesOutAndGoes) {
    invite("Lan", 10, FREE_MONEY, 5000);
    PanelInvite* banner = openBanner();
    // Slightly over a second, so the first tick has fallen whatever the frame rounding.
    frames.advance(1.05f);
    EXPECT_EQ(banner->getTimer()->getString(), "14s");
    float seconds = 1.05f;
    // The 20 second bound ends the loop if the countdown never reaches zero, and the range check
    // below then fails the test.
    while (banner->getTimer()->getString() != "0s" && seconds < 20.0f) {
        frames.step();
        seconds += FrameStepper::FRAME_SECONDS;
    }
    EXPECT_GE(seconds, 15.0f);
    EXPECT_LE(seconds, 15.3f);
    EXPECT_EQ(scene->getChildByTag(kTag), banner) << "it slides out first";
    frames.advance(0.3f);
    EXPECT_GT(banner->getbg()->getPositionY(), kHeight);
    // Together with the 0.3 above this makes 1.05 seconds, by which time the banner has left the
    // scene and its pointer is dead.
    frames.advance(0.75f);
    EXPECT_EQ(scene->getChildByTag(kTag), nullptr);
}

TEST_F(InviteBannerTest, ANewInvitationReplacesTheBannerAtOnceWithAFreshCount) {
    invite("Lan", 10, FREE_MONEY, 5000);
    PanelInvite* first = openBanner();
    frames.advance(3.2f);
    EXPECT_EQ(first->getTimer()->getString(), "12s");
    invite("Minh", 11, PAID_MONEY, 7000);
    PanelInvite* second = openBanner();
    // A single frame is far too short for a slide-out, so finding just one tagged node shows the
    // old banner was removed outright. From here on the first pointer is no longer valid.
    frames.step();
    EXPECT_EQ(scene->getChildByTag(kTag), second);
    EXPECT_EQ(engine::NodeQuery::findAllByTag(scene, kTag).size(), 1u) << "no slide-out of the old banner";
    EXPECT_EQ(second->getTimer()->getString(), "15s");
    EXPECT_EQ(second->getLabel_Name()->getString(), "Minh");
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays(kChime), 2u);
}

TEST_F(InviteBannerTest, TouchesOnTheBannerStopThereAndBesideItPassThrough) {
    invite("Lan", 10, FREE_MONEY, 5000);
    PanelInvite* banner = openBanner();
    frames.advance(0.7f);
    engine::Scale9Sprite* frame = banner->getbg();
    // The point is near the upper left corner of the frame, away from the buttons. Converting it
    // from frame coordinates takes the frame's scale and final position into account.
    TouchInjector::tap(frame->convertToWorldSpace(engine::Vec2(20.0f, 125.0f)));
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_EQ(taps(), 0u);
    TouchInjector::tap(engine::Vec2(100.0f, 600.0f));
    EXPECT_EQ(touchesBeneath, 1);
}

TEST_F(InviteBannerTest, AcceptHandsOverOnceAfterTheSlideOutHasStarted) {
    invite("Lan", 10, FREE_MONEY, 5000);
    CountingInviteDelegate delegate;
    PanelInvite* banner = openBanner(&delegate);
    delegate.banner = banner;
    frames.advance(0.7f);
    TouchInjector::tap(banner->getButtonYes());
    // No frame is advanced between tap and check, so the delegate is called within the tap itself.
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_TRUE(delegate.slidingOutWhenCalled);
    EXPECT_EQ(taps(), 1u);
    frames.advance(1.05f);
    EXPECT_EQ(scene->getChildByTag(kTag), nullptr);
}

TEST_F(InviteBannerTest, WhileTheBannerSlidesOutItsButtonsDoNothing) {
    invite("Lan", 10, FREE_MONEY, 5000);
    CountingInviteDelegate delegate;
    PanelInvite* banner = openBanner(&delegate);
    frames.advance(0.7f);
    TouchInjector::tap(banner->getButtonYes());
    frames.advance(0.1f);
    // The button still takes the touch, so the tap returns true, but neither a sound nor a second
    // call follows.
    EXPECT_TRUE(TouchInjector::tap(banner->getButtonYes()));
    TouchInjector::tap(banner->getButtonNo());
    EXPECT_EQ(delegate.calls, 1) << "one accept, one join";
    EXPECT_EQ(taps(), 1u);
    // 0.1 and 0.95 make the usual 1.05 seconds. A slide-out begun anew by the later taps would
    // have had just 0.95.
    frames.advance(0.95f);
    EXPECT_EQ(scene->getChildByTag(kTag), nullptr) << "the slide-out was not restarted";
}

TEST_F(InviteBannerTest, DeclineOnlyClosesAndAcceptWithoutADelegateDoesNothing) {
    invite("Lan", 10, FREE_MONEY, 5000);
    PanelInvite* lone = openBanner();
    frames.advance(0.7f);
    TouchInjector::tap(lone->getButtonYes());
    frames.advance(1.1f);
    EXPECT_EQ(scene->getChildByTag(kTag), lone) << "accept without a delegate leaves the banner";
    // 0.7 and 1.1 seconds have passed since opening, so one tick of the countdown has fallen.
    EXPECT_EQ(lone->getTimer()->getString(), "14s") << "and it counts on";

    CountingInviteDelegate delegate;
    // Replaces the lone banner. No new invitation is sent, so building a banner does not use the
    // invitation up.
    PanelInvite* banner = openBanner(&delegate);
    frames.advance(0.7f);
    TouchInjector::tap(banner->getButtonNo());
    frames.advance(1.05f);
    EXPECT_EQ(delegate.calls, 0);
    EXPECT_EQ(scene->getChildByTag(kTag), nullptr);
    // One sound for the decline and one for the earlier accept, which sounded although it had no
    // delegate to call.
    EXPECT_EQ(taps(), 2u);
}
