#pragma once

#include <string>
#include <vector>

#include "Controller/LoginFixtures.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/ProtectedStore.h"
#include "scenes/LobbyTest.h"
#include "scenes/lobby/NewLoginScene.h"
#include "support/ClientHarness.h"
#include "support/TempFolder.h"
#include "ui/DialogWaiting.h"

// The log-in screen on a 960 x 640 screen against the test host: the sheet's frames have sizes
// the layout can be checked with (the background exactly fills the screen), the settings name the
// privacy page and two support numbers, and the game server is the harness's.
class LoginSceneTest : public LobbyTest {
protected:
    static constexpr const char* kPrivacyPage = "https://example.test/privacy";
    static constexpr const char* kFirstNumber = "012345";
    static constexpr const char* kSecondNumber = "067890";

    LoginSceneTest() {
        host::ProtectedStore::shared().setPath(folder.path() + "protected.store");
        engine::Settings* settings = engine::Settings::getInstance();
        settings->setString(NewLoginScene::kPrivacyPolicyKey, kPrivacyPage);
        settings->setString(NewLoginScene::kSupportNumberFirstKey, kFirstNumber);
        settings->setString(NewLoginScene::kSupportNumberSecondKey, kSecondNumber);
        frame("bg_login.png", 960, 640);
        frame("title.png", 300, 60);
        frame("et_username.png", 360, 60);
        frame("et_pass.png", 240, 50);
        frame("btn_login.png", 100, 50);
        frame("btn_guest_normal.png", 200, 70);
        frame("btn_fb_normal.png", 200, 70);
        frame("btn_help_normal.png", 60, 60);
        frame("logo_login.png", 300, 200);
        frame("bg_dialog.png", 450, 250);
        GlobalService::setIP(ClientHarness::kServerHost);
        GlobalService::setPort(ClientHarness::kServerPort);
    }

    // Runs a new log-in screen as the first scene: it is entered and its entrance has finished, so
    // the automatic log-in has had its chance.
    NewLoginScene* runLoginScene() {
        engine::Director::getInstance()->runWithScene(NewLoginScene::scene());
        screen = engine::NodeQuery::findByType<NewLoginScene>(engine::Director::getInstance()->getRunningScene());
        return screen;
    }
    // The log-in cache as an earlier accepted log-in left it, with nothing of it held in memory.
    static void cacheLogIn(AccountType type, bool loggedIn, const std::string& userName, const std::string& password,
                           const std::string& openID) {
        NewLoginController* login = NewLoginController::getInstance();
        login->setAccountType(type);
        login->setIsLoginged(loggedIn);
        login->setMyUserName(userName);
        login->setMyPassword(password);
        login->setOpenID(openID);
        login->cacheAllLoginData();
        login->setAccountType(FACEBOOK);
        login->setIsLoginged(false);
        login->setMyUserName("");
        login->setOpenID("");
    }
    engine::Node* control(int tag) const { return screen->getBackground()->getChildByTag(tag); }
    size_t connectRequests() { return client.host().channelMessages("connect").size(); }
    // The host reports the connection and a frame passes: the log-in controller sends its request.
    void hostConnects() {
        // The host has answered the screen's "getClientInfor" by then; log-ins wait for it.
        if (!NewLoginController::getInstance()->hasClientInfoFromHost()) login_fixtures::giveClientInfo();
        client.host().deliverConnected();
        stepper.step();
    }
    std::vector<LoginMessage> sentLogin() const { return login_fixtures::sentLoginMessages(client); }
    void serverSends(const LoginMessage& message) { login_fixtures::serverSends(client, message); }
    bool spinnerShown() const { return screen->getWaitingDialog()->isVisible(); }
    // Every label's, text widget's and button title's text in the subtree, joined by "|".
    static std::string textsIn(engine::Node* root) {
        std::string texts;
        for (engine::Node* node : engine::NodeQuery::collectAll(root)) {
            if (auto* label = dynamic_cast<engine::Label*>(node)) texts += label->getString() + "|";
            if (auto* text = dynamic_cast<engine::ui::Text*>(node)) texts += text->getString() + "|";
            if (auto* button = dynamic_cast<engine::ui::Button*>(node)) texts += button->getTitleText() + "|";
        }
        return texts;
    }
    // The texts of the visible child under that tag; empty without one.
    std::string textsOfChild(int tag) const {
        engine::Node* child = screen->getChildByTag(tag);
        return child != nullptr && child->isVisible() ? textsIn(child) : "";
    }

    TempFolder folder;
    ClientHarness client;
    NewLoginScene* screen = nullptr;
};
