#pragma once

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineScope.h"
#include "support/SpriteSheetFile.h"
#include "support/TempFolder.h"

// One frame of a generated sheet: the name constant, the key it must hold, and the factory that
// must show that frame.
struct FrameCase {
    const std::string* member;
    std::string key;
    engine::Sprite* (*factory)();
};

// Resources resolve from a temporary folder only, where writeSheet() puts a sheet of given frames.
class SpriteSheetTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setResourceRoot(folder.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    void writeSheet(const std::string& plist, const std::vector<FrameCase>& cases) {
        std::vector<std::pair<std::string, engine::Size>> frames;
        for (size_t i = 0; i < cases.size(); ++i) frames.emplace_back(cases[i].key, sizeOf(i));
        folder.write(plist, spriteSheetPlist(frames));
    }
    // Every frame a distinct size, so a factory that shows another frame is caught.
    static engine::Size sizeOf(size_t index) { return engine::Size(10.0f + static_cast<float>(index), 20.0f); }

    // Before the scope, so the screens it ends still find the folder they save into.
    TempFolder folder;
    EngineScope scope;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
};
