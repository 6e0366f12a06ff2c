#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the ranking screen: an empty screen until the social screens replace it.
class NewRankingScene : public SceneBase {
public:
    // A new scene with the screen as its only child.
    static engine::Scene* scene();
    static NewRankingScene* create();

private:
    NewRankingScene() = default;
};
