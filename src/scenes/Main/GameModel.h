#pragma once

#include <string>

#include "engine/Ref.h"

// One entry of the game list view: the game id, a name and what a tap does (0 opens the game, 1
// closes the list).
class GameModel : public engine::Ref {
public:
    static constexpr int kKindOpenGame = 0;
    static constexpr int kKindCloseList = 1;

    static GameModel* create(int id, std::string name, int kind);

    int getId() const { return id_; }
    const std::string& getName() const { return name_; }
    int getKind() const { return kind_; }

private:
    GameModel(int id, std::string name, int kind) : id_(id), name_(std::move(name)), kind_(kind) {}

    int id_;
    std::string name_;
    int kind_;
};
