/*
 * Walks a subtree depth first, ending its animations, and repeats the walk until one finds nothing
 * in progress or the round limit is reached.
 */
#include "minigames/taixiu/SubtreeSettler.h"

#include "engine/ActionManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RefVector.h"
#include "minigames/taixiu/Settleable.h"

void SubtreeSettler::settle(engine::Node* root) {
    if (root == nullptr) return;
    // Ending an action may detach the root; this reference keeps it alive through the rounds.
    root->retain();
    int round = 0;
    while (settleRound(root)) {
        if (++round == kMaxRounds) {
            engine::Log::write("SubtreeSettler::settle: still animating after the last round; left to the clean-up");
            break;
        }
    }
    root->release();
}

bool SubtreeSettler::settleRound(engine::Node* node) {
    bool animating = false;
    // The node's own hook first: it may stop actions of its subtree that it restarts itself.
    if (auto* settleable = dynamic_cast<Settleable*>(node)) animating = settleable->settle();
    if (node->getNumberOfRunningActions() > 0) {
        animating = true;
        node->getActionManager()->finishAllActionsFromTarget(node);
    }
    // A copy, since ending actions may change the child list during the walk.
    const engine::RefVector<engine::Node> children(node->getChildren());
    for (engine::Node* child : children) {
        // Skips a child that an earlier sibling's ending has detached.
        if (child->getParent() == node && settleRound(child)) animating = true;
    }
    return animating;
}
