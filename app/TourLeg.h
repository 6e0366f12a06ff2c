#pragma once

#include <string>

class TourNarrator;

// One visit of the guided tour that leaves the lobby's main screen and comes back to it (a
// screen, a window or a panel opened from there). Engine's thread only.
class TourLeg {
public:
    virtual ~TourLeg() = default;

    // Each frame from the one the lobby is free for this leg, once the screen named `screen` has
    // stood long enough to be described; true once the leg is over and the lobby shown again.
    virtual bool onFrame(TourNarrator& narrator, const std::string& screen) = 0;
};
