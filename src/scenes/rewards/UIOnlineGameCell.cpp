/*
 * Builds the cell of an online game and keeps a shine sweeping over its picture. init places the
 * name, total time, picture, money and progress from top to bottom, several of them measured from
 * the one before, and adds a claimed overlay if the model asks for it. The shine runs as a loop of
 * two methods: one puts it back at the start, the other moves it across and then calls the first
 * again.
 */
#include "scenes/rewards/UIOnlineGameCell.h"

#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "scenes/rewards/FreeCoinRowParts.h"
#include "scenes/rewards/OnlineGameModel.h"
#include "scenes/rewards/UIDailyQuestCell.h"

namespace {
constexpr float kNameSize = 22.0f;
constexpr float kTimeSize = 20.0f;
constexpr float kMoneySize = 22.0f;
// Mask pixels with an alpha above this let the clipped picture and its shine through.
constexpr float kAlphaThreshold = 0.05f;
constexpr float kFillInset = 2.0f;
constexpr int kPictureDepth = 1;
constexpr int kClippedPictureDepth = 2;
constexpr int kMarkDepth = 100;

engine::Label* text(const std::string& value, const char* font, float size, bool money) {
    engine::Label* label = engine::Label::createWithTTF(value, font, size);
    if (money) label->setTextColor(FreeCoinRowParts::kMoneyColour);
    return label;
}
}  // namespace

UIOnlineGameCell* UIOnlineGameCell::create(float width, float height, OnlineGameModel* model) {
    auto* cell = new UIOnlineGameCell();
    if (!cell->init(width, height, model)) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool UIOnlineGameCell::init(float width, float height, OnlineGameModel* model) {
    if (!engine::ui::Layout::init() || model == nullptr) return false;
    // Set before the create steps below, which take frame names, texts and progress from it.
    model_ = model;
    const engine::Size size(width, height);
    setContentSize(size);
    background_ = engine::Scale9Sprite::createWithSpriteFrameName("freemcoin_rollcall_highlight.png");
    // Given the cell's own size and centred in it, the background shares the cell's coordinates,
    // so its children can be placed with the same width and height.
    background_->setContentSize(size);
    background_->setPosition(engine::Vec2(width / 2.0f, height / 2.0f));
    addChild(background_);

    engine::Label* name = text(model->getGameName(), FreeCoinRowParts::kBoldFont, kNameSize, true);
    const float nameHeight = name->getContentSize().height;
    // In a cell 200 high with a name 20 high, the name is centred at 170 and the total time at
    // 150.
    name->setPosition(engine::Vec2(width / 2.0f, height - 1.5f * nameHeight));
    background_->addChild(name);
    engine::Label* total = text(model->getTextTimeTotal(), FreeCoinRowParts::kItalicFont, kTimeSize, false);
    total->setPosition(engine::Vec2(width / 2.0f, name->getPositionY() - nameHeight));
    background_->addChild(total);

    createIconGame();
    engine::Label* money = text(model->getTextMoney(), FreeCoinRowParts::kBoldFont, kMoneySize, true);
    const float moneyHeight = money->getContentSize().height;
    // Measured down from the middle: in a cell 200 high with text 20 high this gives 50, and the
    // bar goes one text height lower, at 30.
    money->setPosition(engine::Vec2(width / 2.0f, height / 2.0f - 2.5f * moneyHeight));
    background_->addChild(money);

    createProgress(money->getPositionY() - moneyHeight);
    if (model->isClaim()) createClaimedOverlay();
    return true;
}

void UIOnlineGameCell::createIconGame() {
    const engine::Size size = getContentSize();
    engine::Sprite* mask = engine::Sprite::createWithSpriteFrameName(model_->getFileIconMaskGame());
    const engine::Size maskSize = mask->getContentSize();
    const engine::Vec2 maskCentre(maskSize.width / 2.0f, maskSize.height / 2.0f);
    // Puts the mask's lower left corner at the clipping node's origin, so moving the node by half
    // the size difference centres the mask in the cell. A mask 120 wide in a cell 200 wide starts
    // at 40.
    mask->setPosition(maskCentre);
    engine::ClippingNode* clipping = engine::ClippingNode::create(mask);
    clipping->setAlphaThreshold(kAlphaThreshold);
    clipping->setPosition(engine::Vec2((size.width - maskSize.width) / 2.0f, (size.height - maskSize.height) / 2.0f));
    addChild(clipping, kClippedPictureDepth);

    engine::Sprite* clipped = engine::Sprite::createWithSpriteFrameName(model_->getFileIconGame());
    clipped->setPosition(maskCentre);
    clipping->addChild(clipped);
    // Kept because every sweep uses it to find its path; it must be set before the shine starts.
    picture_ = clipped->getContentSize();
    shine_ = engine::Sprite::createWithSpriteFrameName("freemcoin_shine.png");
    const engine::Size shine = shine_->getContentSize();
    // Stretches the shine to the picture's size and skips an empty frame, which would mean
    // dividing by zero. A picture 120 wide and a shine 60 wide give a factor of 2.
    if (shine.width > 0.0f && shine.height > 0.0f) {
        shine_->setScale(picture_.width / shine.width, picture_.height / shine.height);
    }
    // As a child of the clipped picture, the shine uses that picture's coordinates and is cut by
    // the mask while it is off to the side.
    clipped->addChild(shine_);
    // Starts the loop only after scaling, since the path depends on the scaled width.
    callBackActionShine();

    // A second, unclipped copy lies under the first at the same centre, so parts of the picture
    // that the mask cuts away still show and only the shine looks trimmed.
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(model_->getFileIconGame());
    picture->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(picture, kPictureDepth);
}

void UIOnlineGameCell::onActionShine() {
    // Drawn again for each sweep, so cells side by side need not shine together.
    const float pause = static_cast<float>(engine::Random::intBetween(0, kLongestPauseSeconds));
    // The bounding box includes the scale, unlike the content size.
    const float shineWidth = shine_->getBoundingBox().size.width;
    // Waits, sweeps, then restarts. With the picture and the scaled shine both 120 wide, the
    // centre travels from -60 to 180, so the shine begins and ends wholly outside the picture.
    shine_->runAction(engine::Sequence::create(
        engine::DelayTime::create(pause),
        engine::MoveTo::create(kShineSeconds, engine::Vec2(picture_.width + shineWidth / 2.0f, picture_.height / 2.0f)),
        engine::CallFunc::create([this]() { callBackActionShine(); })));
}

// The restart comes from the action's last step, not from a direct call, so the endless loop does
// not deepen the call stack.
void UIOnlineGameCell::callBackActionShine() {
    shine_->setPosition(engine::Vec2(-shine_->getBoundingBox().size.width / 2.0f, picture_.height / 2.0f));
    onActionShine();
}

// Takes the bar's centre height in background coordinates. The completed time goes under the bar
// and is added to the background too, so it can be measured from the same y.
void UIOnlineGameCell::createProgress(float y) {
    const float width = getContentSize().width;
    engine::Scale9Sprite* bar = engine::Scale9Sprite::createWithSpriteFrameName("freemcoin_online_statusbar.png");
    const float barHeight = bar->getContentSize().height;
    // Only the width changes; the frame keeps its own height, which the fill also takes.
    bar->setContentSize(engine::Size(kBarWidth, barHeight));
    bar->setPosition(engine::Vec2(width / 2.0f, y));
    background_->addChild(bar);

    fill_ = engine::Scale9Sprite::createWithSpriteFrameName(
        model_->isCompleted() ? "freemcoin_online_status.png" : "freemcoin_online_status_yellow.png");
    // The percentage in points: a full bar is 100 wide from the inset.
    fill_->setContentSize(engine::Size(model_->getPercentTime(), barHeight));
    // Anchored at its left edge, the fill grows to the right: 40 percent covers 2 to 42.
    fill_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    fill_->setPosition(engine::Vec2(kFillInset, barHeight / 2.0f));
    bar->addChild(fill_);

    engine::Label* completed = text(model_->getTextTimeCompleted(), FreeCoinRowParts::kItalicFont, kTimeSize, false);
    completed->setPosition(engine::Vec2(width / 2.0f, y - completed->getContentSize().height));
    background_->addChild(completed);
}

// Covers the whole cell with the disabled look. The mark is a child of the overlay, so it shows,
// moves and disappears with it; it uses the same claimed picture as a quest row.
void UIOnlineGameCell::createClaimedOverlay() {
    const engine::Size size = getContentSize();
    overlay_ = engine::Scale9Sprite::createWithSpriteFrameName("freemcoin_rollcall_disabled.png");
    overlay_->setContentSize(size);
    overlay_->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(overlay_, kOverlayDepth);
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(UIDailyQuestCell::kClaimedFrame);
    mark->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    overlay_->addChild(mark, kMarkDepth, kTagClaimedMark);
}
