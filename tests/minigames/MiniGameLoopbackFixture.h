#pragma once

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "support/BuildFolders.h"
#include "support/LanguageTables.h"
#include "support/LoopbackClientFixture.h"

// A mini-game screen against a game server on loopback, on a 960 x 640 frame with the English tables.
class MiniGameLoopbackFixture : public LoopbackClientFixture {
protected:
    MiniGameLoopbackFixture() {
        LanguageTables::useShipped(2);
        // Pointing at the shipped tables cleared the search paths, the art folder with them.
        engine::FileUtils::getInstance()->addSearchPath(BuildFolders::artFolder());
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(960, 640));
        director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
    }
};
