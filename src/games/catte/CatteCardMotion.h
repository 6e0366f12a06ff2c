#pragma once

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

// The moves the Catte card layers share.
class CatteCardMotion {
public:
    // Scale to `peak` over half of `seconds`, then to `rest` over the other half.
    static engine::FiniteTimeAction* pulse(float peak, float rest, float seconds);
    // Moves `node` under `parent` where it stands on the screen now.
    static void reparentInPlace(engine::Node* node, engine::Node* parent, int zOrder, int tag);
};
