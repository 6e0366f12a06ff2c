#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the log-in screen: an empty screen of the log-in kind, until the lobby's log-in
// screen replaces it.
class NewLoginScene : public SceneBase {
public:
    // A new scene with a log-in screen as its only child.
    static engine::Scene* scene();
    static NewLoginScene* create();

private:
    NewLoginScene();
};
