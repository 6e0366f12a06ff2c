#pragma once

// A node animated by its own schedules rather than by actions. When it leaves the screen with the
// floating button, its animation ends at its target through this, as the actions of its subtree end
// in their end states.
class Settleable {
public:
    // Ends the animation in progress at its target; false when none was in progress.
    virtual bool settle() = 0;

protected:
    Settleable() = default;
    ~Settleable() = default;
    Settleable(const Settleable&) = default;
    Settleable& operator=(const Settleable&) = default;
};
