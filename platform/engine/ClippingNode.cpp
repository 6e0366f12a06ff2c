/*
 * Holds a stencil node outside the child list and answers whether a point would show through it.
 * As the stencil is no child, this class retains it and forwards each enter, exit and cleanup call
 * itself. On the way in the node goes before its stencil, and on the way out the stencil goes
 * first.
 */
#include "engine/ClippingNode.h"

#include "engine/Create.h"
#include "engine/DrawNode.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (!engine::finishCreate(node, node->init())) return nullptr;
    node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    if (stencil_ != nullptr) {
        stencil_->release();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) {
        return;
    }
    // The new stencil is retained before the old one is released, because the old one may hold the
    // last reference to it, for instance as its parent.
    if (stencil != nullptr) {
        stencil->retain();
    }
    if (stencil_ != nullptr) {
        // A stencil swapped out of a running node would otherwise miss its exit calls; the new one
        // likewise gets its enter calls below.
        if (isRunning()) {
            stencil_->onExitTransitionDidStart();
            stencil_->onExit();
        }
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_ != nullptr && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

Rect ClippingNode::getStencilArea() const {
    if (stencil_ == nullptr) {
        return Rect::ZERO;
    }
    if (auto* drawn = dynamic_cast<DrawNode*>(stencil_)) {
        // Drawn bounds are in the stencil's own space, so its transform brings them into this
        // node's space.
        return drawn->getNodeToParentTransform().apply(drawn->getDrawnBounds());
    }
    return stencil_->getBoundingBox();
}

bool ClippingNode::isWorldPointShown(const Vec2& worldPoint) const {
    const bool insideStencil =
        stencil_ != nullptr && stencil_->isVisible() && getStencilArea().containsPoint(convertToNodeSpace(worldPoint));
    // Inverting flips the answer: a point inside shows when not inverted and is hidden when
    // inverted. A missing or invisible stencil counts as outside.
    return insideStencil != inverted_;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ != nullptr) {
        stencil_->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_ != nullptr) {
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_ != nullptr) {
        stencil_->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_ != nullptr) {
        stencil_->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_ != nullptr) {
        stencil_->cleanup();
    }
    Node::cleanup();
}

std::string ClippingNode::describe() const {
    std::string text = "stencil=" + (stencil_ != nullptr ? stencil_->getTypeName() : std::string("none"));
    if (inverted_) {
        text += " inverted";
    }
    return text;
}

}  // namespace engine
