/*
 * Keeps one entry of running actions per node and steps them from update(), holding a reference to
 * each action it was given. Lookups go through byTarget_, which knows live entries only, while
 * targets_ owns the entries and sets the stepping order. Removals go through detach(), which
 * empties a slot and retires the entry once no action is left. While update() walks the lists,
 * releasing and erasing are put off; compact() does both afterwards.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

// The actions of one node. A null in the list is an emptied slot, and a retired entry is out of
// byTarget_ but stays in targets_ until compact().
struct ActionManager::TargetActions {
    Node* target = nullptr;
    bool paused = false;
    bool retired = false;
    bool hasEmptySlots = false;
    std::vector<Action*> actions;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        Log::write("ActionManager::addAction: null action or target ignored");
        return;
    }
    TargetActions* entry = find(target);
    if (!entry) {
        // Each entry has its own heap allocation, so the pointers in byTarget_ and the reference
        // held by update() stay valid when targets_ grows.
        targets_.push_back(std::make_unique<TargetActions>());
        entry = targets_.back().get();
        entry->target = target;
        // Only a new entry takes the argument; an existing one keeps its own paused state.
        entry->paused = paused;
        byTarget_[target] = entry;
    } else if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
        Log::format("ActionManager::addAction: %s already runs on this node; ignored", action->getKindName().c_str());
        return;
    }
    action->retain();
    entry->actions.push_back(action);
    // Started last, when the action is already listed and retained, so code run by the start can
    // find or remove it.
    action->startWithTarget(target);
}

// Empties a slot without shifting the others, so an index held by a running loop stays right. If
// the second of three actions goes, the third is still at index 2 until compact() closes the gap.
void ActionManager::detach(TargetActions& entry, size_t index) {
    Action* action = entry.actions[index];
    if (!action) return;
    entry.actions[index] = nullptr;
    entry.hasEmptySlots = true;
    needsCompaction_ = true;
    if (updating_) {
        // The action may be the one whose step() is running now, so its release has to wait.
        releaseAfterUpdate_.push_back(action);
    } else {
        action->release();
    }
    bool empty = std::all_of(entry.actions.begin(), entry.actions.end(), [](Action* a) { return a == nullptr; });
    if (empty) retire(entry);
}

void ActionManager::retire(TargetActions& entry) {
    if (entry.retired) return;
    entry.retired = true;
    // With the key gone, an action added to this node later in the same frame gets a fresh entry
    // at the end of targets_.
    byTarget_.erase(entry.target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // Looked up by the original target, because stop() clears the current one. An action that was
    // never started has none and is ignored.
    TargetActions* entry = find(action->getOriginalTarget());
    if (!entry) return;
    auto found = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (found != entry->actions.end()) detach(*entry, static_cast<size_t>(found - entry->actions.begin()));
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    TargetActions* entry = find(target);
    if (!entry) return;
    // Detaching the last action retires the entry but leaves it in memory, so the loop can still
    // read the flag.
    for (size_t i = 0; i < entry->actions.size() && !entry->retired; ++i) detach(*entry, i);
    if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    TargetActions* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            detach(*entry, i);
            // Only the first match in running order goes; removeAllActionsByTag() takes the rest
            // as well.
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    TargetActions* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size() && !entry->retired; ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) detach(*entry, i);
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    // Collected first, since outside an update each removal compacts targets_ and would disturb a
    // walk over it.
    std::vector<Node*> targets;
    for (auto& entry : targets_) {
        if (!entry->retired) targets.push_back(entry->target);
    }
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

void ActionManager::finishAllActionsFromTarget(Node* target) {
    std::vector<Action*> finishing = getActionsOfTarget(target);
    if (finishing.empty()) return;
    // Detached first, so that a call at the end which stops the target's actions or removes the
    // target meets none of these; held until each has finished.
    target->retain();
    for (Action* action : finishing) action->retain();
    removeAllActionsFromTarget(target);
    for (Action* action : finishing) {
        // The old entry is retired by now, so an action started from here lands in a new one and
        // is not finished by this loop.
        action->finish();
        action->release();
    }
    target->release();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    TargetActions* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetActions* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](Action* a) { return a != nullptr; }));
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const {
    std::vector<Action*> result;
    if (TargetActions* entry = find(target)) {
        for (Action* action : entry->actions) {
            if (action) result.push_back(action);
        }
    }
    return result;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    // Walking the live entries leaves out retired ones; paused actions are counted.
    for (auto& entry : byTarget_) count += getNumberOfRunningActionsInTarget(entry.first);
    return count;
}

void ActionManager::pauseTarget(const Node* target) {
    // Pausing marks an existing entry only: a node without actions is not remembered as paused.
    if (TargetActions* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (TargetActions* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    TargetActions* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Both counts are taken before walking, so entries and actions appended by a step wait for the
    // next frame.
    const size_t targetCount = targets_.size();
    for (size_t t = 0; t < targetCount; ++t) {
        TargetActions& entry = *targets_[t];
        if (entry.retired || entry.paused) continue;
        // A step may drop the last reference to the node (remove itself); it stays alive until
        // its actions of this frame have run.
        Node* target = entry.target;
        target->retain();
        const size_t actionCount = entry.actions.size();
        // Goes by index because a step may append to this list and move its storage.
        for (size_t i = 0; i < actionCount && !entry.retired; ++i) {
            Action* action = entry.actions[i];
            if (!action) continue;
            action->step(dt);
            // The step may have removed the action itself. Its slot is then null, and the deferred
            // release keeps the pointer valid for this comparison.
            if (entry.actions[i] == action && action->isDone()) {
                action->stop();
                detach(entry, i);
            }
        }
        target->release();
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    std::vector<Action*> releasing;
    // Moved to a local list, so calls made during the releases below cannot change what is being
    // walked.
    releasing.swap(releaseAfterUpdate_);
    for (auto& entry : targets_) {
        if (!entry->hasEmptySlots) continue;
        entry->hasEmptySlots = false;
        entry->actions.erase(std::remove(entry->actions.begin(), entry->actions.end(), nullptr), entry->actions.end());
    }
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [](const std::unique_ptr<TargetActions>& e) { return e->retired; }),
                   targets_.end());
    // Comes last, because destroying an action can run code that calls back into the manager,
    // which by now has its lists in order.
    for (Action* action : releasing) action->release();
}

}  // namespace engine
