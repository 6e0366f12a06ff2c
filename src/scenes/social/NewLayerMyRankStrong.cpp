/*
 * Builds a panel with the player's place in one game's ranking and five rows of results. init()
 * places the board, rank, avatar and name, then createValueRows() adds the captions and empty
 * value labels. reset() fills those labels, loads the given avatar and passes the rank on; the
 * name stays as read from the log-in record in init(). Captions, labels and numbers are matched
 * only by row index, counted from the bottom, so a change of order has to be made in all of them.
 */
#include "scenes/social/NewLayerMyRankStrong.h"

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scenes/social/NewLayerMyRankRich.h"
#include "scenes/social/RankBadge.h"
#include "ui/UIAvatar.h"

namespace {

constexpr const char* kBadgeFormat = "icon_topcaothu_%d_small.png";
constexpr float kAvatarInset = 0.075f;
// Distance from the board's right side to the right edge of each number once reset() has aligned
// it.
constexpr float kValueRightMargin = 30.0f;
constexpr float kRowFontSize = 23.0f;
// From the bottom of the board.
constexpr const char* kCaptions[NewLayerMyRankStrong::kRows] = {"Bỏ cuộc", "Hoà", "Thua", "Thắng", "Cấp độ"};
const engine::Color4B kLevelColour(255, 192, 0, 255);

}  // namespace

NewLayerMyRankStrong* NewLayerMyRankStrong::create() {
    auto* panel = new NewLayerMyRankStrong();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    // The caller gets no reference of its own and has to add the panel to a parent or retain it to
    // keep it.
    panel->autorelease();
    return panel;
}

bool NewLayerMyRankStrong::init() {
    if (!Layer::init()) return false;
    const float ratio = Utility::getHeightRatio();
    LanguageHelper* language = LanguageHelper::getInstance();
    // Without a log-in record the panel is still built, with an empty avatar link and an empty
    // name.
    PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();

    board_ = engine::Sprite::createWithSpriteFrameName("topcaothu_profile_board.png");
    const engine::Size board = board_->getContentSize();
    // Puts the board's lower left corner at the panel's origin, so the children below can use
    // board coordinates directly.
    board_->setPosition(board.width / 2, board.height / 2);
    addChild(board_);
    setContentSize(board);
    setIgnoreAnchorPointForPosition(false);

    engine::Label* caption = engine::Label::createWithTTF(TextFormat::format("%s:", {language->getString("Hạng")}),
                                                          language->getFontBold(), 25);
    language->convertLabelKhmer(caption);
    // Measured after convertLabelKhmer(), so that whatever it does to the label is counted in the
    // position.
    caption->setPosition(caption->getContentSize().width / 2 + 20,
                         board.height - caption->getContentSize().height / 2 - 15);
    addChild(caption);

    rankNumber_ = engine::Label::createWithBMFont(NewLayerMyRankRich::kRankFont, "0", engine::TextHAlignment::Left);
    rankNumber_->setPosition(board.width - rankNumber_->getContentSize().width / 2 - 20,
                             board.height - rankNumber_->getContentSize().height / 2 - 12);
    addChild(rankNumber_);

    badge_ = engine::Sprite::createWithSpriteFrameName("icon_topcaothu_1_small.png");
    badge_->setPosition(board.width - badge_->getContentSize().width / 2 - 20,
                        board.height - badge_->getContentSize().height / 2 - 6);
    addChild(badge_);

    avatar_ = UIAvatar::createCicleAvatar(me != nullptr ? me->getAvatar().c_str() : "");
    avatar_->setPosition(board.width / 2, board.height * 3 / 4 - 15);
    addChild(avatar_);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("frameavatar_circle_caothu.png");
    frame->setPosition(avatar_->getPosition());
    // Sets both scales outright. With a height ratio of 1.25 and a frame scale of 1 the vertical
    // one becomes 0.8 - 0.05 = 0.75.
    frame->setScale(0.95f, frame->getScaleY() / ratio - 0.05f);
    addChild(frame);
    const engine::Size avatarSize = avatar_->getContentSize();
    if (avatarSize.width > 0 && avatarSize.height > 0) {
        // Uses the frame's scale from above: a ring 150 wide is drawn 142.5 wide, so an avatar 100
        // wide gets 1.425 - 0.075 = 1.35.
        avatar_->setScale(frame->getContentSize().width * frame->getScaleX() / avatarSize.width - kAvatarInset,
                          frame->getContentSize().height * frame->getScaleY() / avatarSize.height - kAvatarInset);
    }

    name_ =
        engine::Label::createWithTTF(me != nullptr ? me->getUserName() : std::string(), language->getFontBold(), 25);
    language->convertLabelKhmer(name_);
    name_->enableOutline(engine::Color4B(0, 0, 255, 255), 2);
    // avatarSize is the unscaled size, so the distance to the name does not follow the scale just
    // set.
    name_->setPosition(board.width / 2,
                       avatar_->getPositionY() - avatarSize.height - name_->getContentSize().height / 2 - 15);
    addChild(name_);

    // Comes after board_ is set, because the rows read its width.
    createValueRows();
    return true;
}

void NewLayerMyRankStrong::createValueRows() {
    LanguageHelper* language = LanguageHelper::getInstance();
    const float boardWidth = board_->getContentSize().width;
    for (int row = 0; row < kRows; ++row) {
        engine::Label* caption =
            engine::Label::createWithTTF(language->getString(kCaptions[row]), language->getFontNormal(), kRowFontSize);
        language->convertLabelKhmer(caption);
        const engine::Size size = caption->getContentSize();
        // Rows are stacked without a gap, each by its own caption's height. At 28 points high, row
        // 0 is centred at 34 and row 4 at 146.
        caption->setPosition(size.width / 2 + 20, size.height / 2 + 20 + size.height * row);
        addChild(caption);

        engine::Label* value = engine::Label::createWithTTF("", language->getFontBold(), kRowFontSize);
        // Only the height is final here; the label is empty, and reset() works out the horizontal
        // place from the text.
        value->setPosition(boardWidth - kValueRightMargin, caption->getPositionY());
        addChild(value);
        values_[static_cast<size_t>(row)] = value;
        // The last row is the topmost one, the level, and both its labels are coloured to stand
        // out.
        if (row == kRows - 1) {
            caption->setTextColor(kLevelColour);
            value->setTextColor(kLevelColour);
        }
    }
}

void NewLayerMyRankStrong::reset(int rank, const std::string& avatar, int level, int win, int lose, int draw,
                                 int quit) {
    checkRank(rank);
    avatar_->loadUrl(avatar.c_str());
    // Turns the parameter order into row order, bottom first: level 12, 30 wins, 8 losses, 2 draws
    // and 1 quit become {1, 2, 8, 30, 12}.
    const int shown[kRows] = {quit, draw, lose, win, level};
    const float right = board_->getContentSize().width - kValueRightMargin;
    for (int row = 0; row < kRows; ++row) {
        engine::Label* value = values_[static_cast<size_t>(row)];
        value->setString(TextFormat::format("%i", {shown[row]}));
        // Must follow setString(), since the width depends on the digits. On a board 400 wide the
        // right edge is 370, so a number 40 wide is centred at 350.
        value->setPositionX(right - value->getContentSize().width / 2);
    }
}

void NewLayerMyRankStrong::checkRank(int rank) {
    RankBadge::showInPanel(rank, badge_, rankNumber_, kBadgeFormat, board_->getContentSize().width - 20);
}
