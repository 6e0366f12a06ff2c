/*
 * Builds one row of a game's ranking and refills it when the table reuses it. init calls build
 * once to make the sprites and labels, then reset to put in the values; a reused row gets reset
 * alone. Places are chained from left to right: the rank number's width sets the avatar, and the
 * avatar's right edge sets the name and the value columns. setGameID has to come first, because
 * reset looks up the player's own rank in that game's ranking.
 */
#include "scenes/social/NewTopGameCell.h"

#include "Controller/NewPlayerController/GameAchivementObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/TopPlayerObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "scenes/social/RankBadge.h"
#include "ui/UIAvatar.h"

namespace {

constexpr const char* kBadgeFormat = "icon_topcaothu_%d.png";
constexpr float kRankFontSize = 25.0f;
constexpr float kFontSize = 22.0f;
constexpr float kAvatarInset = 0.075f;
// The centres of the value columns, from the avatar's right edge.
constexpr float kColumnOffsets[NewTopGameCell::kValues] = {195.0f, 285.0f, 365.0f, 435.0f, 525.0f};
const engine::Color4B kLevelColour(255, 192, 0, 255);

engine::Label* boldLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithTTF(text, LanguageHelper::getInstance()->getFontBold(), size);
    LanguageHelper::getInstance()->convertLabelKhmer(label);
    return label;
}

}  // namespace

// Returns a bare autoreleased cell with no row in it; init has to follow before it can show
// anything.
NewTopGameCell* NewTopGameCell::create() {
    auto* cell = new NewTopGameCell();
    cell->autorelease();
    return cell;
}

bool NewTopGameCell::init(int rank, const std::string& name, const std::string& avatar, int level, int win, int lose,
                          int draw, int quit, float rowHeight) {
    if (!TableViewCell::init()) return false;
    // build needs the rank as well as reset does, because the width of the rank number decides
    // where the avatar and the columns stand.
    build(rank, rowHeight);
    reset(rank, name, avatar, level, win, lose, draw, quit);
    return true;
}

void NewTopGameCell::build(int rank, float rowHeight) {
    const float ratio = Utility::getHeightRatio();
    rowHeight_ = rowHeight;
    row_ = engine::Layer::create();
    row_->setContentSize(engine::Size(kRowWidth, rowHeight));
    addChild(row_);

    highlight_ = engine::Sprite::createWithSpriteFrameName("bar_overlay.png");
    highlight_->setPosition(kRowWidth / 2, rowHeight / 2);
    const float highlightHeight = highlight_->getContentSize().height;
    // Stretches the bar to the row's height. The sprite is made for every row, and reset only
    // turns it on or off.
    if (highlightHeight > 0) highlight_->setScaleY(rowHeight / highlightHeight);
    row_->addChild(highlight_);
    engine::Sprite* separator = engine::Sprite::createWithSpriteFrameName("mainboard_line.png");
    separator->setPosition(separator->getContentSize().width / 2, 0.0f);
    row_->addChild(separator);

    // Badge and number are both made for every row, since a reused row may be given a rank that
    // needs the other one.
    badge_ = engine::Sprite::createWithSpriteFrameName("icon_topcaothu_1.png");
    badge_->setPosition(badge_->getContentSize().width / 2 + 10, rowHeight - badge_->getContentSize().height / 2);
    row_->addChild(badge_);
    rankNumber_ = boldLabel(TextFormat::format("%d", {rank}), kRankFontSize);
    rankNumber_->setPosition(rankNumber_->getContentSize().width / 2 + 24, rowHeight / 2);
    row_->addChild(rankNumber_);

    avatar_ = UIAvatar::createCicleAvatar("");
    const engine::Size avatarSize = avatar_->getContentSize();
    // With a number 20 wide and an avatar 60 wide, the number's centre is at 34 and the avatar's
    // at 34 + 10 + 30 + 35 = 109.
    avatar_->setPosition(
        rankNumber_->getPositionX() + rankNumber_->getContentSize().width / 2 + avatarSize.width / 2 + 35,
        rowHeight / 2);
    row_->addChild(avatar_);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("frameavatar_circle_nguoichoi.png");
    frame->setPosition(avatar_->getPosition());
    // The ranking screen squeezes the whole list vertically by this ratio; dividing by it here
    // cancels that and keeps the ring round. At 0.8 the frame gets 1.25, and 1.25 * 0.8 = 1.
    frame->setScaleY(frame->getScaleY() / ratio);
    row_->addChild(frame);
    if (avatarSize.width > 0 && avatarSize.height > 0) {
        // Fits the picture to the frame's scaled size, then takes the inset off the factor itself,
        // not off the size: a frame 60 wide over an avatar 100 wide gives 0.6 - 0.075 = 0.525.
        avatar_->setScale(frame->getContentSize().width * frame->getScaleX() / avatarSize.width - kAvatarInset,
                          frame->getContentSize().height * frame->getScaleY() / avatarSize.height - kAvatarInset);
    }

    name_ = boldLabel("", kFontSize);
    row_->addChild(name_);
    for (int column = 0; column < kValues; ++column) {
        engine::Label* value = boldLabel("0", kFontSize);
        value->setPosition(columnsStart() + kColumnOffsets[column], rowHeight / 2);
        if (column == 0) value->setTextColor(kLevelColour);
        row_->addChild(value);
        values_[static_cast<size_t>(column)] = value;
    }
}

float NewTopGameCell::columnsStart() const { return avatar_->getPositionX() + avatar_->getContentSize().width / 2; }

// Matches by rank number, not by player. With no ranking kept for the game, or no own entry in it,
// no row is highlighted.
bool NewTopGameCell::isOwnRank(int rank) const {
    TopPlayerObj* ranking = NewPlayerController::getInstance()->getTopGameObj(gameId_);
    GameAchivementObj* own = ranking != nullptr ? ranking->getMyTopGame() : nullptr;
    return own != nullptr && own->getRank() == rank;
}

void NewTopGameCell::reset(int rank, const std::string& name, const std::string& avatar, int level, int win, int lose,
                           int draw, int quit) {
    // row_ is null until build has run, and so are the sprites and labels used below.
    if (row_ == nullptr) return;
    highlight_->setVisible(isOwnRank(rank));
    checkRank(rank);
    name_->setString(Utility::convertName(name, kNameLength));
    // Recomputed after the text is set, because the label is placed by its centre: adding half the
    // new width keeps the left edge 20 beyond the avatar for short and long names alike.
    name_->setPosition(columnsStart() + 20 + name_->getContentSize().width / 2, rowHeight_ / 2);
    avatar_->loadUrl(avatar.c_str());
    // This order has to match kColumnOffsets and the captions above the list; the first column is
    // the one build colours as the level.
    const int shown[kValues] = {level, win, lose, draw, quit};
    for (int column = 0; column < kValues; ++column) {
        values_[static_cast<size_t>(column)]->setString(TextFormat::format("%d", {shown[column]}));
    }
}

void NewTopGameCell::checkRank(int rank) { RankBadge::showInRow(rank, badge_, rankNumber_, kBadgeFormat); }
