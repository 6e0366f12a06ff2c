/*
 * Runs the slot machine screen: it sends spins, bonus picks and jackpot polls through the shared
 * controller and plays the answers that arrive in notification(). A spin answer goes from
 * onSpinAnswer to startDisplay, through the reels and the line steps to showFinalStep, then
 * through followUp to the bonus game, the jackpot banner and the free spins. displaying_ covers
 * that whole path, and an answer that comes meanwhile waits in keptAnswers_. A display ends once
 * followUpsDone_ is set and creditsToCome_ is empty. Bonus picks go out one at a time under
 * pickLock_.
 */
#include "minigames/slotmachine/NewSlotMachineScene.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Controller/LanguageObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NewSlotMachineController/SlotMachineGetDataObj.h"
#include "Controller/NewSlotMachineController/SlotMachineMiniGameObj.h"
#include "Controller/NewSlotMachineController/SlotMachineResultObj.h"
#include "Controller/NewSlotMachineController/SlotMachineUpdateJackpotObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/LanguageHelper.h"
#include "Utils/SaturatingMoney.h"
#include "Utils/TextFormat.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/common/DialogHistorySlotMachine.h"
#include "minigames/common/PanelJackpot.h"
#include "minigames/common/PanelMiniPokerTotalUser.h"
#include "minigames/common/PanelSlotMyMoney.h"
#include "minigames/common/SlotRulesPage.h"
#include "minigames/common/Slotmachine_res.h"
#include "minigames/slotmachine/PanelSlotBet.h"
#include "minigames/slotmachine/PanelSlotBonusMoney.h"
#include "minigames/slotmachine/PanelSlotLine.h"
#include "minigames/slotmachine/PanelSlotMoneyType.h"
#include "minigames/slotmachine/SlotMachineNode.h"
#include "minigames/slotmachine/SlotPayLines.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenChange.h"
#include "ui/DialogWaiting.h"
#include "ui/ParticleManager.h"

using TexturePacker::Slotmachine_res;
using TextureResType = engine::ui::Widget::TextureResType;

namespace {

const char* const kTapSound = "Sound/general/button_tap.mp3";
const char* const kPushSound = "Sound/slot_machine/push_button.mp3";
const char* const kLineSound = "Sound/LuckyWheel/result_eachItem.mp3";
const char* const kWinSound = "Sound/LuckyWheel/win.mp3";
const char* const kBigWinSound = "Sound/slot_machine/big_win_money.mp3";
const char* const kBonusSound = "Sound/slot_machine/bonus_game.mp3";
const char* const kJackpotSound = "Sound/LuckyWheel/bling_win.mp3";
const char* const kFruitWinSound = "Sound/slot_machine/open_fruit_success.mp3";
const char* const kBombSound = "Sound/slot_machine/open_fruit_bomb.mp3";
const char* const kWinFont = "fonts/Roboto_CoinWin.fnt";
const char* const kLoseFont = "fonts/Roboto_CoinLose.fnt";
// The refusal texts double as language keys: toast() hands the sentence itself to
// LanguageObj::create. Editing the wording here therefore changes the key that is looked up, not
// just what the player reads.
const char* const kLeaveRefused = "Bạn không thể thoát game khi đang chơi!";
const char* const kPlayingRefused = "Game đang chơi.Bạn không thể tiếp tục quay!";
const char* const kBonusRefused = "Game đang bonus.Bạn không thể tiếp tục quay!";
const char* const kFreeRefused = "Game đang quay lượt Free .Bạn không thể tiếp tục quay !";
const char* const kAutoFreeRefused = "Game dang quay lượt Free . Ban khong the tiep tuc quay!";
const char* const kAutoSpinEnds = "Lượt quay kế tiếp sẽ dừng 'Tự Quay' !";
// schedule() and unschedule() meet through these two names. The jackpot poll runs from init to the
// destructor; the result steps run from the last reel's stop until showFinalStep, or until
// landEveryWin if the screen goes first.
const char* const kJackpotPollKey = "slot_jackpot";
const char* const kShowResultKey = "slot_show_result";
constexpr float kTitleSize = 30.0f;
constexpr float kLabelSize = 20.0f;
constexpr float kAmountSize = 22.0f;
constexpr float kBannerTextSize = 24.0f;
const engine::Color4B kLabelColour(235, 185, 94, 255);
constexpr float kLeaveSlideSeconds = 0.3f;

// One fruit's place in the bonus game, in background_ coordinates, since createUI_OpenFruit makes
// the fruits children of background_. The item is just the symbol the fruit is created with;
// showUI_OpenFruits resets it to the symbol the answer names.
struct FruitPlace {
    SlotMachineItem item;
    float x;
    float y;
    float scale;
};
// A row's position is the fruit's index: it goes to UISlotBonusItem::create and to the pick gate,
// is remembered in lockedPick_, and finds the fruit again when an answer names it. Reordering rows
// moves the fruits the answers refer to. Row 0 is the apple at (200, 430), row 11 the scatter at
// (780, 220).
const FruitPlace kFruitPlaces[NewSlotMachineScene::kFruits] = {
    {APPLE, 200, 430, 0.75f},  {GRAPE, 215, 290, 0.6f},  {BONUS, 180, 170, 0.5f},   {CHERRY, 340, 415, 0.65f},
    {ORANGE, 360, 220, 0.8f},  {SEVEN, 490, 360, 0.75f}, {BONUS, 510, 190, 0.5f},   {WATER_MELON, 620, 290, 0.6f},
    {JACKPOT, 640, 410, 0.5f}, {CHERRY, 660, 170, 0.5f}, {CHERRY, 780, 410, 0.75f}, {SCATTER, 780, 220, 0.75f}};

engine::Size screenSize() { return engine::Director::getInstance()->getVisibleSize(); }

void play(const char* sound) { engine::AudioEngine::getInstance()->playEffect(sound); }

// Guards the payLines_ lookups against line numbers from an answer. Numbers count from 0, so
// kLineCount itself is already out of range, and so is any negative value.
bool isLine(int32_t value) { return value >= 0 && value < SlotPayLines::kLineCount; }

}  // namespace

// If the screen can't be made, the caller still gets a scene, just an empty one, so the result
// needs no null check on the screen's account.
engine::Scene* NewSlotMachineScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewSlotMachineScene* screen = create()) scene->addChild(screen);
    return scene;
}

// A screen whose init fails is released at once, which runs the destructor and so undoes what the
// constructor registered. A good one is autoreleased: it lives on only if somebody, such as
// scene() through addChild, takes hold of it.
NewSlotMachineScene* NewSlotMachineScene::create() {
    auto* screen = new NewSlotMachineScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// The sprite frames are loaded here, ahead of init, because init builds its sprites and buttons
// from them. The constructor also registers the screen with the controller in several ways
// (notifications, the opened screen, the given-up hook), and the destructor has to undo each of
// them.
NewSlotMachineScene::NewSlotMachineScene() : pickLock_({}, kAnswerTimeoutSeconds) {
    Slotmachine_res::addSpriteFramesToCache();
    controller_ = NewSlotMachineController::getInstance();
    lineCount_ = PanelSlotLine::kMaxLines;
    moneyType_ = FREE_MONEY;
    SlotMachineGetDataObj* data = controller_->getDataObj();
    const std::vector<int64_t> bets = data ? data->getListBetMoney(FREE_MONEY) : std::vector<int64_t>();
    if (bets.empty()) engine::Log::write("NewSlotMachineScene: the data hold no gold bet; the bet starts at 0");
    // The first gold level becomes the starting bet. Missing data and an empty list end the same
    // way, with a bet of 0, and hasBetLevel then keeps requestSpin from sending anything.
    bet_ = bets.empty() ? 0 : bets.front();
    sceneType = kSceneSlotMachine;
    controller_->addNotification(this);
    controller_->screenOpened();
    // A request sent from an earlier screen may still be out: this one waits for it too.
    refreshPlaying();
    controller_->spinRequests().setOnGivenUp(this, [this] { onSpinGivenUp(); });
    pickLock_.setArea(controller_);
    // The pick answers release it themselves; the hook hears only a refusal, a lost connection or the time-out.
    pickLock_.setOnRelease([this] { givePicksBack(); });
}

// The controller is reached through getInstance and doesn't belong to this screen, so whatever it
// holds that points back here must go: the notification entry and the given-up hook, whose closure
// captures this. Leaving either behind would let a later event call into a destroyed screen.
NewSlotMachineScene::~NewSlotMachineScene() {
    Slotmachine_res::removeSpriteFramesFromCache();
    removeTexture();
    controller_->removeNotification(this);
    controller_->spinRequests().forgetOnGivenUp(this);
    controller_->screenClosed();
    unscheduleUpdate();
    unschedule(kJackpotPollKey);
}

// The order matters. The reels are children of background_, the pay lines are made from
// background_ and reels_, and the fruits and gifts hang on background_ too. The jackpot panel must
// exist before the first jackpot answer can be shown, so polling starts last: one request at once,
// then one every kJackpotPollSeconds.
bool NewSlotMachineScene::init() {
    if (!SceneBase::init()) return false;
    createBackground();
    createReels();
    createButtons();
    createMoneyPanels();
    payLines_ = SlotPayLines::createListLineObj(background_, reels_);
    createUI_OpenFruit();
    createUI_OpenGift();
    scheduleUpdate();
    updateJackpot(0);
    schedule([this](float dt) { updateJackpot(dt); }, kJackpotPollSeconds, kJackpotPollKey);
    return true;
}

void NewSlotMachineScene::onEnterTransitionDidFinish() {
    engine::Log::write("NewSlotMachineScene::onEnterTransitionDidFinish");
}

// Wins are landed as the exit begins and not in the destructor, so the record already holds them
// while the next screen is coming in.
void NewSlotMachineScene::onExitTransitionDidStart() {
    SceneBase::onExitTransitionDidStart();
    landEveryWin();
}

void NewSlotMachineScene::removeTexture() { SceneBase::removeTexture(); }

// The reels turn only as far as this call drives them. Once landEveryWin has called
// unscheduleUpdate they stand still, and no further reel stop can move the display on.
void NewSlotMachineScene::update(float dt) {
    for (UIFruitColumn* reel : reels_) reel->update(dt);
}

void NewSlotMachineScene::updateJackpot(float /*dt*/) { controller_->request_UpdateJackpot(moneyType_, bet_); }

void NewSlotMachineScene::updateTotalBettingText() { totalBetText_->setString(Utility::convertGold(totalBet(), true)); }

// ---- layout ----

void NewSlotMachineScene::createBackground() {
    const engine::Size visible = screenSize();
    background_ = Slotmachine_res::createSlot_bgSprite();
    const engine::Size size = background_->getContentSize();
    // A sprite without a size would make the divisions below divide by zero, so it keeps its own
    // scale. Width and height are scaled separately: the picture fills the screen even if its
    // proportions change.
    if (size.width > 0 && size.height > 0) {
        background_->setScaleX(visible.width / size.width);
        background_->setScaleY(visible.height / size.height);
    }
    background_->setPosition(visible.width / 2, visible.height / 2);
    addChild(background_);
}

void NewSlotMachineScene::createReels() {
    for (int i = 0; i < kReels; ++i) {
        UIFruitColumn* reel = UIFruitColumn::create();
        if (!reel) continue;
        // Reels stand 148 apart, starting at x = 110: 110, 258, 406, 554 and 702 for five reels.
        // All share kTagReel, so the tag can't tell them apart; reels_ and the column index do.
        reel->setPosition(110 + 148 * static_cast<float>(i), 100);
        background_->addChild(reel, 1, kTagReel);
        reel->setColumnIndex(i);
        reel->randomReward();
        reel->setOnRotateDone([this] { onRotateColumnDone(); });
        if (i == kReels - 1) reel->setLineHidden(false);
        reels_.push_back(reel);
    }
}

// Every button made here reports to onTouchEvent, which picks the action by tag alone. A new
// button therefore needs a tag of its own and a case there; with an unhandled tag it just makes
// the tap sound.
engine::ui::Button* NewSlotMachineScene::makeButton(const std::string& normal, const std::string& pressed,
                                                    const std::string& disabled, int tag) {
    engine::ui::Button* button = engine::ui::Button::create(normal, pressed, disabled, TextureResType::Plist);
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onTouchEvent(sender, type); });
    return button;
}

// The text is added to the screen straight away. Callers whose position depends on the text's own
// size pass Vec2::ZERO first and move it once it can be measured, as createTotals does.
engine::ui::Text* NewSlotMachineScene::makeText(const std::string& text, float size, const engine::Vec2& position) {
    engine::ui::Text* label = engine::ui::Text::create(text, LanguageHelper::getInstance()->getFontBold(), size);
    label->setPosition(position);
    addChild(label);
    return label;
}

// The top row is laid out as a chain: history takes its height from the back button, while the
// info button and the player count are placed from history. The lower row follows the same way
// through createSpinButtons, createChoosers and createTotals, each reading nodes the previous one
// made, so these calls can't be reordered.
void NewSlotMachineScene::createButtons() {
    const engine::Size visible = screenSize();
    engine::ui::Button* back = makeButton(Slotmachine_res::slot_btn_back, "", "", SLOT_BTN_BACK);
    const engine::Size backSize = back->getContentSize();
    back->setPosition(engine::Vec2(3 * backSize.width / 4, visible.height - 5 * backSize.height / 8));
    addChild(back);
    engine::ui::Button* history = makeButton(Slotmachine_res::slot_btn_time, "", "", SLOT_BTN_HISTORY);
    history->setPosition(engine::Vec2(visible.width - 3 * history->getContentSize().width / 4, back->getPositionY()));
    addChild(history);
    engine::ui::Button* info = makeButton(Slotmachine_res::slot_btn_info, "", "", SLOT_BTN_RANK);
    info->setPosition(
        engine::Vec2(history->getPositionX() - 5 * info->getContentSize().width / 4, history->getPositionY()));
    info->setVisible(false);
    addChild(info);

    playersPanel_ = PanelMiniPokerTotalUser::create(0);
    playersPanel_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    playersPanel_->setPosition(
        engine::Vec2(history->getPositionX() - 3 * history->getContentSize().width / 4, history->getPositionY()));
    addChild(playersPanel_, 2);

    createSpinButtons();
    createChoosers();
    createTotals();

    moneyTypePanel_ = PanelSlotMoneyType::create(moneyType_);
    moneyTypePanel_->setPosition(engine::Vec2(
        back->getPositionX() + backSize.width + moneyTypePanel_->getContentSize().width / 2, back->getPositionY()));
    moneyTypePanel_->setOnActionButton([this](MoneyType type) { onActionSlotButtonMoneyType(type); });
    addChild(moneyTypePanel_);
}

void NewSlotMachineScene::createSpinButtons() {
    LanguageHelper* language = LanguageHelper::getInstance();
    const auto titled = [&](engine::ui::Button* button, const char* key) {
        button->setTitleText(getTextWithLanguageKey(key));
        button->setTitleFontName(language->getFontBold());
        button->setTitleFontSize(kTitleSize);
        language->convertButtonKhmer(button);
        addChild(button);
    };
    autoButton_ = makeButton(Slotmachine_res::slot_btn_auto_rotate, Slotmachine_res::slot_btn_auto_rotate,
                             Slotmachine_res::slot_btn_rotate_disable, SLOT_BTN_AUTO_ROTATE);
    const engine::Size autoSize = autoButton_->getContentSize();
    autoButton_->setPosition(engine::Vec2(autoSize.width / 2, autoSize.height / 2));
    titled(autoButton_, "TỰ QUAY");
    stopButton_ = makeButton(Slotmachine_res::slot_btn_auto_rotate, Slotmachine_res::slot_btn_auto_rotate,
                             Slotmachine_res::slot_btn_rotate_disable, SLOT_BTN_STOP_AUTO_ROTATE);
    // The stop button sits exactly on the auto button, and just one of the two is visible.
    // onAutoSpin and endAutoSpin swap them together with the controller's auto flag, so code that
    // changes one must change the other.
    stopButton_->setPosition(autoButton_->getPosition());
    stopButton_->setVisible(false);
    titled(stopButton_, "DỪNG");
    engine::ui::Button* spin = makeButton(Slotmachine_res::slot_btn_rotate, Slotmachine_res::slot_btn_rotate,
                                          Slotmachine_res::slot_btn_rotate_disable, SLOT_BTN_ROTATE);
    const engine::Size spinSize = spin->getContentSize();
    spin->setPosition(engine::Vec2(screenSize().width - spinSize.width / 2, spinSize.height / 2));
    titled(spin, "QUAY");
}

// Positions are measured from the auto button to the right: first the line panel, then the bet
// panel. The bet panel gets z-order 10 against the line panel's 1, which draws it above its
// neighbour.
void NewSlotMachineScene::createChoosers() {
    linePanel_ = PanelSlotLine::create();
    linePanel_->setPosition(engine::Vec2(autoButton_->getPositionX() + autoButton_->getContentSize().width / 2 +
                                             0.6f * linePanel_->getContentSize().width,
                                         autoButton_->getPositionY()));
    linePanel_->setOnActionBeganButton([this](int count) { onActionBeganSlotButtonLine(count); });
    linePanel_->setOnActionEndButton([this](int count) { onActionEndSlotButtonLine(count); });
    addChild(linePanel_, 1);

    SlotMachineGetDataObj* data = controller_->getDataObj();
    betPanel_ = PanelSlotBet::create(data ? data->getListBetMoney(moneyType_) : std::vector<int64_t>());
    betPanel_->setPosition(engine::Vec2(
        linePanel_->getPositionX() + 0.6f * linePanel_->getContentSize().width + betPanel_->getContentSize().width / 2,
        autoButton_->getPositionY()));
    betPanel_->setOnActionButton([this](int64_t bet) { onActionSlotButtonBetting(bet); });
    addChild(betPanel_, 10);
}

void NewSlotMachineScene::createTotals() {
    LanguageHelper* language = LanguageHelper::getInstance();
    const engine::Size bet = betPanel_->getContentSize();
    const engine::Vec2 betAt = betPanel_->getPosition();
    engine::ui::Text* totalLabel = makeText(getTextWithLanguageKey("Tổng cược"), kLabelSize, engine::Vec2::ZERO);
    totalLabel->setTextColor(kLabelColour);
    const float labelHeight = totalLabel->getContentSize().height;
    totalLabel->setPosition(engine::Vec2(betAt.x + 9 * bet.width / 8, betAt.y + bet.height / 2 - labelHeight / 2));
    language->convertUITextKhmer(totalLabel);

    totalBetText_ = makeText("", kAmountSize, engine::Vec2::ZERO);
    // The amount is written before the position is worked out, because the line below reads the
    // text's height.
    updateTotalBettingText();
    totalBetText_->setPosition(engine::Vec2(
        totalLabel->getPositionX(), betAt.y - bet.height / 2 + totalBetText_->getContentSize().height / 2 + 10));

    engine::Sprite* separator = Slotmachine_res::createSlot_veritical_lineSprite();
    separator->setPosition(totalLabel->getPositionX() + 5 * bet.width / 8, betAt.y);
    addChild(separator);

    engine::ui::Text* winLabel = makeText(getTextWithLanguageKey("Thắng"), kLabelSize, engine::Vec2::ZERO);
    winLabel->setTextColor(kLabelColour);
    winLabel->setPosition(
        engine::Vec2(separator->getPositionX() + 5 * bet.width / 8, betAt.y + bet.height / 2 - labelHeight / 2));
    language->convertUITextKhmer(winLabel);
    winText_ = makeText(Utility::convertGold(spinWin_, true), kAmountSize,
                        engine::Vec2(winLabel->getPositionX(), totalBetText_->getPositionY()));
}

// Both panels start from figures already on hand, the data's default jackpot and the login
// record's balance, so there is something to show before the first poll answers.
void NewSlotMachineScene::createMoneyPanels() {
    const engine::Size visible = screenSize();
    SlotMachineGetDataObj* data = controller_->getDataObj();
    jackpotPanel_ = PanelJackpot::create(data ? data->getCurrentJackpotDefault(moneyType_) : 0, moneyType_);
    const engine::Size jackpot = jackpotPanel_->getContentSize();
    jackpotPanel_->setPosition(engine::Vec2(visible.width / 2 - jackpot.width / 2, visible.height - jackpot.height));
    addChild(jackpotPanel_, 10);

    myMoneyPanel_ = PanelSlotMyMoney::create(NewLoginController::getInstance()->getUserMoney(moneyType_), moneyType_);
    const engine::Size money = myMoneyPanel_->getContentSize();
    myMoneyPanel_->setPosition(
        engine::Vec2((visible.width - money.width) / 2, jackpotPanel_->getPositionY() - 2 * money.height / 3));
    addChild(myMoneyPanel_, 10);
}

// The fruits are built once, hidden, and reused: showUI_OpenFruits resets them for each bonus
// game. Each fruit gets two hooks bound to its index: the gate that asks mayPickFruit whether a
// pick may go out, and the callback that reports its revealed amount to onActionBonusItem.
void NewSlotMachineScene::createUI_OpenFruit() {
    for (int i = 0; i < kFruits; ++i) {
        const FruitPlace& place = kFruitPlaces[i];
        UISlotBonusItem* fruit = UISlotBonusItem::create(
            i, place.item, [this](int index, int64_t money) { onActionBonusItem(index, money); });
        if (fruit) fruit->setPickGate([this, i] { return mayPickFruit(i); });
        if (!fruit) continue;
        fruit->setPosition(engine::Vec2(place.x, place.y));
        background_->addChild(fruit);
        fruit->setVisible(false);
        Utility::setNodeScale(fruit, place.scale);
        fruits_.push_back(fruit);
    }
    bonusHeader_ = PanelSlotBonusMoney::create(0, PAID_MONEY);
    bonusHeader_->setPosition(engine::Vec2(background_->getContentSize().width / 2, 480));
    bonusHeader_->setCountDownDelegate([this](int phase) { onActionCountDownBonus(phase); });
    Utility::setNodeScale(bonusHeader_, 1);
    bonusHeader_->setVisible(false);
    background_->addChild(bonusHeader_);
}

// Works like the fruits: three hidden gifts, reused through reset(), whose index ties together the
// gate, the locked pick and the server's answer. The middle one is centred on the background, the
// outer two have fixed places.
void NewSlotMachineScene::createUI_OpenGift() {
    const float xs[kGifts] = {230, background_->getContentSize().width / 2, 725};
    const MiniGameResultType types[kGifts] = {X1, X2, X3};
    for (int i = 0; i < kGifts; ++i) {
        UISlotGiftItem* gift =
            UISlotGiftItem::create(i, types[i], [this](int index, int64_t money) { onActionGiftItem(index, money); });
        if (gift) gift->setPickGate([this, i] { return mayPickGift(i); });
        if (!gift) continue;
        gift->setPosition(engine::Vec2(xs[i], 300));
        background_->addChild(gift);
        gift->setVisible(false);
        Utility::setNodeScale(gift, 1);
        gifts_.push_back(gift);
    }
}

void NewSlotMachineScene::createSlotMachineTest() {
    SlotMachineNode* reel = SlotMachineNode::create();
    reel->setPosition(100, screenSize().height / 2);
    reel->setAlignStyle(SlotMachineNode::kAlignUp);
    reel->setShowSize(engine::Size(1000, 336));
    addChild(reel);
    for (int i = 0; i < UIFruitColumn::kStripLength; ++i) reel->insertNode(Slotmachine_res::createAppleSprite());
    reel->setRewardItem(0);
    reel->setRewardListener([] { engine::Log::write("reward ... "); });
    reel->startTurn();
}

// ---- touches and choosers ----

void NewSlotMachineScene::onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // A touch reports several phases; acting on Ended alone gives one action per completed tap.
    // The cast of the sender below relies on this handler being attached to nodes only, which
    // makeButton ensures.
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    play(kTapSound);
    switch (static_cast<engine::Node*>(sender)->getTag()) {
        case SLOT_BTN_BACK:
            engine::Log::write("SLOT_BTN_BACK");
            onBack();
            break;
        case SLOT_BTN_RANK:
            engine::Log::write("SLOT_BTN_RANK");
            visibleWebView(SlotRulesPage::address());
            break;
        case SLOT_BTN_HISTORY:
            engine::Log::write("SLOT_BTN_HISTORY");
            requestHistory();
            break;
        case SLOT_BTN_AUTO_ROTATE:
            engine::Log::write("SLOT_BTN_AUTO_ROTATE");
            onAutoSpin();
            break;
        case SLOT_BTN_STOP_AUTO_ROTATE:
            engine::Log::write("SLOT_BTN_STOP_AUTO_ROTATE");
            onStopAutoSpin();
            break;
        case SLOT_BTN_ROTATE:
            engine::Log::write("SLOT_BTN_ROTATE");
            onSpin();
            break;
        case SLOT_BTN_GOLD:
            engine::Log::write("SLOT_BTN_GOLD");
            break;
        case SLOT_BTN_CHIP:
            engine::Log::write("SLOT_BTN_CHIP");
            break;
        case SLOT_BTN_INFO:
            engine::Log::write("SLOT_BTN_INFO");
            break;
        case SLOT_BTN_NEXT:
            engine::Log::write("SLOT_BTN_NEXT");
            break;
        case SLOT_BTN_PREVIOUS:
            engine::Log::write("SLOT_BTN_PREVIOUS");
            break;
        default:
            break;
    }
}

// The text object is created, shown and released in one place, so callers pass a key and own
// nothing afterwards.
void NewSlotMachineScene::toast(const char* key) {
    LanguageObj* text = LanguageObj::create(key);
    showToast(text);
    text->release();
}

// Once its answer has come a spin's display may be left at once, however long it would play: its
// wins land as the screen goes. A request out (bounded by its time-out) and a bonus game (bounded by
// its countdowns and picks) are waited for.
void NewSlotMachineScene::onBack() {
    if (ScreenChange::refuses(ScreenChange::Kind::PlayersOwn, "the slot machine's back")) return;
    // The spin on show is deliberately missing from this test. getIsPlaying would also be true
    // during a display, and using it here would hold the player until the last line and free spin
    // had played.
    if (controller_->spinRequests().isOut() || controller_->getIsBonusGame()) {
        toast(kLeaveRefused);
        return;
    }
    // These flags live in the shared controller and outlast the screen. Left on, they would make
    // the next slot screen refuse spins or carry on an auto spin that nobody started there.
    controller_->setIsBonusGame(false);
    controller_->setIsPlaying(false);
    controller_->setIsAutoRotate(false);
    controller_->setIsFreeGamePlaying(false);
    ScreenChange::ask(ScreenChange::Kind::PlayersOwn, "the lobby from the slot machine", &NewMainScene::scene,
                      engine::SceneTransition::slideInFromLeft(kLeaveSlideSeconds));
}

void NewSlotMachineScene::onAutoSpin() {
    if (controller_->getIsFreeGamePlaying()) {
        LanguageObj* text = LanguageObj::create(kAutoFreeRefused, "", "");
        showToast(text);
        text->release();
        return;
    }
    if (controller_->getIsBonusGame()) {
        toast(kBonusRefused);
        return;
    }
    // Checked before the buttons swap: without a bet level requestSpin sends nothing, and auto
    // spin would look switched on with no answer ever coming to continue it.
    if (!hasBetLevel()) {
        engine::Log::format("NewSlotMachineScene: money type %d has no bet level; auto spin stays off",
                            static_cast<int>(moneyType_));
        return;
    }
    autoButton_->setVisible(false);
    controller_->setIsAutoRotate(true);
    stopButton_->setVisible(true);
    // With a spin already under way the flag is enough: when its display is through,
    // freeSpinsOrEnd or afterBonusGame sees auto spin on and asks for the next spin. Sending here
    // as well would put a second request behind the running one.
    if (!controller_->getIsPlaying()) requestSpin();
}

// Stopping affects the next spin, not the present one: the display runs to its end and then finds
// the flag off. During free spins the stop is refused, since those spins come from an answer
// already received and would go on regardless.
void NewSlotMachineScene::onStopAutoSpin() {
    if (controller_->getIsFreeGamePlaying()) {
        toast(kFreeRefused);
        return;
    }
    toast(kAutoSpinEnds);
    endAutoSpin();
}

// The one place that turns auto spin off while the screen is in use, shared by the stop button, a
// lost connection, an unanswered spin, a jackpot and an abandoned bonus game. It doesn't cancel a
// request that is already out.
void NewSlotMachineScene::endAutoSpin() {
    stopButton_->setVisible(false);
    controller_->setIsAutoRotate(false);
    autoButton_->setVisible(true);
}

// No answer will start a display for this request, so nothing else would ask for the next auto
// spin or unlock the controls. refreshPlaying frees them, unless an earlier result is still on
// show.
void NewSlotMachineScene::onSpinGivenUp() {
    if (controller_->getIsAutoRotate()) {
        engine::Log::write("NewSlotMachineScene: the spin went unanswered; auto spin ends");
        endAutoSpin();
    }
    refreshPlaying();
}

bool NewSlotMachineScene::refusedToSpin() {
    // Tested from the most specific reason to the least. The playing flag is also on during free
    // spins and the bonus game, since displaying_ is, so testing it first would hide the other two
    // messages.
    const char* refusal = controller_->getIsFreeGamePlaying() ? kFreeRefused
                          : controller_->getIsBonusGame()     ? kBonusRefused
                          : controller_->getIsPlaying()       ? kPlayingRefused
                                                              : nullptr;
    if (refusal) toast(refusal);
    return refusal != nullptr;
}

void NewSlotMachineScene::onSpin() {
    if (!refusedToSpin()) requestSpin();
}

void NewSlotMachineScene::requestHistory() {
    if (ScreenChange::refuses(ScreenChange::Kind::PlayersOwn, "the slot machine's history")) return;
    // The waiting dialog goes up before the request is sent, so it is in place whenever the answer
    // comes; onHistoryAnswer takes it down.
    enableWaitingDialog(DialogWaiting::kDefaultSeconds, {kNewNotify_SlotMachine_History}, {controller_, false});
    controller_->request_History();
}

// Each early return leaves the playing flag as it was, so a spin that wasn't sent can't lock the
// controls. The request carries the money type, line count and bet of this moment; the choosers
// may move while it is out, which is why onSpinAnswer reads the money type back from the request.
void NewSlotMachineScene::requestSpin() {
    if (ScreenChange::refuses(ScreenChange::Kind::PlayersOwn, "the slot machine's spin")) return;
    if (!hasBetLevel()) {
        engine::Log::format("NewSlotMachineScene: money type %d has no bet level; nothing sent",
                            static_cast<int>(moneyType_));
        return;
    }
    if (!controller_->requestSpin(moneyType_, lineCount_, bet_)) {
        engine::Log::write("NewSlotMachineScene: a spin request is already out; nothing sent");
        return;
    }
    refreshPlaying();
}

bool NewSlotMachineScene::hasBetLevel() const {
    SlotMachineGetDataObj* data = controller_->getDataObj();
    return data && !data->getListBetMoney(moneyType_).empty();
}

// Lines times bet, held at the limits of int64_t instead of wrapping. 9 lines at 100 give 900. If
// the product doesn't fit, the signs decide the limit: equal signs give the largest value,
// opposite signs the smallest, so an enormous bet can't appear as a negative total.
int64_t NewSlotMachineScene::totalBet() const {
    int64_t total = 0;
    if (!__builtin_mul_overflow(static_cast<int64_t>(lineCount_), bet_, &total)) return total;
    return (bet_ < 0) == (lineCount_ < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// The playing flag is derived from two facts, a request out and a result on show, and is
// recomputed here whenever one of them changes. Setting it directly elsewhere would let it
// disagree with them, for example by unlocking the controls while a request is still out.
void NewSlotMachineScene::refreshPlaying() {
    controller_->setIsPlaying(controller_->spinRequests().isOut() || displaying_);
}

void NewSlotMachineScene::onActionSlotButtonMoneyType(MoneyType moneyType) {
    play(kTapSound);
    moneyType_ = moneyType;
    SlotMachineGetDataObj* data = controller_->getDataObj();
    const std::vector<int64_t> bets = data ? data->getListBetMoney(moneyType) : std::vector<int64_t>();
    if (bets.empty()) {
        // No level of this type: no bet, rather than the other type's.
        bet_ = 0;
        updateTotalBettingText();
    }
    betPanel_->setListBettingValue(bets);
    jackpotPanel_->setMoney(data ? data->getCurrentJackpotDefault(moneyType) : 0, moneyType);
    myMoneyPanel_->setMoney(NewLoginController::getInstance()->getUserMoney(moneyType), moneyType);
}

// The jackpot depends on the bet as well as the money type. The panel jumps to the figure the data
// hold for the new pair; the next poll asks for the same pair, and its answer then rolls the
// amount.
void NewSlotMachineScene::onActionSlotButtonBetting(int64_t bet) {
    play(kTapSound);
    bet_ = bet;
    updateTotalBettingText();
    SlotMachineGetDataObj* data = controller_->getDataObj();
    jackpotPanel_->setMoney(data ? data->getCurrentJackpot(moneyType_, bet) : 0, moneyType_);
}

// The chosen lines are visible from this call until onActionEndSlotButtonLine hides them.
// lineCount_ is stored first, and the end handler hides by it, not by its own argument. Both loops
// also stop at payLines_.size(), so a count larger than the lines built is harmless.
void NewSlotMachineScene::onActionBeganSlotButtonLine(int count) {
    play(kTapSound);
    lineCount_ = count;
    updateTotalBettingText();
    for (int i = 0; i < count && static_cast<size_t>(i) < payLines_.size(); ++i) {
        payLines_.at(static_cast<size_t>(i))->show();
    }
}

void NewSlotMachineScene::onActionEndSlotButtonLine(int /*count*/) {
    for (int i = 0; i < lineCount_ && static_cast<size_t>(i) < payLines_.size(); ++i) {
        payLines_.at(static_cast<size_t>(i))->hide();
    }
}

// ---- notifications ----

void NewSlotMachineScene::notification(int code, engine::Ref* payload) {
    // The lost connection isn't among the cases below, so after ending auto spin here it still
    // falls through to SceneBase. The codes that return from the switch don't reach the base
    // class.
    if (code == kNewNotify_Disconnected && controller_->getIsAutoRotate()) endAutoSpin();
    switch (code) {
        case kNewNotify_DialogUpdateMoney:
            onMoneyChange(payload);
            return;
        case kNewNotify_Player_Money:
            myMoneyPanel_->setMoney(NewLoginController::getInstance()->getUserMoney(moneyType_), moneyType_);
            return;
        case kNewNotify_SlotMachine_Result:
            onSpinAnswer();
            return;
        case kNewNotify_SlotMachine_SelectItem:
            onFruitOpened(payload);
            return;
        case kNewNotify_SlotMachine_SelectGift:
            onGiftOpened(payload);
            return;
        case kNewNotify_SlotMachine_History:
            onHistoryAnswer();
            return;
        case kNewNotify_SlotMachine_UpdateJackpot:
            onJackpotUpdate(payload);
            return;
        default:
            break;
    }
    SceneBase::notification(code, payload);
}

void NewSlotMachineScene::onMoneyChange(engine::Ref* payload) {
    auto* change = dynamic_cast<UpdateMoneyModel*>(payload);
    if (!change) return;
    const engine::Size visible = screenSize();
    engine::Label* label =
        engine::Label::createWithBMFont(kLoseFont, "-" + Utility::convertGold(change->getGold(), true));
    label->setPosition(3 * visible.width / 4, visible.height / 4);
    label->setScale(2.0f);
    addChild(label, 100);
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(1.5f, engine::Vec2(0, 100)), engine::FadeTo::create(1.5f, 0)),
        engine::DelayTime::create(0.5f), engine::RemoveSelf::create()));
    // The panel shows one money type; a change of the other leaves it as it is. The change's total is
    // in the record already, so the panel rolls to the record, never by the change.
    if (change->getMoneyType() == moneyType_) {
        myMoneyPanel_->updateMoneyWithEffect(NewLoginController::getInstance()->getUserMoney(moneyType_));
    }
}

void NewSlotMachineScene::onHistoryAnswer() {
    disableWaitingDialog();
    // An earlier history dialog is removed by its tag first, so a second answer replaces the list
    // and doesn't stack another dialog on top.
    removeChildByTag(kTagHistory);
    DialogHistorySlotMachine* dialog = DialogHistorySlotMachine::create("", 0);
    if (!dialog) return;
    const engine::Size visible = screenSize();
    dialog->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    dialog->setIgnoreAnchorPointForPosition(false);
    dialog->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    addChild(dialog, kZOrderDialog, kTagHistory);
    dialog->setListHistoryObj(controller_->getListHistoryObj());
    dialog->showDialog();
    Utility::setNodeScaleY(dialog, 1);
}

void NewSlotMachineScene::onJackpotUpdate(engine::Ref* payload) {
    auto* update = dynamic_cast<SlotMachineUpdateJackpotObj*>(payload);
    if (!update) return;
    // The player count doesn't depend on money type or bet, so it is taken even from an answer
    // whose jackpot is ignored below.
    playersPanel_->updateMoneyWithNoEffect(update->getCCU());
    // A poll sent before a switch of money type or bet answers for what is no longer on show.
    if (update->getMoneyType() != moneyType_ || update->getBetMoney() != bet_) {
        engine::Log::format("NewSlotMachineScene: a jackpot of money type %d and bet %lld is not on show; ignored",
                            static_cast<int>(update->getMoneyType()), static_cast<long long>(update->getBetMoney()));
        return;
    }
    jackpotPanel_->updateMoneyWithEffect(update->getCurrentJackpot());
}

void NewSlotMachineScene::onFruitOpened(engine::Ref* payload) {
    auto* pick = dynamic_cast<SlotMachineMiniGameObj*>(payload);
    if (!pick) return;
    const int index = pick->getSelectedIndex();
    // Done before any check that may drop the answer. An answer that arrives has answered its
    // pick, and if a dropped one kept the lock, further picks would be refused until the time-out.
    answerPick(false, index);
    if (index < 0 || static_cast<size_t>(index) >= fruits_.size()) {
        engine::Log::format("NewSlotMachineScene: fruit %d is not on the screen; answer dropped", index);
        return;
    }
    UISlotBonusItem* fruit = fruits_[static_cast<size_t>(index)];
    if (!fruitGame_ || bombAnswered_) {
        engine::Log::format("NewSlotMachineScene: an answer for fruit %d outside the fruit game; dropped", index);
        return;
    }
    if (fruit->isHidden()) {
        engine::Log::format("NewSlotMachineScene: fruit %d was answered already; answer dropped", index);
        return;
    }
    // Opened from now on, so a repeated answer finds it answered.
    fruit->setHidden(true);
    // Stays on until onActionBonusItem reports the reveal finished. Meanwhile mayPickFruit refuses
    // and the countdown picks nothing, so one fruit is revealed at a time.
    fruitRevealing_ = true;
    // An amount of 0 ends the fruit game as the bomb does.
    if (pick->isBoomb() || pick->getWinMoney() == 0) bombAnswered_ = true;
    fruit->animation_bonus(pick->isBoomb(), pick->getWinMoney());
}

void NewSlotMachineScene::onGiftOpened(engine::Ref* payload) {
    auto* pick = dynamic_cast<SlotMachineMiniGameObj*>(payload);
    if (!pick) return;
    const int index = pick->getSelectedIndex();
    answerPick(true, index);
    if (index < 0 || static_cast<size_t>(index) >= gifts_.size()) {
        engine::Log::format("NewSlotMachineScene: gift %d is not on the screen; answer dropped", index);
        return;
    }
    if (!giftGame_ || giftAnswered_) {
        engine::Log::format("NewSlotMachineScene: an answer for gift %d after the gift game's; dropped", index);
        return;
    }
    // The first gift answer decides the stage, whichever gift it names. A second one stops at the
    // check above, and givePicksBack treats the stage as over from here on.
    giftAnswered_ = true;
    gifts_[static_cast<size_t>(index)]->animation_OpenGift(pick->getResultType(), pick->getWinMoney());
}

// ---- a spin's display ----

void NewSlotMachineScene::onSpinAnswer() {
    SlotMachineResultObj* result = controller_->getResultObj();
    // take() yields the request this answer belongs to and ends its being out. refreshPlaying
    // follows at once, so the flag is right even on the path that shows nothing.
    const std::optional<SpinRequests::Spin> request = controller_->spinRequests().take();
    refreshPlaying();
    if (!request) {
        engine::Log::write("NewSlotMachineScene: a spin answer no request awaits; nothing shown, nothing credited");
        keepShownFlags();
        return;
    }
    // Everything that could change before the answer is shown is copied now: the result, the
    // controller's two flags, the request's money type and the balance mark. A later answer may
    // overwrite the controller's flags while this one waits its turn.
    auto answer = std::make_unique<KeptAnswer>();
    answer->result.reset(result);
    answer->bonusGame = controller_->getIsBonusGame();
    answer->jackpot = controller_->getIsJackpot();
    answer->moneyType = request->moneyType;
    answer->answerMark = WinCredits::markNow(request->moneyType);
    if (!displaying_) {
        startDisplay(*answer);
        return;
    }
    // A late answer never starts over the spin on show; it follows it. The display in progress
    // keeps its own flags.
    engine::Log::write("NewSlotMachineScene: a spin answer came while another is on show; it is kept for after");
    keepShownFlags();
    keptAnswers_.push_back(std::move(answer));
}

// The controller set its flags from the answer; the display on show, or none, keeps its own.
void NewSlotMachineScene::keepShownFlags() {
    controller_->setIsBonusGame(bonusGame_);
    controller_->setIsJackpot(jackpot_);
}

// All display state is set before startSpin, because an answer without a spin runs into
// endFollowUps inside that very call. Were displaying_ still off then, endDisplayIfDone would
// return early and the display would stay on with nothing left to end it.
void NewSlotMachineScene::startDisplay(const KeptAnswer& answer) {
    shownResult_.reset(answer.result);
    bonusGame_ = answer.bonusGame;
    jackpot_ = answer.jackpot;
    controller_->setIsBonusGame(bonusGame_);
    controller_->setIsJackpot(jackpot_);
    displayMoneyType_ = answer.moneyType;
    displayAnswerMark_ = answer.answerMark;
    displaying_ = true;
    followUpsDone_ = false;
    autoSpinStops_ = false;
    refreshPlaying();
    startSpin();
}

void NewSlotMachineScene::startSpin() {
    SlotMachineResultItem* spin = shownResult_ ? shownResult_->getGameResult() : nullptr;
    if (!spin) {
        engine::Log::write("NewSlotMachineScene: a spin answer without a spin; the spin ends");
        endFollowUps();
        return;
    }
    play(kPushSound);
    // Cleared before the first reel starts, since each reel that stops adds one through
    // onRotateColumnDone. Clearing it after the loop could lose a stop that had already been
    // counted.
    _number_column_rotate_done = 0;
    const std::vector<int32_t> stops = spin->getListResultItem();
    for (size_t i = 0; i < reels_.size(); ++i) {
        // A reel without a stop of its own stops where it stands (the reel's rule for an off-strip stop).
        const int stop = i < stops.size() ? stops[i] : SlotMachineResultItem::kNoStop;
        reels_[i]->updateListItems(spin->getListItemInColumn(static_cast<int32_t>(i)));
        reels_[i]->setRewardItem(stop);
        reels_[i]->startTurn();
        engine::Log::format("result[%zu] : %d ", i, stop);
    }
}

void NewSlotMachineScene::endFollowUps() {
    followUpsDone_ = true;
    endDisplayIfDone();
}

// The display ends once its last follow-up has run and every credit has landed; then the next
// kept answer, if any, is shown.
void NewSlotMachineScene::endDisplayIfDone() {
    // Two independent endings meet here, and either may come last: the follow-ups, through
    // endFollowUps, and the rising win labels, through their callback. Both call this method, and
    // whichever finishes second gets past this line.
    if (!displaying_ || !followUpsDone_ || !creditsToCome_.empty()) return;
    displaying_ = false;
    refreshPlaying();
    if (keptAnswers_.empty()) return;
    // The answer is moved out and popped before it starts. startDisplay can come straight back
    // here when an answer holds no spin, and it must then find the next answer at the front, not
    // the same one. The local pointer keeps the reference passed on valid during the call.
    std::unique_ptr<KeptAnswer> next = std::move(keptAnswers_.front());
    keptAnswers_.pop_front();
    startDisplay(*next);
}

void NewSlotMachineScene::onRotateColumnDone() {
    ++_number_column_rotate_done;
    engine::Log::format("NewSlotMachineScene::onRotateColumnDone , _number_column_rotate_done : %d",
                        _number_column_rotate_done);
    // Reels stop at different times, and the result waits for all five. The callback of the fifth
    // reads the winning lines and starts the timed steps.
    if (_number_column_rotate_done < kReels) return;
    SlotMachineResultObj* result = shownResult_;
    SlotMachineResultItem* spin = result ? result->getGameResult() : nullptr;
    takePayLines(spin ? spin->getListLineWin() : std::vector<int32_t>(),
                 spin ? spin->getListMoneyWin() : std::vector<int64_t>());
    // -1 means that no line is shown yet. updateShowResult then has nothing to hide on its first
    // tick, and with no winning lines it goes straight to the final step.
    resultStep_ = -1;
    schedule([this](float dt) { updateShowResult(dt); }, kLineStepSeconds, kShowResultKey);
}

// Only an entry that names a pay line takes a step of its own, with its win beside it.
void NewSlotMachineScene::takePayLines(const std::vector<int32_t>& lines, const std::vector<int64_t>& wins) {
    // The two lists stay parallel, so resultStep_ indexes both. Lines {0, -1, 1} with wins {100,
    // 200, 300} become lines {0, 1} and wins {100, 300}: the skipped entry takes its own win
    // along. A line without a matching win counts as 0.
    winningLines_.clear();
    lineWins_.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!isLine(lines[i])) continue;
        winningLines_.push_back(lines[i]);
        lineWins_.push_back(i < wins.size() ? wins[i] : 0);
    }
    if (winningLines_.size() < lines.size()) {
        engine::Log::format("NewSlotMachineScene: %zu winning lines name no pay line; skipped",
                            lines.size() - winningLines_.size());
    }
}

// One tick hides the previous line and shows the next. With two winning lines, tick 1 shows entry
// 0, tick 2 hides it and shows entry 1, and tick 3 hides that and calls showFinalStep. With none,
// the test -1 == 0 - 1 holds on the first tick. The cast to int matters there: an unsigned size
// minus one would wrap to a huge number.
void NewSlotMachineScene::updateShowResult(float /*dt*/) {
    if (resultStep_ != -1) {
        payLines_.at(static_cast<size_t>(winningLines_[static_cast<size_t>(resultStep_)]))->hide();
        removeChildByTag(kTagLineWin);
    }
    if (resultStep_ == static_cast<int>(winningLines_.size()) - 1) {
        showFinalStep();
        return;
    }
    ++resultStep_;
    const int32_t line = winningLines_[static_cast<size_t>(resultStep_)];
    SlotMachineLineObj* payLine = payLines_.at(static_cast<size_t>(line));
    payLine->showWithNoAction();
    const SlotMachineLineObj::Rows& rows = payLine->getIndexArray();
    for (size_t i = 0; i < reels_.size() && i < rows.size(); ++i) {
        engine::Log::format("line_number : %d - idx_array[%zu] : %d", line + 1, i, rows[i]);
        reels_[i]->runScaleAction(rows[i]);
    }
    play(kLineSound);
    const int64_t win = lineWins_[static_cast<size_t>(resultStep_)];
    engine::Label* label = engine::Label::createWithBMFont(kWinFont, "+" + Utility::convertGold(win, true));
    const engine::Size visible = screenSize();
    label->setPosition(3 * visible.width / 4, visible.height / 4);
    addChild(label, 100, kTagLineWin);
}

void NewSlotMachineScene::showResult_AllLines(const std::vector<int32_t>& lines) {
    for (int32_t line : lines) {
        if (isLine(line)) payLines_.at(static_cast<size_t>(line))->show();
    }
}

void NewSlotMachineScene::showFinalStep() {
    // The timer repeats until it is removed. Another tick after this one would run the final step
    // again and add the same win to creditsToCome_ a second time.
    unschedule(kShowResultKey);
    showResult_AllLines(winningLines_);
    SlotMachineResultObj* result = shownResult_;
    SlotMachineResultItem* spin = result ? result->getGameResult() : nullptr;
    if (spin) jackpotPanel_->updateMoneyWithEffect(spin->getCurrentJackpot());
    spinWin_ = spin ? spin->getSumMoneyWin() : 0;
    const engine::Size visible = screenSize();
    // Five or more winning lines get the big sound and the coin shower, whatever they paid. With
    // four or fewer, a positive win gets the ordinary sound, and a spin without a win stays
    // silent.
    if (winningLines_.size() > 4) {
        play(kBigWinSound);
        if (engine::ParticleSystem* coins = ParticleManager::getInstance()->createSlotMachineCoinEffect()) {
            coins->setPosition(visible.width / 2, 3 * visible.height / 4);
            addChild(coins, 100);
        }
    } else if (spinWin_ > 0) {
        play(kWinSound);
    }
    winText_->setString(Utility::convertGold(spinWin_, true));
    // The win is queued before its label starts and lands when the label goes, two seconds later.
    // Until then the non-empty queue keeps the display open in endDisplayIfDone, and if the screen
    // goes first, landEveryWin lands it instead.
    creditsToCome_.add({displayMoneyType_, spinWin_, displayAnswerMark_});
    riseAndFade("+" + Utility::convertGold(spinWin_, true),
                engine::Vec2(3 * visible.width / 4 - 50, visible.height / 4), [this] {
                    landRisingWin();
                    endDisplayIfDone();
                });
    _number_column_rotate_done = 0;
    // The spin just shown is removed only now, after its jackpot and win have been read. followUp
    // comes after it, so freeSpinsLeft and the next startSpin see what is still to be played.
    if (result && result->getNumberFreeGame() > 0) result->removeResultGameItem();
    followUp();
}

void NewSlotMachineScene::landRisingWin() {
    // Labels all rise for the same time, so they finish in the order they were started, and the
    // first credit in the queue belongs to the label that has just gone. The panel then rolls to
    // the record of the money type on show, which may differ from the type of the win.
    creditsToCome_.landFirst();
    myMoneyPanel_->updateMoneyWithEffect(NewLoginController::getInstance()->getUserMoney(moneyType_));
}

// Whatever road the screen goes by, the display ends here: the rising labels' wins, those of the
// spins still to show and those of the answers kept behind land once; the reels and the line steps
// stop and auto spin ends.
void NewSlotMachineScene::landEveryWin() {
    // Makes a repeated call harmless: the loops below add credits to the queue, so running them
    // twice for the same answers could credit wins twice.
    if (gone_) return;
    gone_ = true;
    unscheduleUpdate();
    unschedule(kShowResultKey);
    controller_->setIsAutoRotate(false);
    // shownResult_ keeps pointing at the last answer after its display has ended. The check leaves
    // a finished answer out, so that only a display cut short adds its remaining spins.
    if (displaying_) keepWinsStillToShow(shownResult_, displayMoneyType_, displayAnswerMark_);
    for (const std::unique_ptr<KeptAnswer>& kept : keptAnswers_) {
        keepWinsStillToShow(kept->result, kept->moneyType, kept->answerMark);
    }
    keptAnswers_.clear();
    displaying_ = false;
    creditsToCome_.landAll();
}

// Each spin still in the answer becomes a credit of its own, all with the answer's money type and
// mark. Spins worth 100 and 250 add two credits, which landAll then lands along with those of the
// rising labels.
void NewSlotMachineScene::keepWinsStillToShow(SlotMachineResultObj* result, MoneyType moneyType, uint64_t answerMark) {
    if (!result) return;
    for (SlotMachineResultItem* spin : result->getListResultItem()) {
        creditsToCome_.add({moneyType, spin->getSumMoneyWin(), answerMark});
    }
    // Kept to land now, so a display that still reaches a final step finds nothing to credit.
    while (result->getNumberFreeGame() > 0) result->removeResultGameItem();
}

// Each follow-up of the answer runs once, in turn: the bonus game, the jackpot banner, then the
// free spins it still holds.
void NewSlotMachineScene::followUp() {
    // The return hands control to the bonus game, which comes back through afterBonusGame.
    // closeBonusGame has cleared bonusGame_ by then, so the second pass skips this branch and goes
    // on to the jackpot.
    if (bonusGame_) {
        showBanner(Slotmachine_res::text_bonusgame, kBonusSound, [this] { showUI_OpenFruits(); });
        return;
    }
    if (jackpot_) {
        // Cleared before the banner plays. followUp runs again after every free spin of the same
        // answer, and a flag left on would show the jackpot banner each time.
        jackpot_ = false;
        controller_->setIsJackpot(false);
        autoSpinStops_ = true;
        showBanner(Slotmachine_res::text_jackpot, kJackpotSound, [this] { freeSpinsOrEnd(); });
        return;
    }
    freeSpinsOrEnd();
}

bool NewSlotMachineScene::freeSpinsLeft() const { return shownResult_ && shownResult_->getNumberFreeGame() > 0; }

void NewSlotMachineScene::freeSpinsOrEnd() {
    if (freeSpinsLeft()) {
        // The first free spin of a series is announced and the rest start directly. The flag turns
        // on when the announcement closes and off below once no spin is left, so the next series
        // is announced again.
        if (!controller_->getIsFreeGamePlaying()) {
            play(kWinSound);
            showUI_Congratulation_FreeGame();
        } else {
            showUI_FreeGame();
            startSpin();
        }
        return;
    }
    controller_->setIsFreeGamePlaying(false);
    // Copied first because endFollowUps may start the next kept answer at once, and startDisplay
    // resets autoSpinStops_. Reading the member afterwards would miss the jackpot of the spin that
    // just ended.
    const bool jackpotEndsAutoSpin = autoSpinStops_;
    endFollowUps();
    if (!controller_->getIsAutoRotate()) return;
    if (jackpotEndsAutoSpin) {
        engine::Log::write("NewSlotMachineScene: the jackpot ends auto spin");
        endAutoSpin();
        return;
    }
    // The flag is read again when the second is over, since the player may have pressed stop in
    // between. After a plain spin the win label still has about a second to rise at that point, so
    // a quick answer finds the display on and is put into keptAnswers_.
    after(1.0f, [this] {
        if (controller_->getIsAutoRotate()) requestSpin();
    });
}

// The banner swings between 330 and 30 degrees while it grows for one second and holds for
// another; then it is removed and the next step runs. Its removal also ends the endless swing.
// Callers continue through the callback, so nothing of the next step should be started right after
// this call.
void NewSlotMachineScene::showBanner(const std::string& frame, const char* sound, const std::function<void()>& then) {
    play(sound);
    const engine::Size visible = screenSize();
    if (engine::ParticleSystem* burst = ParticleManager::getInstance()->createSlotMachineBonusEffec_v2()) {
        burst->setPosition(visible.width / 2, visible.height / 2);
        addChild(burst, 11);
    }
    engine::Sprite* banner = engine::Sprite::createWithSpriteFrameName(frame);
    banner->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    banner->setScale(0.6f);
    addChild(banner, 5);
    banner->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(0.2f, 330), engine::RotateTo::create(0.2f, 30))));
    banner->runAction(engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.2f), engine::DelayTime::create(1.0f),
                                               engine::CallFunc::create([banner, then] {
                                                   banner->removeFromParent();
                                                   if (then) then();
                                               })));
}

// ---- free spins ----

void NewSlotMachineScene::showUI_Congratulation_FreeGame() {
    const engine::Size visible = screenSize();
    engine::LayerColor* layer =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), visible.width, visible.height);
    addChild(layer, 10);
    engine::Sprite* title = Slotmachine_res::createText_congratulationsSprite();
    title->setPosition(visible.width / 2, visible.height / 2 + title->getContentSize().height);
    title->setScale(0.6f);
    layer->addChild(title);
    engine::Sprite* panel = Slotmachine_res::createText_bgSprite();
    panel->setPosition(visible.width / 2, visible.height / 2);
    panel->setVisible(false);
    layer->addChild(panel);
    const int spins = shownResult_ ? shownResult_->getNumberFreeGame() : 0;
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Text* text = engine::ui::Text::create(
        TextFormat::format(language->getString("Bạn nhận được %d lượt quay miễn phí!"), {spins}),
        language->getFontBold(), kBannerTextSize);
    text->setPosition(engine::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    panel->addChild(text);
    language->convertUITextKhmer(text);
    // The title grows for one second, the panel with the count appears, and two seconds later the
    // layer goes and the first free spin starts. The free-spin flag is set before showUI_FreeGame
    // and startSpin, so when that spin ends freeSpinsOrEnd doesn't announce the series a second
    // time.
    title->runAction(engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.0f),
                                              engine::CallFunc::create([panel] { panel->setVisible(true); }),
                                              engine::DelayTime::create(2.0f), engine::CallFunc::create([this, layer] {
                                                  layer->removeFromParent();
                                                  controller_->setIsFreeGamePlaying(true);
                                                  showUI_FreeGame();
                                                  startSpin();
                                              })));
}

void NewSlotMachineScene::showUI_FreeGame() {
    // Called just before a spin starts, so that spin is no longer counted as left: with 3 free
    // spins still held the banner says 2. With 1 held the result is 0, and the old banner is
    // removed without a new one.
    const int left = (shownResult_ ? shownResult_->getNumberFreeGame() : 0) - 1;
    background_->removeChildByTag(kTagFreeBanner);
    if (left < 1) return;
    engine::Sprite* banner = Slotmachine_res::createText_bgSprite();
    banner->setPosition(480, 490);
    background_->addChild(banner, 15, kTagFreeBanner);
    Utility::setNodeScale(banner, 1);
    LanguageHelper* language = LanguageHelper::getInstance();
    engine::ui::Text* text =
        engine::ui::Text::create(TextFormat::format(language->getString("Bạn còn %d lượt quay miễn phí!"), {left}),
                                 language->getFontBold(), kBannerTextSize);
    text->setPosition(engine::Vec2(banner->getContentSize().width / 2, banner->getContentSize().height / 2));
    banner->addChild(text);
    language->convertUITextKhmer(text);
}

// ---- the fruit and gift games ----

void NewSlotMachineScene::showUI_OpenFruits() {
    for (UIFruitColumn* reel : reels_) reel->setVisible(false);
    const std::vector<SlotMachineItem> symbols =
        shownResult_ ? shownResult_->getListMiniGame() : std::vector<SlotMachineItem>();
    if (symbols.size() < fruits_.size()) {
        engine::Log::format("NewSlotMachineScene: %zu fruit symbols for %zu fruits; the others show an apple",
                            symbols.size(), fruits_.size());
    }
    for (size_t j = 0; j < fruits_.size(); ++j) fruits_[j]->reset(j < symbols.size() ? symbols[j] : APPLE);
    fruitGame_ = true;
    giftGame_ = false;
    bombAnswered_ = false;
    fruitRevealing_ = false;
    unansweredPicks_.clear();
    bonusHeader_->setVisible(true);
    bonusHeader_->showTextOpenFruit();
    bonusHeader_->setMoney(0, displayMoneyType_);
}

void NewSlotMachineScene::disableUI_OpenFruits() {
    for (UISlotBonusItem* fruit : fruits_) fruit->setVisible(false);
}

// Picks for a player who let the countdown run out, choosing at random so the game can't stand
// still. In the fruit stage it does nothing while a pick is out, a reveal is running or the bomb
// has been answered, since each of those moves the game on by itself. Any other phase is treated
// as the gift stage.
void NewSlotMachineScene::onActionCountDownBonus(int phase) {
    if (phase == PanelSlotBonusMoney::kPhaseFruit) {
        if (!fruitGame_ || bombAnswered_ || fruitRevealing_ || pickLock_.isHeld()) {
            engine::Log::write("NewSlotMachineScene: a fruit pick is under way; the countdown picks nothing");
            return;
        }
        // Only a fruit that is neither opened nor being picked; with none left the answer will come.
        std::vector<UISlotBonusItem*> open;
        for (UISlotBonusItem* fruit : fruits_) {
            if (!fruit->isHidden() && !fruit->isPicking()) open.push_back(fruit);
        }
        if (open.empty()) {
            // Every fruit opened and no bomb: the server has no fruit to answer for.
            engine::Log::write("NewSlotMachineScene: no fruit left to pick and no bomb");
            giveUpBonusGame();
            return;
        }
        // Picks one entry of the filtered list, so with three fruits open the index runs from 0 to
        // 2. The list can't be empty here, which keeps the upper bound from becoming -1.
        open[static_cast<size_t>(engine::Random::intBetween(0, static_cast<int>(open.size()) - 1))]->pick();
        return;
    }
    if (giftPicked_) return;
    std::vector<UISlotGiftItem*> closed;
    for (UISlotGiftItem* gift : gifts_) {
        if (!gift->isOpening()) closed.push_back(gift);
    }
    if (closed.empty()) return;
    closed[static_cast<size_t>(engine::Random::intBetween(0, static_cast<int>(closed.size()) - 1))]->pick();
}

// Called when a fruit's reveal has finished. A non-zero amount pops up over the fruit and is added
// to the header, and the stage goes on. An amount of 0 is the end of the stage: the countdown
// stops, the bomb swells for half a second, and the gifts follow.
void NewSlotMachineScene::onActionBonusItem(int index, int64_t money) {
    engine::Log::format("NewSlotMachineScene::onActionBonusItem , bonus_money : %lld", static_cast<long long>(money));
    fruitRevealing_ = false;
    if (index < 0 || static_cast<size_t>(index) >= fruits_.size()) return;
    UISlotBonusItem* fruit = fruits_[static_cast<size_t>(index)];
    fruit->setHidden(true);
    if (money != 0) {
        play(kFruitWinSound);
        bonusHeader_->showTextOpenFruit();
        if (engine::ParticleSystem* burst = ParticleManager::getInstance()->createSlotMachineBonusEffec_v1()) {
            burst->setPosition(fruit->getPosition());
            background_->addChild(burst, 100);
        }
        popIn(Utility::convertGold(money, true), fruit->getPosition(), 0.5f, nullptr);
        bonusHeader_->updateBonusMoneyWithEffect(money);
        return;
    }
    play(kBombSound);
    bonusHeader_->stopCountDown();
    engine::Sprite* bomb = Slotmachine_res::createBombSprite();
    bomb->setPosition(fruit->getPosition());
    background_->addChild(bomb);
    Utility::setNodeScale(bomb, 0.85f);
    bomb->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.5f), engine::CallFunc::create([this, bomb] {
                                     bomb->removeFromParent();
                                     showUI_OpenGift();
                                 })));
}

void NewSlotMachineScene::showUI_OpenGift() {
    disableUI_OpenFruits();
    bonusHeader_->setVisible(true);
    bonusHeader_->showTextOpenGift();
    for (UISlotGiftItem* gift : gifts_) gift->reset();
    fruitGame_ = false;
    giftGame_ = true;
    giftPicked_ = false;
    giftAnswered_ = false;
    // Fruits and gifts both count from 0, so a fruit index left in this list would be taken for a
    // gift of the same number and would count towards giving up the gift stage.
    unansweredPicks_.clear();
}

bool NewSlotMachineScene::mayPickFruit(int index) {
    if (ScreenChange::refuses(ScreenChange::Kind::PlayersOwn, "the slot machine's fruit pick")) return false;
    // The lock is tried last: the chain stops at the first refusal, so a pick turned down for
    // another reason doesn't leave the lock held. acquire() failing means another pick is still
    // out.
    if (!fruitGame_ || bombAnswered_ || fruitRevealing_ || !pickLock_.acquire()) return false;
    lockedPickIsGift_ = false;
    lockedPick_ = index;
    return true;
}

bool NewSlotMachineScene::mayPickGift(int index) {
    if (ScreenChange::refuses(ScreenChange::Kind::PlayersOwn, "the slot machine's gift pick")) return false;
    if (!giftGame_ || giftPicked_ || giftAnswered_ || !pickLock_.acquire()) return false;
    lockedPickIsGift_ = true;
    lockedPick_ = index;
    // A single gift may be picked, so this flag closes the stage to further picks and to the
    // countdown. givePicksBack clears it if the pick goes unanswered.
    giftPicked_ = true;
    bonusHeader_->stopCountDown();
    return true;
}

// Matches an answer to its pick by stage and index. Say fruit 4 went unanswered and fruit 7 is out
// now: an answer for 7 releases the lock, while a late answer for 4 only takes 4 off the
// unanswered list and leaves the lock to 7. Releasing it for any answer would let a second pick go
// out beside the first.
void NewSlotMachineScene::answerPick(bool gift, int index) {
    if (pickLock_.isHeld() && lockedPickIsGift_ == gift && lockedPick_ == index) {
        pickLock_.release();
        return;
    }
    const bool stageOfThePick = gift ? giftGame_ : fruitGame_;
    const auto givenUp = std::find(unansweredPicks_.begin(), unansweredPicks_.end(), index);
    if (stageOfThePick && givenUp != unansweredPicks_.end()) {
        // The server did answer it: only picks never answered count towards giving the stage up.
        unansweredPicks_.erase(givenUp);
        engine::Log::format("NewSlotMachineScene: the late answer of pick %d takes back its count", index);
        return;
    }
    if (pickLock_.isHeld()) {
        engine::Log::format("NewSlotMachineScene: the late answer of pick %d; the pick out keeps its lock", index);
    }
}

// Runs when the lock is given up without an answer. The pick is counted, and below
// kUnansweredPicksToGiveUp the stage opens again: the items take taps and the header shows its
// prompt anew. At the limit the whole bonus game is given up, so a silent server can't hold the
// player in it.
void NewSlotMachineScene::givePicksBack() {
    // A pick whose stage has been decided meanwhile (a late bomb, a late gift) has nothing to give back.
    const bool stageOver = giftGame_ ? giftAnswered_ : bombAnswered_ || !bonusGame_;
    if (stageOver) {
        engine::Log::write("NewSlotMachineScene: the bonus pick went unanswered after its stage ended");
        return;
    }
    unansweredPicks_.push_back(lockedPick_);
    if (static_cast<int>(unansweredPicks_.size()) >= kUnansweredPicksToGiveUp) {
        engine::Log::format("NewSlotMachineScene: %zu picks of this bonus stage went unanswered",
                            unansweredPicks_.size());
        giveUpBonusGame();
        return;
    }
    engine::Log::write("NewSlotMachineScene: the bonus pick went unanswered; the items take taps again");
    if (giftGame_) {
        giftPicked_ = false;
        for (UISlotGiftItem* gift : gifts_) gift->cancelPick();
        bonusHeader_->showTextOpenGift();
        return;
    }
    for (UISlotBonusItem* fruit : fruits_) {
        // An opened fruit stays as it is; offering it again would send a pick for an index that
        // has been answered.
        if (!fruit->isHidden()) fruit->cancelPick();
    }
    bonusHeader_->showTextOpenFruit();
}

// Called when the gift has opened. The other gifts disappear, the amount pops up over the chosen
// one, and the game closes when that label goes: half a second of rising plus 0.75 seconds of
// lingering, 1.25 in all.
void NewSlotMachineScene::onActionGiftItem(int index, int64_t money) {
    engine::Log::format("NewSlotMachineScene::onActionGiftItem , bonus_money : %lld", static_cast<long long>(money));
    if (index < 0 || static_cast<size_t>(index) >= gifts_.size()) return;
    play(kFruitWinSound);
    bonusHeader_->stopCountDown();
    UISlotGiftItem* chosen = gifts_[static_cast<size_t>(index)];
    for (UISlotGiftItem* gift : gifts_) {
        if (gift != chosen) gift->setVisible(false);
    }
    popIn(Utility::convertGold(money, true), chosen->getPosition(), 0.75f, [this, chosen, money] {
        chosen->setVisible(false);
        endBonusGame(money);
    });
    bonusHeader_->updateMoneyWithEffect(money);
}

// Announces the bonus and closes the game. The balance panel isn't touched here; it changes when
// the controller reports the player's money or the next win lands. closeBonusGame must come before
// afterBonusGame, or followUp would still find bonusGame_ on and start the fruits again.
void NewSlotMachineScene::endBonusGame(int64_t money) {
    bonusHeader_->setVisible(false);
    LanguageObj* text =
        LanguageObj::createWithParamString("Bạn nhận được %s bonus!", Utility::convertGold(money, true));
    showToast(text);
    text->release();
    closeBonusGame();
    afterBonusGame();
}

// The server has no stage for the picks any more, so nothing would end the game: it ends here, as
// after a lost request, and the server's next total settles the balance.
void NewSlotMachineScene::giveUpBonusGame() {
    engine::Log::write("NewSlotMachineScene: the bonus game ends without its answer");
    bonusHeader_->stopCountDown();
    bonusHeader_->setVisible(false);
    disableUI_OpenFruits();
    for (UISlotGiftItem* gift : gifts_) gift->setVisible(false);
    closeBonusGame();
    // Auto spin ends before afterBonusGame runs, because that method asks for the next spin
    // whenever the flag is on.
    if (controller_->getIsAutoRotate()) endAutoSpin();
    afterBonusGame();
}

void NewSlotMachineScene::closeBonusGame() {
    for (UIFruitColumn* reel : reels_) reel->setVisible(true);
    fruitGame_ = false;
    giftGame_ = false;
    bonusGame_ = false;
    controller_->setIsBonusGame(false);
}

// The rest of the answer follows the bonus game: the jackpot banner, the free spins, or auto spin.
void NewSlotMachineScene::afterBonusGame() {
    if (jackpot_ || freeSpinsLeft()) {
        followUp();
        return;
    }
    // The display's follow-ups end before the next spin is requested. If a win label is still
    // rising the display stays on a little longer, and an answer that comes in that time is kept
    // until it has finished.
    endFollowUps();
    if (controller_->getIsAutoRotate()) requestSpin();
}

// ---- helpers ----

void NewSlotMachineScene::after(float seconds, const std::function<void()>& step) {
    // The step runs as an action of the screen itself and not of some label or banner, so it
    // doesn't depend on any of those staying alive.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(step)));
}

// Shows a win that climbs 100 units while fading for 1.5 seconds, then waits half a second. The
// label is removed before the callback runs, so whatever the callback starts, even the next spin's
// display, doesn't meet the old label.
void NewSlotMachineScene::riseAndFade(const std::string& text, const engine::Vec2& at,
                                      const std::function<void()>& then) {
    engine::Label* label = engine::Label::createWithBMFont(kWinFont, text);
    label->setPosition(at);
    label->setScale(2.0f);
    addChild(label, 100);
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(1.5f, engine::Vec2(0, 100)), engine::FadeTo::create(1.5f, 0)),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([label, then] {
            label->removeFromParent();
            if (then) then();
        })));
}

// The counterpart for bonus amounts: the label starts invisible, fades in over half a second while
// rising 50 units, and stays for the given time. The callback may be null, as it is for a fruit,
// where nothing waits for the label to go.
void NewSlotMachineScene::popIn(const std::string& text, const engine::Vec2& at, float linger,
                                const std::function<void()>& then) {
    engine::Label* label = engine::Label::createWithBMFont(kLoseFont, text);
    label->setPosition(at);
    label->setOpacity(0);
    addChild(label, 100);
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 50)), engine::FadeTo::create(0.5f, 255)),
        engine::DelayTime::create(linger), engine::CallFunc::create([label, then] {
            label->removeFromParent();
            if (then) then();
        })));
}
