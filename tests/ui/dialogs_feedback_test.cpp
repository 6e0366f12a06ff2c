/*
 * Checks the feedback bar that slides in at the top of the screen and the feedback dialog with its
 * picture. The tests step frames by hand to chosen moments of the animations and compare
 * positions, opacity and sounds there, so their time steps add up and depend on one another. The
 * popup tests reach the controls through the popup's child order and tags, while the dialog offers
 * its buttons itself and needs its default image on disk before it is created.
 */
#include <gtest/gtest.h>

#include <string>

#include "DialogsTestScene.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/ImageFixtures.h"
#include "support/TempFolder.h"
#include "ui/DialogFeedBack.h"
#include "ui/FeedBackModel.h"
#include "ui/PopupFeedBack.h"
#include "ui/UISpriteUrl.h"

using engine::TouchInjector;

namespace {
constexpr int kTag = 921;
constexpr float kBarHeight = 90.0f;

// The bar is the popup's first child and holds the icon, the text and both buttons.
engine::ui::ImageView* barOf(PopupFeedBack* popup) {
    return static_cast<engine::ui::ImageView*>(popup->getChildren().at(0));
}

// Tag 1 is the agree button and tag 2 the decline button.
engine::ui::Button* buttonOf(PopupFeedBack* popup, int tag) {
    return static_cast<engine::ui::Button*>(barOf(popup)->getChildByTag(tag));
}
}  // namespace

class FeedbackPopupTest : public DialogsTestScene {
protected:
    // As the screen base's creator does: the top 90 points of the screen.
    PopupFeedBack* open(const std::string& text) {
        // Drops a popup left from an earlier round, so that looking up the tag finds the new one.
        scene->removeChildByTag(kTag);
        PopupFeedBack* popup = PopupFeedBack::create(engine::Size(kWidth, kBarHeight), FeedBackModel::create(text, ""));
        EXPECT_NE(popup, nullptr);
        // With the anchor at its top left corner and y at the screen height, the popup covers
        // exactly the top strip.
        popup->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        popup->setPosition(engine::Vec2(0.0f, kHeight));
        scene->addChild(popup, 1002, kTag);
        return popup;
    }
};

TEST_F(FeedbackPopupTest, SlidesDownWithABouncingIconAndAChime) {
    PopupFeedBack* popup = open("Tell us");
    engine::ui::ImageView* bar = barOf(popup);
    EXPECT_EQ(bar->getContentSize(), engine::Size(kWidth, kBarHeight));
    // The bar starts at 45 + 90 = 135, one bar height above its resting place at 45, and fully
    // transparent.
    EXPECT_EQ(bar->getPosition(), engine::Vec2(kWidth / 2.0f, kBarHeight / 2.0f + kBarHeight));
    EXPECT_EQ(bar->getOpacity(), 0);
    EXPECT_EQ(engine::AudioEngine::getInstance()->countPlays(PopupFeedBack::kChime), 1u);

    auto* icon = static_cast<engine::ui::ImageView*>(bar->getChildren().at(0));
    EXPECT_EQ(icon->getPosition(), engine::Vec2(40.0f, 45.0f));
    // The steps add up: at 0.15 s the icon is in the air, at 0.3 s the bar is in place, at 0.7 s
    // it is opaque and at 3.0 s the icon is back at rest.
    frames.advance(0.15f);
    EXPECT_GT(icon->getPositionY(), 45.0f) << "the icon jumps";
    frames.advance(0.15f);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(kWidth / 2.0f, kBarHeight / 2.0f));
    frames.advance(0.4f);
    EXPECT_EQ(bar->getOpacity(), 255);
    frames.advance(2.3f);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(40.0f, 45.0f));
}

TEST_F(FeedbackPopupTest, AgreeAndDeclineBothSlideItUpAndRemoveItASecondLater) {
    for (int tag : {1, 2}) {
        PopupFeedBack* popup = open("Tell us");
        frames.advance(0.7f);
        // Forgets the sounds made so far, so that the count below covers this tap alone.
        engine::AudioEngine::getInstance()->clearRecord();
        TouchInjector::tap(buttonOf(popup, tag));
        EXPECT_EQ(taps(), 1u) << tag;
        // Times count from the tap: at 0.3 s the bar is back above the edge, at 0.9 s the popup is
        // still in the scene and at 1.05 s it is gone.
        frames.advance(0.3f);
        EXPECT_EQ(barOf(popup)->getPositionY(), kBarHeight / 2.0f + kBarHeight) << tag;
        frames.advance(0.6f);
        EXPECT_EQ(scene->getChildByTag(kTag), popup) << tag;
        frames.advance(0.15f);
        EXPECT_EQ(scene->getChildByTag(kTag), nullptr) << tag;
    }
}

TEST_F(FeedbackPopupTest, TouchesOnTheBarStopThereAndBelowItPassThrough) {
    open("Tell us");
    frames.advance(0.7f);
    // Ten points below the top edge is on the 90-point bar; a hundred points below is just outside
    // it.
    TouchInjector::tap(engine::Vec2(300.0f, kHeight - 10.0f));
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_NE(scene->getChildByTag(kTag), nullptr);
    TouchInjector::tap(engine::Vec2(300.0f, kHeight - 100.0f));
    EXPECT_EQ(touchesBeneath, 1);
}

TEST_F(FeedbackPopupTest, ALongTextIsCutToTheRoomBeforeTheDeclineButton) {
    PopupFeedBack* popup = open(std::string(300, 'x'));
    auto* text = engine::NodeQuery::findByType<engine::ui::Text>(popup);
    // The decline button sits at the width less 70 + 105 = 175, and the text starts at 80. With a
    // further 70 kept free before the button, the text gets the width less 325.
    const float declineX = kWidth - 70.0f - 1.5f * 70.0f;
    const float textX = 40.0f + 40.0f;
    EXPECT_EQ(text->getPosition(), engine::Vec2(textX, 45.0f));
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_EQ(text->getContentSize(), engine::Size(declineX - textX - 70.0f, kBarHeight));
    EXPECT_EQ(text->getTextVerticalAlignment(), engine::TextVAlignment::Center);
    EXPECT_EQ(buttonOf(popup, 2)->getPositionX(), declineX);
}

class FeedbackDialogTest : public DialogsTestScene {
protected:
    void SetUp() override {
        DialogsTestScene::SetUp();
        // The picture's height decides the dialog's height, so the file has to be there before a
        // dialog is created.
        folder.write(DialogFeedBack::kDefaultImage, ImageFixtures::png(300, 200));
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
    }

    DialogFeedBack* open() {
        DialogFeedBack* dialog = DialogFeedBack::create(FeedBackModel::create("", ""));
        EXPECT_NE(dialog, nullptr);
        addCentred(dialog, 1000, 922);
        // Waits for the opening animation to end before anything is measured or tapped.
        frames.advance(0.6f);
        return dialog;
    }

    TempFolder folder;
};

TEST_F(FeedbackDialogTest, ImageSetsTheHeightAndTheButtonsFlankTheCentre) {
    DialogFeedBack* dialog = open();
    // The height is the 200 of the picture plus 64 and 70, so 334; the width stays 750 although
    // the picture is only 300 wide.
    EXPECT_EQ(dialog->getContentSize(), engine::Size(750.0f, 200.0f + 64.0f + 70.0f));
    engine::Node* frame = dialog->getBtnYes()->getParent();
    auto* image = engine::NodeQuery::findByType<UISpriteUrl>(frame);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPosition(), engine::Vec2(375.0f, 100.0f + 70.0f));
    EXPECT_EQ(image->getLocalZOrder(), 101);
    // The buttons stand at x = 475 and x = 275, each 100 from the centre at 375, and both at y =
    // 35.
    EXPECT_EQ(dialog->getBtnYes()->getPosition(), engine::Vec2(375.0f + 70.0f + 30.0f, 25.0f + 10.0f));
    EXPECT_EQ(dialog->getBtnCancle()->getPosition(), engine::Vec2(375.0f - 70.0f - 30.0f, 25.0f + 10.0f));
    EXPECT_EQ(dialog->getYesTitle()->getString(), "Có");

    std::vector<engine::Label*> titles;
    for (engine::Node* child : frame->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getString() == "Phản hồi") titles.push_back(label);
    }
    // The title exists twice at the same spot, once as a bitmap font label and once in another
    // kind, and only the bitmap one may be visible.
    ASSERT_EQ(titles.size(), 2u);
    for (engine::Label* title : titles) {
        EXPECT_EQ(title->isVisible(), title->getKind() == engine::Label::Kind::BitmapFont);
    }
    EXPECT_EQ(titles[0]->getPosition(), titles[1]->getPosition());
}

TEST_F(FeedbackDialogTest, EveryButtonJustClosesItWithTheTapSoundTwice) {
    for (int tag : {1, 2, 0}) {
        DialogFeedBack* dialog = open();
        engine::AudioEngine::getInstance()->clearRecord();
        engine::ui::ControlButton* button = tag == 1   ? dialog->getBtnYes()
                                            : tag == 2 ? dialog->getBtnCancle()
                                                       : dialog->getBtnClose();
        // Makes sure the button can take a tap, whatever visibility the dialog gave it.
        button->setVisible(true);
        TouchInjector::tap(button);
        EXPECT_EQ(taps(), 2u) << tag;
        frames.advance(0.25f);
        EXPECT_FALSE(dialog->isVisible()) << tag;
        // Closing hides the dialog, so it is taken out by hand before the next round adds another
        // under the same tag.
        dialog->removeFromParent();
    }
}
