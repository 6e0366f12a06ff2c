/*
 * Opens the bare framed dialog in a scene, steps a simulated clock and reads the node tree back to
 * check its placement, entrance, closing and touch blocking. The lookup helpers find nodes by
 * type: the frame and the dim layer among the dialog's direct children, the title among the
 * frame's children. The fixture hands a dialog back before its entrance has run, so a test that
 * needs the settled state advances 0.6 seconds first.
 */
#include <gtest/gtest.h>

#include "DialogsTestScene.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/NodeQuery.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "ui/UIEmptyDialog.h"

using engine::TouchInjector;

namespace {
engine::Scale9Sprite* frameOf(UIEmptyDialog* dialog) {
    for (engine::Node* child : dialog->getChildren()) {
        if (auto* frame = dynamic_cast<engine::Scale9Sprite*>(child)) return frame;
    }
    return nullptr;
}

engine::LayerColor* dimOf(UIEmptyDialog* dialog) {
    for (engine::Node* child : dialog->getChildren()) {
        if (auto* dim = dynamic_cast<engine::LayerColor*>(child)) return dim;
    }
    return nullptr;
}

// Goes through frameOf without a null check, so the dialog passed in must already have its frame.
engine::Label* titleOf(UIEmptyDialog* dialog) {
    for (engine::Node* child : frameOf(dialog)->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
    }
    return nullptr;
}
}  // namespace

class FramedDialogTest : public DialogsTestScene {
protected:
    // The object made with new starts with a reference held here. addCentred puts it in the scene,
    // so the release leaves the scene as owner, and the returned pointer is good for as long as
    // the dialog stays attached.
    UIEmptyDialog* open(const std::string& title = "Notice") {
        auto* dialog = new UIEmptyDialog();
        EXPECT_TRUE(dialog->init(title));
        addCentred(dialog);
        dialog->release();
        return dialog;
    }
};

TEST_F(FramedDialogTest, DefaultFrameAndButtonsSitAboutTheCentreLine) {
    UIEmptyDialog* dialog = open();
    // The 130 part scales with kRatio while the 64 is a fixed addition, so the two can't be merged
    // into one scaled number.
    const float height = 130.0f * kRatio + 64.0f;
    engine::Scale9Sprite* frame = frameOf(dialog);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPreferredSize(), engine::Size(400.0f, height));
    EXPECT_EQ(dialog->getContentSize(), engine::Size(400.0f, height));
    EXPECT_EQ(world(frame), centre());

    engine::ui::ControlButton* yes = dialog->getBtnYes();
    engine::ui::ControlButton* cancel = dialog->getBtnCancle();
    EXPECT_EQ(yes->getContentSize(), engine::Size(140.0f, 50.0f));
    // Half the 400 width is 200. Half a 140-wide button plus 8 puts the centres 78 to either side,
    // at 278 and 122, which leaves 16 between the buttons. 25 is half the button's height, so the
    // lower edges stand 15 * kRatio above the frame's bottom.
    EXPECT_EQ(yes->getPosition(), engine::Vec2(200.0f + 70.0f + 8.0f, 25.0f + 15.0f * kRatio));
    EXPECT_EQ(cancel->getPosition(), engine::Vec2(200.0f - 70.0f - 8.0f, 25.0f + 15.0f * kRatio));
    EXPECT_EQ(yes->getTag(), 1);
    EXPECT_EQ(cancel->getTag(), 2);
    EXPECT_EQ(dialog->getYesTitle()->getString(), "OK");
    EXPECT_EQ(dialog->getNoTitle()->getString(), "Cancel");

    engine::ui::ControlButton* close = dialog->getBtnClose();
    EXPECT_FALSE(close->isVisible());
    EXPECT_EQ(close->getTag(), 0);
    // The button is placed at the frame's top right corner even while hidden, so making it visible
    // is enough to use it.
    EXPECT_EQ(close->getPosition(), engine::Vec2(400.0f, height));
}

TEST_F(FramedDialogTest, KhmerTitleStandsSevenHigherThanItsHeightGives) {
    struct Case {
        int language;
        float lift;
    };
    // The label's own height is part of the expected value: a 30-high title stands 25 below the
    // frame's top for languages 0 and 2, and 18 below for language 1. The language must be set
    // before open, as the title is measured straight after it.
    for (const Case& c : {Case{2, 0.0f}, Case{0, 0.0f}, Case{1, 7.0f}}) {
        useLanguage(c.language);
        UIEmptyDialog* dialog = open("Title");
        engine::Label* title = titleOf(dialog);
        const float frameHeight = 130.0f * kRatio + 64.0f;
        EXPECT_EQ(title->getPosition(),
                  engine::Vec2(200.0f, frameHeight - title->getContentSize().height + 5.0f + c.lift))
            << "language " << c.language;
        EXPECT_EQ(title->getColor(), engine::Color3B(255, 192, 0));
    }
}

TEST_F(FramedDialogTest, EntranceFadesTheFrameInOverSixTenthsOfASecond) {
    UIEmptyDialog* dialog = open();
    engine::Scale9Sprite* frame = frameOf(dialog);
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_EQ(dimOf(dialog)->getOpacity(), 0);
    frames.advance(0.1f);
    // The dim layer is at its full 175 after 0.1 seconds, well ahead of the frame, which needs the
    // whole 0.6.
    EXPECT_EQ(dimOf(dialog)->getOpacity(), 175);
    EXPECT_LT(frame->getOpacity(), 255);
    frames.advance(0.5f);
    EXPECT_EQ(frame->getOpacity(), 255);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.0f);
}

TEST_F(FramedDialogTest, OkOfTheBareDialogOnlyPlaysTheSound) {
    UIEmptyDialog* dialog = open();
    frames.advance(0.6f);
    EXPECT_TRUE(TouchInjector::tap(dialog->getBtnYes()));
    // Half a second is twice what a close takes, so a dialog that had started to close would be
    // hidden by now.
    frames.advance(0.5f);
    EXPECT_EQ(taps(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(frameOf(dialog)->getOpacity(), 255);
}

TEST_F(FramedDialogTest, CancelAndCloseCloseWithTheAnimationAndShowDialogBringsItBack) {
    for (bool useClose : {false, true}) {
        UIEmptyDialog* dialog = open();
        frames.advance(0.6f);
        engine::ui::ControlButton* button = useClose ? dialog->getBtnClose() : dialog->getBtnCancle();
        // The close button starts hidden and has to be shown before it can be tapped. For cancel
        // the call changes nothing.
        button->setVisible(true);
        EXPECT_TRUE(TouchInjector::tap(button));
        // The sound count runs on across both passes, hence 2 on the second.
        EXPECT_EQ(taps(), useClose ? 2u : 1u);

        frames.advance(0.1f);
        EXPECT_TRUE(dialog->isVisible()) << "still closing";
        // 0.1 and 0.15 add up to the 0.25 seconds in which the frame shrinks to 0.7 and fades out.
        frames.advance(0.15f);
        engine::Scale9Sprite* frame = frameOf(dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->getParent(), scene) << "a closed dialog stays a child";
        EXPECT_FLOAT_EQ(frame->getScale(), 0.7f);
        EXPECT_EQ(frame->getOpacity(), 0);
        EXPECT_EQ(dimOf(dialog)->getOpacity(), 0);

        dialog->showDialog();
        frames.advance(0.6f);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FLOAT_EQ(frame->getScale(), 1.0f);
        EXPECT_EQ(frame->getOpacity(), 255);
        EXPECT_EQ(dimOf(dialog)->getOpacity(), 175);
        dialog->removeFromParent();
    }
}

TEST_F(FramedDialogTest, AutoDisableFadesWithoutShrinking) {
    UIEmptyDialog* dialog = open();
    frames.advance(0.6f);
    dialog->autoDisable();
    frames.advance(0.25f);
    EXPECT_FALSE(dialog->isVisible());
    // Cancel and close leave the frame at 0.7, whereas this way out keeps it at full scale.
    EXPECT_FLOAT_EQ(frameOf(dialog)->getScale(), 1.0f);
}

TEST_F(FramedDialogTest, ShownDialogSwallowsTouchesAnywhereAndAHiddenOneLetsThemThrough) {
    UIEmptyDialog* dialog = open();
    // The point lies near the scene's corner, away from the centred frame. No frames are advanced
    // between the taps, so blocking has to switch at once. The counter is cumulative, so staying
    // at 1 after the last tap means that tap was swallowed.
    TouchInjector::tap(engine::Vec2(5.0f, 5.0f));
    EXPECT_EQ(touchesBeneath, 0);
    dialog->disableDialog();
    TouchInjector::tap(engine::Vec2(5.0f, 5.0f));
    EXPECT_EQ(touchesBeneath, 1);
    dialog->enableDialog();
    TouchInjector::tap(engine::Vec2(5.0f, 5.0f));
    EXPECT_EQ(touchesBeneath, 1);
}
