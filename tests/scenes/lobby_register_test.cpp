/*
 * Exercises the registration form through simulated touches and typing, and reads the result from
 * a recording delegate. Pressing the register button checks the three boxes: an empty one reports
 * missing data, unequal passwords report a difference, and otherwise the name and password go to
 * the delegate and the form empties itself. A table of inputs covers that check, while single
 * tests cover layout, closing, the length limit and a form with no delegate.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "scenes/LobbyTest.h"
#include "scenes/lobby/NewDialogRegisterDelegate.h"
#include "scenes/lobby/NewRegisterLayout.h"

using engine::TouchInjector;
using engine::ui::EditBox;

namespace {

// Turns each callback into one string, so a single comparison shows which callback ran, how often
// and with which arguments. onRegisterErrorSamePassword is recorded as "different", because the
// form calls it when the two passwords do not match.
struct RecordingRegisterDelegate : NewDialogRegisterDelegate {
    void onRegisterErrorMissingData() override { outcomes.push_back("missing"); }
    void onRegisterErrorSamePassword() override { outcomes.push_back("different"); }
    void onRegisterBtnAction(std::string userName, std::string password) override {
        outcomes.push_back("register " + userName + "/" + password);
    }
    std::vector<std::string> outcomes;
};

class RegisterFormTest : public LobbyTest {
protected:
    void SetUp() override {
        // The frames are registered first because the layout takes its positions from their sizes;
        // the rows expected below depend on the title and input heights of 60.
        frame("register_title.png", 400, 60);
        frame("register_input.png", 360, 60);
        frame("btn_register_now.png", 200, 60);
        frame("btn_register_close.png", 50, 50);
        scene = runEmptyScene();
        form = new NewRegisterLayout();
        ASSERT_TRUE(form->init());
        form->setNewDialogRegisterDelegate(&delegate);
        scene->addChild(form, 5);
        // Creating the form with new leaves one reference here. The scene holds its own after
        // addChild, so this one is given up and the form lives as long as it is attached.
        form->release();
        form->showDialog();
    }
    // The player taps the box and types, then closes the keyboard.
    static void type(EditBox* box, const std::string& text) {
        TouchInjector::tap(box);
        box->typeText(text);
        box->pressReturn();
    }
    void fill(const std::string& user, const std::string& password, const std::string& confirmation) {
        type(form->getUserNameBox(), user);
        type(form->getPasswordBox(), password);
        type(form->getConfirmationBox(), confirmation);
    }
    bool tapButton(int tag) { return TouchInjector::tap(form->getChildByTag(tag)); }
    // Dismissing removes the children and stops the form from taking touches. The node itself
    // stays in the scene, so the pointer can still be read.
    bool dismissed() const { return form->getChildrenCount() == 0 && !form->isTouchEnabled(); }

    RecordingRegisterDelegate delegate;
    engine::Scene* scene = nullptr;
    NewRegisterLayout* form = nullptr;
};

struct CheckCase {
    const char* name;
    std::string user, password, confirmation;
    std::string outcome;
    bool dismissed;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class RegisterCheckTest : public RegisterFormTest, public ::testing::WithParamInterface<CheckCase> {};

}  // namespace

TEST_F(RegisterFormTest, LaysTheRowsOutUnderTheTitleWithTheFixedPlaceholders) {
    EXPECT_EQ(form->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(form->getBackGroundColorOpacity(), 225);
    EditBox* user = form->getUserNameBox();
    EditBox* password = form->getPasswordBox();
    EditBox* confirmation = form->getConfirmationBox();
    // Title centre at 640 - 60 * 3/4; each row 5/4 of a box height below the one before.
    EXPECT_EQ(user->getPosition(), engine::Vec2(480, 595 - 30 - 30));
    // The user name row is at 535, which is 595 less half the title and half a box. A step of 60 *
    // 5/4 = 75 then gives 460 and 385 for the password rows and 310 for the button.
    EXPECT_EQ(password->getPosition(), engine::Vec2(480, 535 - 75));
    EXPECT_EQ(confirmation->getPosition(), engine::Vec2(480, 460 - 75));
    EXPECT_EQ(form->getChildByTag(NewRegisterLayout::Btn_Register)->getPosition(), engine::Vec2(480, 385 - 75));
    EXPECT_EQ(form->getChildByTag(NewRegisterLayout::Btn_Close)->getPosition(), engine::Vec2(910, 590));
    EXPECT_EQ(user->getPlaceHolder(), "User name");
    EXPECT_EQ(password->getPlaceHolder(), "Password");
    EXPECT_EQ(confirmation->getPlaceHolder(), "Enter your password");
    EXPECT_EQ(user->getInputFlag(), EditBox::InputFlag::Sensitive);
    EXPECT_EQ(password->getInputFlag(), EditBox::InputFlag::Password);
    EXPECT_EQ(confirmation->getInputFlag(), EditBox::InputFlag::Password);
    auto* button = static_cast<engine::ui::Button*>(form->getChildByTag(NewRegisterLayout::Btn_Register));
    EXPECT_EQ(button->getTitleText(), "Register Now");
}

TEST_P(RegisterCheckTest, ReportsTheOutcomeOfTheCheck) {
    const CheckCase& c = GetParam();
    fill(c.user, c.password, c.confirmation);

    ASSERT_TRUE(tapButton(NewRegisterLayout::Btn_Register));

    EXPECT_EQ(delegate.outcomes, std::vector<std::string>{c.outcome});
    EXPECT_EQ(dismissed(), c.dismissed);
    // A dismissed form has no boxes left to read, so the texts are compared just for the refused
    // inputs, which have to keep what the player typed.
    if (!c.dismissed) {
        EXPECT_EQ(form->getUserNameBox()->getText(), c.user);
        EXPECT_EQ(form->getConfirmationBox()->getText(), c.confirmation);
    }
    EXPECT_EQ(engine::AudioEngine::getInstance()->plays().back().file, "Sound/general/button_tap.mp3");
}

// Emptiness is tested before equality: OnlyConfirmationEmpty also has unequal passwords, yet
// reports missing. A blank counts as text, so three blanks pass and give two spaces before the
// slash in the recorded string.
INSTANTIATE_TEST_SUITE_P(Fields, RegisterCheckTest,
                         ::testing::Values(CheckCase{"AllEmpty", "", "", "", "missing", false},
                                           CheckCase{"OnlyConfirmationEmpty", "lan", "abc", "", "missing", false},
                                           CheckCase{"OneLetterDiffers", "lan", "abc", "abd", "different", false},
                                           CheckCase{"CaseDiffers", "lan", "abc", "ABC", "different", false},
                                           CheckCase{"SpacesCountAsFilled", " ", " ", " ", "register  / ", true},
                                           CheckCase{"CompleteAndEqual", "lan", "s3cret", "s3cret",
                                                     "register lan/s3cret", true}),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(RegisterFormTest, CloseDismissesWithoutAnOutcomeAndLetsTouchesThrough) {
    addTapCounterBeneath(scene);

    TouchInjector::tap(engine::Vec2(100, 100));
    EXPECT_EQ(tapsBeneath, 0) << "the shown form takes the touch";

    ASSERT_TRUE(tapButton(NewRegisterLayout::Btn_Close));
    EXPECT_TRUE(delegate.outcomes.empty());
    EXPECT_TRUE(dismissed());
    EXPECT_EQ(form->getParent(), scene) << "the emptied form stays attached";
    EXPECT_EQ(form->getBackGroundColorOpacity(), 0);

    TouchInjector::tap(engine::Vec2(100, 100));
    EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(RegisterFormTest, EveryBoxRefusesAThirtyFirstCharacter) {
    const std::string thirtyOne(31, 'x');
    for (EditBox* box : {form->getUserNameBox(), form->getPasswordBox(), form->getConfirmationBox()}) {
        TouchInjector::tap(box);
        // typeText returns how many characters the box accepted, so 31 typed against a limit of 30
        // gives 30.
        EXPECT_EQ(box->typeText(thirtyOne), 30u);
        box->pressReturn();
        EXPECT_EQ(box->getText(), std::string(30, 'x'));
    }
}

TEST_F(RegisterFormTest, WithoutADelegateTheRegisterButtonDoesNothing) {
    form->setNewDialogRegisterDelegate(nullptr);
    fill("lan", "abc", "abc");

    // The input would pass the check, so it is the absent delegate that keeps the form open with
    // its text.
    tapButton(NewRegisterLayout::Btn_Register);

    EXPECT_FALSE(dismissed());
    EXPECT_EQ(form->getUserNameBox()->getText(), "lan");
}
