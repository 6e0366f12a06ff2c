#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"

// Nodes and scenes that write "name:hook" into a shared list whenever a life-cycle hook runs, and
// "name:destroyed" when they go away, so tests can check the order of entering, leaving and release.
class HookLog {
public:
    static std::vector<std::string>& lines();
    static void clear() { lines().clear(); }
};

class HookNode : public engine::Node {
public:
    static HookNode* create(const std::string& name);
    ~HookNode() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    HookNode() = default;
};

class HookScene : public engine::Scene {
public:
    static HookScene* create(const std::string& name);
    ~HookScene() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

private:
    HookScene() = default;
};
