/*
 * Implements the scene graph: a parent keeps its children sorted by z-order and arrival, and each
 * child points back at it. Adding and removing go through insertChild() and detachChild(), which
 * fire the enter and exit hooks when the parent, or the leaving child, is running. The running_
 * flag ties the parts together: it decides whether a new child enters at once and whether actions
 * and schedules start paused, while onEnter() and onExit() resume and pause them. Displayed
 * opacity and colour are stored and pushed down the tree on change, whereas transforms are
 * computed afresh on each request.
 */
#include "engine/Node.h"

#include "engine/EventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/TypeNames.h"

namespace engine {

namespace {
// Counts from 1, so an arrival of 0 belongs to a node that was never added to a parent.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // Entries that still point at this node must go before its memory does.
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    EventDispatcher::getInstance()->removeEventListenersForTarget(this);
    // Children held elsewhere can outlive this node, and their parent pointer must not dangle.
    for (Node* child : children_) child->parent_ = nullptr;
}

Node* Node::create() {
    auto* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

bool Node::init() { return true; }

// ---- tree ----

void Node::addChild(Node* child) { insertChild(child, child ? child->localZOrder_ : 0, nullptr, nullptr); }

void Node::addChild(Node* child, int localZOrder) { insertChild(child, localZOrder, nullptr, nullptr); }

void Node::addChild(Node* child, int localZOrder, int tag) { insertChild(child, localZOrder, &tag, nullptr); }

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    insertChild(child, localZOrder, nullptr, &name);
}

// The addChild() overloads here all end in this method. tag and name are null when the caller gave
// none, and the child then keeps its own.
void Node::insertChild(Node* child, int localZOrder, const int* tag, const std::string* name) {
    if (!child) {
        Log::write("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_ || child == this) {
        Log::format("Node::addChild: %s already has a parent; ignored", child->getTypeName().c_str());
        return;
    }
    if (tag) child->tag_ = *tag;
    if (name) child->name_ = *name;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    child->parent_ = this;
    // The newcomer has the latest arrival, so it goes after every child of equal or lower z.
    auto position = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                     [](int z, const Node* existing) { return z < existing->localZOrder_; });
    // With children at z 0, 0 and 5, a newcomer at 0 gets index 2.
    children_.insert(static_cast<size_t>(position - children_.begin()), child);
    // Displayed values are settled before the hooks run, so onEnter() already sees them. 255 and
    // white leave the child's own values unchanged.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // A child added before the parent's transition ends gets its finish call later, from the
    // parent's onEnterTransitionDidFinish().
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    long index = children_.getIndex(child);
    if (index >= 0) detachChild(child, index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) {
        removeChild(child, cleanup);
    } else {
        Log::format("Node::removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    Node* child = getChildByName(name);
    if (child) {
        removeChild(child, cleanup);
    } else {
        Log::format("Node::removeChildByName: no child named \"%s\"", name.c_str());
    }
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Hooks may add or remove children meanwhile; only the children present now leave.
    RefVector<Node> leaving(children_);
    for (Node* child : leaving) {
        // An earlier child's hook may already have removed this one or shifted its index.
        long index = children_.getIndex(child);
        if (index >= 0) detachChild(child, index, cleanup);
    }
}

void Node::detachChild(Node* child, long index, bool cleanup) {
    // The child stays alive through its exit hooks even if a hook drops other references.
    child->retain();
    // The child's own flag decides: the parent may be half-way through its own exit.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // With cleanup false, actions and schedules stay registered, paused by onExit(), and onEnter()
    // resumes them if the child joins a running scene again.
    if (cleanup) child->cleanup();
    // The hooks may have moved or removed the child, so its index is looked up again. If it is
    // gone, the old index stands in, and the comparison below keeps a sibling in that slot from
    // being erased.
    long current = children_.getIndex(child);
    if (current < 0) current = index;
    child->parent_ = nullptr;
    if (static_cast<size_t>(current) < children_.size() && children_.at(static_cast<size_t>(current)) == child) {
        children_.erase(static_cast<size_t>(current));
    }
    child->release();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so a caller must not use the node afterwards unless
    // it holds one itself.
    if (parent_) parent_->removeChild(this, cleanup);
}

// Takes the child out and puts it back by binary search, which needs the list sorted. The fresh
// arrival number places it above siblings of the same z, even when its own z has not changed.
void Node::reorderChild(Node* child, int localZOrder) {
    long index = children_.getIndex(child);
    if (index < 0) return;
    child->retain();
    children_.erase(static_cast<size_t>(index));
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    auto position = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
    children_.insert(static_cast<size_t>(position - children_.begin()), child);
    child->release();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        // Searching for INVALID_TAG matches the first child whose tag was never set.
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    // With a parent the change must go through reorderChild() to keep the siblings sorted; without
    // one the value is only stored, and addChild(child) uses it later.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

// The anchor is a fraction of the size: (0.5, 0.5) on 200 by 100 gives (100, 50).
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::setSkewX(float degrees) { skewX_ = degrees; }

void Node::setSkewY(float degrees) { skewY_ = degrees; }

void Node::setVisible(bool visible) { visible_ = visible; }

// ---- opacity and colour ----

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it does not overflow 8 bits, and the division truncates:
    // 128 under a parent at 128 gives 16384 / 255 = 64.
    displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (cascadeOpacity_) propagateOpacity();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Needed in both directions: switching off passes 255 down, which gives the children back
    // their own opacity.
    propagateOpacity();
}

void Node::propagateOpacity() {
    uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(static_cast<uint8_t>(color_.r * parentColor.r / 255),
                              static_cast<uint8_t>(color_.g * parentColor.g / 255),
                              static_cast<uint8_t>(color_.b * parentColor.b / 255));
    if (cascadeColor_) propagateColor();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    propagateColor();
}

void Node::propagateColor() {
    Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::WHITE;
    for (Node* child : children_) child->updateDisplayedColor(passed);
}

// ---- transforms ----

AffineTransform Node::getNodeToParentTransform() const {
    // Local point -> relative to the anchor -> skew -> scale -> clockwise rotation -> parent point.
    Vec2 anchor = getAnchorPointInPoints();
    // Moving the anchor to the origin first makes skew, scale and rotation work around it.
    AffineTransform toAnchor;
    toAnchor.tx = -anchor.x;
    toAnchor.ty = -anchor.y;

    AffineTransform skew;
    skew.c = std::tan(skewX_ * kRadiansPerDegree);
    skew.b = std::tan(skewY_ * kRadiansPerDegree);

    AffineTransform scale;
    scale.a = scaleX_;
    scale.d = scaleY_;

    float radians = rotation_ * kRadiansPerDegree;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    AffineTransform rotate;
    rotate.a = cosine;
    // The negative sine makes positive degrees turn clockwise with y pointing up: at 90, (1, 0)
    // goes to (0, -1).
    rotate.b = -sine;
    rotate.c = sine;
    rotate.d = cosine;

    AffineTransform place;
    // When the anchor is ignored its offset is added back, so position names the bottom-left
    // corner of an otherwise untransformed node. A 200 by 100 node with a centred anchor, placed
    // at (0, 0), has its centre at (100, 50) and still turns around it.
    place.tx = position_.x + (ignoreAnchorPointForPosition_ ? anchor.x : 0.0f);
    place.ty = position_.y + (ignoreAnchorPointForPosition_ ? anchor.y : 0.0f);

    return toAnchor.concat(skew).concat(scale).concat(rotate).concat(place);
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is applied after the ones below it, up to and including the root.
    // Nothing is cached, so the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height));
}

// ---- life cycle ----

void Node::onEnter() {
    transitionFinished_ = false;
    // Set before the children are visited, so a child that a hook adds meanwhile enters through
    // insertChild().
    running_ = true;
    resume();
    RefVector<Node> children(children_);
    for (Node* child : children) {
        // A child that a hook has removed, or that is already running, must not enter here.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // The node stops before its children do. It is already marked as not running when their hooks
    // run, so a child added to it by one of them does not enter.
    pause();
    running_ = false;
    RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    RefVector<Node> children(children_);
    for (Node* child : children) child->cleanup();
}

// ---- schedules ----

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // Starts paused while the node is outside the running scene; onEnter() resumes it. The lambda
    // holds a bare pointer, which is why the destructor must unschedule.
    getScheduler()->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float /*dt*/) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // With delay 3, interval 1 and repeat 2, the calls are due at about 3, 4 and 5 seconds.
    getScheduler()->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // repeat counts the calls after the first, so 0 means a single call.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        Log::write("Node::runAction: null action ignored");
        return nullptr;
    }
    // The action waits, paused, if the node is not running, so actions can be given before the
    // node joins the scene.
    getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return getActionManager()->getNumberOfRunningActionsInTarget(this); }

// Nodes share the Director's scheduler and action manager, so entries are told apart by the target
// passed with them.
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

// ---- observation ----

std::string Node::getTypeName() const { return TypeNames::of(typeid(*this)); }

std::string Node::describe() const { return ""; }

}  // namespace engine
