/*
 * Switches a badge and a number label so that one of the two shows the rank. Callers pass both
 * nodes, which must not be null, and the visibility set here lasts until the next call.
 */
#include "scenes/social/RankBadge.h"

#include "Utils/TextFormat.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

constexpr int kBadgePlaces = 3;
constexpr int kUnrankedShownAs = 1000;

void showBadge(int rank, engine::Sprite* badge, const std::string& badgeFormat) {
    badge->setSpriteFrame(TextFormat::format(badgeFormat, {rank}));
    badge->setVisible(true);
}

}  // namespace

void RankBadge::showInRow(int rank, engine::Sprite* badge, engine::Label* number, const std::string& badgeFormat) {
    // Returning before the hiding keeps what was shown, and leaves the test below needing just an
    // upper bound.
    if (rank <= 0) return;
    badge->setVisible(false);
    number->setVisible(false);
    if (rank <= kBadgePlaces) {
        showBadge(rank, badge, badgeFormat);
        return;
    }
    number->setString(TextFormat::format("%d", {rank}));
    number->setVisible(true);
}

void RankBadge::showInPanel(int rank, engine::Sprite* badge, engine::Label* number, const std::string& badgeFormat,
                            float numberRight) {
    badge->setVisible(false);
    number->setVisible(false);
    if (rank >= 1 && rank <= kBadgePlaces) {
        showBadge(rank, badge, badgeFormat);
        return;
    }
    number->setString(rank == 0 ? TextFormat::format("%d+", {kUnrankedShownAs}) : TextFormat::format("%d", {rank}));
    // The text has to be set first, as its width decides the centre: right edge 300 and width 40
    // give 280.
    number->setPositionX(numberRight - number->getContentSize().width / 2);
    number->setVisible(true);
}
