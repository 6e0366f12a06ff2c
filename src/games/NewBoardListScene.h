#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the room list: an empty screen until the card table's room list replaces it.
class NewBoardListScene : public SceneBase {
public:
    // A new scene with a room list as its only child.
    static engine::Scene* scene();
    static NewBoardListScene* create();

private:
    NewBoardListScene() = default;
};
