/*
 * Declares a timed action that keeps a factor per axis and the scale found at the start; the end
 * scale is derived from these rather than stored.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Multiplies the target's scale by the given factors.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleBy() = default;

private:
    float factorX_ = 1.0f;
    float factorY_ = 1.0f;
    // Overwritten on each start, so clone() does not carry them over.
    float startX_ = 1.0f;
    float startY_ = 1.0f;
};

}  // namespace engine
