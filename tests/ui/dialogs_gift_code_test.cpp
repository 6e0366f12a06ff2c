/*
 * Follows a gift code from the edit box to the delegate, which gets it when OK is tapped or the
 * keyboard closes, after which the panel closes too. The recorder keeps codes in order of arrival,
 * so comparing the whole list catches a repeated send as well as a wrong text. The fixture sets
 * the delegate after init and waits out the 0.6 second entrance, so its panels are ready for taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogsTestScene.h"
#include "engine/NodeQuery.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "ui/GiftCodeDelegate.h"
#include "ui/PanelGiftCode.h"

using engine::TouchInjector;

namespace {
struct RecordingGiftCodeDelegate : GiftCodeDelegate {
    void afterGiftCodeYes(std::string code) override { codes.push_back(code); }
    std::vector<std::string> codes;
};
}  // namespace

class GiftCodePanelTest : public DialogsTestScene {
protected:
    PanelGiftCode* open() {
        auto* panel = new PanelGiftCode();
        EXPECT_TRUE(panel->init("Gift Code"));
        panel->setDelegate(&delegate);
        addCentred(panel, 1, 895);
        panel->release();
        frames.advance(0.6f);
        return panel;
    }

    static engine::ui::EditBox* boxOf(PanelGiftCode* panel) {
        return engine::NodeQuery::findByType<engine::ui::EditBox>(panel);
    }

    // One recorder serves each panel a test opens, so codes from two panels would land in the same
    // list.
    RecordingGiftCodeDelegate delegate;
};

TEST_F(GiftCodePanelTest, EntryBoxSitsUnderTheTitle) {
    PanelGiftCode* panel = open();
    EXPECT_EQ(panel->getContentSize(), engine::Size(410.0f, 250.0f * kRatio));
    engine::ui::EditBox* box = boxOf(panel);
    EXPECT_EQ(box->getContentSize(), engine::Size(370.0f, 60.0f * kRatio));
    // Measured down from the panel's top: 25 * kRatio and a fixed 53 lie above the box, and 30 *
    // kRatio is half its height. With a ratio of 1 the centre would be at 142.
    EXPECT_EQ(box->getPosition(), engine::Vec2(205.0f, 250.0f * kRatio - 30.0f * kRatio - 53.0f - 25.0f * kRatio));
    EXPECT_EQ(box->getMaxLength(), 15);
    EXPECT_EQ(box->getPlaceHolder(), "Gift Code");
    EXPECT_EQ(box->getPlaceholderFontColor(), engine::Color4B(104, 104, 104, 255));
    EXPECT_EQ(box->getReturnType(), engine::ui::EditBox::KeyboardReturnType::Done);
}

TEST_F(GiftCodePanelTest, ClosingTheKeyboardSendsTheCodeOnceAndClosesThePanel) {
    PanelGiftCode* panel = open();
    engine::ui::EditBox* box = boxOf(panel);
    TouchInjector::tap(box);
    // 22 characters are typed and the box keeps the first 15, which cuts the D off GOLD.
    box->typeText("SPRING-2024-GOLD-EXTRA");
    box->pressReturn();
    frames.advance(0.25f);
    EXPECT_EQ(delegate.codes, std::vector<std::string>{"SPRING-2024-GOL"}) << "at most 15 characters";
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(GiftCodePanelTest, OkSendsEvenAnEmptyCodeAndCancelClearsWithoutSending) {
    PanelGiftCode* first = open();
    TouchInjector::tap(first->getBtnYes());
    // Opening the second panel advances 0.6 seconds, so the first has finished closing before the
    // second is tapped.
    PanelGiftCode* second = open();
    boxOf(second)->setText("ABC");
    TouchInjector::tap(second->getBtnCancle());
    frames.advance(0.25f);
    EXPECT_EQ(delegate.codes, std::vector<std::string>{""});
    EXPECT_EQ(boxOf(second)->getText(), "");
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(taps(), 2u);
}

TEST_F(GiftCodePanelTest, OnceClosingNeitherOkNorTheKeyboardSendsAgain) {
    PanelGiftCode* panel = open();
    engine::ui::EditBox* box = boxOf(panel);
    TouchInjector::tap(box);
    box->typeText("GOLD");
    TouchInjector::tap(panel->getBtnYes());
    box->pressReturn();  // the keyboard closes after the tap
    // This puts the second tap inside the closing animation. Tap, return key and second tap could
    // each send, and the single entry shows that just the first did.
    frames.advance(0.1f);
    TouchInjector::tap(panel->getBtnYes());
    frames.advance(0.2f);
    EXPECT_EQ(delegate.codes, std::vector<std::string>{"GOLD"});
    EXPECT_FALSE(panel->isVisible());
}
