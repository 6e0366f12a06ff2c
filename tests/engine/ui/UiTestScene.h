#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"

// A running scene for widget tests; frames are stepped by hand.
class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }

    // A sprite frame of that size in the cache, so pictures have a size.
    static void frame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
    }

    EngineScope scope;
    FrameStepper frames;
    engine::Scene* scene = nullptr;
};
