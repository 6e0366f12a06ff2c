#pragma once

#include <string>

#include "engine/SceneTransition.h"

namespace engine {

// One scene change as the director performed it, for tests.
struct SceneChangeRecord {
    SceneTransition transition;
    // Type names of the two scenes (the outgoing one is empty for the first scene).
    std::string fromScene;
    std::string toScene;
    // Frame number (Director::getTotalFrames) in which the change started.
    unsigned long frame = 0;
};

}  // namespace engine
