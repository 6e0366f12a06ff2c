#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the main screen: an empty screen the log-in screen can move to, until the lobby's
// main screen replaces it.
class NewMainScene : public SceneBase {
public:
    // A new scene with a main screen as its only child.
    static engine::Scene* scene();
    static NewMainScene* create();

private:
    NewMainScene() = default;
};
