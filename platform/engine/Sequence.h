#pragma once

#include <vector>

#include "engine/ActionInterval.h"

namespace engine {

// Runs actions one after the other. When one ends inside a frame the next starts in the same frame
// with the time that is left, so instant actions (calls) fire in the frame their turn comes.
class Sequence : public ActionInterval {
public:
    // Null entries are skipped (a trailing nullptr is allowed).
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    ~Sequence() override;
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

protected:
    Sequence() = default;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> startTimes_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
