/*
 * Builds a ranking row once and then rewrites it for other entries. init creates the nodes and
 * lays them out from the left, placing them by the measured sizes of their neighbours. reset keeps
 * those nodes and changes the texts, picture, money icon and the positions that depend on text
 * width. Both go through the same helpers for highlight, badge, name and money, and the highlight
 * is decided by asking the player controller for the player's own entry.
 */
#include "scenes/social/NewTopRichCell.h"

#include "Controller/NewPlayerController/FriendInfoObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewPlayerController/TopPlayerObj.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "scenes/social/RankBadge.h"
#include "ui/UIAvatar.h"
#include "ui/UIMoney.h"

namespace {

constexpr const char* kBadgeFormat = "icon_topdaigia_%d.png";
constexpr float kRankFontSize = 25.0f;
constexpr float kNameFontSize = 25.0f;
constexpr int kMoneyFontSize = 28;
constexpr float kAvatarInset = 0.075f;

engine::Label* boldLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithTTF(text, LanguageHelper::getInstance()->getFontBold(), size);
    LanguageHelper::getInstance()->convertLabelKhmer(label);
    return label;
}

// The rank of the player's own entry in the ranking of that money, or none.
bool ownRank(MoneyType type, int& rank) {
    NewPlayerController* players = NewPlayerController::getInstance();
    TopPlayerObj* ranking = type == PAID_MONEY ? players->getTopCoinObj() : players->getTopGoldObj();
    FriendInfoObj* own = ranking != nullptr ? ranking->getMyTopGoldOrCoin() : nullptr;
    // rank stays unwritten here, so a caller has to test the result before reading it.
    if (own == nullptr) return false;
    rank = own->getRank();
    return true;
}

}  // namespace

// The cell comes back autoreleased and without child nodes; the six-argument init has to run
// before it can show an entry.
NewTopRichCell* NewTopRichCell::create() {
    auto* cell = new NewTopRichCell();
    cell->autorelease();
    return cell;
}

bool NewTopRichCell::init(int rank, const std::string& name, const std::string& avatar, long long money,
                          float rowHeight, MoneyType type) {
    if (!TableViewCell::init()) return false;
    const float ratio = Utility::getHeightRatio();
    rowHeight_ = rowHeight;
    row_ = engine::Layer::create();
    row_->setContentSize(engine::Size(kRowWidth, rowHeight));
    addChild(row_);

    highlight_ = engine::Sprite::createWithSpriteFrameName("bar_overlay.png");
    highlight_->setPosition(kRowWidth / 2, rowHeight / 2);
    const float highlightHeight = highlight_->getContentSize().height;
    // A row 80 high over a frame 40 high gives a scale of 2. The test keeps an empty frame from
    // causing a division by zero.
    if (highlightHeight > 0) highlight_->setScaleY(rowHeight / highlightHeight);
    row_->addChild(highlight_);
    engine::Sprite* separator = engine::Sprite::createWithSpriteFrameName("mainboard_line.png");
    separator->setPosition(separator->getContentSize().width / 2, 0.0f);
    row_->addChild(separator);

    // The first-place frame gives the badge a size to lay out by; checkRank below sets the frame
    // for places 1 to 3 and hides the badge from rank 4 on.
    badge_ = engine::Sprite::createWithSpriteFrameName("icon_topdaigia_1.png");
    badge_->setPosition(badge_->getContentSize().width / 2 + 10, rowHeight / 2);
    badge_->setScaleY(badge_->getScaleY() / ratio);
    row_->addChild(badge_);
    rankNumber_ = boldLabel(std::to_string(rank), kRankFontSize);
    rankNumber_->setPosition(badge_->getPosition());
    row_->addChild(rankNumber_);

    avatar_ = UIAvatar::createCicleAvatar(avatar.c_str());
    const engine::Size avatarSize = avatar_->getContentSize();
    // The gap of 40 is measured from the number's text as it is now; reset does not move the
    // avatar.
    avatar_->setPosition(
        rankNumber_->getPositionX() + rankNumber_->getContentSize().width / 2 + avatarSize.width / 2 + 40,
        rowHeight / 2);
    row_->addChild(avatar_);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("frameavatar_circle_nguoichoi.png");
    frame->setPosition(avatar_->getPosition());
    frame->setScaleY(frame->getScaleY() / ratio);
    row_->addChild(frame);
    if (avatarSize.width > 0 && avatarSize.height > 0) {
        // Fits the avatar inside the frame as drawn, so the frame's scale has to be set first. A
        // frame 90 wide over an avatar 100 wide gives 0.9 - 0.075 = 0.825.
        avatar_->setScale(frame->getContentSize().width * frame->getScaleX() / avatarSize.width - kAvatarInset,
                          frame->getContentSize().height * frame->getScaleY() / avatarSize.height - kAvatarInset);
    }

    name_ = boldLabel(name, kNameFontSize);
    row_->addChild(name_);
    placeName();

    money_ = new UIMoney();
    money_->init(Utility::convertGold(money, true), kMoneyFontSize);
    money_->autorelease();
    money_->setScaleY(money_->getScaleY() / ratio);
    money_->updateMoneyIcon(type);
    row_->addChild(money_);
    placeMoney();

    highlightOwnRank(rank, type);
    checkRank(rank);
    return true;
}

void NewTopRichCell::reset(int rank, const std::string& name, const std::string& avatar, long long money,
                           MoneyType type) {
    // A cell that never went through init has no nodes to rewrite.
    if (row_ == nullptr) return;
    highlightOwnRank(rank, type);
    checkRank(rank);
    name_->setString(name);
    placeName();
    avatar_->loadUrl(avatar.c_str());
    money_->setString(Utility::convertGold(money, true));
    money_->updateMoneyIcon(type);
    placeMoney();
}

void NewTopRichCell::checkRank(int rank) { RankBadge::showInRow(rank, badge_, rankNumber_, kBadgeFormat); }

void NewTopRichCell::highlightOwnRank(int rank, MoneyType type) {
    int own = 0;
    // ownRank runs first and fills own; without an own entry the comparison is skipped and the
    // highlight is hidden. The match is by rank number.
    highlight_->setVisible(ownRank(type, own) && own == rank);
}

// Needs the final text, as the centre moves with its width: avatar at 150 and 80 wide, name 100
// wide, gives 150 + 40 + 50 + 20 = 260.
void NewTopRichCell::placeName() {
    name_->setPosition(
        avatar_->getPositionX() + avatar_->getContentSize().width / 2 + name_->getContentSize().width / 2 + 20,
        rowHeight_ / 2);
}

// Keeps the right edge 10 points inside the row: 120 wide gives 693 - 10 - 60 = 623. Call it after
// the text and icon have changed, since both can alter the width.
void NewTopRichCell::placeMoney() {
    money_->setPosition(kRowWidth - 10 - money_->getContentSize().width / 2, rowHeight_ / 2);
}
