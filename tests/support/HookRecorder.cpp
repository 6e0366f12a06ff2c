/*
 * Logs life-cycle hooks of test nodes and scenes into one list. Each override writes its line and
 * then calls the engine's own version, so a parent's line comes before any its children write from
 * within that call. The list is shared by the whole process and outlives the nodes, so a test
 * should clear it before it starts.
 */
#include "support/HookRecorder.h"

std::vector<std::string>& HookLog::lines() {
    static std::vector<std::string> recorded;
    return recorded;
}

namespace {
void note(const engine::Node* node, const char* hook) { HookLog::lines().push_back(node->getName() + ":" + hook); }
}  // namespace

// The new node is autoreleased, so it must be retained or added to a parent to outlast the pool's
// next drain.
HookNode* HookNode::create(const std::string& name) {
    auto* node = new HookNode();
    node->init();
    node->setName(name);
    node->autorelease();
    return node;
}

// The name can still be read here because the base part of the node is destroyed after this body.
HookNode::~HookNode() { note(this, "destroyed"); }

void HookNode::onEnter() {
    note(this, "enter");
    Node::onEnter();
}

void HookNode::onEnterTransitionDidFinish() {
    note(this, "enterFinished");
    Node::onEnterTransitionDidFinish();
}

void HookNode::onExitTransitionDidStart() {
    note(this, "exitStarted");
    Node::onExitTransitionDidStart();
}

void HookNode::onExit() {
    note(this, "exit");
    Node::onExit();
}

void HookNode::cleanup() {
    note(this, "cleanup");
    Node::cleanup();
}

HookScene* HookScene::create(const std::string& name) {
    auto* scene = new HookScene();
    scene->init();
    scene->setName(name);
    scene->autorelease();
    return scene;
}

HookScene::~HookScene() { note(this, "destroyed"); }

void HookScene::onEnter() {
    note(this, "enter");
    Scene::onEnter();
}

void HookScene::onEnterTransitionDidFinish() {
    note(this, "enterFinished");
    Scene::onEnterTransitionDidFinish();
}

void HookScene::onExitTransitionDidStart() {
    note(this, "exitStarted");
    Scene::onExitTransitionDidStart();
}

void HookScene::onExit() {
    note(this, "exit");
    Scene::onExit();
}
