/*
 * Declares an instant action whose effect depends on the target's current state: running it twice
 * restores the original visibility.
 */
#pragma once

#include "engine/ActionInstant.h"

namespace engine {

// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override;
    void update(float t) override;

protected:
    ToggleVisibility() = default;
};

}  // namespace engine
