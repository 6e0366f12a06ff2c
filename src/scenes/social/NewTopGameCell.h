#pragma once

#include <array>
#include <string>

#include "engine/ui/TableViewCell.h"

namespace engine {
class Label;
class Layer;
class Sprite;
}  // namespace engine

class UIAvatar;

// One row of a game's ranking: badge or rank number, avatar, the name shortened to ten
// characters, then level, wins, losses, draws and quits. The row of the player's own rank is
// highlighted.
class NewTopGameCell : public engine::ui::TableViewCell {
public:
    static constexpr float kRowWidth = 693.0f;
    static constexpr int kNameLength = 10;
    // The value columns: level, wins, losses, draws, quits.
    static constexpr int kValues = 5;

    static NewTopGameCell* create();

    // The game whose ranking tells the own rank; set before init and reset.
    void setGameID(int gameId) { gameId_ = gameId; }

    using engine::ui::TableViewCell::init;
    bool init(int rank, const std::string& name, const std::string& avatar, int level, int win, int lose, int draw,
              int quit, float rowHeight);
    void reset(int rank, const std::string& name, const std::string& avatar, int level, int win, int lose, int draw,
               int quit);
    void checkRank(int rank);

    engine::Sprite* getHighlight() const { return highlight_; }
    engine::Sprite* getBadge() const { return badge_; }
    engine::Label* getRankNumber() const { return rankNumber_; }
    engine::Label* getNameLabel() const { return name_; }
    engine::Label* getValue(int column) const { return values_.at(static_cast<size_t>(column)); }

    std::string getTypeName() const override { return "NewTopGameCell"; }

protected:
    NewTopGameCell() = default;

private:
    void build(int rank, float rowHeight);
    // The avatar's right edge (unscaled), from which the name and the columns are placed.
    float columnsStart() const;
    bool isOwnRank(int rank) const;

    engine::Layer* row_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    engine::Label* rankNumber_ = nullptr;
    UIAvatar* avatar_ = nullptr;
    engine::Label* name_ = nullptr;
    std::array<engine::Label*, kValues> values_{};
    float rowHeight_ = 0.0f;
    int gameId_ = 0;
};
