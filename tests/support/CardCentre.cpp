/*
 * Converts the card's local origin, not its box's middle, to world space.
 */
#include "support/CardCentre.h"

#include "engine/Node.h"

engine::Vec2 CardCentre::of(const engine::Node* card) { return card->convertToWorldSpace(engine::Vec2::ZERO); }
