/*
 * Drives the slot history dialog through a scene with manually advanced frames. A fixture builds
 * history rows, hands them to the dialog and opens it, and the tests then read back the texts,
 * pictures and sprite sheets that result. The rows reach the list only after a delay, so a test
 * has to advance the frames between opening the dialog and looking at its items. Expected texts
 * depend on the order in which the node search returns them.
 */
#include "Controller/NewSlotMachineController/SlotMachineHistoryObj.h"
#include "engine/NodeQuery.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "minigames/SlotWidgetTest.h"
#include "minigames/common/DialogHistorySlotMachine.h"
#include "minigames/common/UISlotHistoryCell.h"
#include "slotmachine.pb.h"
#include "support/LogCapture.h"

namespace {

class SlotHistoryDialogTest : public SlotWidgetTest {
protected:
    // Gives the pictures fixed sizes before SetUp runs, so that layout derived from them can be
    // compared with exact values.
    SlotHistoryDialogTest() {
        size("slot_history_bg.png", 900, 560);
        size("minipoker_history_bg.png", 900, 560);
        size("slot_history_bg_title.png", 880, 40);
        size("minipoker_history_bg_title.png", 880, 40);
    }

    // Returns an object on which the caller holds a reference and which it must release, as show
    // does once its list has taken the row.
    static SlotMachineHistoryObj* row(const std::string& session, int64_t bet, int64_t win, MoneyType type) {
        SlotHistory record;
        record.set_session(session);
        record.set_time("27/12 20:15");
        record.set_betmoney(bet);
        record.set_winmoney(win);
        record.set_moneytype(type);
        record.set_desc("x3");
        return SlotMachineHistoryObj::create(&record);
    }
    // Opens a dialog for the given game. Even rows are FREE_MONEY and odd rows PAID_MONEY, so two
    // rows are enough to see both money types. The list must be handed over before showDialog.
    DialogHistorySlotMachine* show(int game, int rows) {
        engine::RefVector<SlotMachineHistoryObj> list;
        for (int i = 0; i < rows; ++i) {
            SlotMachineHistoryObj* one = row("s" + std::to_string(i), 1234567, -250, i % 2 ? PAID_MONEY : FREE_MONEY);
            list.pushBack(one);
            // The list now holds its own reference, so dropping this one leaves the list as the
            // row's holder and nothing leaks.
            one->release();
        }
        DialogHistorySlotMachine* dialog = DialogHistorySlotMachine::create("", game);
        scene->addChild(dialog, 1010, 926);
        dialog->setListHistoryObj(list);
        dialog->showDialog();
        return dialog;
    }
    static std::vector<std::string> textsOf(engine::Node* node) {
        std::vector<std::string> texts;
        for (engine::ui::Text* text : engine::NodeQuery::findAllByType<engine::ui::Text>(node)) {
            texts.push_back(text->getString());
        }
        return texts;
    }
};

}  // namespace

TEST_F(SlotHistoryDialogTest, RowsFillTheTableAFrameLaterEightToAPage) {
    DialogHistorySlotMachine* dialog = show(0, 20);
    // Opening the dialog adds no rows by itself; they are due after kFillDelay.
    EXPECT_TRUE(dialog->getList()->getItems().empty());

    frames.advance(DialogHistorySlotMachine::kFillDelay);

    engine::ui::ListView* list = dialog->getList();
    ASSERT_EQ(list->getItems().size(), 20u);
    EXPECT_TRUE(list->isBounceEnabled());
    // Eight rows fill the visible height exactly, so the 20 rows here take two and a half pages.
    EXPECT_FLOAT_EQ(list->getItems().at(0)->getContentSize().height, list->getContentSize().height / 8);
    // The win was set to -250 but is shown without its sign, and the bet of 1234567 is grouped
    // with dots.
    EXPECT_EQ(textsOf(list->getItems().at(0)),
              (std::vector<std::string>{"s0", "27/12 20:15", "1.234.567", "250", "GOLD", "x3"}));
    // Index 4 is the money type. Row 1 is odd and therefore PAID_MONEY, which reads CHIP where row
    // 0 reads GOLD.
    EXPECT_EQ(textsOf(list->getItems().at(1))[4], "CHIP");
    // The list hangs from the header bar's bottom edge.
    engine::Sprite* bar = dialog->getHeaderBar();
    EXPECT_FLOAT_EQ(list->getPositionY(), bar->getPositionY() - bar->getContentSize().height / 2);
}

TEST_F(SlotHistoryDialogTest, TheGameChoosesThePicturesAndTheHeaderColour) {
    const struct {
        int game;
        const char* bar;
        engine::Color4B colour;
    } cases[] = {{0, "slot_history_bg_title.png", {111, 113, 202, 255}},
                 {1, "minipoker_history_bg_title.png", {251, 237, 145, 255}},
                 {7, "minipoker_history_bg_title.png", {251, 237, 145, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        DialogHistorySlotMachine* dialog = show(c.game, 0);
        EXPECT_EQ(dialog->getHeaderBar()->getSpriteFrameName(), c.bar);
        EXPECT_EQ(dialog->getBackGroundColorType(), engine::ui::Layout::BackGroundColorType::None);
        std::vector<engine::ui::Text*> headers =
            engine::NodeQuery::findAllByType<engine::ui::Text>(dialog->getHeaderBar());
        // Six headers match the six texts of a row; an ASSERT because headers[0] is read next.
        ASSERT_EQ(headers.size(), 6u);
        EXPECT_EQ(headers[0]->getTextColor(), c.colour);
        frames.advance(0.1f);
        EXPECT_TRUE(dialog->getList()->getItems().empty());
        dialog->removeFromParent();
    }
}

TEST_F(SlotHistoryDialogTest, TheCloseButtonDismissesTheDialog) {
    LogCapture log;
    DialogHistorySlotMachine* dialog = show(0, 3);
    frames.advance(0.1f);
    engine::Node* close = engine::NodeQuery::findByTag(dialog, 2);
    ASSERT_NE(close, nullptr);

    // The dialog is still read after the tap, so closing has to empty it without destroying the
    // object within these 0.3 seconds.
    engine::TouchInjector::tap(close);
    frames.advance(0.3f);

    EXPECT_TRUE(log.anyContains("BaseDialog::touchEvent , kTagNewDialog_Button::No"));
    EXPECT_TRUE(dialog->getChildren().empty());
}

TEST_F(SlotHistoryDialogTest, TheDialogHoldsBothHistorySheetsWhileItLives) {
    DialogHistorySlotMachine* dialog = show(1, 0);
    // Both sheets are expected although game 1 shows only the minipoker pictures.
    EXPECT_TRUE(loaded(TexturePacker::Slotmachine_history_res::kPlist));
    EXPECT_TRUE(loaded(TexturePacker::Minipoker_history_res::kPlist));
    dialog->removeFromParent();
    // No frame has run since the dialog was created, so one is stepped after the removal before
    // the sheets are expected to be gone.
    frames.step();
    EXPECT_FALSE(loaded(TexturePacker::Slotmachine_history_res::kPlist));
    EXPECT_FALSE(loaded(TexturePacker::Minipoker_history_res::kPlist));
}
