/*
 * Opens an edit box by tap or by call, types into it in place of a real keyboard, and checks the
 * text it keeps and shows and what its delegate hears. The recorder turns each delegate call into
 * a string, so one comparison covers both the order of the calls and the text passed along. The
 * box being edited is known across all boxes, so opening one affects another.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Scale9Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"

using namespace engine;
using engine::ui::EditBox;

namespace {

class Recorder : public ui::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
    // Takes the text from the box, not from an argument, so the entry shows what the box holds at
    // the time of the return.
    void editBoxReturn(EditBox* box) override { calls.push_back("return " + box->getText()); }
    std::vector<std::string> calls;
};

class EditBoxTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        frame("dialog_textbox_nhapcuoc.png", 100, 30);
        box = EditBox::create(Size(370, 60), Scale9Sprite::createWithSpriteFrameName("dialog_textbox_nhapcuoc.png"));
        box->setPosition(300, 300);
        box->setDelegate(&recorder);
        scene->addChild(box);
    }

    EditBox* box = nullptr;
    Recorder recorder;
};

TEST_F(EditBoxTest, ATapOpensTheKeyboardAndClosingItEndsThenReturns) {
    EXPECT_EQ(box->getBackground()->getPreferredSize(), Size(370, 60));
    EXPECT_TRUE(TouchInjector::tap(Vec2(300, 300)));
    EXPECT_TRUE(box->isEditing());
    box->typeText("GIFT");
    box->deleteBackward();
    box->pressReturn();
    // Text typed in one call is reported as one change, not one for each character.
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"began", "changed GIFT", "changed GIF", "ended", "return GIF"}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->typeText("X"), 0u) << "a closed keyboard types nothing";
}

TEST_F(EditBoxTest, TheCharacterPastTheLimitIsRefused) {
    box->setMaxLength(5);
    box->openKeyboard();
    EXPECT_EQ(box->typeText("Tiến"), 4u);
    // Four of the five places are taken, so only the L fits and the rest is dropped. The return
    // value is the number of characters accepted.
    EXPECT_EQ(box->typeText("Lên"), 1u) << "limits count code points, not bytes";
    EXPECT_EQ(box->getText(), "TiếnL");
    EXPECT_EQ(box->typeText("x"), 0u);
    EXPECT_EQ(recorder.calls.back(), "changed TiếnL") << "a refused character reports nothing";

    box->setText("ĐĐĐĐĐĐĐ");
    EXPECT_EQ(box->getText(), "ĐĐĐĐĐ") << "text set in code is cut at the limit";
    // A negative limit means no limit, so the three new characters join the five that are there.
    box->setMaxLength(-1);
    box->typeText("abc");
    EXPECT_EQ(box->getText(), "ĐĐĐĐĐabc");
}

TEST_F(EditBoxTest, PasswordsShowMasksAndEmptyBoxesThePlaceholder) {
    box->setPlaceHolder("Gift Code");
    box->setPlaceholderFontColor(Color3B(104, 104, 104));
    EXPECT_EQ(box->getDisplayedText(), "Gift Code");
    EXPECT_TRUE(box->isShowingPlaceholder());
    box->setInputFlag(EditBox::InputFlag::Password);
    box->setText("mật");
    // One mask stands for each character, not each byte: the text has three characters but takes
    // more bytes in UTF-8.
    EXPECT_EQ(box->getDisplayedText(), "***");
    EXPECT_EQ(box->describe().find("mật"), std::string::npos) << "a scene dump never shows a password";
}

TEST_F(EditBoxTest, ReadOnlyOrDisabledBoxesDoNotOpen) {
    box->setReadOnly(true);
    TouchInjector::tap(Vec2(300, 300));
    EXPECT_FALSE(box->isEditing());
    box->setReadOnly(false);
    box->setEnabled(false);
    EXPECT_FALSE(TouchInjector::tap(Vec2(300, 300)));
    // Being disabled must stop a direct call as well as a tap, and neither attempt may reach the
    // delegate.
    box->openKeyboard();
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(EditBoxTest, OpeningAnotherBoxClosesTheFirst) {
    Recorder other;
    EditBox* second = EditBox::create(Size(100, 40), Scale9Sprite::create());
    second->setDelegate(&other);
    scene->addChild(second);
    box->openKeyboard();
    second->openKeyboard();
    // The first box gets the full closing sequence although nobody closed it. Nothing was typed,
    // so its return entry ends in an empty text.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began", "ended", "return "}));
    EXPECT_EQ(EditBox::getEditingBox(), second);
    // Removed while still editing, so the shared record of the editing box must be cleared or it
    // would point to a box that is gone.
    second->removeFromParent();
    frames.step(2);
    EXPECT_EQ(EditBox::getEditingBox(), nullptr) << "a box that went away is no longer editing";
}

}  // namespace
