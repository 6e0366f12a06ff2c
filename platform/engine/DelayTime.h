/*
 * An interval action that only takes up time, made through create because its constructor is
 * protected.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    void update(float t) override;

protected:
    DelayTime() = default;
};

}  // namespace engine
