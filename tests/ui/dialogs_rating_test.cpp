/*
 * Checks the layout of the rating dialog's three answers and what each of them writes to the
 * settings. The answer buttons are reached by tag through the parent of the hidden Yes button.
 * Settings and the audio record are shared singletons, so each case resets them before it opens a
 * dialog and taps an answer.
 */
#include <gtest/gtest.h>

#include "DialogsTestScene.h"
#include "engine/Settings.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "ui/RatingDialog.h"

namespace {
// Gives null when no child has the tag. The cast is unchecked, so the tag must be that of a
// control button.
engine::ui::ControlButton* answer(RatingDialog* dialog, int tag) {
    return static_cast<engine::ui::ControlButton*>(dialog->getBtnYes()->getParent()->getChildByTag(tag));
}
}  // namespace

class RatingDialogTest : public DialogsTestScene {
protected:
    RatingDialog* open() {
        auto* dialog = new RatingDialog();
        EXPECT_TRUE(dialog->init());
        addCentred(dialog);
        dialog->release();
        frames.advance(0.6f);
        return dialog;
    }
};

TEST_F(RatingDialogTest, ThreeAnswersReplaceTheBaseButtons) {
    RatingDialog* dialog = open();
    EXPECT_EQ(dialog->getContentSize(), engine::Size(500.0f, 200.0f * kRatio + 64.0f));
    EXPECT_FALSE(dialog->getBtnYes()->isVisible());
    EXPECT_FALSE(dialog->getBtnCancle()->isVisible());
    EXPECT_FALSE(dialog->getBtnClose()->isVisible());
    const float y = dialog->getBtnYes()->getPositionY();
    struct Row {
        int tag;
        float x;
    };
    // At 140 wide and 155 apart, the buttons leave gaps of 15 points.
    for (const Row& row : {Row{137, 100.0f}, Row{138, 255.0f}, Row{139, 410.0f}}) {
        engine::ui::ControlButton* button = answer(dialog, row.tag);
        ASSERT_NE(button, nullptr) << row.tag;
        EXPECT_EQ(button->getPosition(), engine::Vec2(row.x, y));
        EXPECT_EQ(button->getContentSize(), engine::Size(140.0f, 47.0f));
    }
}

TEST_F(RatingDialogTest, EachAnswerStoresItsValueAndCloses) {
    struct Case {
        int tag;
        int count;
        bool noDisplay;
    };
    // The count starts at 12, so the three results can be told apart: left at 12, reset to 0 or
    // set to 31.
    for (const Case& c : {Case{137, 12, true}, Case{138, 0, false}, Case{139, 31, false}}) {
        engine::Settings* settings = engine::Settings::getInstance();
        settings->setInteger(RatingDialog::kCountKey, 12);
        settings->remove(RatingDialog::kNoDisplayKey);
        engine::AudioEngine::getInstance()->clearRecord();

        RatingDialog* dialog = open();
        engine::TouchInjector::tap(answer(dialog, c.tag));
        // Read before frames advance: the value is stored by the tap itself, not at the end of the
        // closing.
        EXPECT_EQ(settings->getInteger(RatingDialog::kCountKey), c.count) << c.tag;
        EXPECT_EQ(settings->getBool(RatingDialog::kNoDisplayKey), c.noDisplay) << c.tag;
        EXPECT_EQ(taps(), 1u);
        frames.advance(0.25f);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->getParent(), scene);
        dialog->removeFromParent();
    }
}
