#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "firebase/Analytics.h"
#include "scenes/LoginSceneTest.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/lobby/DisplayNameDialog.h"
#include "scenes/lobby/NewRegisterLayout.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"

using engine::TouchInjector;
using engine::ui::EditBox;

namespace {

using LoginScreenTest = LoginSceneTest;

// Game-list requests (player command GET_LIST_GAME) the client has sent.
size_t gameListRequests(const ClientHarness& client) {
    // Both parts of the condition below are needed: playermsg() on another kind of envelope yields
    // a default message, whose command says nothing about a request.
    size_t count = 0;
    for (const DravoMessage& envelope : client.sent().envelopes()) {
        if (envelope.msgtype() == PLAYER_CMD && envelope.playermsg().command() == GET_LIST_GAME) ++count;
    }
    return count;
}

// The plain sprite among the children of `parent` with that anchor (the title or the logo).
engine::Node* childSprite(engine::Node* parent, const engine::Vec2& anchor) {
    for (engine::Node* child : parent->getChildren()) {
        // Only a node whose type name is exactly Sprite counts, and the anchor tells the two
        // sprites apart: (1, 0.5) is the title, (0, 0.5) the logo.
        if (child->getTypeName() == "Sprite" && child->getAnchorPoint() == anchor) return child;
    }
    return nullptr;
}

std::vector<engine::Label*> labelsReading(engine::Node* root, const std::string& prefix) {
    std::vector<engine::Label*> found;
    for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(root)) {
        // rfind with position 0 can match only at the start, so this is a starts-with test; an
        // empty prefix would match each label.
        if (label->getString().rfind(prefix, 0) == 0) found.push_back(label);
    }
    return found;
}

}  // namespace

TEST_F(LoginScreenTest, LaysTheControlsOutOnTheBackgroundAfterTheRightColumnHasSlidIn) {
    runLoginScene();
    ASSERT_NE(screen, nullptr);
    engine::Node* title = childSprite(screen->getBackground(), engine::Vec2(1, 0.5f));
    EditBox* user = screen->getUserNameBox();
    EditBox* password = screen->getPasswordBox();
    // Before the slide the column waits beyond the right edge.
    EXPECT_FLOAT_EQ(user->getPositionX(), 960 + 360);
    // The password button starts at 1300 and the user-name box at 1320, yet both end at 910, so
    // the parts of the column travel different distances within the same 0.4 seconds.
    EXPECT_FLOAT_EQ(control(NewLoginScene::kTagButtonLoginByPassword)->getPositionX(), 960 + 240 + 100);

    seconds(0.4f);

    EXPECT_EQ(screen->getBackground()->getPosition(), engine::Vec2(480, 320));
    // Title: right edge at 960 - 300/6, centre 60 above the middle.
    EXPECT_EQ(title->getPosition(), engine::Vec2(910, 380));
    EXPECT_EQ(user->getPosition(), engine::Vec2(910, 320));
    EXPECT_EQ(control(NewLoginScene::kTagButtonLoginByPassword)->getPosition(), engine::Vec2(910, 245));
    EXPECT_EQ(password->getPosition(), engine::Vec2(790, 245));
    EXPECT_EQ(password->getContentSize(), engine::Size(240, 50));
    EXPECT_EQ(control(NewLoginScene::kTagTextForgotPassword)->getPosition(), engine::Vec2(910, 195));
    EXPECT_EQ(control(NewLoginScene::kTagTextRegister)->getPosition(), engine::Vec2(550, 195));
    // The small buttons are 0.9 of 200 wide, either side of the user-name box's centre (730).
    EXPECT_EQ(control(NewLoginScene::kTagButtonGuest)->getPosition(), engine::Vec2(550, 120));
    EXPECT_EQ(control(NewLoginScene::kTagButtonFacebook)->getPosition(), engine::Vec2(910, 120));
    EXPECT_EQ(control(NewLoginScene::kTagButtonPrivacy)->getPosition(), engine::Vec2(915, 45));
    EXPECT_EQ(control(NewLoginScene::kTagButtonLoginNative), nullptr);

    EXPECT_EQ(user->getPlaceHolder(), "User name");
    EXPECT_EQ(user->getMaxLength(), 30);
    EXPECT_EQ(user->getInputFlag(), EditBox::InputFlag::Sensitive);
    EXPECT_EQ(password->getPlaceHolder(), "Password");
    EXPECT_EQ(password->getMaxLength(), 30);
    EXPECT_EQ(password->getInputFlag(), EditBox::InputFlag::Password);
    EXPECT_FLOAT_EQ(password->getFontSize(), 25);
    EXPECT_EQ(user->getDelegate(), nullptr);
    EXPECT_EQ(password->getDelegate(), nullptr);
}

TEST_F(LoginScreenTest, InitialisationBecomesTheBridgesDelegateAsksForClientInformationAndNamesTheScreen) {
    // Set to true so that the screen has something to reset. The check below passes true as the
    // fallback, so it succeeds only if false was really stored, not if the key is missing.
    engine::Settings::getInstance()->setBool("isDisconnect", true);
    runLoginScene();

    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    EXPECT_EQ(running->getName(), "NOT DISPLAYING CURSOR");
    EXPECT_EQ(screen->getSceneType(), 1);
    EXPECT_EQ(PhoneHelper::sharedInstace()->getLoginNativeDelegate(), screen);
    EXPECT_EQ(client.host().channelMessages("getClientInfor").size(), 1u);
    EXPECT_EQ(firebase::Analytics::shared().screens().back().name, "Login Scene");
    EXPECT_FALSE(engine::Settings::getInstance()->getBool("isDisconnect", true));
    EXPECT_EQ(NewLoginController::getInstance()->getScreens().size(), 1u) << "the screen hears logging in";
}

TEST_F(LoginScreenTest, TheLogoSlidesAndFadesInOverOneSecond) {
    runLoginScene();
    engine::Node* logo = childSprite(screen->getBackground(), engine::Vec2(0, 0.5f));
    ASSERT_NE(logo, nullptr);
    // The logo starts off to the left and fully transparent; it moves 360 to the right, to x 60,
    // while its opacity climbs from 0 to 255.
    EXPECT_EQ(logo->getPosition(), engine::Vec2(-300, 320));
    EXPECT_EQ(logo->getOpacity(), 0);

    seconds(1.0f);

    EXPECT_EQ(logo->getPosition(), engine::Vec2(60, 320));
    EXPECT_EQ(logo->getOpacity(), 255);
}

TEST_F(LoginScreenTest, TheVersionLabelWaitsForTheHostsClientInformation) {
    runLoginScene();
    stepper.step(3);
    EXPECT_TRUE(labelsReading(screen, "Version").empty()) << "no version is known yet";

    login_fixtures::giveClientInfo();
    stepper.step();

    const std::vector<engine::Label*> labels = labelsReading(screen, "Version");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getParent(), screen);
    // The place depends on the label's own size: one of 100 by 20 sits at (895, 620). Half the
    // width plus 15 puts the right edge of a centred label at 945, 15 short of the screen edge.
    const engine::Size size = labels[0]->getContentSize();
    EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(960 - size.width / 2 - 15, 640 - size.height));
    stepper.step(2);
    EXPECT_EQ(labelsReading(screen, "Version").size(), 1u) << "made once";
}

TEST_F(LoginScreenTest, TheVersionLabelFillsTheTranslatedFormatWithTheClientVersion) {
    TempFolder tables;
    tables.write("languages/localizedStrings_en.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>en</key><dict>"
                 "<key>Phiên bản</key><string>Version %s</string></dict></dict></plist>\n");
    // The order counts: the root must point at the temporary folder before the language map is
    // loaded from it, and the map must be there before the screen makes its label.
    engine::FileUtils::getInstance()->setResourceRoot(tables.path());
    LanguageHelper::getInstance()->loadLanguageMap();
    login_fixtures::giveClientInfo();
    runLoginScene();

    stepper.step();

    // at() throws on an empty list, so a missing label fails the test instead of reading past the
    // end.
    EXPECT_EQ(labelsReading(screen, "Version").at(0)->getString(), "Version 2.3.4");
}

TEST_F(LoginScreenTest, AcceptedLogInAsksForTheGameListOnceAndFadesToTheMainScreen) {
    runLoginScene();
    TouchInjector::tap(control(NewLoginScene::kTagButtonGuest));
    hostConnects();
    ASSERT_EQ(sentLogin().size(), 1u);

    serverSends(login_fixtures::loginAnswer(1));

    // The request goes out while the answer is being handled, before a frame is stepped, whereas
    // the scene change is looked for after one.
    EXPECT_EQ(gameListRequests(client), 1u);
    stepper.step();
    const engine::SceneChangeRecord change = engine::Director::getInstance()->getSceneChanges().back();
    EXPECT_EQ(change.transition.kind, engine::SceneTransition::Kind::FadeUp);
    EXPECT_FLOAT_EQ(change.transition.duration, 0.5f);
    seconds(0.5f);
    EXPECT_FALSE(engine::Director::getInstance()->isInTransition());
    EXPECT_NE(engine::NodeQuery::findByType<NewMainScene>(engine::Director::getInstance()->getRunningScene()), nullptr);
    // Counted again after the fade, because the main screen must not ask for the list a second
    // time on entry.
    EXPECT_EQ(gameListRequests(client), 1u);
}

// The spinner gives up, the log-in does not: its answer is still the one awaited.
TEST_F(LoginScreenTest, AnAcceptedAnswerAfterTheSpinnersTimeOutStillLeadsToTheMainScreen) {
    runLoginScene();
    TouchInjector::tap(control(NewLoginScene::kTagButtonGuest));
    hostConnects();
    seconds(20.0f);
    ASSERT_FALSE(spinnerShown());

    serverSends(login_fixtures::loginAnswer(1));
    seconds(1.0f);

    EXPECT_NE(engine::NodeQuery::findByType<NewMainScene>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

// Once the screen has acted on one accepted answer it is leaving: a second one, in the same frame or
// during the fade, builds no second main screen and asks for no second game list.
class SecondLogInTest : public LoginScreenTest {
protected:
    // With sameFrame set, no time passes between the two answers; otherwise the second arrives 0.2
    // seconds into the 0.5-second fade.
    void acceptTwice(bool sameFrame) {
        runLoginScene();
        TouchInjector::tap(control(NewLoginScene::kTagButtonGuest));
        hostConnects();
        // Bringing up the login scene may already be among the recorded changes, so the check
        // compares with this number plus one, not with one.
        const size_t changesBefore = engine::Director::getInstance()->getSceneChanges().size();
        const std::string accepted = ServerMessages::envelope(LOGIN_CMD, login_fixtures::loginAnswer(1));
        client.host().deliverEnvelope(accepted);
        if (!sameFrame) seconds(0.2f);
        client.host().deliverEnvelope(accepted);
        seconds(1.0f);

        EXPECT_EQ(gameListRequests(client), 1u);
        EXPECT_EQ(engine::Director::getInstance()->getSceneChanges().size(), changesBefore + 1);
        EXPECT_NE(engine::NodeQuery::findByType<NewMainScene>(engine::Director::getInstance()->getRunningScene()),
                  nullptr);
    }
};

TEST_F(SecondLogInTest, InTheSameFrameBuildsNoSecondMainScreen) { acceptTwice(true); }

TEST_F(SecondLogInTest, DuringTheFadeBuildsNoSecondMainScreen) { acceptTwice(false); }

TEST_F(LoginScreenTest, RequestsForADisplayNameKeepOneDialogAndOneClosedWithCancelIsOpenedAfresh) {
    runLoginScene();
    client.connect();
    auto dialogs = [this] { return engine::NodeQuery::findAllByType<DisplayNameDialog>(screen); };

    for (int i = 0; i < 3; ++i) serverSends(login_fixtures::profileAnswer(-2));

    ASSERT_EQ(dialogs().size(), 1u);
    DisplayNameDialog* dialog = dialogs().front();
    EXPECT_EQ(dialog->getTag(), 1);
    EXPECT_EQ(dialog->getLocalZOrder(), 100);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(480, 320));
    EXPECT_EQ(dialog->getNameLabel()->getString(), "") << "no Facebook name arrived";

    TouchInjector::tap(dialog->getBtnCancle());
    seconds(0.3f);
    ASSERT_FALSE(dialog->isVisible());
    // Cancel also closed the connection, so the client connects again before the next answer. The
    // dialog that Cancel only hid must not count as open, or this request would bring up nothing
    // visible.
    client.connect();
    serverSends(login_fixtures::profileAnswer(-2));

    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_TRUE(dialogs().front()->isVisible());
}

TEST_F(LoginScreenTest, TheDisplayNameGoesOnceUntilItsAnswerARefusalOrItsTimeOut) {
    runLoginScene();
    login_fixtures::giveClientInfo();
    client.connect();
    serverSends(login_fixtures::profileAnswer(-2));
    auto* dialog = engine::NodeQuery::findByType<DisplayNameDialog>(screen);
    ASSERT_NE(dialog, nullptr);
    auto namesSent = [this] {
        size_t count = 0;
        for (const LoginMessage& message : sentLogin()) count += message.command() == CREATE_PLAYER_PROFILE;
        return count;
    };
    // Two taps in direct succession; the second one must be ignored while a name is waiting for
    // its answer.
    auto pressOkTwice = [dialog] {
        TouchInjector::tap(dialog->getBtnYes());
        TouchInjector::tap(dialog->getBtnYes());
    };

    // Eight taps send four names in all: after the first name, a new request from the server, a
    // refusal and the time-out each free the button once.
    pressOkTwice();
    EXPECT_EQ(namesSent(), 1u) << "one name, one profile answer, one log-in";
    serverSends(login_fixtures::profileAnswer(-2));  // the server asks again
    pressOkTwice();
    EXPECT_EQ(namesSent(), 2u);
    LoginMessage refused = login_fixtures::profileAnswer(-1);
    refused.mutable_createprofileresponse()->mutable_info()->add_lang("Tên đã có");
    serverSends(refused);
    ASSERT_NE(screen->getChildByTag(SceneBase::kTagError), nullptr);
    screen->removeChildByTag(SceneBase::kTagError);  // the player has read the refusal
    pressOkTwice();
    EXPECT_EQ(namesSent(), 3u);
    seconds(NewLoginScene::kDisplayNameAnswerSeconds);  // no answer at all
    pressOkTwice();
    EXPECT_EQ(namesSent(), 4u);
}

TEST_F(LoginScreenTest, TheBackKeyEndsTheApplicationAlsoWhileTheSpinnerIsShown) {
    runLoginScene();
    TouchInjector::tap(control(NewLoginScene::kTagButtonGuest));
    ASSERT_TRUE(spinnerShown());

    // The key must work even with the spinner up, which is asserted first so that the test cannot
    // pass without it.
    TouchInjector::keyRelease(engine::EventKeyboard::KeyCode::Back);
    stepper.step();

    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(LoginScreenTest, OtherKeysDoNothing) {
    runLoginScene();

    TouchInjector::keyRelease(engine::EventKeyboard::KeyCode::Enter);
    stepper.step();

    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
}

TEST_F(LoginScreenTest, TheRegisterTextOpensAFormThatShieldsTheControlsAndAFreshOneAfterItIsDismissed) {
    runLoginScene();
    seconds(0.4f);
    auto forms = [this] { return engine::NodeQuery::findAllByType<NewRegisterLayout>(screen); };

    TouchInjector::tap(control(NewLoginScene::kTagTextRegister));
    ASSERT_EQ(forms().size(), 1u);
    EXPECT_EQ(forms()[0]->getLocalZOrder(), 5);
    // The guest button lies under the form, so a touch getting through would show up as a
    // connection request.
    TouchInjector::tap(control(NewLoginScene::kTagButtonGuest));
    EXPECT_EQ(connectRequests(), 0u) << "the form takes the touch";

    forms()[0]->dismissDialog();
    TouchInjector::tap(control(NewLoginScene::kTagTextRegister));

    // The dismissed form is still in the tree but lets touches through, since the register text
    // below it could be tapped again. The fresh form is the second one found and must have
    // children of its own and take touches.
    ASSERT_EQ(forms().size(), 2u);
    EXPECT_TRUE(forms()[1]->isTouchEnabled());
    EXPECT_GT(forms()[1]->getChildrenCount(), 0u);
}

TEST_F(LoginScreenTest, ThePrivacyButtonOpensThePageWithoutNetworkAndForgotPasswordDialsSupport) {
    runLoginScene();
    seconds(0.4f);
    // Taken down before the tap: opening the privacy page must not depend on the network check
    // that stops the log-in buttons.
    client.host().deliverNetworkStatus(false);

    TouchInjector::tap(control(NewLoginScene::kTagButtonPrivacy));
    TouchInjector::tap(control(NewLoginScene::kTagTextForgotPassword));

    const std::vector<host::ChannelMessage> opened = client.host().channelMessages("openBrowser");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].params().text("url"), kPrivacyPage);
    const std::vector<TestHost::Command> commands = client.host().commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].command, 2);
    EXPECT_EQ(commands[0].first, kFirstNumber);
}

TEST_F(LoginScreenTest, TheSupportLineIsNeverShownAndItsPlaceTakesNoTouch) {
    runLoginScene();
    std::vector<engine::ui::Text*> line;
    // Collects direct children of the screen in their order there; the second and fourth hold the
    // phone numbers, hence the indexes 1 and 3.
    for (engine::Node* child : screen->getChildren()) {
        if (auto* text = dynamic_cast<engine::ui::Text*>(child)) line.push_back(text);
    }
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line[1]->getString(), kFirstNumber);
    EXPECT_EQ(line[3]->getString(), kSecondNumber);

    for (engine::ui::Text* text : line) {
        EXPECT_FALSE(text->isVisible());
        // Taps the point where the text lies, not the node, so the touch goes to whatever is
        // there, and a hidden number that still reacted would issue a dial command.
        TouchInjector::tap(engine::TouchInjector::worldCentre(text));
    }

    EXPECT_TRUE(client.host().commands().empty());
}
