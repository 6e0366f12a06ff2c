/*
 * Checks the OK and the Yes/No dialog, which share one frame layout, from their measured size
 * through slide-in to button presses and dismissal. The helpers rely on the tree's shape: the
 * frame is a direct child of the dialog, buttons are found by tag beneath it and the message
 * inside a nested layout. Dismissing empties a dialog but leaves its node in the scene, so the
 * helpers have nothing to find once the fade is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DialogsTestScene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "ui/NewDialogDelegate.h"
#include "ui/NewDialogOK.h"
#include "ui/NewDialogYesNo.h"

using engine::TouchInjector;

namespace {
struct RecordingDialogDelegate : NewDialogDelegate {
    void onOkBtnAction(int dialogTag) override { calls.emplace_back("ok", dialogTag); }
    void onYesBtnAction(int dialogTag) override { calls.emplace_back("yes", dialogTag); }
    std::vector<std::pair<std::string, int>> calls;
};

engine::ui::ImageView* frameOf(BaseDialog* dialog) {
    for (engine::Node* child : dialog->getChildren()) {
        if (auto* frame = dynamic_cast<engine::ui::ImageView*>(child)) return frame;
    }
    return nullptr;
}

engine::ui::Button* button(BaseDialog* dialog, int tag) {
    // The cast is unchecked, so the tag must be that of a button, and the dialog must still have
    // its frame.
    return static_cast<engine::ui::Button*>(frameOf(dialog)->getChildByTag(tag));
}

// Recognises the message by its wrapper: the first frame child that is a Layout, whose own first
// child is taken to be the text.
engine::ui::Text* messageOf(BaseDialog* dialog) {
    for (engine::Node* child : frameOf(dialog)->getChildren()) {
        if (dynamic_cast<engine::ui::Layout*>(child)) {
            return static_cast<engine::ui::Text*>(child->getChildren().at(0));
        }
    }
    return nullptr;
}

constexpr int kYes = 1;
constexpr int kNo = 2;
constexpr int kOk = 3;
}  // namespace

class LayoutDialogTest : public DialogsTestScene {
protected:
    // As the scene factories open them.
    template <class Dialog>
    Dialog* open(const std::string& content, int tag, NewDialogDelegate* delegate = nullptr) {
        Dialog* dialog = Dialog::create("Notice", content);
        EXPECT_NE(dialog, nullptr);
        dialog->setNewDialogDelegate(delegate);
        scene->addChild(dialog, 1010, tag);
        dialog->showDialog();
        // Covers the 0.15 second slide and the 0.25 second fade that follows it, so tests start
        // with a settled, opaque frame.
        frames.advance(0.4f);
        return dialog;
    }

    // 22-point text advances 11 a code point and wraps at 480 (four fifths of the 600-wide frame
    // picture): 43 code points a line.
    static std::string lines(int count) {
        std::string text;
        // Each word is 40 letters, 440 wide. A space and a second word would need 81 places where
        // 43 fit, so each word fills a line of its own and the word count equals the line count.
        for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string(40, 'w');
        return text;
    }
};

TEST_F(LayoutDialogTest, OkDialogGrowsWithItsMessageAndKeepsTheFooterAtTheBottom) {
    for (int count : {1, 3}) {
        NewDialogOK* dialog = open<NewDialogOK>(lines(count), 888);
        // A line is 27.5 high, so the message measures 27.5 for one line and 82.5 for three.
        const float messageHeight = count * 27.5f;
        engine::ui::Text* message = messageOf(dialog);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getContentSize(), engine::Size(480.0f, messageHeight));
        engine::ui::ImageView* frame = frameOf(dialog);
        // The frame adds three and a half button heights to the message, whatever its length. This
        // dialog is 640 wide and centres its button at 320, while the Yes/No dialog keeps
        // kFrameWidth and is laid out about 300.
        EXPECT_EQ(frame->getContentSize(), engine::Size(640.0f, messageHeight + kButtonHeight + 2.5f * kButtonHeight));
        EXPECT_EQ(world(frame), centre());

        engine::ui::Button* ok = button(dialog, kOk);
        EXPECT_TRUE(ok->isVisible());
        // Both dialogs contain the three buttons and hide those they don't use, so looking up an
        // unused one still gives a node.
        EXPECT_FALSE(button(dialog, kYes)->isVisible());
        EXPECT_FALSE(button(dialog, kNo)->isVisible());
        EXPECT_EQ(ok->getPosition(), engine::Vec2(320.0f, 0.75f * kButtonHeight));
        EXPECT_EQ(ok->getTitleText(), "OK");
        dialog->removeFromParent();
    }
}

TEST_F(LayoutDialogTest, YesNoDialogPutsYesLeftOfNoAndHidesOk) {
    NewDialogYesNo* dialog = open<NewDialogYesNo>("Sure?", 155);
    engine::ui::ImageView* frame = frameOf(dialog);
    EXPECT_EQ(frame->getContentSize().width, kFrameWidth);
    engine::ui::Button* yes = button(dialog, kYes);
    engine::ui::Button* no = button(dialog, kNo);
    EXPECT_EQ(yes->getPosition(), engine::Vec2(300.0f - 0.75f * kButtonWidth, 0.75f * kButtonHeight));
    EXPECT_EQ(no->getPosition(), engine::Vec2(300.0f + 0.75f * kButtonWidth, 0.75f * kButtonHeight));
    EXPECT_EQ(yes->getTitleText(), "Agree");
    EXPECT_EQ(no->getTitleText(), "No");
    EXPECT_FALSE(button(dialog, kOk)->isVisible());
    // Pins the nesting of button, frame and dialog that the lookup helpers depend on.
    EXPECT_EQ(frame->getChildByTag(kYes)->getParent()->getParent(), dialog);
}

TEST_F(LayoutDialogTest, DelegateHearsTheDialogsOwnTagAndNoReportsNothing) {
    RecordingDialogDelegate delegate;
    NewDialogYesNo* first = open<NewDialogYesNo>("first", 907, &delegate);
    NewDialogYesNo* second = open<NewDialogYesNo>("second", 913, &delegate);
    NewDialogOK* notice = open<NewDialogOK>("third", 889, &delegate);

    // The dialogs are tapped from the top down, since the one opened last covers the others and
    // would take their touches. Each wait lets the fade finish first.
    TouchInjector::tap(button(notice, kOk));
    frames.advance(0.3f);
    TouchInjector::tap(button(second, kYes));
    frames.advance(0.3f);
    TouchInjector::tap(button(first, kNo));
    frames.advance(0.3f);

    // The numbers are the tags given to addChild. The No press adds no entry, though it counts
    // among the three sounds and empties its dialog like the others.
    const std::vector<std::pair<std::string, int>> expected{{"ok", 889}, {"yes", 913}};
    EXPECT_EQ(delegate.calls, expected);
    EXPECT_EQ(taps(), 3u);
    for (BaseDialog* dialog : std::vector<BaseDialog*>{first, second, notice}) {
        EXPECT_EQ(dialog->getChildrenCount(), 0u) << "every button dismisses";
        EXPECT_EQ(dialog->getParent(), scene);
    }
}

TEST_F(LayoutDialogTest, WithoutADelegateYesAndOkStillSoundAndDismiss) {
    NewDialogYesNo* question = open<NewDialogYesNo>("q", 1);
    NewDialogOK* notice = open<NewDialogOK>("n", 2);
    TouchInjector::tap(button(notice, kOk));
    frames.advance(0.3f);
    TouchInjector::tap(button(question, kYes));
    frames.advance(0.3f);
    EXPECT_EQ(taps(), 2u);
    EXPECT_EQ(question->getChildrenCount(), 0u);
    EXPECT_EQ(notice->getChildrenCount(), 0u);
}

TEST_F(LayoutDialogTest, OnlyATouchThatEndsOnTheButtonActs) {
    RecordingDialogDelegate delegate;
    NewDialogOK* dialog = open<NewDialogOK>("text", 888, &delegate);
    engine::ui::Button* ok = button(dialog, kOk);
    const engine::Vec2 onButton = TouchInjector::worldCentre(ok);

    // Two gestures that begin on the button but must not press it: one is dragged away before
    // release, the other is cancelled while still on it. Full opacity afterwards shows that no
    // dismissal began.
    TouchInjector::touchDown(onButton);
    TouchInjector::touchMove(engine::Vec2(5.0f, 5.0f));
    TouchInjector::touchUp();
    TouchInjector::touchDown(onButton);
    TouchInjector::touchCancel();
    frames.advance(0.3f);

    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(taps(), 0u);
    EXPECT_EQ(frameOf(dialog)->getOpacity(), 255);
}

TEST_F(LayoutDialogTest, ShowDialogSlidesTheFrameDownThenFadesItIn) {
    // Built by hand, because the fixture's open would advance past the entrance under test.
    NewDialogOK* dialog = NewDialogOK::create("Notice", "text");
    scene->addChild(dialog, 1010, 888);
    dialog->showDialog();
    engine::ui::ImageView* frame = frameOf(dialog);
    const float frameHeight = frame->getContentSize().height;
    // Half a frame height above the top edge, so the frame starts just out of sight.
    EXPECT_EQ(frame->getPosition(), engine::Vec2(480.0f, kHeight + frameHeight / 2.0f));
    EXPECT_EQ(frame->getOpacity(), 0);

    frames.advance(0.15f);
    EXPECT_EQ(frame->getPosition(), centre());
    // The fade starts as the slide ends, so at 0.15 seconds the frame is in place but still almost
    // transparent.
    EXPECT_LT(frame->getOpacity(), 20);
    frames.advance(0.25f);
    EXPECT_EQ(frame->getOpacity(), 255);
    EXPECT_EQ(button(dialog, kOk)->getDisplayedOpacity(), 255) << "the frame's children follow its opacity";

    TouchInjector::tap(engine::Vec2(5.0f, 5.0f));
    EXPECT_EQ(touchesBeneath, 0) << "the shown dialog takes touches beside the frame";
}

TEST_F(LayoutDialogTest, DismissClearsTheBackdropAtOnceAndEmptiesTheDialogAfterTheFade) {
    NewDialogOK* dialog = open<NewDialogOK>("text", 888);
    EXPECT_EQ(dialog->getBackGroundColorOpacity(), 155);
    dialog->dismissDialog();
    // Checked before any frame is advanced: the backdrop clears and touches pass through
    // immediately, while the frame takes up to 0.3 seconds more to fade and be removed.
    EXPECT_EQ(dialog->getBackGroundColorOpacity(), 0);
    TouchInjector::tap(engine::Vec2(5.0f, 5.0f));
    EXPECT_EQ(touchesBeneath, 1);

    frames.advance(0.2f);
    EXPECT_GT(dialog->getChildrenCount(), 0u) << "the frame still fades";
    EXPECT_GT(frameOf(dialog)->getOpacity(), 0);
    frames.advance(0.1f);
    EXPECT_EQ(dialog->getChildrenCount(), 0u);
    EXPECT_EQ(dialog->getParent(), scene);
    // Showing the dialog again does not rebuild its content, so a dismissed dialog can't be reused
    // and a new one has to be created.
    dialog->showDialog();
    EXPECT_EQ(dialog->getChildrenCount(), 0u) << "an emptied dialog stays empty";
}

TEST_F(LayoutDialogTest, KhmerSwitchesTitleMessageAndButtonsToTheSystemFont) {
    useLanguage(1);
    NewDialogYesNo* dialog = open<NewDialogYesNo>("text", 155);
    // The title is taken as the frame's first child, so this check depends on the order in which
    // the frame is filled.
    EXPECT_EQ(static_cast<engine::ui::Text*>(frameOf(dialog)->getChildren().at(0))->getFontName(), "Arial");
    EXPECT_EQ(messageOf(dialog)->getFontName(), "Arial");
    // The hidden OK button is converted as well. Buttons report the font name in lower case and
    // texts with a capital, and the comparison is case sensitive.
    for (int tag : {kYes, kNo, kOk}) EXPECT_EQ(button(dialog, tag)->getTitleFontName(), "arial") << tag;
}
