#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the friends screen: an empty screen until the social screens replace it.
class MyFriendScene : public SceneBase {
public:
    // A new scene with the screen as its only child.
    static engine::Scene* scene();
    static MyFriendScene* create();

private:
    MyFriendScene();
};
