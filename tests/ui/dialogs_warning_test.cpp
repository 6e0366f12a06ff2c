/*
 * Checks the warning dialog: the bare base with its backdrop, the frame laid out around a text
 * area, scrolling of long text, and closing. open() creates the list-text form, adds it to the
 * scene and then shows it. The tests find its parts by node type, searching from the dialog down,
 * so several dialogs can be open at once. The closing test follows one dialog from refused touches
 * through the fade to the point where touches pass through it.
 */
#include <gtest/gtest.h>

#include <string>

#include "DialogsTestScene.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/BaseWarningDialog.h"
#include "ui/DialogListText.h"

using engine::TouchInjector;

namespace {
// 720 / 640 = 1.125, so the 360-point text area comes out 405 high and the 60 points added for the
// frame 67.5.
constexpr float kScaleY = 720.0f / 640.0f;

// Relies on the frame being the dialog's first child; the result is null for a dialog without
// children.
engine::ui::ImageView* frameOf(BaseWarningDialog* dialog) {
    return dialog->getChildrenCount() ? static_cast<engine::ui::ImageView*>(dialog->getChildren().at(0)) : nullptr;
}

engine::ui::Button* closeOf(BaseWarningDialog* dialog) {
    return engine::NodeQuery::findByType<engine::ui::Button>(dialog);
}
}  // namespace

class WarningDialogTest : public DialogsTestScene {
protected:
    DialogListText* open(const std::string& text) {
        DialogListText* dialog = DialogListText::create("Rules", text);
        EXPECT_NE(dialog, nullptr);
        scene->addChild(dialog, 1010);
        dialog->showDialog();
        return dialog;
    }

    // 20-point text advances 10 a code point and wraps at 606: 60 code points a line.
    static std::string lines(int count) {
        std::string text;
        // Two words of 55 with a space take 111 code points, more than the 60 of a line, so the
        // text wraps to exactly `count` lines.
        for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string(55, 'a');
        return text;
    }
};

TEST_F(WarningDialogTest, WithoutAComponentOnlyTheBackdropShows) {
    auto* dialog = new BaseWarningDialog();
    ASSERT_TRUE(dialog->init());
    scene->addChild(dialog);
    dialog->release();
    EXPECT_EQ(dialog->getChildrenCount(), 0u);
    EXPECT_EQ(dialog->getBackGroundColorOpacity(), 155);
    EXPECT_EQ(dialog->getContentSize(), engine::Size(kWidth, kHeight));
}

TEST_F(WarningDialogTest, FrameFitsAroundTheTextArea) {
    DialogListText* dialog = open("short");
    engine::ui::ImageView* frame = frameOf(dialog);
    ASSERT_NE(frame, nullptr);
    const engine::Size frameSize(646.0f, 360.0f * kScaleY + 60.0f * kScaleY);
    EXPECT_EQ(frame->getContentSize(), frameSize);
    EXPECT_EQ(world(frame), centre());

    engine::ui::Button* close = closeOf(dialog);
    const engine::Size button = close->getContentSize();
    EXPECT_EQ(close->getPosition(),
              engine::Vec2(frameSize.width - button.width / 4.0f, frameSize.height - button.height / 4.0f));

    auto* title = engine::NodeQuery::findByType<engine::ui::Text>(dialog);
    EXPECT_EQ(title->getString(), "Rules");
    EXPECT_EQ(title->getPosition(),
              engine::Vec2(frameSize.width / 2.0f, frameSize.height - title->getContentSize().height));

    auto* component = engine::NodeQuery::findByType<engine::ui::ScrollView>(dialog)->getParent();
    EXPECT_EQ(component->getContentSize(), engine::Size(646.0f - 20.0f, 360.0f * kScaleY - 20.0f * kScaleY));
    EXPECT_EQ(component->getPosition(), engine::Vec2(10.0f, 10.0f * kScaleY));
}

TEST_F(WarningDialogTest, LongTextScrollsAndAnEmptyOneDoesNot) {
    DialogListText* longText = open(lines(30));
    auto* scroll = engine::NodeQuery::findByType<engine::ui::ScrollView>(longText);
    EXPECT_EQ(scroll->getContentSize(), engine::Size(646.0f, 360.0f * kScaleY - 30.0f * kScaleY));
    // 30 lines of 25 points plus 10 make 760, inside a view 371.25 high, so the lowest offset must
    // be negative.
    EXPECT_EQ(scroll->getInnerContainerSize(), engine::Size(646.0f, 30 * 25.0f + 10.0f));
    auto* label = engine::NodeQuery::findByType<engine::Label>(scroll);
    EXPECT_EQ(label->getContentSize().width, 606.0f);
    EXPECT_LT(scroll->minContainerOffset().y, 0.0f);

    DialogListText* empty = open("");
    // The long dialog is still in the scene, so the search has to start from the new one.
    auto* emptyScroll = engine::NodeQuery::findByType<engine::ui::ScrollView>(empty);
    EXPECT_EQ(emptyScroll->minContainerOffset().y, 0.0f) << "nothing to scroll";
}

TEST_F(WarningDialogTest, OnlyATouchEndingOnCloseStartsTheFade) {
    DialogListText* dialog = open("text");
    engine::ui::Button* close = closeOf(dialog);
    // Two touches that begin on the button without ending there: one is dragged off before it
    // lifts, the other is cancelled.
    TouchInjector::touchDown(TouchInjector::worldCentre(close));
    TouchInjector::touchMove(engine::Vec2(5.0f, 5.0f));
    TouchInjector::touchUp();
    TouchInjector::touchDown(TouchInjector::worldCentre(close));
    TouchInjector::touchCancel();
    EXPECT_EQ(taps(), 0u);
    EXPECT_EQ(dialog->getBackGroundColorOpacity(), 155);

    TouchInjector::tap(close);
    EXPECT_EQ(taps(), 1u);
    // The backdrop clears at once, while the frame is still there after 0.3 s and gone by 0.4 s.
    EXPECT_EQ(dialog->getBackGroundColorOpacity(), 0);
    frames.advance(0.3f);
    EXPECT_EQ(dialog->getChildrenCount(), 1u) << "the frame still fades";
    frames.advance(0.1f);
    EXPECT_EQ(dialog->getChildrenCount(), 0u);
    EXPECT_EQ(dialog->getParent(), scene);
    // The emptied dialog no longer holds touches back. A count of exactly 1 also shows that none
    // of the earlier touches got through.
    TouchInjector::tap(engine::Vec2(5.0f, 5.0f));
    EXPECT_EQ(touchesBeneath, 1);
}
