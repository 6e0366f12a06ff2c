/*
 * Checks how a notice dialog sizes itself around its text, places its buttons and reports a tap to
 * its delegate. The fixture's open() builds a dialog in one of two forms, puts it in the scene and
 * lets frames pass; the tests then measure it or tap its buttons. Frames advance again before
 * visibility is checked, because a tapped dialog takes time to close. A recording delegate keeps
 * the callbacks and their tags in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DialogsTestScene.h"
#include "engine/Label.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "ui/DialogNotice.h"
#include "ui/NoticeDelegate.h"

using engine::TouchInjector;

namespace {
// Both callbacks write to one list, so a comparison also checks their order and catches a second
// report of the same tap.
struct RecordingNoticeDelegate : NoticeDelegate {
    void afterTouchYesNoticeDialog(int tag) override { calls.emplace_back("yes", tag); }
    void afterTouchCLoseNoticeDialog(int tag) override { calls.emplace_back("close", tag); }
    std::vector<std::pair<std::string, int>> calls;
};

constexpr float kLine = 31.25f;  // a line of 25-point text
}  // namespace

class NoticeDialogTest : public DialogsTestScene {
protected:
    DialogNotice* open(bool yesNo, const std::string& text, NoticeDelegate* delegate = nullptr, int tag = 77) {
        auto* dialog = new DialogNotice();
        EXPECT_TRUE(yesNo ? dialog->initWithYesNoButton("Notice") : dialog->init("Notice"));
        dialog->setContent(text);
        dialog->setDelegate(delegate);
        addCentred(dialog, 1009, tag);
        // The scene holds the dialog from here on, so the returned pointer stays usable until the
        // dialog is removed from its parent.
        dialog->release();
        frames.advance(0.6f);
        return dialog;
    }
};

TEST_F(NoticeDialogTest, TextSetsTheHeightAndEachFormWrapsAtItsWidth) {
    struct Case {
        bool yesNo;
        float width;
        int codePoints;  // 12.5 points each
        int lines;
    };
    // Text wraps 20 points short of the dialog's width. At 400 that leaves 380 / 12.5 = 30.4, so
    // 30 code points fit and the 31st starts a second line; at 550 it leaves 530 / 12.5 = 42.4, so
    // it takes 43 to fill two lines.
    for (const Case& c : {Case{false, 400.0f, 10, 1}, Case{false, 400.0f, 31, 2}, Case{true, 550.0f, 31, 1},
                          Case{true, 550.0f, 43, 2}}) {
        DialogNotice* dialog = open(c.yesNo, std::string(c.codePoints, 'n'));
        const float height = c.lines * kLine + 64.0f + 130.0f * kRatio;
        EXPECT_EQ(dialog->getContentSize(), engine::Size(c.width, height)) << c.width << " " << c.codePoints;
        engine::Label* content = dialog->getLbContent();
        EXPECT_EQ(content->getContentSize().width, c.width - 20.0f);
        EXPECT_EQ(content->getPosition(), engine::Vec2(c.width / 2.0f, height - c.lines * kLine / 2.0f - 74.0f));
        const float centreX = c.width / 2.0f;
        if (c.yesNo) {
            EXPECT_EQ(dialog->getBtnYes()->getPosition(), engine::Vec2(centreX + 20.0f + 70.0f, 40.0f));
            EXPECT_EQ(dialog->getBtnCancle()->getPosition(), engine::Vec2(centreX - 20.0f - 70.0f, 40.0f));
        } else {
            EXPECT_FALSE(dialog->getBtnCancle()->isVisible());
            EXPECT_EQ(dialog->getBtnYes()->getPosition(), engine::Vec2(centreX, 40.0f));
        }
        dialog->removeFromParent();
    }
}

TEST_F(NoticeDialogTest, ContentBeforeInitDoesNothing) {
    auto* dialog = new DialogNotice();
    dialog->setContent("early");
    EXPECT_EQ(dialog->getLbContent(), nullptr);
    dialog->release();
}

TEST_F(NoticeDialogTest, ButtonsReportTheDialogsTagOnceAndClose) {
    RecordingNoticeDelegate delegate;
    DialogNotice* yes = open(true, "a", &delegate, 41);
    TouchInjector::tap(yes->getBtnYes());
    DialogNotice* cancel = open(true, "b", &delegate, 42);
    TouchInjector::tap(cancel->getBtnCancle());
    DialogNotice* close = open(false, "c", &delegate, 43);
    // The test shows this button itself before tapping it; the tap arrives through the same
    // callback as cancel.
    close->getBtnClose()->setVisible(true);
    TouchInjector::tap(close->getBtnClose());
    frames.advance(0.25f);

    const std::vector<std::pair<std::string, int>> expected{{"yes", 41}, {"close", 42}, {"close", 43}};
    EXPECT_EQ(delegate.calls, expected);
    EXPECT_EQ(taps(), 3u);
    for (DialogNotice* dialog : {yes, cancel, close}) EXPECT_FALSE(dialog->isVisible());
}

TEST_F(NoticeDialogTest, WithoutADelegateOkStaysOpenAndCancelClosesSilently) {
    DialogNotice* okOnly = open(false, "a");
    TouchInjector::tap(okOnly->getBtnYes());
    DialogNotice* withCancel = open(true, "b");
    TouchInjector::tap(withCancel->getBtnCancle());
    frames.advance(0.25f);
    EXPECT_TRUE(okOnly->isVisible());
    EXPECT_FALSE(withCancel->isVisible());
    EXPECT_EQ(taps(), 2u);
}
