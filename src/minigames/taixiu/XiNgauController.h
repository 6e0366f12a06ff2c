#pragma once

#include <functional>

#include "engine/Node.h"

// Three dice thrown across the node's centre while the node spins twice.
class XiNgauController : public engine::Node {
public:
    // The first die starts at (50, 50), the second at (-50, 50), the third at (0, -50).
    static constexpr float kDieOffset = 50.0f;

    // Autoreleased; null when it cannot be made. The callback runs when the third die shows its face.
    static XiNgauController* create3XiNgau(float duration, int first, int second, int third,
                                           const std::function<void()>& callback);

    virtual bool init(float duration, int first, int second, int third, const std::function<void()>& callback);
    using engine::Node::init;

    std::string getTypeName() const override { return "XiNgauController"; }

private:
    XiNgauController() = default;
};
