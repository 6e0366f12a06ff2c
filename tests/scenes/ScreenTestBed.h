#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/NodeQuery.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "host/ProtectedStore.h"
#include "support/ClientHarness.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/LanguageTables.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"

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

    void step(int frames = 1) { client.step(frames); }
    void advance(float seconds) { stepper.advance(seconds); }

    // The server's message reaches the client through the host and one frame passes.
    void serverSends(int msgType, const google::protobuf::Message& area) {
        client.host().deliverEnvelope(ServerMessages::envelope(msgType, area));
        step();
    }

    // The texts of a layout dialog (title and message).
    static std::vector<std::string> textsOf(engine::Node* dialog) {
        std::vector<std::string> texts;
        for (engine::ui::Text* text : engine::NodeQuery::findAllByType<engine::ui::Text>(dialog)) {
            texts.push_back(text->getString());
        }
        return texts;
    }
    // False for no dialog.
    static bool shows(engine::Node* dialog, const std::string& text) {
        if (dialog == nullptr) return false;
        const std::vector<std::string> texts = textsOf(dialog);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static std::string text(const char* key) { return LanguageHelper::getInstance()->getString(key); }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static const std::vector<engine::SceneChangeRecord>& sceneChanges() { return director()->getSceneChanges(); }

    EngineScope scope;
    TempFolder folder;
    ClientHarness client;
    FrameStepper stepper;
};
