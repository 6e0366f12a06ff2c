#pragma once

#include <string>

#include "data.pb.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
class Label;
class Layer;
class Sprite;
}  // namespace engine

class UIAvatar;
class UIMoney;

// One row of the gold or chip ranking: badge or rank number, avatar, the whole name and the money
// with its icon. The row holding the player's own rank is highlighted.
class NewTopRichCell : public engine::ui::TableViewCell {
public:
    static constexpr float kRowWidth = 693.0f;

    static NewTopRichCell* create();

    using engine::ui::TableViewCell::init;
    bool init(int rank, const std::string& name, const std::string& avatar, long long money, float rowHeight,
              MoneyType type);
    void reset(int rank, const std::string& name, const std::string& avatar, long long money, MoneyType type);
    void checkRank(int rank);

    engine::Sprite* getHighlight() const { return highlight_; }
    engine::Sprite* getBadge() const { return badge_; }
    engine::Label* getRankNumber() const { return rankNumber_; }
    engine::Label* getNameLabel() const { return name_; }
    UIMoney* getMoney() const { return money_; }
    UIAvatar* getAvatar() const { return avatar_; }

    std::string getTypeName() const override { return "NewTopRichCell"; }

protected:
    NewTopRichCell() = default;

private:
    void highlightOwnRank(int rank, MoneyType type);
    void placeName();
    void placeMoney();

    engine::Layer* row_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    engine::Label* rankNumber_ = nullptr;
    UIAvatar* avatar_ = nullptr;
    engine::Label* name_ = nullptr;
    UIMoney* money_ = nullptr;
    float rowHeight_ = 0.0f;
};
