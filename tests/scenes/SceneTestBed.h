#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/ReconnectManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "firebase/Analytics.h"
#include "login.pb.h"
#include "scenes/SceneBase.h"
#include "scenes/ScreenTestBed.h"
#include "social/FacebookPlugin.h"
#include "support/AcceptedLogIn.h"
#include "system.pb.h"

// A plain screen, as most screens are: it passes every code to the screen base and counts the
// balance refreshes the base asks of it.
class ProbeScreen : public SceneBase {
public:
    static ProbeScreen* create(TypeScene kind = kSceneNone) {
        auto* screen = new ProbeScreen(kind);
        screen->init();
        screen->autorelease();
        return screen;
    }
    void onUpdateGold() override { ++goldUpdates; }

    int goldUpdates = 0;

private:
    explicit ProbeScreen(TypeScene kind) { sceneType = kind; }
};

// The client wired to a test host on a running 960 x 640 screen (height ratio 1) with the shipped
// English tables, the pictures the screen base builds with registered at known sizes, settings
// and protected store in a temporary folder, and a full-screen catcher beneath the screen that
// counts the touches reaching it.
class SceneTestBed : public ScreenTestBed {
protected:
    // The natural height of the toast bubble's picture.
    static constexpr float kBubbleFrameHeight = 60.0f;

    SceneTestBed() {
        registerPictures();
        scene = engine::Scene::create();
        addTouchCatcher();
        screen = ProbeScreen::create();
        scene->addChild(screen);
        shown = screen;
        director()->runWithScene(scene);
        social::FacebookPlugin::shared().clearCalls();
    }

    // Puts the screen of the test in place of the one shown (the default one first; same scene).
    template <class Screen>
    Screen* replaceScreen(Screen* replacement) {
        shown->removeFromParent();
        scene->addChild(replacement);
        shown = replacement;
        return replacement;
    }

    // The log-in connection and an accepted log-in of user 4242, "Lan".
    void logIn() {
        client.connect();
        serverAnswersLogIn(true);
    }
    // The server's answer to a log-in request: user 4242, "Lan", or a refusal with `refusal`'s text.
    // A player still at a table is answered with RECONNECT_GAME.
    void serverAnswersLogIn(bool accepted, const std::string& refusal = "Wrong password",
                            LoginCommand command = LOGIN_RESPONSE) {
        if (accepted) {
            serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).command(command).message());
            return;
        }
        LoginMessage answer;
        answer.set_command(command);
        LoginResponse* response = answer.mutable_msgloginresponse();
        response->set_result(-1);
        for (const char* language : {"vn", "kh"}) response->mutable_error()->add_lang(language);
        response->mutable_error()->add_lang(refusal);
        serverSends(LOGIN_CMD, answer);
    }

    // The screen's children with this tag, in drawing order.
    std::vector<engine::Node*> childrenTagged(int tag) const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : screen->getChildren()) {
            if (child->getTag() == tag) found.push_back(child);
        }
        return found;
    }

    // The texts of a layout dialog (title and message).
    static std::vector<std::string> textsOf(engine::Node* dialog) {
        std::vector<std::string> texts;
        for (engine::ui::Text* text : engine::NodeQuery::findAllByType<engine::ui::Text>(dialog)) {
            texts.push_back(text->getString());
        }
        return texts;
    }
    static bool shows(engine::Node* dialog, const std::string& text) {
        const std::vector<std::string> texts = textsOf(dialog);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static std::vector<std::string> analyticsEvents() {
        std::vector<std::string> names;
        for (const firebase::Analytics::Event& event : firebase::Analytics::shared().events()) {
            names.push_back(event.name);
        }
        return names;
    }

    engine::Scene* scene = nullptr;
    ProbeScreen* screen = nullptr;
    int touchesBeneath = 0;

private:
    // The screen in the scene now: the probe until replaceScreen puts another in its place.
    engine::Node* shown = nullptr;

    static void frame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
    }

    static void registerPictures() {
        frame("bg_dialog.png", 600.0f, 300.0f);
        for (const char* name :
             {"bg_btn_yes_normal.png", "bg_btn_yes_press.png", "bg_btn_no_normal.png", "bg_btn_no_press.png",
              "bg_btn_xanh_normal.png", "bg_btn_xanh_press.png", "button_square_blue_disabled.png"}) {
            frame(name, 160.0f, 60.0f);
        }
        frame("button_icon_cross.png", 30.0f, 30.0f);
        frame("Reload.png", 64.0f, 64.0f);
        frame("dialog_thongbao.png", 300.0f, kBubbleFrameHeight);
        frame("topbar.png", kWidth, 60.0f);
        frame("topbar_close.png", 40.0f, 40.0f);
        frame("topbar_close_tap.png", 40.0f, 40.0f);
    }

    void addTouchCatcher() {
        engine::Layer* catcher = engine::Layer::create();
        scene->addChild(catcher, -1);
        engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBeneath;
            return true;
        };
        engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, catcher);
    }
};
