#pragma once

#include <functional>

#include "engine/ActionInstant.h"

namespace engine {

class Node;

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    void update(float t) override;

protected:
    CallFuncN() = default;

private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
