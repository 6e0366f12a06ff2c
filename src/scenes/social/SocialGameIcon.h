#pragma once

#include <string>

// The game icon the ranking chooser and the profile's statistics show, by game id; the Catte icon
// stands in for a game without one of its own (12, 13 and 15 among them).
class SocialGameIcon {
public:
    SocialGameIcon() = delete;

    static std::string frameOf(int gameId);
};
