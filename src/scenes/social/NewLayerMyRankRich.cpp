/*
 * Lays out a panel with the player's place in a money ranking once, then refreshes only the parts
 * that change. init() measures everything from the board sprite, so its frames must be loaded by
 * then, and starts with rank 0, the first-place badge and an empty amount. Avatar and name are
 * read from the log-in controller's record at that moment and stay as built. reset() afterwards
 * sets the rank, the amount and the money icon.
 */
#include "scenes/social/NewLayerMyRankRich.h"

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scenes/social/RankBadge.h"
#include "ui/UIAvatar.h"
#include "ui/UIMoney.h"

namespace {

constexpr const char* kBadgeFormat = "icon_topdaigia_%d_small.png";
// Taken off the scale factor, not off a length, so the gap grows with the picture: 0.075 on an
// avatar 100 points wide is 7.5 points.
constexpr float kAvatarInset = 0.075f;

}  // namespace

NewLayerMyRankRich* NewLayerMyRankRich::create() {
    auto* panel = new NewLayerMyRankRich();
    // A failed init() gives up the one reference that new created, which frees the half-built
    // panel.
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

NewLayerMyRankRich::NewLayerMyRankRich() { LanguageHelper::getInstance()->load_IconGame(); }

bool NewLayerMyRankRich::init() {
    if (!Layer::init()) return false;
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    // May be null; the avatar link and the name then fall back to empty strings.
    PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();

    board_ = engine::Sprite::createWithSpriteFrameName("topdaigia_profile_board.png");
    const engine::Size board = board_->getContentSize();
    board_->setPosition(board.width / 2, board.height / 2);
    addChild(board_);
    setContentSize(board);
    // With the anchor respected, setPosition() places the panel by its anchor point within the
    // board's size set above.
    setIgnoreAnchorPointForPosition(false);

    engine::Label* caption = engine::Label::createWithTTF(TextFormat::format("%s:", {language->getString("Hạng")}),
                                                          language->getFontBold(), 25);
    language->convertLabelKhmer(caption);
    caption->setPosition(caption->getContentSize().width / 2 + 20,
                         board.height - caption->getContentSize().height / 2 - 15);
    addChild(caption);

    rankNumber_ = engine::Label::createWithBMFont(kRankFont, "0", engine::TextHAlignment::Left);
    // Positions are centres, so half the width is taken off to put the right edge 20 points inside
    // the board.
    rankNumber_->setPosition(board.width - rankNumber_->getContentSize().width / 2 - 20,
                             board.height - rankNumber_->getContentSize().height / 2 - 12);
    addChild(rankNumber_);

    badge_ = engine::Sprite::createWithSpriteFrameName("icon_topdaigia_1_small.png");
    badge_->setPosition(board.width - badge_->getContentSize().width / 2 - 20,
                        board.height - badge_->getContentSize().height / 2 - 10);
    badge_->setScaleY(badge_->getScaleY() / ratio);
    addChild(badge_);

    avatar_ = UIAvatar::createCicleAvatar(me != nullptr ? me->getAvatar().c_str() : "");
    avatar_->setPosition(board.width / 2, board.height / 2 + 80);
    avatar_->setScaleY(avatar_->getScaleY() / ratio);
    addChild(avatar_);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("frameavatar_circle_daigia.png");
    frame->setPosition(avatar_->getPosition());
    frame->setScaleY(frame->getScaleY() / ratio);
    addChild(frame);
    const engine::Size avatarSize = avatar_->getContentSize();
    // Guards the divisions below; an avatar without a size keeps the scale it already has.
    if (avatarSize.width > 0 && avatarSize.height > 0) {
        // Fits the avatar to the ring as drawn, so the frame must be scaled first. A ring 150 wide
        // around an avatar 100 wide gives 1.5 - 0.075 = 1.425.
        avatar_->setScale(frame->getContentSize().width * frame->getScaleX() / avatarSize.width - kAvatarInset,
                          frame->getContentSize().height * frame->getScaleY() / avatarSize.height - kAvatarInset);
    }

    name_ =
        engine::Label::createWithTTF(me != nullptr ? me->getUserName() : std::string(), language->getFontBold(), 26);
    language->convertLabelKhmer(name_);
    name_->enableOutline(engine::Color4B(0, 0, 255, 255), 2);
    name_->setPosition(board.width / 2, avatar_->getPositionY() - avatarSize.height / 2 * frame->getScaleY() -
                                            name_->getContentSize().height / 2 - 70 * ratio);
    addChild(name_);

    money_ = new UIMoney();
    // The text is still empty here, and the place worked out from this height is kept when reset()
    // fills in the amount.
    money_->init("", 30);
    money_->autorelease();
    money_->setPosition(board.width / 2, name_->getPositionY() - name_->getContentSize().height / 2 -
                                             money_->getContentSize().height / 2 - 20);
    addChild(money_);
    return true;
}

void NewLayerMyRankRich::reset(int rank, long long money, MoneyType type) {
    checkRank(rank);
    money_->setString(Utility::convertUnitGold(money));
    money_->updateMoneyIcon(type);
}

void NewLayerMyRankRich::checkRank(int rank) {
    // The last argument is the right edge that init() lined both nodes up with.
    RankBadge::showInPanel(rank, badge_, rankNumber_, kBadgeFormat, board_->getContentSize().width - 20);
}
