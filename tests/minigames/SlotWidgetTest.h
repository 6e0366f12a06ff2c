#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "minigames/common/Mini_poker_card_res.h"
#include "minigames/common/Mini_poker_res.h"
#include "minigames/common/Minipoker_history_res.h"
#include "minigames/common/Slotmachine_history_res.h"
#include "minigames/common/Slotmachine_res.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/LanguageTables.h"
#include "support/SpriteSheetFile.h"
#include "support/TempFolder.h"

// Writes the five slot sheets into `folder` (every frame `standard` unless `sizes` names it).
inline void writeSlotSheets(const TempFolder& folder, const std::map<std::string, engine::Size>& sizes,
                            const engine::Size& standard) {
    // Builds one sheet: each frame name is looked up in the sizes map and falls back to the
    // standard size. A name in the map that no sheet lists has no effect and raises no error.
    const auto write = [&](const std::string& plist, const std::vector<std::string>& names) {
        std::vector<std::pair<std::string, engine::Size>> list;
        for (const std::string& name : names) {
            auto sized = sizes.find(name);
            list.emplace_back(name, sized != sizes.end() ? sized->second : standard);
        }
        folder.write(plist, spriteSheetPlist(list));
    };
// Each FRAMES list applies this macro to its entries, which turns the member identifier into a
// quoted file name with a comma: apple becomes "apple.png",. Frames added to a resource header
// therefore reach the sheets without a change here.
#define SLOT_WIDGET_TEST_NAME(member, Member) #member ".png",
    write(TexturePacker::Slotmachine_res::kPlist, {SLOTMACHINE_RES_FRAMES(SLOT_WIDGET_TEST_NAME)});
    write(TexturePacker::Mini_poker_res::kPlist, {MINI_POKER_RES_FRAMES(SLOT_WIDGET_TEST_NAME)});
    write(TexturePacker::Mini_poker_card_res::kPlist, {MINI_POKER_CARD_RES_FRAMES(SLOT_WIDGET_TEST_NAME)});
    write(TexturePacker::Minipoker_history_res::kPlist, {MINIPOKER_HISTORY_RES_FRAMES(SLOT_WIDGET_TEST_NAME)});
    write(TexturePacker::Slotmachine_history_res::kPlist, {SLOTMACHINE_HISTORY_RES_FRAMES(SLOT_WIDGET_TEST_NAME)});
#undef SLOT_WIDGET_TEST_NAME
}

// A running 960 x 640 scene whose resources are the five slot sheets, written into a temporary
// folder (every frame kFrame unless sized otherwise), with the shipped English tables.
class SlotWidgetTest : public ::testing::Test {
protected:
    static inline const engine::Size kFrame{120, 50};

    void SetUp() override {
        LanguageTables::useShipped(2);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(folder.path());
        // An empty search path list leaves the temporary folder as the one place the test sets for
        // resources.
        files->setSearchPaths({});
        engine::Director* director = engine::Director::getInstance();
        // Frame and design size are equal, so design units match pixels one to one and tests can
        // state positions directly.
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        // Has to come before the scene runs, so that the files exist when a widget first asks for
        // its sheet.
        writeSheets();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        // One frame makes the new scene the running one before the test body starts.
        frames.step();
    }

    // Gives a frame its own size; call before SetUp writes the sheets (from the constructor).
    void size(const std::string& frame, float width, float height) { sizes[frame] = engine::Size(width, height); }

    void writeSheets() { writeSlotSheets(folder, sizes, kFrame); }
    static bool loaded(const std::string& plist) {
        return engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(plist);
    }

    // Before the scope, so the screens it ends still find the folder they save into.
    TempFolder folder;
    EngineScope scope;
    FrameStepper frames;
    std::map<std::string, engine::Size> sizes;
    engine::Scene* scene = nullptr;
};
