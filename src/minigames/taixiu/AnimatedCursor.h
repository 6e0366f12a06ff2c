#pragma once

#include "engine/Node.h"

// Placeholder of the floating Tài Xỉu button: the process-wide node only (no icon, no dialog yet).
class AnimatedCursor : public engine::Node {
public:
    // Creates the button on the first call and keeps it for the process.
    static AnimatedCursor* getInstance();

private:
    AnimatedCursor() = default;
};
