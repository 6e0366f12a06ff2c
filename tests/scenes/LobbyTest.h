#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/LanguageTables.h"

// A clean engine with a 960 x 640 frame and design size, the shipped English table, and frames
// stepped by hand. Screens under test are run with run() or inside scene().
class LobbyTest : public ::testing::Test {
protected:
    LobbyTest() {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        LanguageTables::useShipped(2);
        // As start-up stores them for a 960 x 640 design.
        Utility::setHeightRatio(1.0f);
    }
    ~LobbyTest() override { engine::SpriteFrameCache::getInstance()->removeSpriteFrames(); }

    // A sprite frame of that size, so pictures and boxes made from it have a size.
    static void frame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
    }
    // An empty running scene to hang nodes in.
    engine::Scene* runEmptyScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        return scene;
    }
    void seconds(float duration) { stepper.advance(duration); }
    // Runs frames that take no virtual time until `done` holds or 5 s of real time have passed, for
    // answers that come from a thread of their own (HTTP, a socket).
    static bool stepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Director::getInstance()->mainLoop(0.0f);
            std::this_thread::yield();
        }
        return true;
    }
    // A full-screen button at the bottom of `parent` that counts the taps reaching it.
    void addTapCounterBeneath(engine::Node* parent) {
        auto* beneath = engine::ui::Button::create();
        beneath->ignoreContentAdaptWithSize(false);
        beneath->setContentSize(engine::Size(960, 640));
        beneath->setPosition(engine::Vec2(480, 320));
        beneath->addClickEventListener([this](engine::Ref*) { ++tapsBeneath; });
        parent->addChild(beneath, -100);
    }

    EngineScope scope;
    FrameStepper stepper;
    int tapsBeneath = 0;
};
