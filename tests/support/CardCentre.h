#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

// Where a card's picture is centred on the screen. A card's pictures are centred on its own
// position and its content box starts there, so the middle of that box is the picture's top-right
// corner, not what a finger on the card would touch.
class CardCentre {
public:
    static engine::Vec2 of(const engine::Node* card);
};
