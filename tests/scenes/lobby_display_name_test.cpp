/*
 * Drives the display-name dialog with simulated touches and typing and checks what reaches the
 * host. SetUp builds an empty scene and a connected client, and open() puts a dialog into that
 * scene. Each test then taps or types and reads the outcome from the dialog, the count of taps
 * beneath it, or sentNames(), which picks the create-profile requests out of the sent messages.
 * The host keeps its record until it is cleared, so counts start from the last clear().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/LoginFixtures.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "scenes/LobbyTest.h"
#include "scenes/lobby/DisplayNameDialog.h"
#include "support/ClientHarness.h"

using engine::TouchInjector;

namespace {

class DisplayNameDialogTest : public LobbyTest {
protected:
    void SetUp() override {
        frame("bg_dialog.png", 450, 250);
        frame("dialog_textbox_nhapcuoc.png", 370, 60);
        scene = runEmptyScene();
        login_fixtures::giveClientInfo();
        client.connect();
        // Empties the host's record after connecting, so that a test counts only what its own
        // dialog causes.
        client.host().clear();
    }
    DisplayNameDialog* open(const std::string& defaultName) {
        auto* dialog = new DisplayNameDialog();
        EXPECT_TRUE(dialog->init("Enter a name", defaultName));
        dialog->setPosition(engine::Vec2(480, 320));
        scene->addChild(dialog, 100, 1);
        // addChild has to come first: the scene then keeps the dialog alive, and this drops the
        // reference held since new. The returned pointer stays usable only while the dialog is in
        // the scene.
        dialog->release();
        stepper.advance(0.6f);  // the entrance
        return dialog;
    }
    // The names of the create-profile requests sent so far.
    std::vector<std::string> sentNames() const {
        std::vector<std::string> names;
        for (const LoginMessage& message : login_fixtures::sentLoginMessages(client)) {
            if (message.command() == CREATE_PLAYER_PROFILE) names.push_back(message.createprofilerequest().username());
        }
        return names;
    }
    static void typeAndConfirm(engine::ui::EditBox* box, const std::string& text) {
        TouchInjector::tap(box);
        box->typeText(text);
        box->pressReturn();
    }

    ClientHarness client;
    engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(DisplayNameDialogTest, OkWithoutTypingSendsTheDefaultName) {
    for (const std::string defaultName : {"NguyenVanduc", ""}) {
        SCOPED_TRACE(defaultName);
        // Without this the second round would also see "NguyenVanduc", and the comparison with a
        // single name would fail.
        client.host().clear();
        DisplayNameDialog* dialog = open(defaultName);

        TouchInjector::tap(dialog->getBtnYes());

        EXPECT_EQ(sentNames(), std::vector<std::string>{defaultName});
        EXPECT_TRUE(dialog->isVisible()) << "OK leaves the dialog open for the server's answer";
        dialog->removeFromParent();
    }
}

TEST_F(DisplayNameDialogTest, TheConfirmedTextMovesToTheLabelAndAnEmptyBoxBringsTheDefaultBack) {
    DisplayNameDialog* dialog = open("Ducky");
    engine::ui::EditBox* box = dialog->getNameBox();
    engine::Label* label = dialog->getNameLabel();

    TouchInjector::tap(box);
    EXPECT_FALSE(label->isVisible()) << "the player types into an empty box";
    box->typeText("Minh");
    box->pressReturn();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "Minh");
    EXPECT_EQ(box->getText(), "");
    TouchInjector::tap(dialog->getBtnYes());

    // An empty confirmation does not leave "Minh" standing: the label goes back to the name given
    // to init, and OK then sends that name.
    typeAndConfirm(box, "");
    EXPECT_EQ(label->getString(), "Ducky");
    TouchInjector::tap(dialog->getBtnYes());

    EXPECT_EQ(sentNames(), (std::vector<std::string>{"Minh", "Ducky"}));
}

TEST_F(DisplayNameDialogTest, TheBoxTakesFifteenCharactersAndATouchBesideTheDialogReachesNothing) {
    addTapCounterBeneath(scene);
    DisplayNameDialog* dialog = open("");

    TouchInjector::tap(dialog->getNameBox());
    // Sixteen letters go in and typeText returns how many the box took, so the final P is the one
    // lost.
    EXPECT_EQ(dialog->getNameBox()->typeText("ABCDEFGHIJKLMNOP"), 15u);
    dialog->getNameBox()->pressReturn();
    TouchInjector::tap(engine::Vec2(20, 20));

    EXPECT_EQ(dialog->getNameLabel()->getString(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(DisplayNameDialogTest, CancelClosesTheDialogAndTheConnection) {
    DisplayNameDialog* dialog = open("Ducky");

    TouchInjector::tap(dialog->getBtnCancle());
    stepper.advance(0.3f);  // the closing animation

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(client.host().channelMessages("closeSocket").size(), 1u);
    EXPECT_TRUE(sentNames().empty());
}
