/*
 * Checks a message box in which the kind, the error code and the delegate together decide what a
 * press does: whether it is reported, logged to analytics and followed by a close. The fixture
 * creates the box, sets the delegate and waits out the entrance. Analytics and audio records are
 * shared singletons, and showing a box with a positive code already logs an event, so tests clear
 * the records just before the action they count.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "DialogsTestScene.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "firebase/Analytics.h"
#include "ui/UIDialogCustom.h"
#include "ui/UIDialogCustomDelegate.h"

using engine::TouchInjector;

namespace {
struct RecordingBoxDelegate : UIDialogCustomDelegate {
    void afterTouchDialogCustomeButton(int errorCode, int dialogTag, int button) override {
        calls.emplace_back(errorCode, dialogTag, button);
    }
    std::vector<std::tuple<int, int, int>> calls;
};

// Checks each event while collecting it, and expects error code 7 in the text. A test that logs
// events with another code can't use this helper.
std::vector<std::string> analyticsActions() {
    std::vector<std::string> actions;
    for (const firebase::Analytics::Event& event : firebase::Analytics::shared().events()) {
        EXPECT_EQ(event.name, "ERROR");
        EXPECT_EQ(event.parameterValue, "Error Code : 7");
        actions.push_back(event.parameterName);
    }
    return actions;
}

engine::Label* titleOf(UIDialogCustom* box) {
    for (engine::Node* child : box->getBtnYes()->getParent()->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        // Title and message are both labels under the same frame, so the message is ruled out by
        // comparing pointers.
        if (label && label != box->getLbContent()) return label;
    }
    return nullptr;
}

constexpr float kLine = 31.25f;  // a line of 25-point text
}  // namespace

class MessageBoxTest : public DialogsTestScene {
protected:
    // As the scene base opens one.
    UIDialogCustom* open(int kind, const std::string& content, int errorCode, UIDialogCustomDelegate* delegate,
                         bool hasClose = false) {
        auto* box = new UIDialogCustom();
        box->createDialogCustom(kind, "Notice", "Retry", "Send Email", content, hasClose, errorCode);
        box->setDelegate(delegate);
        // No tag is passed here. The number the delegate later receives as dialogTag is the kind
        // given to createDialogCustom.
        scene->addChild(box, 1009);
        box->release();
        frames.advance(0.6f);
        return box;
    }

    // 42 code points fit the 530-point width.
    static std::string lines(int count) {
        std::string text;
        // As 42 characters fit, a 40-letter word leaves no room for the next one, so the word
        // count equals the line count.
        for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string(40, 'm');
        return text;
    }
};

TEST_F(MessageBoxTest, AnErrorCodeAddsItsLineAndReportsTheShowing) {
    struct Case {
        int code;
        std::string message;
        size_t shows;
    };
    // Zero and negative codes are treated alike: no extra line, no event and a stored code of 0.
    // Code 7 appends its own line and logs one showing.
    for (const Case& c : {Case{0, "Lost", 0}, Case{-1, "Lost", 0}, Case{7, "Lost\nError Code : 7", 1}}) {
        firebase::Analytics::shared().clearRecords();
        UIDialogCustom* box = open(0, "Lost", c.code, nullptr);
        EXPECT_EQ(box->getLbContent()->getString(), c.message) << c.code;
        EXPECT_EQ(box->get_errorcode(), c.code > 0 ? c.code : 0);
        EXPECT_EQ(firebase::Analytics::shared().events().size(), c.shows) << c.code;
        if (c.shows) {
            EXPECT_EQ(analyticsActions(), std::vector<std::string>{"SHOW_DIALOG"});
        }
    }
}

TEST_F(MessageBoxTest, PressesReportKindCodeAndButtonAndCountAsYesOrNoByKind) {
    struct Case {
        int kind;
        int button;
        const char* click;
    };
    // The logged click follows the kind, not the button: kind 1 logs YES even for cancel, kind 2
    // logs NO even for yes, and kind 0 logs nothing. The delegate still learns which button it
    // was, for instance 7, 2, 1 for yes on kind 2.
    for (const Case& c : {Case{1, 1, "CLICK_DIALOG_YES"}, Case{1, 2, "CLICK_DIALOG_YES"}, Case{2, 1, "CLICK_DIALOG_NO"},
                          Case{2, 2, "CLICK_DIALOG_NO"}, Case{0, 1, nullptr}, Case{0, 2, nullptr}}) {
        RecordingBoxDelegate delegate;
        UIDialogCustom* box = open(c.kind, "Lost", 7, &delegate);
        // Has to come after open, since showing the box with code 7 has already logged
        // SHOW_DIALOG.
        firebase::Analytics::shared().clearRecords();
        engine::AudioEngine::getInstance()->clearRecord();

        TouchInjector::tap(c.button == 1 ? box->getBtnYes() : box->getBtnCancle());
        const std::vector<std::tuple<int, int, int>> expected{{7, c.kind, c.button}};
        EXPECT_EQ(delegate.calls, expected) << c.kind << "/" << c.button;
        EXPECT_EQ(analyticsActions(), c.click ? std::vector<std::string>{c.click} : std::vector<std::string>{});
        EXPECT_EQ(taps(), 1u);
        frames.advance(0.25f);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(box->getParent(), scene);
        box->removeFromParent();
    }
}

TEST_F(MessageBoxTest, WhetherAPressClosesTheBoxDependsOnItsKindAndDelegate) {
    struct Case {
        int kind;
        bool withDelegate;
        bool closes;
    };
    // Without a delegate, kinds 0 and 2 close by themselves while kind 1 stays open. Kinds 5 and
    // -1 stay open even with a delegate and don't call it, which is where the check for an empty
    // call list counts.
    for (const Case& c : {Case{1, false, false}, Case{0, false, true}, Case{2, false, true}, Case{5, true, false},
                          Case{-1, true, false}}) {
        RecordingBoxDelegate delegate;
        UIDialogCustom* box = open(c.kind, "Hello", 0, c.withDelegate ? &delegate : nullptr);
        engine::AudioEngine::getInstance()->clearRecord();
        TouchInjector::tap(box->getBtnYes());
        frames.advance(0.25f);
        EXPECT_EQ(taps(), 1u) << c.kind;
        EXPECT_EQ(box->isVisible(), !c.closes) << c.kind;
        EXPECT_TRUE(delegate.calls.empty()) << c.kind;
        box->removeFromParent();
    }
}

TEST_F(MessageBoxTest, ALongMessageGrowsTheFrameWhileButtonsKeepToTheLowerEdge) {
    for (int count : {1, 3}) {
        UIDialogCustom* box = open(0, lines(count), 0, nullptr);
        // Each line adds 31.25 to a base that does not change, so three lines make the box 62.5
        // taller than one.
        const float height = count * kLine + 64.0f + 130.0f * kRatio;
        EXPECT_EQ(box->getContentSize(), engine::Size(550.0f, height)) << count;
        auto* frame = static_cast<engine::Scale9Sprite*>(box->getBtnYes()->getParent());
        EXPECT_EQ(frame->getPreferredSize(), engine::Size(550.0f, height));
        EXPECT_EQ(world(frame), centre());

        EXPECT_EQ(box->getLbContent()->getContentSize(), engine::Size(530.0f, count * kLine));
        // Half the text's height plus 74 below the top keeps the upper edge of the text 74 under
        // the frame's, however many lines there are. The 530 width leaves 10 on either side.
        EXPECT_EQ(box->getLbContent()->getPosition(), engine::Vec2(275.0f, height - count * kLine / 2.0f - 74.0f));
        engine::Label* title = titleOf(box);
        EXPECT_EQ(title->getPosition(),
                  engine::Vec2(275.0f, height - title->getContentSize().height / 2.0f - 15.0f * kRatio));
        // The centres stand 90 from the middle, at 365 and 185, which leaves 40 between the
        // buttons. The height of 40 is measured from the bottom, so it stays the same as the
        // message grows.
        EXPECT_EQ(box->getBtnYes()->getPosition(), engine::Vec2(275.0f + 20.0f + 70.0f, 25.0f + 15.0f));
        EXPECT_EQ(box->getBtnCancle()->getPosition(), engine::Vec2(275.0f - 20.0f - 70.0f, 25.0f + 15.0f));
        box->removeFromParent();
    }
}

TEST_F(MessageBoxTest, HiddenCancelCentresYes) {
    UIDialogCustom* box = open(0, "Hello", 0, nullptr);
    box->getBtnCancle()->setVisible(false);
    // Setting the content lays the buttons out again, so cancel is hidden before this call. With
    // one button left, yes moves from 365 to the middle at 275.
    box->setContent("Hello again");
    EXPECT_EQ(box->getBtnYes()->getPosition(), engine::Vec2(275.0f, 25.0f + 15.0f));
}

TEST_F(MessageBoxTest, CloseButtonSitsByTheFirstSizeAndReportsButtonZeroWithoutAnalytics) {
    RecordingBoxDelegate delegate;
    UIDialogCustom* withoutClose = open(1, "Which way?", 0, &delegate);
    // Without the close option no button is created, so callers must expect null here, not a
    // hidden button.
    EXPECT_EQ(withoutClose->getBtnClose(), nullptr);

    UIDialogCustom* box = open(0, lines(3), 7, &delegate, true);
    engine::ui::ControlButton* close = box->getBtnClose();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), 0);
    EXPECT_EQ(close->getContentSize(), engine::Size(44.0f, 44.0f));
    // The height leaves out the message, so the button does not rise with a long text. Here three
    // lines and the error line make the frame 125 taller than that base, which puts the button 105
    // below the top edge.
    EXPECT_EQ(close->getPosition(), engine::Vec2(540.0f, 130.0f * kRatio + 64.0f + 20.0f));

    firebase::Analytics::shared().clearRecords();
    TouchInjector::tap(close);
    const std::vector<std::tuple<int, int, int>> expected{{7, 0, 0}};
    EXPECT_EQ(delegate.calls, expected);
    EXPECT_TRUE(firebase::Analytics::shared().events().empty());
}

TEST_F(MessageBoxTest, KhmerConvertsTitleAndButtonsButTheMessageKeepsItsFontFile) {
    useLanguage(1);
    UIDialogCustom* box = open(0, "Hello", 0, nullptr);
    EXPECT_EQ(titleOf(box)->getKind(), engine::Label::Kind::SystemFont);
    EXPECT_EQ(box->getYesTitle()->getKind(), engine::Label::Kind::SystemFont);
    // The message stays on its font file in this language, so a change that converts labels
    // wholesale would break this expectation.
    EXPECT_EQ(box->getLbContent()->getKind(), engine::Label::Kind::TrueType);
    EXPECT_EQ(box->getLbContent()->getFontName(), "fonts/Roboto-Regular.ttf");
}
