#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

// What the free-coin rows draw alike: the reward (coin, amount, separator) and the place of the
// status column.
class FreeCoinRowParts {
public:
    static constexpr const char* kBoldFont = "fonts/Roboto-Bold.ttf";
    static constexpr const char* kItalicFont = "fonts/Roboto-Italic.ttf";
    static const engine::Color4B kMoneyColour;

    FreeCoinRowParts() = delete;

    // The coin at the row's centre, the amount right of it and a separator along the bottom edge.
    static void addReward(engine::Node* row, int amount);
    // Under the status column title of the panels: three quarters across, offset by half the title.
    static engine::Vec2 statusPosition(const engine::Size& row);
};
