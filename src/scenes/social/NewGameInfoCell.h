/*
 * Declares a table cell that is created empty and filled in a second step. After create, the init
 * with the game's values has to build the content; from then on reset can show another game in the
 * same cell.
 */
#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// One row of the profile's statistics: the game's icon, then level, wins, draws, losses and quits.
class NewGameInfoCell : public engine::ui::TableViewCell {
public:
    static constexpr float kWidth = 633.0f;
    static constexpr float kHeight = 110.0f;
    // Marks the icon inside the content node, so reset can find and replace it.
    static constexpr int kTagIcon = 100;

    static NewGameInfoCell* create();

    using engine::ui::TableViewCell::init;
    // Mind the order: lose comes before draw here, and level is last although it is shown first.
    // All five are plain ints, so the compiler won't notice a swap.
    bool init(const std::string& icon, int win, int lose, int draw, int quit, int level);
    void reset(const std::string& icon, int win, int lose, int draw, int quit, int level);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);

    engine::Node* getContent() const { return content_; }
    engine::Label* getLevelLabel() const { return level_; }
    engine::Label* getWinLabel() const { return win_; }
    engine::Label* getDrawLabel() const { return draw_; }
    engine::Label* getLoseLabel() const { return lose_; }
    engine::Label* getQuitLabel() const { return quit_; }

    std::string getTypeName() const override { return "NewGameInfoCell"; }

protected:
    NewGameInfoCell() = default;

private:
    // Returns the icon's x.
    float addIcon(const std::string& icon);
    engine::Label* addNumber(int value, float x);

    // Null until init has built the content; reset uses this to tell whether the labels exist.
    engine::Node* content_ = nullptr;
    engine::Label* win_ = nullptr;
    engine::Label* lose_ = nullptr;
    engine::Label* draw_ = nullptr;
    engine::Label* quit_ = nullptr;
    engine::Label* level_ = nullptr;
};
