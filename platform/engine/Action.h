#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it on its target, steps it
// once per frame while the target runs and releases it when it is done or stopped.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy that has not run, for running the same effect on another node.
    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    // Called when the action is done or removed from its target.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies progress `t`, 0 at the start and 1 at the end (eased actions may pass outside).
    virtual void update(float t);
    virtual bool isDone() const;
    // Ends the action at once as if its time had run out, then stops it; an endless action only stops.
    virtual void finish();

    Node* getTarget() const { return target_; }
    // The node the action was first started on (kept after stop()).
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Observation: the class name without namespace ("MoveTo", "Sequence", "EaseElasticOut"...),
    // and the duration in seconds (0 for instant actions).
    virtual std::string getKindName() const;
    virtual float getDuration() const { return 0.0f; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

}  // namespace engine
