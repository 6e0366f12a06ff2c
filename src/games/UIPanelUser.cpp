/*
 * Draws one seat of a card table: the player's picture, name and gold, and around them the bet,
 * result, turn ring, captions, floating money and chat. initProperty builds the lasting children
 * once; reset, Lock, Sit, Empty and their opposites then switch which of them show. typePos, the
 * side of the table, decides where boxes, icons and bubbles go, and those places are worked out
 * from the name and gold labels, so the labels must be laid out first. Short-lived nodes such as
 * captions, emoticons and money labels are found again by tag, which is how a new one replaces the
 * old.
 */
#include "games/UIPanelUser.h"

#include <initializer_list>

#include "Controller/NewGameCoreController/BonusMoney.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/Random.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "games/NewGameBoardScene.h"
#include "games/UIChatDialog.h"
#include "ui/UIAvatar.h"
#include "ui/UISpriteUrl.h"

namespace {

using engine::Vec2;

// Stands in for both award icons and the warning icon until a real picture is set; addIconWarning
// goes back to it for kind 0.
constexpr const char* kAwardIconFile = "BaiCao/empty_award_icon.png";
constexpr int kNameLength = 10;
// Lets setTimeLine stop its own earlier run without touching other actions on the ring.
constexpr int kTurnProgressTag = 2001;
// Taken off the scale factor, not off the size, so its effect depends on the picture: a picture
// 240 wide on a seat 120 wide gets 0.5 - 0.15 = 0.35 and is drawn 84 wide.
constexpr float kAvatarInset = 0.15f;
constexpr float kPulseSeconds = 0.2f;
// Added to the resting scale, so a node at 0.8 swells to 0.9.
constexpr float kPulseGrowth = 0.1f;
constexpr float kCaptionGrowSeconds = 0.5f;
constexpr float kCaptionStaySeconds = 2.0f;
constexpr float kMoneySeconds = 2.0f;
// Given before the height ratio is applied; moneyStart multiplies it.
constexpr float kMoneyLift = 50.0f;

// Drawing orders among the panel's children.
constexpr int kOrderAvatar = 1;
constexpr int kOrderFrame = 2;
constexpr int kOrderTurnTimer = 3;
constexpr int kOrderMarks = 100;
constexpr int kOrderCardUp = 101;
constexpr int kOrderOverlay = 998;
// Captions lie over the avatar overlay, the particles over plain captions, and the money labels
// over all of these.
constexpr int kOrderCaption = 1000;
constexpr int kOrderParticles = 1001;
constexpr int kOrderWinCaption = 1002;
constexpr int kOrderMoney = 1003;

// Nodes that may be missing when their default picture is not shipped.
void showIf(engine::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

void opacityIf(engine::Node* node, uint8_t opacity) {
    if (node != nullptr) node->setOpacity(opacity);
}

// Built hidden, so that a builder can add the sprite at once and leave it to the seat states to
// show it.
engine::Sprite* hiddenSprite(const char* frame, const Vec2& position) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(position);
    sprite->setVisible(false);
    return sprite;
}

engine::Label* textLabel(const std::string& text, const std::string& font, float size) {
    engine::Label* label = engine::Label::createWithTTF(text, font, size);
    LanguageHelper::getInstance()->convertLabelKhmer(label);
    return label;
}

// kind picks the node that carries the caption: the win holder, the lose holder or the panel
// itself. particles asks for the burst of stars on top.
struct RankCaption {
    enum Kind { kNone, kWin, kLose, kCentre };
    Kind kind;
    const char* frame;
    bool particles;
};

// The rank is the index into the table, so the rows must stay in the order of the rank values:
// rank 1 gives nhat.png with particles, rank 3 gives ba.png in the lose holder. Rank 0 and ranks
// outside the table give the entry without a caption.
const RankCaption& rankCaption(TypeRank rank) {
    static const RankCaption none = {RankCaption::kNone, nullptr, false};
    static const RankCaption table[] = {
        none,
        {RankCaption::kWin, "nhat.png", true},
        {RankCaption::kWin, "nhi.png", true},
        {RankCaption::kLose, "ba.png", false},
        {RankCaption::kLose, "chot.png", false},
        {RankCaption::kCentre, "toitrang.png", true},
        {RankCaption::kCentre, "chetcong.png", false},
        {RankCaption::kCentre, "thuihang.png", false},
    };
    if (rank < 0 || rank >= static_cast<int>(sizeof(table) / sizeof(table[0]))) return none;
    return table[rank];
}

// Maps result codes 0 to 7 to a frame name by position in the table. Other codes give null, which
// the caller takes as no caption to add.
const char* xiDachCaption(int result) {
    static const char* const table[] = {"xiban.png",    "xidach.png",    "ngulinh.png",    "quac.png",
                                        "text_hoa.png", "text_thua.png", "text_thang.png", "denbai.png"};
    if (result < 0 || result >= static_cast<int>(sizeof(table) / sizeof(table[0]))) return nullptr;
    return table[result];
}

// Every child with the tag; none is no error.
void pulse(engine::Node* node, float baseScale) {
    // A pulse cut short would leave the node part grown. Stopping it and ending on the given base
    // scale, rather than on the current one, keeps repeated pulses from adding up.
    node->stopAllActions();
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, baseScale + kPulseGrowth),
                                             engine::ScaleTo::create(kPulseSeconds, baseScale)));
}

// Fades out while it rises, both over `seconds`.
engine::FiniteTimeAction* riseAndFade(float seconds, float rise) {
    return engine::Spawn::create(engine::FadeOut::create(seconds), engine::MoveBy::create(seconds, Vec2(0.0f, rise)));
}

// A lookup by tag yields one child at a time, so it is repeated until the tag is gone from the
// parent.
void removeAllTagged(engine::Node* parent, int tag) {
    while (parent->getChildByTag(tag) != nullptr) parent->removeChildByTag(tag);
}

}  // namespace

UIPanelUser::UIPanelUser(bool otherSeat) : isOtherSeat(otherSeat) {}

// Drops the cached textures of the avatar and the warning icon, with their URLs as keys; an empty
// URL gives no key to drop. The body runs before the base class is destroyed, while both icons can
// still be asked for their URL.
UIPanelUser::~UIPanelUser() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (UISpriteUrl* picture : std::initializer_list<UISpriteUrl*>{avatar, warningIcon}) {
        if (picture != nullptr && !picture->getCurUrl().empty()) cache->removeTextureForKey(picture->getCurUrl());
    }
}

// The round frame is the button's background and gives the seat its look when nobody is shown on
// it. In a game battle the seat is disabled, so it takes no presses.
bool UIPanelUser::init() {
    if (!initWithTitleAndBackground(nullptr, engine::Scale9Sprite::createWithSpriteFrameName("frame_circle.png"))) {
        return false;
    }
    setZoomOnTouchDown(true);
    setAdjustBackgroundImage(false);
    if (Utility::sharedUtility()->getGameBattle()) setEnabled(false);
    return true;
}

// In the panel's own coordinates, which is what its children are placed in.
Vec2 UIPanelUser::centre() const { return Vec2(getContentSize().width / 2, getContentSize().height / 2); }

// --- Building ---

void UIPanelUser::initProperty(std::string name, long long gold, std::string avatarUrl, bool isOwner, bool /*flag5*/,
                               bool flag6, bool /*flag7*/, TypePos side, long /*bet*/, const char* resultText,
                               TypeRank rank) {
    // Made on the first showIconBaiUp, so it starts as null here.
    cardUpIcon = nullptr;
    typePos = side;
    userName = name;
    lockFlag = false;
    sitFlag = false;

    // The steps from here build the children in dependent order: the caption holders must exist
    // before a rank is applied to them, and the base scales at the end are read once the avatar
    // has been fitted to the seat.
    buildAvatar(avatarUrl);
    avatarFrame = hiddenSprite("new_avatarborder_framebanchoi.png", centre());
    addChild(avatarFrame, kOrderFrame);
    buildLabels(name, gold);
    buildMarks(isOwner);
    lockIcon = hiddenSprite("lock_icon.png", centre());
    addChild(lockIcon);
    sitIcon = hiddenSprite("sit_icon.png", centre());
    addChild(sitIcon);
    timerLabel = textLabel("", LanguageHelper::getInstance()->getFontNormal(), 25.0f);
    timerLabel->setVisible(false);
    placeTimerLabel(flag6);
    addChild(timerLabel);
    // A free seat in a game battle shows a player picture in place of the add sign, as the seat
    // cannot be pressed there.
    inviteIcon = hiddenSprite(Utility::sharedUtility()->getGameBattle() ? "player_icon.png" : "add_icon.png", centre());
    addChild(inviteIcon);
    buildBoxes(gold, resultText);

    auto* bubble = new UIChatDialog();
    chatDialog = engine::finishCreate(bubble, bubble->init());
    if (chatDialog != nullptr) addChild(chatDialog);
    buildTurnTimer();
    buildCaptionHolders(rank);
    passBadge = hiddenSprite("boluot.png", Vec2::ZERO);
    addChild(passBadge);
    buildIcons();
    avatarOverlay = hiddenSprite("new_avatarborder_framebanchoi_overlay.png", Vec2(centre().x, centre().y + 2.0f));
    addChild(avatarOverlay, kOrderOverlay);

    // Remembered for hasTurnEffect, whose pulses return to these scales. Without an avatar the
    // value is not used for a pulse.
    avatarBaseScale = avatar != nullptr ? avatar->getScale() : 1.0f;
    frameBaseScale = avatarFrame->getScale();
}

// A failed picture leaves avatar null, and the rest of the panel copes by going through showIf,
// opacityIf or its own check. An empty URL still creates and adds the avatar, but hidden, so that
// reloadAvatar and showPlayer have a node to work on.
void UIPanelUser::buildAvatar(const std::string& avatarUrl) {
    avatar = UIAvatar::createCicleAvatar(avatarUrl.c_str());
    if (avatar == nullptr) {
        engine::Log::write("UIPanelUser: no avatar picture; the seat shows none");
        return;
    }
    const engine::Size own = avatar->getContentSize();
    const engine::Size size = getContentSize();
    // A picture without a size yet keeps its scale instead of being divided by zero.
    if (own.width > 0.0f && own.height > 0.0f) {
        avatar->setScaleX(size.width / own.width - kAvatarInset);
        avatar->setScaleY(size.height / own.height - kAvatarInset);
    }
    avatar->setPosition(Vec2(centre().x, centre().y + 2.0f));
    if (avatarUrl.empty()) avatar->setVisible(false);
    addChild(avatar, kOrderAvatar);
}

// Both labels start with the text "1", which stays when the gold is negative or the name is empty.
// They get their place under the seat later, in showPlayer.
void UIPanelUser::buildLabels(const std::string& name, long long gold) {
    goldLabel = engine::Label::createWithBMFont("fonts/Roboto_Coins.fnt", "1", engine::TextHAlignment::Left);
    if (gold >= 0) goldLabel->setString(Utility::convertGoldToKM(gold, true));
    addChild(goldLabel);
    nameLabel = engine::Label::createWithBMFont("fonts/Roboto_Name.fnt", "1");
    if (!name.empty()) nameLabel->setString(name);
    addChild(nameLabel);
}

void UIPanelUser::buildMarks(bool isOwner) {
    const engine::Size size = getContentSize();
    hostIcon = engine::Sprite::createWithSpriteFrameName("icon_chuban.png");
    // Sits on the top edge and overlaps it by 5: with a seat 100 high and an icon 30 high the
    // centre is at 110, so the icon spans 95 to 125. The order of -1 below draws it behind the
    // panel.
    hostIcon->setPosition(Vec2(size.width / 2, size.height + hostIcon->getContentSize().height / 2 - 5.0f));
    hostIcon->setVisible(false);
    readyIcon = hiddenSprite("icon_sansang.png", Vec2::ZERO);
    // An owner gets the host mark and other players the ready mark, so one of the two is shown
    // from the start.
    if (isOwner) {
        hostIcon->setVisible(true);
    } else {
        readyIcon->setVisible(true);
        readyIcon->setPosition(centre());
    }
    addChild(readyIcon, kOrderMarks);
    addChild(hostIcon, -1);
}

void UIPanelUser::buildBoxes(long long gold, const char* resultText) {
    LanguageHelper* language = LanguageHelper::getInstance();
    betBox = engine::Scale9Sprite::createWithSpriteFrameName("khungtiencuoc.png");
    betBox->setVisible(false);
    addChild(betBox);
    betLabel = textLabel(Utility::convertGoldToKM(gold, true), language->getFontBold(), 20.0f);
    betLabel->setPosition(Vec2(betBox->getContentSize().width / 2, betBox->getContentSize().height / 2));
    betBox->addChild(betLabel, kOrderMarks);

    resultPanel = engine::Scale9Sprite::createWithSpriteFrameName("frame_ketqua.png");
    resultPanel->setPreferredSize(engine::Size(160.0f, 45.0f));
    resultPanel->setVisible(false);
    addChild(resultPanel);
    resultLabel = textLabel(resultText != nullptr ? resultText : "", language->getFontBold(), 25.0f);
    resultLabel->setColor(engine::Color3B::YELLOW);
    // The middle of the 160 by 45 panel set above.
    resultLabel->setPosition(Vec2(80.0f, 22.5f));
    resultPanel->addChild(resultLabel, kOrderMarks);

    // Serves as a position only. Money labels start from it, so it stays hidden and its text is
    // not seen.
    goldResultAnchor = textLabel("0", language->getFontNormal(), 45.0f);
    goldResultAnchor->setVisible(false);
    addChild(goldResultAnchor, kOrderMarks);
}

// A radial progress ring around the avatar, drawn above the frame. It is hidden until setTimeLine
// gives it a share and a running time.
void UIPanelUser::buildTurnTimer() {
    turnTimer = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("timeline.png"));
    turnTimer->setType(engine::ProgressTimer::Type::Radial);
    turnTimer->setPosition(Vec2(centre().x, centre().y + 2.0f));
    turnTimer->setVisible(false);
    addChild(turnTimer, kOrderTurnTimer);
}

// The holders carry captions as children, so scaling a holder scales its caption with it. The rank
// comes last because it may put a caption into one of them straight away.
void UIPanelUser::buildCaptionHolders(TypeRank rank) {
    winCaptionHolder = engine::Sprite::create();
    loseCaptionHolder = engine::Sprite::create();
    for (engine::Sprite* holder : {winCaptionHolder, loseCaptionHolder}) {
        holder->setPosition(centre());
        holder->setVisible(false);
        addChild(holder, kOrderCaption);
    }
    setRank(rank);
}

void UIPanelUser::buildIcons() {
    awardIcon1 = UISpriteUrl::create(kAwardIconFile);
    awardIcon2 = UISpriteUrl::create(kAwardIconFile);
    warningIcon = UISpriteUrl::create(kAwardIconFile);
    for (UISpriteUrl* icon : {awardIcon1, awardIcon2, warningIcon}) {
        // An icon whose default picture failed to load stays null, which the later code checks
        // for.
        if (icon != nullptr) addChild(icon);
    }
}

void UIPanelUser::placeTimerLabel(bool above) {
    // Leaves 15 between the seat's edge and the label. A label 30 high gives 30, so it is centred
    // 30 above the top edge or 30 below the bottom edge.
    const float half = timerLabel->getContentSize().height / 2 + 15.0f;
    timerLabel->setPosition(Vec2(centre().x, above ? getContentSize().height + half : -half));
}

// --- Seat states ---

void UIPanelUser::reset(std::string name, long long gold, std::string /*avatarUrl*/, bool isOwner, bool /*flag5*/,
                        bool /*flag6*/, bool flag7, TypePos side, long /*bet*/, const char* /*resultText*/,
                        TypeRank rank) {
    // Makes the seat ready for another player, or for nobody, without rebuilding its children. The
    // avatar URL, the bet and the result text are ignored here; reloadAvatar, setGoldbet and
    // setResult apply those.
    removeAllTagged(winCaptionHolder, kTagCaption);
    removeAllTagged(loseCaptionHolder, kTagCaption);
    // The centre caption of the seat's last occupant goes too.
    removeAllTagged(this, kTagCaption);
    removeGoldResult();
    typePos = side;
    userName = name;

    // All marks and badges go off first, whatever state the seat was in, and the code below turns
    // on just what the new state needs. finishBettingBadge may still be null, which showIf allows.
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             readyIcon, hostIcon, inviteIcon, lockIcon, sitIcon, turnTimer, betBox, resultPanel, goldResultAnchor,
             winCaptionHolder, loseCaptionHolder, passBadge, avatarFrame, finishBettingBadge}) {
        showIf(part, false);
    }
    setAwardAndWarningVisible(false);
    setVisibleIconVip(false);
    // Brings back the round background, which an empty seat shows under the invite icon.
    // showPlayer turns it off again for a seated player.
    setOpacity(255);
    setOverlayVisible(false);
    lockFlag = false;
    sitFlag = false;

    // An empty name means a free seat: the player's parts are hidden, the invite icon shows, and
    // the layout steps below are skipped.
    if (name.empty()) {
        // The departed player's bubble and emoticon would otherwise stay on the emptied seat.
        showIf(chatDialog, false);
        removeAllTagged(this, kTagEmoticon);
        showIf(avatar, false);
        nameLabel->setVisible(false);
        goldLabel->setVisible(false);
        inviteIcon->setVisible(true);
        return;
    }
    // Must come before setPosPanelGoldbet, which reads the position and height of the gold label
    // that this call sets.
    showPlayer(name, gold, isOwner, flag7);
    showIf(chatDialog, false);
    // Follows the clearing of old captions above, so a rank caption put up here is the one that
    // stays.
    setRank(rank);
    setPosPanelGoldbet(typePos);
    setPositionGoldResult();
    setPositionIconWarning();
}

void UIPanelUser::showPlayer(const std::string& name, long long gold, bool isOwner, bool timerAbove) {
    // The circular background gives way to the avatar and its ring.
    setOpacity(0);
    setAwardAndWarningVisible(true);
    avatarFrame->setVisible(true);
    showIf(avatar, true);
    nameLabel->setVisible(true);
    goldLabel->setVisible(true);

    nameLabel->setString(Utility::convertName(name, kNameLength));
    // Stacks the two labels under the seat. With both 20 high the name is centred at -5, so it
    // reaches 5 into the seat, and the gold at -5 - 10 - 10 = -25, just below the name.
    nameLabel->setPosition(Vec2(centre().x, -nameLabel->getContentSize().height / 2 + 5.0f));
    goldLabel->setString(Utility::convertGoldToKM(gold, true));
    goldLabel->setPosition(
        Vec2(centre().x, nameLabel->getPositionY() - goldLabel->getContentSize().height / 2 - 10.0f));
    if (isOwner) {
        hostIcon->setVisible(true);
    } else {
        // The mark is placed but left hidden for a player who is not the owner; setReady shows it
        // when the player is ready.
        readyIcon->setPosition(centre());
    }
    placeTimerLabel(timerAbove);
}

// Takes away what belongs to the last player's moment rather than to the seat: emoticon, centre
// caption and money amounts. Lock, Sit and Empty call it before they change what is shown.
void UIPanelUser::clearSeatEffects() {
    removeAllTagged(this, kTagEmoticon);
    removeAllTagged(this, 11);
    removeAllTagged(this, kTagCaption);
    removeGoldResult();
}

// The common base of Lock, Sit and Empty: it hides the player's parts and leaves the round
// background to them. The lock icon is not in the list, so each caller sets it.
void UIPanelUser::hideForSeatState() {
    for (engine::Node* part :
         std::initializer_list<engine::Node*>{avatar, nameLabel, goldLabel, readyIcon, hostIcon, inviteIcon, sitIcon,
                                              turnTimer, betBox, passBadge, avatarFrame}) {
        showIf(part, false);
    }
    setTextEffectVisible(false);
    setAwardAndWarningVisible(false);
    setVisibleIconVip(false);
}

// The lock icon must be shown after hideForSeatState has cleared the seat, and full opacity brings
// back the round background behind it.
void UIPanelUser::Lock() {
    clearSeatEffects();
    sitFlag = false;
    lockFlag = true;
    hideForSeatState();
    lockIcon->setVisible(true);
    setOpacity(255);
}

// Shows the player's parts again with whatever text and picture they last held; nothing is loaded
// or laid out anew.
void UIPanelUser::unLock() {
    lockFlag = false;
    sitFlag = false;
    for (engine::Node* part : std::initializer_list<engine::Node*>{avatar, nameLabel, goldLabel, readyIcon, hostIcon}) {
        showIf(part, true);
    }
    setAwardAndWarningVisible(true);
    setVisibleIconVip(true);
    for (engine::Node* part : std::initializer_list<engine::Node*>{inviteIcon, turnTimer, lockIcon}) {
        showIf(part, false);
    }
}

void UIPanelUser::Sit() {
    clearSeatEffects();
    sitFlag = true;
    hideForSeatState();
    lockIcon->setVisible(false);
    // hideForSeatState has just hidden this icon along with the rest, so it is shown after that
    // call.
    sitIcon->setVisible(true);
    setOpacity(255);
}

// Shows the player's parts with their last content, as unLock does, but leaves the ready mark
// hidden until setReady asks for it.
void UIPanelUser::unSit() {
    sitFlag = false;
    for (engine::Node* part : std::initializer_list<engine::Node*>{avatar, nameLabel, goldLabel, hostIcon}) {
        showIf(part, true);
    }
    setAwardAndWarningVisible(true);
    setVisibleIconVip(true);
    for (engine::Node* part : std::initializer_list<engine::Node*>{inviteIcon, turnTimer, lockIcon, sitIcon}) {
        showIf(part, false);
    }
}

// Gives up the player as well as the state: the name is forgotten, both flags are cleared and the
// invite icon takes the middle of the seat.
void UIPanelUser::Empty(bool /*unused*/) {
    clearSeatEffects();
    userName.clear();
    lockFlag = false;
    sitFlag = false;
    hideForSeatState();
    lockIcon->setVisible(false);
    inviteIcon->setVisible(true);
    setOpacity(255);
}

void UIPanelUser::setAwardAndWarningVisible(bool visible) {
    for (engine::Node* icon : std::initializer_list<engine::Node*>{awardIcon1, awardIcon2, warningIcon}) {
        showIf(icon, visible);
    }
}

// Works through opacity, so a part that was hidden by its visible flag stays hidden when the panel
// comes back. The invite icon is the exception and is hidden in both cases. Showing does not
// restore the panel's own opacity, because the round background is off behind a seated player.
void UIPanelUser::visible(bool v) {
    shown = v;
    inviteIcon->setVisible(false);
    if (!v) setOpacity(0);
    setPartsOpacity(v ? 255 : 0);
}

// The list holds the parts that belong to the player's picture and text. The icons among them may
// be null, hence opacityIf.
void UIPanelUser::setPartsOpacity(uint8_t opacity) {
    for (engine::Node* part :
         std::initializer_list<engine::Node*>{avatar, readyIcon, hostIcon, nameLabel, goldLabel, avatarFrame,
                                              awardIcon1, awardIcon2, warningIcon, avatarOverlay}) {
        opacityIf(part, opacity);
    }
    setOpacityIconVip(opacity);
}

// --- Layout ---

void UIPanelUser::setPosPanelGoldbet(TypePos side) {
    // Places the bet box, the pass badge and the result panel for one side of the table, and
    // stores the side for the other methods. The gold label must be in place, as three of the four
    // sides measure from it.
    typePos = side;
    const engine::Size size = getContentSize();
    const engine::Size bet = betBox->getContentSize();
    const engine::Size pass = passBadge->getContentSize();
    const engine::Size result = resultPanel->getContentSize();
    const float goldY = goldLabel->getPositionY();
    const float goldHeight = goldLabel->getContentSize().height;
    switch (side) {
        case kPosAbove:
            // Stands right on the top edge: a seat 100 high and a box 30 high give a centre of
            // 115. The result panel below hangs over the same edge by three quarters of its
            // height.
            betBox->setPosition(Vec2(size.width / 2, size.height + bet.height / 2));
            passBadge->setPosition(
                Vec2(size.width / 2, size.height / 2 + pass.height / 2 + 20.0f * Utility::getHeightRatio()));
            resultPanel->setPosition(Vec2(betBox->getPositionX(), size.height - result.height / 4));
            break;
        case kPosBelow:
            // Ten units under the gold label. The pass badge takes the same spot, and the result
            // panel goes 65 further down.
            betBox->setPosition(Vec2(size.width / 2, goldY - bet.height / 2 - 10.0f));
            passBadge->setPosition(Vec2(size.width / 2, goldY - pass.height / 2 - 10.0f));
            resultPanel->setPosition(Vec2(size.width / 2, betBox->getPositionY() - 65.0f));
            break;
        case kPosLeft:
            // Centred on the gold label's top edge, 15 away from the seat. With a seat 100 wide
            // and a box 80 wide x is -55 here and 155 on the right side. On both sides the result
            // panel takes the bet box's place.
            betBox->setPosition(Vec2(-(bet.width / 2 + 15.0f), goldY + goldHeight / 2));
            passBadge->setPosition(Vec2(-pass.width / 2 - 10.0f, size.height / 2));
            resultPanel->setPosition(betBox->getPosition());
            break;
        case kPosRight:
            betBox->setPosition(Vec2(size.width + bet.width / 2 + 15.0f, goldY + goldHeight / 2));
            passBadge->setPosition(Vec2(size.width + pass.width / 2 + 10.0f, size.height / 2));
            resultPanel->setPosition(betBox->getPosition());
            break;
    }
}

// The room the name and gold labels need below the seat, for a caller that lays out the seat
// within a larger area.
float UIPanelUser::getExtraBotSize() const {
    return nameLabel->getContentSize().height + goldLabel->getContentSize().height + 10.0f;
}

int UIPanelUser::getPosCardY() const {
    // The bet box is placed in panel coordinates, so its position has to be converted before cards
    // on the table can be lined up with it. setPosPanelGoldbet must have run for the current side.
    const float y = convertToWorldSpace(betBox->getPosition()).y;
    switch (typePos) {
        case kPosBelow:
            return static_cast<int>(y - 25.0f * Utility::getHeightRatio());
        case kPosLeft:
        case kPosRight:
            return static_cast<int>(y + 130.0f * Utility::getHeightRatio());
        default:
            // Reached for a seat at the top, which has no row height worked out here.
            return 0;
    }
}

Vec2 UIPanelUser::getPositionGold() const { return goldLabel->getPosition(); }

// --- Turn ---

void UIPanelUser::setTimeLine(float seconds) {
    // Shows the share of the turn that is left and runs it down to 0 over the given seconds. A
    // time of zero or less leaves the ring as it is. With a turn of 20 seconds and 15 left the
    // ring starts at 75 percent; more time than the turn is held at 100.
    if (seconds <= 0.0f) return;
    const NewGameCoreController* room = NewGameBoardScene::roomControllerOf(this);
    const float turn = room != nullptr ? room->getTimeRoom() : 0.0f;
    // A room without a turn length shows the whole ring rather than dividing by it.
    float percent = turn > 0.0f ? seconds / turn * 100.0f : 100.0f;
    if (percent > 100.0f) percent = 100.0f;
    // Mirrors the ring, so that it runs the other way round.
    turnTimer->setScaleX(-1.0f);
    turnTimer->setVisible(true);
    // Two runs would fight over one ring.
    turnTimer->stopActionByTag(kTurnProgressTag);
    turnTimer->setPercentage(percent);
    engine::Action* run = engine::ProgressFromTo::create(seconds, percent, 0.0f);
    run->setTag(kTurnProgressTag);
    turnTimer->runAction(run);
}

void UIPanelUser::setClockVisible(bool visible) { showIf(turnTimer, visible); }

void UIPanelUser::hasTurnEffect() {
    // An empty name label means nobody to draw attention to.
    if (nameLabel->getString().empty()) return;
    stopAllActions();
    if (avatar != nullptr) pulse(avatar, avatarBaseScale);
    pulse(avatarFrame, frameBaseScale);
}

void UIPanelUser::update(float dt) {
    // Called once per frame; the accumulator turns frame times into whole seconds of the
    // countdown.
    countdownAccumulator += dt;
    if (countdownAccumulator >= 1.0f) {
        countdownAccumulator = 0.0f;
        --countdownSeconds;
        // Checked inside the one-second step, so the voice plays once, when the count arrives at
        // 10, and not on each frame spent there. One of two recordings is picked at random, for
        // the Vietnamese interface alone.
        if (countdownSeconds == 10 && LanguageHelper::getInstance()->isLanguageVN()) {
            engine::AudioEngine::getInstance()->playEffect(
                engine::Random::intBetween(0, 1) == 0 ? "Sound/tienlen/LeDi.mp3" : "Sound/tienlen/LauBaCo.mp3");
        }
    }
    // Pads the seconds to two digits: 9 gives 00:09 and 12 gives 00:12. The text is written before
    // the end is checked, so 00:00 still appears when the updates stop.
    timerLabel->setString((countdownSeconds < 10 ? "00:0" : "00:") + std::to_string(countdownSeconds));
    if (countdownSeconds < 1 && countdownRunning) {
        countdownRunning = false;
        unscheduleUpdate();
    }
}

// --- Marks and boxes ---

void UIPanelUser::setReady(bool ready) { readyIcon->setVisible(ready); }

void UIPanelUser::setOverlayVisible(bool visible) {
    engine::Log::format("receiveUpdateUser , setOverlayVisible : %d", visible ? 1 : 0);
    avatarOverlay->setVisible(visible);
}

void UIPanelUser::reloadAvatar(std::string url) {
    if (avatar != nullptr) avatar->loadUrl(url.c_str());
}

void UIPanelUser::setGold(long long gold) { goldLabel->setString(Utility::convertGoldToKM(gold, true)); }

// The bet is formatted with convertGold, while the player's gold goes through convertGoldToKM.
void UIPanelUser::setGoldbet(long bet) { betLabel->setString(Utility::convertGold(bet, true)); }

void UIPanelUser::setResult(const char* text, const engine::Color3B& colour) {
    // A null text empties the label.
    resultLabel->setString(text != nullptr ? text : "");
    resultLabel->setColor(colour);
}

void UIPanelUser::setPanelGoldbetVisible(bool visible) { showIf(betBox, visible); }

void UIPanelUser::setPanelResultVisible(bool visible) { showIf(resultPanel, visible); }

void UIPanelUser::setPanelNextTLMNVisible(bool visible) { showIf(passBadge, visible); }

void UIPanelUser::showIconBaiUp() {
    // A seat at the top has no such icon. For the others the sprite is made once and then kept.
    if (typePos == kPosAbove) return;
    if (cardUpIcon == nullptr) {
        cardUpIcon = engine::Sprite::createWithSpriteFrameName("icon_baiup_BD.png");
        addChild(cardUpIcon, kOrderCardUp);
    }
    const engine::Size size = getContentSize();
    // Worked out on each call, as reset can move the panel to another side. The left seat has the
    // icon 10 from its left edge and flipped; the others have it 10 from the right edge.
    const bool left = typePos == kPosLeft;
    cardUpIcon->setPosition(Vec2(left ? 10.0f : size.width - 10.0f, size.height / 4));
    cardUpIcon->setFlippedX(left);
    cardUpIcon->setVisible(true);
}

void UIPanelUser::resetIconBaiUp() { showIf(cardUpIcon, false); }

void UIPanelUser::setFinishBetting(bool finished) {
    // Made on the first call, even when that call asks for it hidden, and reused from then on.
    if (finishBettingBadge == nullptr) {
        finishBettingBadge = engine::Sprite::createWithSpriteFrameName("text_datxong.png");
        finishBettingBadge->setPosition(centre());
        addChild(finishBettingBadge, kOrderMarks);
    }
    finishBettingBadge->setVisible(finished);
}

void UIPanelUser::resetFinishBetting() { showIf(finishBettingBadge, false); }

void UIPanelUser::addIconVip(TypeVipSystemName /*vip*/) {}

void UIPanelUser::setVisibleIconVip(bool /*visible*/) {}

// The value serves as a switch here: 0 hides the icon and other values show it. A panel without a
// child of that tag is left alone.
void UIPanelUser::setOpacityIconVip(int value) { showIf(getChildByTag(kTagVipIcon), value != 0); }

// Kind 0 goes back to the default picture, kind 1 shows the online icon and other kinds the
// warning. The position is set last because it depends on the new picture's size and on the scale
// of one half.
void UIPanelUser::addIconWarning(int kind) {
    if (warningIcon == nullptr) return;
    if (kind == 0) {
        warningIcon->onSetTextureFromFile(kAwardIconFile);
        return;
    }
    warningIcon->onSetTextureFromFile(kind == 1 ? "Image/icon_Online.png" : "Image/icon_Warning.png");
    warningIcon->setScale(0.5f);
    setPositionIconWarning();
}

void UIPanelUser::setPositionIconWarning() {
    if (avatar == nullptr || warningIcon == nullptr) return;
    const engine::Size own = avatar->getContentSize();
    // Puts the icon off the lower right corner of the avatar's unscaled size. For an avatar of 100
    // by 100 at (50, 52) and an icon of 40 by 40 at half scale this gives x = 50 + 50 + 20 = 120
    // and y = 52 - 50 - 10 = -8.
    warningIcon->setPosition(
        Vec2(avatar->getPositionX() + own.width / 2 + warningIcon->getContentSize().width / 2,
             avatar->getPositionY() - own.height / 2 - warningIcon->getBoundingBox().size.height / 2));
}

void UIPanelUser::addIconAward(std::string url1, std::string url2) {
    if (awardIcon1 == nullptr || awardIcon2 == nullptr) return;
    awardIcon1->loadUrl(url1.c_str());
    awardIcon2->loadUrl(url2.c_str());
    const engine::Size size = getContentSize();
    // The two icons run outwards from the seat's upper corner: to the left for a left seat, to the
    // right for the others.
    float direction = 0.0f;
    switch (typePos) {
        case kPosLeft:
            awardIcon1->setPosition(Vec2(5.0f, size.height - 5.0f));
            direction = -1.0f;
            break;
        case kPosAbove:
        case kPosBelow:
        case kPosRight:
            awardIcon1->setPosition(Vec2(size.width - 5.0f, size.height - 5.0f));
            direction = 1.0f;
            break;
        default:
            return;
    }
    // Without a first award the second one moves into its place, so no hole is left at the corner.
    if (url1.empty()) {
        awardIcon2->setPosition(awardIcon1->getPosition());
        return;
    }
    // Half of each width, which sets the icons edge to edge: two icons 30 wide are 30 apart, so
    // with the first at 95 the second stands at 125.
    const float step = awardIcon1->getContentSize().width / 2 + awardIcon2->getContentSize().width / 2;
    awardIcon2->setPosition(Vec2(awardIcon1->getPositionX() + direction * step, awardIcon1->getPositionY()));
}

// --- Captions ---

void UIPanelUser::addTextTLMN(const char* frame, bool animate) {
    // One centre caption at a time. The old one goes even when the frame is null, so a null frame
    // is the way to clear it.
    removeAllTagged(this, kTagCaption);
    if (frame == nullptr) return;
    engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName(frame);
    caption->setPosition(centre());
    addChild(caption, kOrderCaption, kTagCaption);
    // An animated caption grows for half a second, stays for two and removes itself, 2.5 seconds
    // in all. One without animation stays until another caption or a change of seat state removes
    // it.
    if (animate) {
        caption->setScale(0.0f);
        caption->runAction(engine::Sequence::create(engine::ScaleTo::create(kCaptionGrowSeconds, 1.0f),
                                                    engine::DelayTime::create(kCaptionStaySeconds),
                                                    engine::RemoveSelf::create()));
    }
}

void UIPanelUser::addTextPanelEffectWin(const char* frame, bool animate) {
    removeAllTagged(winCaptionHolder, kTagCaption);
    // Shown before the check for null, as setTextEffectVisible or reset may have hidden the
    // holder.
    winCaptionHolder->setVisible(true);
    if (frame == nullptr) return;
    if (animate) {
        // The holder grows, and the caption added below grows with it. Nothing removes a win
        // caption by time, unlike the animated lose caption.
        winCaptionHolder->setScale(0.0f);
        winCaptionHolder->runAction(engine::ScaleTo::create(kCaptionGrowSeconds, 1.0f));
    }
    const engine::Size holder = winCaptionHolder->getContentSize();
    engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName(frame);
    caption->setPosition(Vec2(holder.width / 2, holder.height / 2 + 5.0f * Utility::getHeightRatio()));
    winCaptionHolder->addChild(caption, kOrderWinCaption, kTagCaption);
}

void UIPanelUser::addTextPanelEffectLose(const char* frame, bool animate) {
    removeAllTagged(loseCaptionHolder, kTagCaption);
    loseCaptionHolder->setVisible(true);
    if (frame == nullptr) return;
    const engine::Size holder = loseCaptionHolder->getContentSize();
    engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName(frame);
    caption->setPosition(Vec2(holder.width / 2, holder.height / 2));
    loseCaptionHolder->addChild(caption, kOrderCaption, kTagCaption);
    if (animate) {
        loseCaptionHolder->setScale(0.0f);
        loseCaptionHolder->runAction(engine::ScaleTo::create(kCaptionGrowSeconds, 1.0f));
        // Runs beside the holder's growth, not after it: the caption leaves two seconds after the
        // start, of which half a second is growth and 1.5 are at full size.
        caption->runAction(
            engine::Sequence::create(engine::DelayTime::create(kCaptionStaySeconds), engine::RemoveSelf::create()));
    }
}

// Rank captions are put up without animation, so they stay until they are cleared. A rank without
// a caption returns early and leaves the present ones as they are.
void UIPanelUser::setRank(TypeRank rank) {
    const RankCaption& caption = rankCaption(rank);
    switch (caption.kind) {
        case RankCaption::kWin:
            addTextPanelEffectWin(caption.frame, false);
            break;
        case RankCaption::kLose:
            addTextPanelEffectLose(caption.frame, false);
            break;
        case RankCaption::kCentre:
            addTextTLMN(caption.frame, false);
            break;
        case RankCaption::kNone:
            return;
    }
    if (caption.particles) createEffectWin();
}

void UIPanelUser::setRankNew(int rank) {
    setRank(rank);
    // A player who has a rank has no turn left to time.
    turnTimer->setVisible(false);
}

void UIPanelUser::addCaptionFor(const std::string& result, const char* win, const char* lose, const char* tie,
                                bool animate) {
    // A result word other than these three gives null, and so does a word whose frame the caller
    // passed as null. The caption on show is then left alone.
    const char* frame = result == "win" ? win : result == "lose" ? lose : result == "tie" ? tie : nullptr;
    if (frame != nullptr) addTextTLMN(frame, animate);
}

void UIPanelUser::setTextEffectCao(std::string result, bool animate) {
    addCaptionFor(result, "text_thang.png", "text_thua.png", "text_hoa.png", animate);
}

void UIPanelUser::setTextEffectXiTo(std::string result, bool animate) {
    addCaptionFor(result, "text_thang.png", "text_thua.png", "text_hoa.png", animate);
}

void UIPanelUser::setTextEffectPoker(std::string result, bool animate) {
    // A tie has no frame here, so it adds no caption.
    addCaptionFor(result, "text_thang.png", "text_thua.png", nullptr, animate);
}

void UIPanelUser::setTextEffectXiDach(int result, bool animate) {
    // The code -1 takes the captions down; other codes outside the table change nothing.
    if (result == -1) {
        setTextEffectVisible(false);
        return;
    }
    if (const char* frame = xiDachCaption(result)) addTextTLMN(frame, animate);
}

// The holders can be hidden and shown again with their captions in them. The centre caption sits
// on the panel itself and is removed in both cases, so passing true does not bring it back.
void UIPanelUser::setTextEffectVisible(bool v) {
    winCaptionHolder->setVisible(v);
    loseCaptionHolder->setVisible(v);
    removeAllTagged(this, kTagCaption);
}

void UIPanelUser::createEffectWin() {
    // The burst depends on a setting shared by the whole program, not on the seat.
    if (Utility::sharedUtility()->getEffectUserWin()) initParticle();
}

void UIPanelUser::initParticle() {
    engine::ParticleSystem* stars = engine::ParticleSystem::createPreset(engine::ParticlePreset::Explosion);
    // Without the preset the win is shown by its caption alone.
    if (stars == nullptr) return;
    const engine::Color4F yellow(255.0f, 255.0f, 0.0f, 255.0f);
    stars->setStartColor(yellow);
    stars->setStartColorVar(yellow);
    stars->setPosVar(Vec2(20.0f, 20.0f));
    // With the spread below, a star lives between 0.7 and 1.3 seconds.
    stars->setLife(1.0f);
    stars->setLifeVar(0.3f);
    stars->setTexture(engine::TextureCache::getInstance()->addImage("Particle/stars.png"));
    stars->setBlendAdditive(true);
    // The system carries no tag for the seat to find it by, so it has to remove itself when the
    // last star is gone.
    stars->setAutoRemoveOnFinish(true);
    stars->setScale(1.3f);
    stars->setTotalParticles(240);
    stars->setPosition(centre());
    addChild(stars, kOrderParticles);
}

void UIPanelUser::createGlowingFireWin() {}

// --- Money changes ---

void UIPanelUser::setGoldResult_NEW(BonusMoney* record) {
    // Clears the reason labels of the last change before the new one. A null record therefore just
    // clears.
    removeGoldResult_NEW();
    if (record != nullptr) {
        addGoldResult_NEW(record->getMoney(), record->getTimeRemain(), 0, record->getDesc());
    }
}

void UIPanelUser::setGoldResult(const std::vector<BonusMoney*>& records) {
    removeGoldResult();
    for (size_t i = 0; i < records.size(); ++i) {
        if (i >= static_cast<size_t>(kMaxMoneyChanges)) {
            engine::Log::format("UIPanelUser::setGoldResult: %zu changes, only the first %d shown", records.size(),
                                kMaxMoneyChanges);
            return;
        }
        // A null record is passed over but keeps its index, so the later changes hold on to their
        // own tags.
        if (records[i] == nullptr) continue;
        addGoldResult(records[i]->getMoney(), records[i]->getTimeRemain(), static_cast<int>(i));
    }
}

// The sign picks the font, so the reason text looks like the amount it explains.
engine::Label* UIPanelUser::makeMoneyLabel(long long gold, const std::string& text) const {
    return engine::Label::createWithBMFont(gold > 0 ? "fonts/Roboto_CoinWin.fnt" : "fonts/Roboto_CoinLose.fnt", text);
}

Vec2 UIPanelUser::moneyStart(float timeRemain, float& rise) const {
    // Less time left means a lower start and a shorter rise, both cut to whole units. With a
    // height ratio of 1, 2 seconds left give a start of 50 above the anchor and a rise of 50, and
    // 1 second gives 25 and 25. The anchor must be in place before the call.
    const float lift = kMoneyLift * Utility::getHeightRatio();
    const auto start = static_cast<float>(static_cast<int>(lift - (kMoneySeconds - timeRemain) / kMoneySeconds * lift));
    rise = static_cast<float>(static_cast<int>(timeRemain / kMoneySeconds * lift));
    return Vec2(goldResultAnchor->getPositionX(), goldResultAnchor->getPositionY() + start);
}

void UIPanelUser::addGoldResult(long long gold, float timeRemain, int index) {
    engine::Log::format("UIPanelUser::addGoldResult , gold : %lld , timeRemain : %f , index ; %d ", gold,
                        static_cast<double>(timeRemain), index);
    // A change of nothing shows no label.
    if (gold == 0) return;
    // The index is added to the first tag, and removeGoldResult searches kMaxMoneyChanges tags, so
    // an index outside that range would make a label it cannot find.
    if (index < 0 || index >= kMaxMoneyChanges) {
        engine::Log::format("UIPanelUser::addGoldResult: no label place %d", index);
        return;
    }
    engine::Label* label = makeMoneyLabel(gold, (gold > 0 ? "+" : "-") + Utility::convertGold(gold, true));
    setPositionGoldResult();
    float rise = 0.0f;
    label->setPosition(moneyStart(timeRemain, rise));
    addChild(label, kOrderMoney, kTagFirstAmount + index);
    // The removal is the last step of the sequence, after the fade has ended. A label taken away
    // earlier by tag does not need it.
    label->runAction(engine::Sequence::create(
        riseAndFade(kMoneySeconds, rise),
        engine::CallFuncN::create([this](engine::Node* done) { afterGoldResultEffect(done); })));
}

void UIPanelUser::addGoldResult_NEW(long long gold, float timeRemain, int index, std::string desc) {
    engine::Log::format("UIPanelUser::addGoldResult , gold : %lld , timeRemain : %f , index ; %d,msg : %s", gold,
                        static_cast<double>(timeRemain), index, desc.c_str());
    if (gold == 0) return;
    if (index < 0 || index >= kMaxMoneyChanges) {
        engine::Log::format("UIPanelUser::addGoldResult_NEW: no label place %d", index);
        return;
    }
    setPositionGoldResult();
    float rise = 0.0f;
    const Vec2 start = moneyStart(timeRemain, rise);
    // Shared by both labels, each of which removes itself when its own sequence ends.
    auto removeWhenDone = [this](engine::Node* done) { afterGoldResultEffect(done); };

    engine::Label* amount = makeMoneyLabel(gold, (gold > 0 ? "+" : "-") + Utility::convertGold(gold, true));
    amount->setPosition(start);
    addChild(amount, kOrderMoney, kTagFirstAmount + index);
    // The amount holds for a second while the reason rises, then follows it.
    amount->runAction(
        engine::Spawn::create(engine::FadeOut::create(kMoneySeconds + 1.0f),
                              engine::Sequence::create(engine::DelayTime::create(1.0f),
                                                       engine::MoveBy::create(kMoneySeconds, Vec2(0.0f, rise)),
                                                       engine::CallFuncN::create(removeWhenDone))));

    // Starts at the same point as the amount but moves off at once, which keeps the two readable.
    // It is gone after 2 seconds, and the amount after 3.
    engine::Label* reason = makeMoneyLabel(gold, desc);
    reason->setPosition(start);
    addChild(reason, kOrderMoney, kTagFirstDescription + index);
    reason->runAction(
        engine::Sequence::create(riseAndFade(kMoneySeconds, rise), engine::CallFuncN::create(removeWhenDone)));
}

void UIPanelUser::removeGoldResult() {
    // Changes given within each other's time share a tag, so every holder of a tag goes.
    for (int i = 0; i < kMaxMoneyChanges; ++i) removeAllTagged(this, kTagFirstAmount + i);
}

void UIPanelUser::removeGoldResult_NEW() {
    // Takes the reason labels alone; the amounts carry the other row of tags and go with
    // removeGoldResult.
    for (int i = 0; i < kMaxMoneyChanges; ++i) removeAllTagged(this, kTagFirstDescription + i);
}

void UIPanelUser::afterGoldResultEffect(engine::Node* label) {
    // The check of the parent keeps the removal to labels that are still on this panel.
    if (label != nullptr && label->getParent() == this) label->removeFromParentAndCleanup(true);
}

// Called before each new money label, so the start follows the seat's present size.
void UIPanelUser::setPositionGoldResult() { goldResultAnchor->setPosition(centre()); }

void UIPanelUser::setGoldResultVisible(bool /*unused*/) { goldResultAnchor->setVisible(false); }

// --- Chat and emoticons ---

void UIPanelUser::setContentChat(const char* text, float seconds) {
    if (chatDialog == nullptr) return;
    chatDialog->setVisible(true);
    const engine::Size size = getContentSize();
    switch (typePos) {
        case kPosLeft: {
            // Must run before the position is set, as the bubble's width is known only afterwards.
            // A left seat opens its bubble to the left, tail on the right: a bubble 220 wide is
            // centred at -110, its edge on the seat's edge. On a seat 100 wide the other sides get
            // 100 + 110 = 210.
            chatDialog->setContent(text, seconds, false);
            const float width = chatDialog->getContentSize().width;
            chatDialog->setPosition(Vec2(-width / 2, size.height / 2));
            break;
        }
        case kPosAbove:
        case kPosBelow:
        case kPosRight: {
            chatDialog->setContent(text, seconds, true);
            const float width = chatDialog->getContentSize().width;
            chatDialog->setPosition(Vec2(size.width + width / 2, size.height / 2));
            break;
        }
    }
}

void UIPanelUser::setEmoticonChat(EmoType emoticon, float seconds) {
    // A new emoticon replaces the last one at once, and the old one's delay goes with it.
    removeAllTagged(this, kTagEmoticon);
    Emoticon* picture = Emoticon::create(emoticon);
    if (picture == nullptr) return;
    picture->setPosition(centre());
    addChild(picture, kOrderCaption, kTagEmoticon);
    picture->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds),
                                 engine::CallFuncN::create([this](engine::Node* done) { callbackEmoticon(done); })));
    // Emoticon values count from 1 and the animations from 0. Without an animation the still
    // picture is shown for the same time.
    if (engine::Animation* animation = Emoticon::shareInstance()->getEmoticonAni(emoticon - 1)) {
        // Has no end of its own; it stops when the delay above removes the picture.
        picture->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
}

void UIPanelUser::callbackEmoticon(engine::Node* emoticon) {
    if (emoticon != nullptr && emoticon->getParent() == this) emoticon->removeFromParentAndCleanup(true);
}
