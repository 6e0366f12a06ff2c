#pragma once

#include <vector>

#include "engine/ActionInterval.h"

namespace engine {

// Runs actions at the same time; it lasts as long as the longest of them.
class Spawn : public ActionInterval {
public:
    // Null entries are skipped (a trailing nullptr is allowed).
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    ~Spawn() override;
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

protected:
    Spawn() = default;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

}  // namespace engine
