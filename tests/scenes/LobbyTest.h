#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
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

    EngineScope scope;
    FrameStepper stepper;
};
