#pragma once

#include <string>

#include "data.pb.h"
#include "engine/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class UIAvatar;
class UIMoney;

// The player's own place beside the gold and chip rankings: rank (badge for the first three),
// avatar, name and the player's balance of that money. Building it adds the game-icon sheet of the
// current language, which the ranking screen's game chooser draws from.
class NewLayerMyRankRich : public engine::Layer {
public:
    static constexpr const char* kRankFont = "fonts/Roboto_Rank.fnt";

    // Autoreleased; null when init fails.
    static NewLayerMyRankRich* create();

    bool init() override;
    void reset(int rank, long long money, MoneyType type);
    void checkRank(int rank);

    engine::Sprite* getBadge() const { return badge_; }
    engine::Label* getRankNumber() const { return rankNumber_; }
    engine::Label* getNameLabel() const { return name_; }
    UIMoney* getMoney() const { return money_; }

    std::string getTypeName() const override { return "NewLayerMyRankRich"; }

protected:
    NewLayerMyRankRich();

private:
    engine::Sprite* board_ = nullptr;
    engine::Label* rankNumber_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    UIAvatar* avatar_ = nullptr;
    engine::Label* name_ = nullptr;
    UIMoney* money_ = nullptr;
};
