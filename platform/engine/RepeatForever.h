#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Runs an action again and again until stopped; its duration is that of one round. The time left
// over when a round ends starts the next round in the same frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    // Has no end state: only stops.
    void finish() override { stop(); }
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    RepeatForever() = default;

private:
    ActionInterval* inner_ = nullptr;
};

}  // namespace engine
