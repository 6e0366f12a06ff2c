#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineScope.h"
#include "support/TempFolder.h"

// A clean engine whose assets come from a temporary folder and whose frame is 1280 x 720 unless a
// test sets another.
class StartUpFixture : public ::testing::Test {
protected:
    StartUpFixture() {
        engine::FileUtils::getInstance()->setResourceRoot(assets.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Director::getInstance()->setFrameSize(engine::Size(1280, 720));
    }
    ~StartUpFixture() override { engine::SpriteFrameCache::getInstance()->removeSpriteFrames(); }

    // Before the scope, so the screens it ends still find the folder they save into.
    TempFolder assets;
    EngineScope scope;
};
