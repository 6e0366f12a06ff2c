#pragma once

#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// How the ranking rows and panels show a rank: a badge for the first three places, else the
// number. `badgeFormat` names the badge frames by place ("icon_topdaigia_%d.png").
class RankBadge {
public:
    RankBadge() = delete;

    // The rows: a rank of 0 or below changes nothing.
    static void showInRow(int rank, engine::Sprite* badge, engine::Label* number, const std::string& badgeFormat);
    // The panels: rank 0 reads "1000+"; the number is placed with its right edge at `numberRight`.
    static void showInPanel(int rank, engine::Sprite* badge, engine::Label* number, const std::string& badgeFormat,
                            float numberRight);
};
