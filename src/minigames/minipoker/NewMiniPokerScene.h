#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the Mini Poker screen: an empty screen until Mini Poker replaces it.
class NewMiniPokerScene : public SceneBase {
public:
    // A new scene with the screen as its only child.
    static engine::Scene* scene();
    static NewMiniPokerScene* create();

private:
    NewMiniPokerScene();
};
