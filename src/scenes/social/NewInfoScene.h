#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the player's profile screen: an empty screen until the social screens replace it.
class NewInfoScene : public SceneBase {
public:
    // A new scene with the screen as its only child.
    static engine::Scene* scene();
    static NewInfoScene* create();

private:
    NewInfoScene();
};
