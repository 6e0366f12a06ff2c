#pragma once

#include "scenes/SceneBase.h"

namespace engine {
class Scene;
}  // namespace engine

// Placeholder of the slot-machine screen: an empty screen until the slot machine replaces it.
class NewSlotMachineScene : public SceneBase {
public:
    // A new scene with the screen as its only child.
    static engine::Scene* scene();
    static NewSlotMachineScene* create();

private:
    NewSlotMachineScene();
};
