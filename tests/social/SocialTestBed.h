#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data.pb.h"
#include "dravo.pb.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "firebase/Analytics.h"
#include "login.pb.h"
#include "player.pb.h"
#include "scenes/ScreenTestBed.h"
#include "social/FacebookPlugin.h"
#include "support/AcceptedLogIn.h"
#include "support/BuildFolders.h"

// The social screens against a test host on a 960 x 640 screen in English, drawn from the
// placeholder art the build generates (so every frame has the table's size), with the common sheets
// that start-up and the lobby leave in the cache, after an accepted log-in of user 4242 "Lan".
class SocialTestBed : public ScreenTestBed {
protected:
    static constexpr const char* kTapSound = "Sound/general/button_tap.mp3";

    SocialTestBed() {
        engine::FileUtils::getInstance()->addSearchPath(BuildFolders::artFolder(), true);
        for (const char* sheet : {"Buttons/Buttton.plist", "Image/General.plist", "Image/dialog.plist",
                                  "New_Dialog/dialog.plist", "New_Main_Scene/main_scene.plist"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        director()->runWithScene(engine::Scene::create());
        logIn();
    }

    void logIn() {
        client.connect();
        serverSends(LOGIN_CMD, AcceptedLogIn(kMyUserId).freeMoney(5000).paidMoney(70).message());
        clearRecords();
    }

    // Runs the screen's own scene as the lobby does; the frame of the change passes.
    template <class Screen>
    Screen* open(engine::Scene* scene) {
        director()->replaceScene(scene);
        step();
        return runningScreen<Screen>();
    }
    template <class Screen>
    static Screen* runningScreen() {
        engine::Scene* running = director()->getRunningScene();
        return running != nullptr ? engine::NodeQuery::findByType<Screen>(running) : nullptr;
    }

    void serverSendsPlayer(const PlayerMessage& message) { serverSends(PLAYER_CMD, message); }

    std::vector<PlayerMessage> sentPlayerRequests(PlayerCommand command) {
        std::vector<PlayerMessage> found;
        for (const DravoMessage& message : client.host().sentMessages()) {
            if (message.has_playermsg() && message.playermsg().command() == command)
                found.push_back(message.playermsg());
        }
        return found;
    }
    size_t sentCount() { return client.host().sentMessages().size(); }

    void clearRecords() {
        client.host().clear();
        firebase::Analytics::shared().clearRecords();
        engine::AudioEngine::getInstance()->clearRecord();
        social::FacebookPlugin::shared().clearCalls();
    }
    static size_t taps() { return engine::AudioEngine::getInstance()->countPlays(kTapSound); }
    static std::vector<std::string> analyticsEvents() {
        std::vector<std::string> names;
        for (const firebase::Analytics::Event& event : firebase::Analytics::shared().events())
            names.push_back(event.name);
        return names;
    }

    // Whether the node and all its ancestors are visible.
    static bool seen(const engine::Node* node) {
        for (; node != nullptr; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
};
