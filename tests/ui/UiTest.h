#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"

// A running 960 x 640 scene for the widget tests; frames are stepped by hand.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }

    // A sprite frame of that size, so pictures made from it have a size.
    static void frame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
    }
    // An image file of that size, as the texture cache would have loaded it.
    static void image(const std::string& file, float width, float height) {
        engine::TextureCache::getInstance()->addTexture(file, engine::Size(width, height));
    }

    EngineScope scope;
    FrameStepper frames;
    engine::Scene* scene = nullptr;
};
