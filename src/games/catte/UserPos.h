#pragma once

// An opponent's display seat at a Catte table of six: 1 top centre, 2 and 4 on the right side
// (2 lower), 3 and 5 on the left side (3 lower).
enum UserPos : int {
    kUserPos_TopCentre = 1,
    kUserPos_RightLower = 2,
    kUserPos_LeftLower = 3,
    kUserPos_RightUpper = 4,
    kUserPos_LeftUpper = 5,
};
