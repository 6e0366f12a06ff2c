#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node. Targets are stepped in the order their first action arrived and
// each target's actions in the order they were run. An action added during a frame is first stepped
// in the next frame; one removed during a frame is not stepped again.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` at once; a paused target's actions wait until it resumes.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActions();
    // Ends each of the target's current actions in its end state (Action::finish), in running order.
    // Actions those ends start are left running.
    void finishAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // The target's actions in running order, for tests.
    std::vector<Action*> getActionsOfTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct TargetActions;

    TargetActions* find(const Node* target) const;
    void detach(TargetActions& entry, size_t index);
    void retire(TargetActions& entry);
    void compact();

    // During an update removed actions only leave an empty slot (released after the update) and
    // retired targets stay in the list, so nothing moves while the lists are walked.
    std::vector<std::unique_ptr<TargetActions>> targets_;
    std::unordered_map<const Node*, TargetActions*> byTarget_;
    bool updating_ = false;
    bool needsCompaction_ = false;
    std::vector<Action*> releaseAfterUpdate_;
};

}  // namespace engine
