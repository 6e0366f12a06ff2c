/*
 * Runs a looping reel: nodes are stacked along one direction inside a clipping window, and each
 * tick from the manager moves them up. A turn speeds up, slows down, then creeps on until the
 * current item equals the reward item, when the listener is run. Set the align style before
 * inserting nodes and the reward item before the creep begins.
 */
#include "minigames/slotmachine/SlotMachineNode.h"

#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "minigames/slotmachine/SlotMachineManager.h"

SlotMachineNode* SlotMachineNode::create() {
    auto* node = new SlotMachineNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

SlotMachineNode::~SlotMachineNode() { SlotMachineManager::getInstance()->removeSlot(this); }

bool SlotMachineNode::init() {
    if (!Node::init()) return false;
    clipping_ = engine::ClippingNode::create();
    clipping_->setInverted(false);
    addChild(clipping_);
    listView_ = engine::Node::create();
    clipping_->addChild(listView_);
    runTime_ = kRunTime;
    currentTime_ = 0;
    setShowSize(engine::Size(200, 200));
    SlotMachineManager::getInstance()->insertSlot(this);
    alignStyle_ = kAlignDown;
    currentItem_ = 0;
    return true;
}

void SlotMachineNode::setShowSize(const engine::Size& size) {
    engine::LayerColor* stencil =
        engine::LayerColor::create(engine::Color4B(255, 255, 0, 255), size.width, size.height);
    stencil->setIgnoreAnchorPointForPosition(false);
    stencil->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    stencil->setPosition(0, 0);
    clipping_->setStencil(stencil);
}

void SlotMachineNode::insertNode(engine::Node* node) {
    // Must come before the push, while the back of the list is still the previous node.
    placeAfterLast(node);
    nodes_.pushBack(node);
    listView_->addChild(node);
}

void SlotMachineNode::placeAfterLast(engine::Node* node) const {
    engine::Node* last = nodes_.back();
    // The first node keeps the position its caller gave it.
    if (!last) return;
    const engine::Size size = last->getContentSize();
    switch (alignStyle_) {
        case kAlignRight:
            node->setPositionX(last->getPositionX() + size.width);
            break;
        case kAlignLeft:
            node->setPositionX(last->getPositionX() - size.width);
            break;
        case kAlignUp:
            node->setPositionY(last->getPositionY() + size.height);
            break;
        case kAlignDown:
            node->setPositionY(last->getPositionY() - size.height);
            break;
        default:
            break;
    }
}

void SlotMachineNode::startTurn() {
    speedingUp_ = true;
    currentTime_ = 0;
    running_ = true;
}

void SlotMachineNode::updateMyself(float dt) {
    if (!running_) return;
    if (speedingUp_) {
        currentTime_ += dt;
        // With a run time of 10 the reel speeds up until currentTime_ passes 5, then slows to 0.75
        // or just below.
        if (currentTime_ > runTime_ / 2) speedingUp_ = false;
    } else if (currentTime_ > kSlowestTime) {
        currentTime_ -= dt;
    } else if (currentItem_ == rewardItem_) {
        running_ = false;
        if (rewardListener_) runAction(engine::CallFunc::create(rewardListener_));
    }
    for (engine::Node* node : nodes_) {
        // The step is per tick, not scaled by dt: currentTime_ 0.75 moves each node 7.5 points.
        node->setPositionY(node->getPositionY() + currentTime_ * kPointsPerTime);
        if (node->getPositionY() <= 0) continue;
        // A node that rises above 0 drops to the bottom of the loop and counts as one item passed:
        // from -3, a step of 7.5 gives 4.5, then -1337.5.
        node->setPositionY(node->getPositionY() - kLoopDrop);
        currentItem_ = currentItem_ + 1 >= static_cast<int>(nodes_.size()) ? 0 : currentItem_ + 1;
        engine::Log::format("%d", currentItem_);
    }
}
