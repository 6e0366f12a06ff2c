/*
 * Builds a two-step scale animation and moves a node to another parent without a visible jump.
 */
#include "games/catte/CatteCardMotion.h"

#include "engine/Actions.h"
#include "engine/Node.h"

engine::FiniteTimeAction* CatteCardMotion::pulse(float peak, float rest, float seconds) {
    return engine::Sequence::create(engine::ScaleTo::create(seconds / 2, peak),
                                    engine::ScaleTo::create(seconds / 2, rest));
}

void CatteCardMotion::reparentInPlace(engine::Node* node, engine::Node* parent, int zOrder, int tag) {
    engine::Node* from = node->getParent();
    const engine::Vec2 onScreen = from ? from->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // Leaving the old parent drops its reference, which may be the last one, so the node is held
    // until the new parent has it.
    node->retain();
    if (from != nullptr) node->removeFromParentAndCleanup(true);
    parent->addChild(node, zOrder, tag);
    node->setPosition(parent->convertToNodeSpace(onScreen));
    node->release();
}
