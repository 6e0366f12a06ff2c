#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/ReconnectManager.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Settings.h"
#include "host/ProtectedStore.h"
#include "scenes/SceneBase.h"
#include "support/ClientHarness.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/LanguageTables.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"
#include "system.pb.h"
#include "ui/LayerPushMess.h"

// The client wired to a test host on a 960 x 640 screen (height ratio 1) with the shipped English
// tables, and settings and protected store in a temporary folder. No scene runs yet.
class ScreenTestBed : public ::testing::Test {
protected:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 640.0f;
    static constexpr int kMyUserId = 4242;

    ScreenTestBed() {
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        host::ProtectedStore::shared().setPath(folder.path() + "protected");
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(kWidth, kHeight));
        director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(1.0f);
        LanguageTables::useShipped(2);
    }

    // The screen of the running scene.
    static SceneBase* screenUp() {
        engine::Scene* running = director()->getRunningScene();
        if (running == nullptr) return nullptr;
        for (engine::Node* child : running->getChildren()) {
            if (auto* screen = dynamic_cast<SceneBase*>(child)) return screen;
        }
        return nullptr;
    }
    // The running scene holds a screen of this class.
    template <class Screen>
    static bool runningSceneShows() {
        engine::Scene* running = director()->getRunningScene();
        return running != nullptr && engine::NodeQuery::findByType<Screen>(running) != nullptr;
    }

    void step(int frames = 1) { client.step(frames); }
    void advance(float seconds) { stepper.advance(seconds); }

    // The server's message reaches the client through the host and one frame passes.
    void serverSends(int msgType, const google::protobuf::Message& area) {
        client.host().deliverEnvelope(ServerMessages::envelope(msgType, area));
        step();
    }

    void loseTheConnection() {
        client.host().deliverDisconnected();
        step();
    }
    // The line is lost while the application is away and comes back: the reconnect logs in silently.
    void reconnectSilently() {
        ReconnectManager::gI()->setAppInActive(true);
        loseTheConnection();
        client.host().deliverConnected();
        step();
    }

    static SystemMessage serverNotice(int type, const std::string& english) {
        SystemMessage message;
        message.set_command(SERVER_MESSAGE);
        InfoMessage* info = message.mutable_infomsg();
        info->set_type(type);
        for (const char* language : {"vn", "kh"}) info->mutable_info()->add_lang(language);
        info->mutable_info()->add_lang(english);
        return message;
    }
    // The player sits at a running game of the room controller (taking part or watching).
    static void seatPlayer(bool takesPart) {
        NewGameCoreController* room = NewGameCoreController::getInstance();
        room->setStatusGame(NewGameCoreController::kStatusPlaying);
        PlayerInfoObj* me = PlayerInfoObj::create(nullptr);
        me->setIsInGame(takesPart);
        room->setMyPlayerInfoObj(me);
        me->release();
    }

    // Whether a toast on the screen reads `wanted`.
    static bool toastSays(const SceneBase* screen, const std::string& wanted) {
        for (engine::Label* label : engine::NodeQuery::findAllByType<engine::Label>(screen->getLayerMessage())) {
            if (label->getString() == wanted) return true;
        }
        return false;
    }

    static std::string text(const char* key) { return LanguageHelper::getInstance()->getString(key); }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static const std::vector<engine::SceneChangeRecord>& sceneChanges() { return director()->getSceneChanges(); }

    // Before the scope, so the screens it ends still find the folder they save into.
    TempFolder folder;
    EngineScope scope;
    ClientHarness client;
    FrameStepper stepper;
};
