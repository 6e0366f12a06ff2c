/*
 * Declares an instant action around a callable without arguments; whatever the callable captures
 * must outlive the action and its clones.
 */
#pragma once

#include <functional>

#include "engine/ActionInstant.h"

namespace engine {

// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    void update(float t) override;

protected:
    CallFunc() = default;

private:
    std::function<void()> function_;
};

}  // namespace engine
