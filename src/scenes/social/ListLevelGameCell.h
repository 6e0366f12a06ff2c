#pragma once

#include <string>

#include "engine/ui/TableViewCell.h"

namespace engine {
class Label;
}  // namespace engine

// One game row of the friend details: the game's name on the left and a number right-aligned.
class ListLevelGameCell : public engine::ui::TableViewCell {
public:
    static ListLevelGameCell* create();

    using engine::ui::TableViewCell::init;
    bool init(const std::string& name, int value);
    void reset(const std::string& name, int value);

    engine::Label* getNameLabel() const { return name_; }
    engine::Label* getValueLabel() const { return value_; }

    std::string getTypeName() const override { return "ListLevelGameCell"; }

protected:
    ListLevelGameCell() = default;

private:
    engine::Label* name_ = nullptr;
    engine::Label* value_ = nullptr;
};
