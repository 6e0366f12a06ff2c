#pragma once

namespace engine {
class Node;
}

// Ends everything animating in a subtree that leaves the screen: each finite action in its end
// state, each endless one stopped, each Settleable node at its target. Ends that start new animations
// are settled too, for a bounded number of rounds; what is left after them is stopped by the engine's
// clean-up.
class SubtreeSettler {
public:
    static constexpr int kMaxRounds = 8;

    static void settle(engine::Node* root);

private:
    // True when something in the subtree was still animating.
    static bool settleRound(engine::Node* node);
};
