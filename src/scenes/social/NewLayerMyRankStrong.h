#pragma once

#include <array>
#include <string>

#include "engine/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class UIAvatar;

// The player's own place beside a game's ranking: rank (badge for the first three), avatar, name
// and five values (level, wins, losses, draws, quits) right-aligned 30 points from the board's edge.
class NewLayerMyRankStrong : public engine::Layer {
public:
    // The value rows from the bottom: quits, draws, losses, wins, level.
    static constexpr int kRows = 5;

    // Autoreleased; null when init fails.
    static NewLayerMyRankStrong* create();

    bool init() override;
    void reset(int rank, const std::string& avatar, int level, int win, int lose, int draw, int quit);
    void checkRank(int rank);

    engine::Sprite* getBadge() const { return badge_; }
    engine::Label* getRankNumber() const { return rankNumber_; }
    engine::Label* getNameLabel() const { return name_; }
    UIAvatar* getAvatar() const { return avatar_; }
    // From the bottom: 0 quits, 1 draws, 2 losses, 3 wins, 4 level.
    engine::Label* getValue(int row) const { return values_.at(static_cast<size_t>(row)); }
    engine::Sprite* getBoard() const { return board_; }

    std::string getTypeName() const override { return "NewLayerMyRankStrong"; }

protected:
    NewLayerMyRankStrong() = default;

private:
    void createValueRows();

    engine::Sprite* board_ = nullptr;
    engine::Label* rankNumber_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    UIAvatar* avatar_ = nullptr;
    engine::Label* name_ = nullptr;
    std::array<engine::Label*, kRows> values_{};
};
