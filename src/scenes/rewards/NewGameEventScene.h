#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the events screen: an empty screen until the rewards screens replace it.
class NewGameEventScene : public SceneBase {
public:
    // A new scene with the screen as its only child.
    static engine::Scene* scene();
    static NewGameEventScene* create();

private:
    NewGameEventScene() = default;
};
