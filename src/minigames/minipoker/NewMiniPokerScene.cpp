/*
 * Runs the Mini Poker screen: the player picks a money type and a bet, a spin request goes out
 * through the shared controller, and its answer is played out in timed steps. notification passes
 * a result to onResult, which starts the reels or queues the answer. The last reel to stop begins
 * showResult's chain of cards, win dialog for high hands, money and stop. displaying_ spans that
 * chain, and refreshPlaying joins it with the request still out into the controller's playing
 * flag, which gates the buttons. Wins wait in creditsToLand_ until their label ends or the screen
 * goes.
 */
#include "minigames/minipoker/NewMiniPokerScene.h"

#include <functional>
#include <optional>
#include <string>

#include "Controller/LanguageObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewMiniPokerController/MiniPokerGetDataObj.h"
#include "Controller/NewMiniPokerController/MiniPokerResultObj.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NewSlotMachineController/SlotMachineUpdateJackpotObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/LanguageHelper.h"
#include "Utils/SaturatingMoney.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "minigames/common/DialogHistorySlotMachine.h"
#include "minigames/common/Mini_poker_card_res.h"
#include "minigames/common/Mini_poker_res.h"
#include "minigames/common/PanelMiniPokerJackpot.h"
#include "minigames/common/PanelMiniPokerMyMoney.h"
#include "minigames/common/PanelMiniPokerTotalUser.h"
#include "minigames/common/SlotRulesPage.h"
#include "minigames/minipoker/MiniPokerColumn.h"
#include "minigames/minipoker/MiniPokerRewardCell.h"
#include "minigames/minipoker/MiniPokerWinDialog.h"
#include "minigames/minipoker/NewMiniPokerInfoScene.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/ScreenChange.h"
#include "ui/DialogWaiting.h"
#include "ui/ParticleManager.h"

using TexturePacker::Mini_poker_card_res;
using TexturePacker::Mini_poker_res;
using TextureResType = engine::ui::Widget::TextureResType;

namespace {

const char* const kTapSound = "Sound/general/button_tap.mp3";
const char* const kPushSound = "Sound/slot_machine/push_button.mp3";
const char* const kWinSound = "Sound/LuckyWheel/win.mp3";
const char* const kBigWinSound = "Sound/slot_machine/big_win_money.mp3";
const char* const kWinFont = "fonts/Roboto_CoinWin.fnt";
const char* const kLoseFont = "fonts/Roboto_CoinLose.fnt";
const char* const kLeaveRefused = "Bạn không thể thoát game khi đang chơi!";
const char* const kPlayingRefused = "Game đang chơi.Bạn không thể tiếp tục quay!";
const char* const kAutoSpinEnds = "Lượt quay kế tiếp sẽ dừng 'Tự Quay' !";
const char* const kJackpotPollKey = "mini_poker_jackpot";
constexpr float kBetTitleSize = 26.0f;
constexpr float kLeaveSlideSeconds = 0.3f;
constexpr float kHelpSlideSeconds = 0.3f;
constexpr int kHelpZOrder = 1004;
// The rise and the fade run together for 1.5 s and the label then lingers 0.5 s, so the step
// passed to floatAmount runs 2 s after the label appears.
constexpr float kFloatRise = 100.0f;
constexpr float kFloatSeconds = 1.5f;
constexpr float kFloatLinger = 0.5f;
constexpr float kFloatScale = 2.0f;

// Holds pointers to the static names in Mini_poker_res, not copies, so it must be filled from
// objects that outlive it and not from temporaries.
struct SpinPictures {
    const std::string* autoSpin;
    const std::string* stop;
    const std::string* spin;
    const std::string* spinPressed;
};

// Codes 0 and 1 have button sets of their own; any other language code gets the en_ set, so the
// four pointers are set whatever the code.
SpinPictures spinPictures() {
    switch (LanguageHelper::getInstance()->getLanguageCode()) {
        case 0:
            return {&Mini_poker_res::vn_btn_auto_spin, &Mini_poker_res::vn_btn_stop,
                    &Mini_poker_res::vn_btn_spin_normal, &Mini_poker_res::vn_btn_spin_active};
        case 1:
            return {&Mini_poker_res::kh_btn_auto_spin, &Mini_poker_res::kh_btn_stop, &Mini_poker_res::kh_btn_normal,
                    &Mini_poker_res::kh_btn_active};
        default:
            return {&Mini_poker_res::en_btn_auto_spin, &Mini_poker_res::en_btn_stop, &Mini_poker_res::en_btn_normal,
                    &Mini_poker_res::en_btn_spin};
    }
}

// A multiplier without a case of its own, MPJ_NORMAL for one, gets the x1 badge, so addJackpotText
// has a frame name in every case.
const std::string& jackpotBadge(JackpotResult multiplier) {
    switch (multiplier) {
        case MPJ_X2:
            return Mini_poker_res::x2_jackpot;
        case MPJ_X3:
            return Mini_poker_res::x3_jackpot;
        case MPJ_X4:
            return Mini_poker_res::x4_jackpot;
        case MPJ_X5:
            return Mini_poker_res::x5_jackpot;
        default:
            return Mini_poker_res::x1_jackpot;
    }
}

bool isCardId(int id) { return id >= 0 && id < MiniPokerCard::kCardCount; }

engine::Size screenSize() { return engine::Director::getInstance()->getVisibleSize(); }

}  // namespace

// The scene is returned even when the screen fails to build; it is then empty, and the caller gets
// no null to test.
engine::Scene* NewMiniPokerScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NewMiniPokerScene* screen = create()) scene->addChild(screen);
    return scene;
}

NewMiniPokerScene* NewMiniPokerScene::create() {
    auto* screen = new NewMiniPokerScene();
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// The sprite frames go into the cache here because init builds its sprites by frame name. The
// registrations made here are undone by the destructor, which also runs when init fails and create
// releases the screen.
NewMiniPokerScene::NewMiniPokerScene() {
    Mini_poker_res::addSpriteFramesToCache();
    Mini_poker_card_res::addSpriteFramesToCache();
    LanguageHelper::getInstance()->loadTextImage_GameMauBinh();
    controller_ = NewMiniPokerController::getInstance();
    sceneType = kSceneMiniPoker;
    controller_->addNotification(this);
    controller_->screenOpened();
    // A request sent from an earlier screen may still be out: this one waits for it too.
    refreshPlaying();
    // The callback holds a bare this, so the destructor has to withdraw it; the controller would
    // otherwise call into a destroyed screen.
    controller_->spinRequests().setOnGivenUp(this, [this] { onSpinGivenUp(); });
}

// Mirrors the constructor: cached pictures go, then the listener, the give-up callback and the
// opened mark on the controller. Anything newly registered in the constructor needs its
// counterpart here.
NewMiniPokerScene::~NewMiniPokerScene() {
    Mini_poker_res::removeSpriteFramesFromCache();
    Mini_poker_card_res::removeSpriteFramesFromCache();
    LanguageHelper::getInstance()->unloadTextImage_GameMauBinh();
    removeTexture();
    controller_->removeNotification(this);
    controller_->spinRequests().forgetOnGivenUp(this);
    controller_->screenClosed();
    unscheduleUpdate();
    unschedule(kJackpotPollKey);
}

bool NewMiniPokerScene::init() {
    if (!SceneBase::init()) return false;
    // The order of these calls matters. createBody places the panel by footer_, createUIListCard
    // puts the reels on panel_, addJackpotText lines its badge up with balancePanel_, and
    // onActionBtnMoneyType writes to the gold and chip buttons, the bet buttons, the pay table and
    // both money panels.
    createRemain();
    createFooter();
    createBody();
    createButtons();
    createUIListCard();
    MiniPokerGetDataObj* data = controller_->getDataObj();
    addJackpotText(data ? data->getJackpotResult() : MPJ_NORMAL);
    // Fills the bet levels, pay table and balance for the first time. It comes before
    // updateJackpot, whose request carries the chosen money type and bet.
    onActionBtnMoneyType(FREE_MONEY);
    scheduleUpdate();
    // Asks once right away, so the jackpot needn't wait for the first poll interval to pass.
    updateJackpot(0);
    schedule([this](float dt) { updateJackpot(dt); }, kJackpotPollSeconds, kJackpotPollKey);
    return true;
}

void NewMiniPokerScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    engine::Log::write("NewMiniPokerScene::onEnterTransitionDidFinish");
}

void NewMiniPokerScene::onExitTransitionDidStart() {
    SceneBase::onExitTransitionDidStart();
    landEveryWin();
}

// Whatever road the screen goes by: the wins of the result on show, of the labels still rising and
// of the answers kept behind land once; the reels stop and auto spin ends.
void NewMiniPokerScene::landEveryWin() {
    // The flag makes a second call do nothing, so no win is landed twice however often the screen
    // is told to leave.
    if (gone_) return;
    gone_ = true;
    unscheduleUpdate();
    controller_->setIsAutoRotate(false);
    // The result on show joins the labels' credits first and the kept answers follow in order of
    // arrival; landAll then settles the lot, including wins whose label was never made.
    landShownWinLater();
    for (const std::unique_ptr<KeptAnswer>& kept : keptAnswers_) {
        creditsToLand_.add({kept->moneyType, kept->result->getWinMoney(), kept->answerMark});
    }
    keptAnswers_.clear();
    creditsToLand_.landAll();
}

// Moves the win on show into creditsToLand_ and clears it in the same call. Both the money step
// and the screen's exit come here, and whichever is second finds nothing to add, so the win is
// queued once.
void NewMiniPokerScene::landShownWinLater() {
    if (!shownWin_) return;
    creditsToLand_.add(*shownWin_);
    shownWin_.reset();
}

void NewMiniPokerScene::removeTexture() { SceneBase::removeTexture(); }

void NewMiniPokerScene::update(float dt) {
    // The reels advance on this screen's tick, so unscheduling the update in landEveryWin ends
    // these calls to them.
    for (MiniPokerColumn* reel : reels_) reel->update(dt);
}

void NewMiniPokerScene::updateJackpot(float /*dt*/) {
    controller_->request_UpdateJackpot(moneyType_, selectedBetMoney());
}

// Gives 0 for a level that isn't offered: with levels {100, 500} and level 2 chosen, 2 is not
// below 2. A negative level turns into a huge size_t and gives 0 as well.
int64_t NewMiniPokerScene::selectedBetMoney() const {
    const size_t level = static_cast<size_t>(selectedBet_);
    return level < betLevels_.size() ? betLevels_[level] : 0;
}

// ---- layout ----

engine::ui::Button* NewMiniPokerScene::makeButton(const std::string& normal, const std::string& pressed, int tag) {
    // The buttons made here share one handler, and onTouchEvent tells them apart by tag alone, so
    // a new button needs a tag of its own and a case there.
    engine::ui::Button* button = engine::ui::Button::create(normal, pressed, "", TextureResType::Plist);
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onTouchEvent(sender, type); });
    return button;
}

void NewMiniPokerScene::createRemain() {
    const engine::Size visible = screenSize();
    background_ = engine::Sprite::createWithSpriteFrameName("main_background.png");
    const engine::Size size = background_->getContentSize();
    // Guards the divisions below against a picture without a size. Width and height are fitted
    // separately, so the picture fills the screen without keeping its proportions.
    if (size.width > 0 && size.height > 0) {
        background_->setScaleX(visible.width / size.width);
        background_->setScaleY(visible.height / size.height);
    }
    background_->setPosition(visible.width / 2, visible.height / 2);
    addChild(background_, 0);
}

void NewMiniPokerScene::createFooter() {
    footer_ = Mini_poker_res::createMini_poker_bg_footerSprite();
    const engine::Size footerSize = footer_->getContentSize();
    footer_->setPosition(footerSize.width / 2, footerSize.height / 2);
    background_->addChild(footer_, 1);

    LanguageObj* sampleName = LanguageObj::create("Tứ quý", "បួនបួន", "royal");
    // This cell is used just for its size, which the margins need before the real rows exist. If
    // it can't be made the size is zero and the rows' centres still spread evenly over the footer.
    MiniPokerRewardCell* measure = MiniPokerRewardCell::create(MP_2DOI, sampleName, 10);
    sampleName->release();
    const engine::Size cell = measure ? measure->getContentSize() : engine::Size::ZERO;
    // Each margin is a sixth of the room left, so cells get one margin at the edge and two between
    // them. With a 660 wide footer and 200 wide cells mx is 10, and the centres fall at 110 times
    // 1, 3 and 5: 110, 330 and 550.
    const float mx = (footerSize.width - 3 * cell.width) / 6;
    const float my = (footerSize.height - 3 * cell.height) / 6;
    for (int i = 0; i < kPayTableRows; ++i) {
        // The name and win given here are placeholders; updateFooterData replaces them with the
        // table of the chosen money type and bet.
        LanguageObj* name = LanguageObj::createWithTextGlobal("Index " + std::to_string(i));
        MiniPokerRewardCell* row = MiniPokerRewardCell::create(MP_2DOI, name, i + 1);
        name->release();
        if (!row) continue;
        const int column = i % 3;
        const int line = i / 3;
        row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        row->setPosition(engine::Vec2((cell.width / 2 + mx) * static_cast<float>(2 * column + 1),
                                      (cell.height / 2 + my) * static_cast<float>(2 * line + 1)));
        footer_->addChild(row, 0);
        payTable_.push_back(row);
    }
}

void NewMiniPokerScene::createBody() {
    panel_ = Mini_poker_res::createMini_poker_panelSprite();
    const engine::Size panelSize = panel_->getContentSize();
    // Stands the panel on the footer, its bottom edge at the footer's top, which is why the footer
    // has to be placed first.
    panel_->setPosition(footer_->getPositionX(),
                        footer_->getPositionY() + footer_->getContentSize().height / 2 + panelSize.height / 2);
    background_->addChild(panel_, 2);
    // The bet buttons come before the spin buttons, which take their height and spacing from them.
    createBetButtons(panelSize);
    createSpinButtons();
    createMoneyPanels(panelSize);
}

void NewMiniPokerScene::createBetButtons(const engine::Size& /*panelSize*/) {
    const char* titles[kBetLevels] = {"$10", "$100", "$1000"};
    for (int i = 0; i < kBetLevels; ++i) {
        // The tag is the first bet's tag plus the level, and onTouchEvent subtracts it again to
        // get the level, so the three betting tags must stay consecutive.
        engine::ui::Button* bet = makeButton(Mini_poker_res::mini_poker_btn_bet_normal,
                                             Mini_poker_res::mini_poker_btn_bet_active, MINI_POKER_BTN_BETTING_1 + i);
        bet->setTitleText(titles[i]);
        bet->setTitleFontSize(kBetTitleSize);
        const engine::Size size = bet->getContentSize();
        // The first button leaves a quarter of its width free at the left edge and the others
        // follow edge to edge. With buttons 80 wide the centres are at 60, 140 and 220.
        if (i == 0) {
            bet->setPosition(engine::Vec2(3 * size.width / 4, size.height));
        } else {
            engine::ui::Button* before = betButtons_[i - 1];
            bet->setPosition(
                engine::Vec2(before->getPositionX() + before->getContentSize().width, betButtons_[0]->getPositionY()));
        }
        panel_->addChild(bet, 0);
        betButtons_[i] = bet;
    }
}

void NewMiniPokerScene::createSpinButtons() {
    const SpinPictures pictures = spinPictures();
    const float y = betButtons_[0]->getPositionY();
    const float betWidth = betButtons_[1]->getContentSize().width;

    autoButton_ = makeButton(*pictures.autoSpin, *pictures.autoSpin, MINI_POKER_BTN_AUTO_ROTATE);
    autoButton_->setPressedActionEnabled(false);
    // Sets the centre 1.4 bet widths to the right of the third bet: with 80 wide bets and the
    // third at 220, that is 332.
    autoButton_->setPosition(engine::Vec2(betButtons_[2]->getPositionX() + 7 * betWidth / 5, y));
    panel_->addChild(autoButton_, 0);

    stopButton_ = makeButton(*pictures.stop, *pictures.stop, MINI_POKER_BTN_STOP_AUTO_ROTATE);
    stopButton_->setPressedActionEnabled(false);
    // Stop lies exactly over auto spin, and one of the two is visible at a time: onAutoSpin and
    // endAutoSpin swap them. Showing both would let one cover the other.
    stopButton_->setPosition(autoButton_->getPosition());
    stopButton_->setVisible(false);
    panel_->addChild(stopButton_, 0);

    spinButton_ = makeButton(*pictures.spin, *pictures.spinPressed, MINI_POKER_BTN_ROTATE);
    spinButton_->setPressedActionEnabled(false);
    // Leaves a gap of a sixth of a bet button's width between auto spin and spin, whatever the
    // widths of their language's pictures.
    spinButton_->setPosition(engine::Vec2(autoButton_->getPositionX() + autoButton_->getContentSize().width / 2 +
                                              betWidth / 6 + spinButton_->getContentSize().width / 2,
                                          y));
    panel_->addChild(spinButton_, 0);
}

void NewMiniPokerScene::createMoneyPanels(const engine::Size& panelSize) {
    balancePanel_ =
        PanelMiniPokerMyMoney::create(NewLoginController::getInstance()->getUserMoney(moneyType_), moneyType_);
    const engine::Size balance = balancePanel_->getContentSize();
    balancePanel_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    balancePanel_->setPosition(
        engine::Vec2(panelSize.width - balance.width / 4, panelSize.height - 3 * balance.height / 4));
    panel_->addChild(balancePanel_, 10);
    Utility::setNodeScale(balancePanel_, 1);

    jackpotPanel_ = PanelMiniPokerJackpot::create(0, moneyType_);
    jackpotPanel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The height is worked out from the balance panel's size, not from this panel's own, so that
    // the two stand on one line.
    jackpotPanel_->setPosition(
        engine::Vec2(jackpotPanel_->getContentSize().width / 4, panelSize.height - 3 * balance.height / 4));
    panel_->addChild(jackpotPanel_, 10);
    Utility::setNodeScale(jackpotPanel_, 1);
}

void NewMiniPokerScene::createButtons() {
    const engine::Size visible = screenSize();
    engine::Sprite* header = Mini_poker_res::createMini_poker_bg_headerSprite();
    header->setPosition(visible.width / 2, visible.height - header->getContentSize().height / 2);
    background_->addChild(header, 1);

    engine::ui::Button* back =
        makeButton(Mini_poker_res::mini_poker_btn_back, Mini_poker_res::mini_poker_btn_back, MINI_POKER_BTN_BACK);
    const engine::Size backSize = back->getContentSize();
    back->setPosition(engine::Vec2(3 * backSize.width / 4, visible.height - 3 * backSize.height / 4));
    addChild(back, 2);
    // The back button's height on the screen sets the line on which the buttons and the player
    // count below are placed.
    const float y = back->getPositionY();

    goldButton_ = makeButton(Mini_poker_res::btn_gold_normal, Mini_poker_res::btn_gold_active, MINI_POKER_BTN_GOLD);
    goldButton_->setPosition(
        engine::Vec2(back->getPositionX() + backSize.width + goldButton_->getContentSize().width / 2, y));
    addChild(goldButton_, 2);
    chipButton_ = makeButton(Mini_poker_res::btn_chip_normal, Mini_poker_res::btn_chip_active, MINI_POKER_BTN_CHIP);
    chipButton_->setPosition(engine::Vec2(
        goldButton_->getPositionX() + goldButton_->getContentSize().width / 2 + chipButton_->getContentSize().width / 2,
        y));
    addChild(chipButton_, 2);

    engine::ui::Button* history = makeButton(Mini_poker_res::mini_poker_btn_history,
                                             Mini_poker_res::mini_poker_btn_history, MINI_POKER_BTN_HISTORY);
    history->setPosition(engine::Vec2(visible.width - 3 * history->getContentSize().width / 4, y));
    addChild(history, 2);
    engine::ui::Button* help = makeButton(Mini_poker_res::btn_help, Mini_poker_res::btn_help, MINI_POKER_BTN_HELP);
    help->setPosition(engine::Vec2(history->getPositionX() - 5 * help->getContentSize().width / 4, y));
    addChild(help, 0);

    playersPanel_ = PanelMiniPokerTotalUser::create(0);
    playersPanel_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    playersPanel_->setPosition(engine::Vec2(help->getPositionX() - 3 * help->getContentSize().width / 4, y));
    addChild(playersPanel_, 2);
}

void NewMiniPokerScene::createUIListCard() {
    engine::Sprite* window = Mini_poker_res::createMini_poker_bg_cardSprite();
    const engine::Size panelSize = panel_->getContentSize();
    const engine::Size windowSize = window->getContentSize();
    // Raises the card window above the panel's middle by a ninth of its own height; a window 180
    // high sits 20 higher.
    window->setPosition(panelSize.width / 2, panelSize.height / 2 + windowSize.height / 9);
    panel_->addChild(window, 0);

    MiniPokerColumn* measure = MiniPokerColumn::create();
    const float reelWidth = measure ? measure->getContentSize().width : 0;
    // Splits what the reels leave free evenly between both sides: a 700 wide window whose reels
    // take 600 in total gets 50 left and right.
    const float margin = (windowSize.width - kReels * reelWidth) / 2;
    for (int i = 0; i < kReels; ++i) {
        MiniPokerColumn* reel = MiniPokerColumn::create();
        if (!reel) continue;
        reel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        reel->setPosition(static_cast<float>(i) * reelWidth + margin, windowSize.height / 2);
        reel->setColumnIndex(i);
        // Each reel reports its stop to the same counter, which doesn't care in what order they
        // finish.
        reel->setOnRotateDone([this] { onRotateColumnDone(); });
        window->addChild(reel, 2);
        reels_.push_back(reel);
    }
}

// ---- money type, bet, jackpot badge ----

void NewMiniPokerScene::onActionBtnMoneyType(MoneyType moneyType) {
    // Set before anything else because updateEnableBtnBettingMoney reads the member to choose the
    // pay table and the jackpot. betLevels_ must be renewed before that call too, as it turns
    // level 0 into an amount.
    moneyType_ = moneyType;
    goldButton_->loadTextureNormal(
        moneyType == FREE_MONEY ? Mini_poker_res::btn_gold_active : Mini_poker_res::btn_gold_normal,
        TextureResType::Plist);
    chipButton_->loadTextureNormal(
        moneyType == FREE_MONEY ? Mini_poker_res::btn_chip_normal : Mini_poker_res::btn_chip_active,
        TextureResType::Plist);
    MiniPokerGetDataObj* data = controller_->getDataObj();
    betLevels_ = data ? data->getListBetMoney(moneyType) : std::vector<int64_t>();
    if (betLevels_.size() < kBetLevels) {
        engine::Log::format("NewMiniPokerScene: %zu bet levels for money type %d; the others are off",
                            betLevels_.size(), static_cast<int>(moneyType));
    }
    for (int i = 0; i < kBetLevels; ++i) {
        // A level the data lacks gets a blank, disabled button: with two levels the third can't be
        // pressed, so a tap can't choose a bet of 0.
        const bool offered = static_cast<size_t>(i) < betLevels_.size();
        betButtons_[i]->setTitleText(offered ? std::to_string(betLevels_[static_cast<size_t>(i)]) : "");
        betButtons_[i]->setEnabled(offered);
    }
    // The choice goes back to the first level, since the other money type has a list of its own
    // and the old index may not exist in it.
    updateEnableBtnBettingMoney(0);
    balancePanel_->setMoney(NewLoginController::getInstance()->getUserMoney(moneyType), moneyType);
}

void NewMiniPokerScene::updateEnableBtnBettingMoney(int level) {
    selectedBet_ = level;
    for (engine::ui::Button* bet : betButtons_) {
        bet->loadTextureNormal(Mini_poker_res::mini_poker_btn_bet_normal, TextureResType::Plist);
    }
    // Any level but 0 and 1 lights the third button. The loop above has put the normal picture on
    // all of them, so one stays lit.
    const int chosen = level == 0 ? 0 : level == 1 ? 1 : 2;
    betButtons_[chosen]->loadTextureNormal(Mini_poker_res::mini_poker_btn_bet_active, TextureResType::Plist);
    MiniPokerGetDataObj* data = controller_->getDataObj();
    const int64_t bet = selectedBetMoney();
    updateFooterData(data ? data->getMiniPokerRewardObj(moneyType_, bet) : nullptr);
    jackpotPanel_->setMoney(data ? data->getCurrentJackpot(moneyType_, bet) : 0, moneyType_);
}

void NewMiniPokerScene::updateFooterData(MiniPokerRewardObj* table) {
    // No table leaves the rows as they were, while the jackpot panel is still set by the caller.
    if (!table) return;
    const std::vector<MPType> types = table->getListMPTypes();
    const std::vector<LanguageObj*> names = table->getListTextMpType();
    const std::vector<int64_t> wins = table->getListWinMoney();
    // The table's rows are parallel by index; the model keeps only complete rows.
    for (size_t i = 0; i < payTable_.size() && i < types.size(); ++i) {
        // The loop ends at the shorter of the two lists: with nine rows and seven hands, the last
        // two rows keep their earlier text.
        payTable_[i]->updateData(types[i], names[i], wins[i]);
    }
}

void NewMiniPokerScene::addJackpotText(JackpotResult multiplier) {
    // Remembered on the controller so that showResult_StopGame can show the same badge again when
    // it has no result to read one from.
    controller_->setJackpotResultCurrent(multiplier);
    // This runs again after each spin, so the old badge goes first, together with the glows that
    // are its children.
    panel_->removeChildByTag(kTagJackpotBadge);
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(jackpotBadge(multiplier));
    const engine::Size size = badge->getContentSize();
    badge->setPosition(panel_->getContentSize().width / 2, balancePanel_->getPositionY() + size.height / 6);
    panel_->addChild(badge, 10, kTagJackpotBadge);
    Utility::setNodeScale(badge, 1);
    // Three glows spread along the badge, in the middle and at either quarter: for a width of 200
    // they sit at 100, 50 and 150.
    const float xs[] = {size.width / 2, size.width / 4, 3 * size.width / 4};
    for (float x : xs) {
        engine::ParticleSystem* glow = ParticleManager::getInstance()->createLW_VipEff();
        if (!glow) continue;
        glow->setDuration(-1);
        glow->setPositionType(engine::ParticleSystem::PositionType::Relative);
        glow->setPosition(x, size.height / 2);
        badge->addChild(glow, 1);
    }
}

// ---- touches ----

void NewMiniPokerScene::onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Acts on the release over the button alone; the press, moves and a cancelled touch do
    // nothing, so one tap is one action.
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    engine::AudioEngine::getInstance()->playEffect(kTapSound);
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    switch (tag) {
        case MINI_POKER_BTN_BACK:
            engine::Log::write("MINI_POKER_BTN_BACK");
            onBack();
            break;
        case MINI_POKER_BTN_GOLD:
        case MINI_POKER_BTN_CHIP:
            engine::Log::write(tag == MINI_POKER_BTN_GOLD ? "MINI_POKER_BTN_GOLD" : "MINI_POKER_BTN_CHIP");
            // Gold stands for FREE_MONEY and chip for PAID_MONEY. Neither can be changed while a
            // request is out or a result is on show.
            if (!refusedWhilePlaying()) onActionBtnMoneyType(tag == MINI_POKER_BTN_GOLD ? FREE_MONEY : PAID_MONEY);
            break;
        case MINI_POKER_BTN_HELP:
            showInfoLayer();
            break;
        case MINI_POKER_BTN_RANK:
            engine::Log::write("MINI_POKER_BTN_RANK");
            visibleWebView(SlotRulesPage::address());
            break;
        case MINI_POKER_BTN_HISTORY:
            engine::Log::write("MINI_POKER_BTN_HISTORY");
            requestHistory();
            break;
        case MINI_POKER_BTN_AUTO_ROTATE:
            engine::Log::write("MINI_POKER_BTN_AUTO_ROTATE");
            onAutoSpin();
            break;
        case MINI_POKER_BTN_STOP_AUTO_ROTATE:
            engine::Log::write("MINI_POKER_BTN_STOP_AUTO_ROTATE");
            onStopAutoSpin();
            break;
        case MINI_POKER_BTN_ROTATE:
            engine::Log::write("MINI_POKER_BTN_ROTATE");
            onSpin();
            break;
        case MINI_POKER_BTN_BETTING_1:
        case MINI_POKER_BTN_BETTING_2:
        case MINI_POKER_BTN_BETTING_3:
            engine::Log::format("MINI_POKER_BTN_BETTING_%d", tag - MINI_POKER_BTN_BETTING_1 + 1);
            if (!refusedWhilePlaying()) updateEnableBtnBettingMoney(tag - MINI_POKER_BTN_BETTING_1);
            break;
        default:
            break;
    }
}

void NewMiniPokerScene::toast(const char* key) {
    LanguageObj* text = LanguageObj::create(key);
    showToast(text);
    // Drops the reference that create gave to this method, once showToast has been handed the
    // text.
    text->release();
}

// Returns true when the action must not go on, and has told the player so by then; callers simply
// skip their work and add no message.
bool NewMiniPokerScene::refusedWhilePlaying() {
    if (!controller_->getIsPlaying()) return false;
    toast(kPlayingRefused);
    return true;
}

void NewMiniPokerScene::onBack() {
    if (ScreenChange::refuses(ScreenChange::Kind::PlayersOwn, "Mini Poker's back")) return;
    // While a spin is out or on show the back button is refused with a message, so by this way the
    // player can't leave in the middle of a round.
    if (controller_->getIsFreeGamePlaying() || controller_->getIsBonusGame() || controller_->getIsPlaying()) {
        toast(kLeaveRefused);
        return;
    }
    // The controller outlives the screen, so its flags are cleared here. Auto spin can still be on
    // at this point: in the pause between two spins nothing is playing and the check above lets
    // the player through.
    controller_->setIsBonusGame(false);
    controller_->setIsPlaying(false);
    controller_->setIsAutoRotate(false);
    ScreenChange::ask(ScreenChange::Kind::PlayersOwn, "the lobby from Mini Poker", &NewMainScene::scene,
                      engine::SceneTransition::slideInFromLeft(kLeaveSlideSeconds));
}

void NewMiniPokerScene::requestHistory() {
    if (ScreenChange::refuses(ScreenChange::Kind::PlayersOwn, "Mini Poker's history")) return;
    // The waiting dialog opens before the request is sent, so that an answer finds it open and
    // onHistoryAnswer can close it.
    enableWaitingDialog(DialogWaiting::kDefaultSeconds, {kNewNotify_MiniPoker_History}, {controller_, false});
    controller_->request_History();
}

void NewMiniPokerScene::requestSpin() {
    if (ScreenChange::refuses(ScreenChange::Kind::PlayersOwn, "Mini Poker's spin")) return;
    if (betLevels_.empty()) {
        engine::Log::write("NewMiniPokerScene: no bet level to spin with; nothing sent");
        return;
    }
    const int64_t bet = selectedBetMoney();
    // The controller turns down a second spin while one is out, so a doubled call can't stake
    // twice. After an accepted one the playing flag must be renewed, or the buttons would stay
    // open.
    if (!controller_->requestSpin(moneyType_, bet)) {
        engine::Log::write("NewMiniPokerScene: a spin request is already out; nothing sent");
        return;
    }
    refreshPlaying();
}

void NewMiniPokerScene::refreshPlaying() {
    // Playing means that a request is out or a result is on show. Between the two the flag has to
    // be worked out anew, so this is called after each change to either: a request sent, answered
    // or given up, a display begun or ended.
    controller_->setIsPlaying(controller_->spinRequests().isOut() || displaying_);
}

void NewMiniPokerScene::onAutoSpin() {
    if (betLevels_.empty()) {
        engine::Log::write("NewMiniPokerScene: no bet level to spin with; auto spin stays off");
        return;
    }
    autoButton_->setVisible(false);
    controller_->setIsAutoRotate(true);
    stopButton_->setVisible(true);
    // With a round under way just the flag is set, and showResult_StopGame sends the next spin
    // when that round ends. Otherwise the first spin goes out now.
    if (!controller_->getIsPlaying()) requestSpin();
}

void NewMiniPokerScene::onStopAutoSpin() {
    toast(kAutoSpinEnds);
    endAutoSpin();
}

// Serves the stop button, an unanswered spin and a lost connection. A result on show plays on to
// its end; showResult_StopGame then finds the flag off and sends no further spin.
void NewMiniPokerScene::endAutoSpin() {
    stopButton_->setVisible(false);
    controller_->setIsAutoRotate(false);
    autoButton_->setVisible(true);
}

void NewMiniPokerScene::onSpinGivenUp() {
    // Auto spin goes on from the end of a shown result. A spin without an answer has none, so the
    // mode would stay on with nothing to drive it.
    if (controller_->getIsAutoRotate()) {
        engine::Log::write("NewMiniPokerScene: the spin went unanswered; auto spin ends");
        endAutoSpin();
    }
    refreshPlaying();
}

void NewMiniPokerScene::onSpin() {
    if (!refusedWhilePlaying()) requestSpin();
}

void NewMiniPokerScene::showInfoLayer() {
    // Removes a page that is still open, so repeated taps don't stack help pages.
    removeChildByTag(kTagHelp);
    NewMiniPokerInfoScene* help = NewMiniPokerInfoScene::create();
    if (!help) return;
    // The page starts one screen width to the right and slides in to 0; its own eventBack moves it
    // back the same way.
    help->setPosition(engine::Director::getInstance()->getWinSize().width, 0);
    help->runAction(engine::MoveTo::create(kHelpSlideSeconds, engine::Vec2(0, 0)));
    addChild(help, kHelpZOrder, kTagHelp);
}

// ---- notifications ----

void NewMiniPokerScene::notification(int code, engine::Ref* payload) {
    // Runs ahead of the switch, and the code then still reaches SceneBase through the default
    // case, so the common handling of a lost connection isn't cut off.
    if (code == kNewNotify_Disconnected && controller_->getIsAutoRotate()) endAutoSpin();
    switch (code) {
        case kNewNotify_MiniPoker_Result:
            onResult();
            break;
        case kNewNotify_DialogUpdateMoney:
            onMoneyChange(payload);
            break;
        case kNewNotify_Player_Money:
            balancePanel_->setMoney(NewLoginController::getInstance()->getUserMoney(moneyType_), moneyType_);
            break;
        case kNewNotify_MiniPoker_History:
            onHistoryAnswer();
            break;
        case kNewNotify_MiniPoker_UpdateJackpot:
            onJackpotUpdate(payload);
            break;
        default:
            SceneBase::notification(code, payload);
            break;
    }
}

void NewMiniPokerScene::onResult() {
    MiniPokerResultObj* result = controller_->getResultObj();
    if (!result) return;
    // Taking the stake uses up the request, so the same answer can't be credited a second time.
    // The playing flag is renewed before the check below, so that it is right on every way out.
    const std::optional<SpinRequests::Spin> stake = controller_->spinRequests().take();
    refreshPlaying();
    if (!stake) {
        engine::Log::write("NewMiniPokerScene: a result no request awaits; nothing shown, nothing credited");
        return;
    }
    // Marked on arrival, not when the result is shown, and carried along with a kept answer, whose
    // turn may come much later.
    const uint64_t answerMark = WinCredits::markNow(stake->moneyType);
    if (!displaying_) {
        startDisplay(result, stake->moneyType, stake->bet, answerMark);
        return;
    }
    // A late answer never starts over the result on show; it follows it.
    engine::Log::write("NewMiniPokerScene: a result came while another is on show; it is kept for after");
    auto kept = std::make_unique<KeptAnswer>();
    kept->result.reset(result);
    kept->moneyType = stake->moneyType;
    kept->bet = stake->bet;
    kept->answerMark = answerMark;
    keptAnswers_.push_back(std::move(kept));
}

// Starts one round from an answer that has just come or was kept. It must not run while another is
// on show, as it overwrites the result, stake and win of the current one; both callers see to
// that.
void NewMiniPokerScene::startDisplay(MiniPokerResultObj* result, MoneyType moneyType, int64_t bet,
                                     uint64_t answerMark) {
    engine::AudioEngine::getInstance()->playEffect(kPushSound);
    shownResult_.reset(result);
    displaying_ = true;
    refreshPlaying();
    // The credit of this spin goes to what its request staked, whatever is chosen later.
    resultMoneyType_ = moneyType;
    resultBet_ = bet;
    // Its label lands it; should the screen go first, the screen's exit does.
    shownWin_ = WinCredits::Credit{moneyType, result->getWinMoney(), answerMark};
    // The count starts from zero before the first reel turns, so stops of an earlier round can't
    // end this one early.
    _number_column_rotate_done = 0;
    const std::vector<int32_t> cards = result->getListCardIdResult();
    for (size_t i = 0; i < reels_.size(); ++i) {
        MiniPokerColumn* reel = reels_[i];
        // A list shorter than the reels gives -1, which isCardId refuses: with three cards the
        // fourth reel, index 3, falls back to the card it already shows.
        int card = i < cards.size() ? cards[i] : -1;
        if (!isCardId(card)) {
            // A reel without a dealt card still stops (on the card it shows), so the result is shown.
            engine::Log::format("NewMiniPokerScene: no valid card for reel %zu; it stops on its own card", i);
            card = reel->getCards().front() ? reel->getCards().front()->getCardID() : 0;
        }
        // The target card is set before the turn starts, so the reel knows where to stop from its
        // first tick.
        reel->setFinalCardID(card);
        reel->startTurn();
    }
}

void NewMiniPokerScene::showNextKeptAnswer() {
    if (keptAnswers_.empty()) return;
    // The entry leaves the queue before startDisplay runs, and the local pointer keeps it alive
    // until its values have been handed over. Taking from the front shows the answers in the order
    // they came.
    std::unique_ptr<KeptAnswer> next = std::move(keptAnswers_.front());
    keptAnswers_.pop_front();
    startDisplay(next->result, next->moneyType, next->bet, next->answerMark);
}

void NewMiniPokerScene::onMoneyChange(engine::Ref* payload) {
    auto* change = dynamic_cast<UpdateMoneyModel*>(payload);
    // A payload of another type, or none, is ignored instead of being read as a money change.
    if (!change) return;
    const int64_t amount = change->getGold();
    floatAmount("-" + Utility::convertGold(amount, true), kLoseFont, 3 * screenSize().width / 4, nullptr);
    // The panel shows one money type; a change of the other leaves it as it is. The change's total is
    // in the record already, so the panel rolls to what the stop shows, never by the change.
    if (change->getMoneyType() == moneyType_) {
        balancePanel_->updateMoneyWithEffect(creditsToLand_.balanceToShow(moneyType_));
    }
}

void NewMiniPokerScene::onHistoryAnswer() {
    disableWaitingDialog();
    // One history dialog at a time: a second answer replaces the one still open.
    removeChildByTag(kTagHistory);
    DialogHistorySlotMachine* dialog = DialogHistorySlotMachine::create("", 1);
    if (!dialog) return;
    const engine::Size visible = screenSize();
    dialog->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    dialog->setIgnoreAnchorPointForPosition(false);
    dialog->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    addChild(dialog, kZOrderDialog, kTagHistory);
    // The list is handed over before showDialog, so the dialog opens with its entries.
    dialog->setListHistoryObj(controller_->getListHistoryObj());
    dialog->showDialog();
    Utility::setNodeScaleY(dialog, 1);
}

void NewMiniPokerScene::onJackpotUpdate(engine::Ref* payload) {
    auto* update = dynamic_cast<SlotMachineUpdateJackpotObj*>(payload);
    if (!update) return;
    playersPanel_->updateMoneyWithNoEffect(update->getCCU());
    jackpotPanel_->updateMoneyWithEffect(update->getCurrentJackpot());
}

// ---- result steps ----

void NewMiniPokerScene::onRotateColumnDone() {
    ++_number_column_rotate_done;
    engine::Log::format("NewMiniPokerScene::onRotateColumnDone , _number_column_rotate_done : %d",
                        _number_column_rotate_done);
    // The round goes on when the last reel has stopped, and the count is cleared for the next one.
    if (_number_column_rotate_done < kReels) return;
    _number_column_rotate_done = 0;
    showResult(kShowCard);
}

void NewMiniPokerScene::onDismissWinDialog() { showResult(kShowMoney); }

// The steps run kShowCard, kDialogWin for the higher hands, kShowMoney, kStopGame. Each one
// arranges the next, so a step that returns without doing so would leave displaying_ set and the
// screen refusing spins.
void NewMiniPokerScene::showResult(int state) {
    switch (state) {
        case kShowCard:
            showResult_ShowCard();
            break;
        case kDialogWin:
            showMiniPokerWinDialog();
            break;
        case kShowMoney:
            showResult_ShowMoney();
            break;
        case kStopGame:
            showResult_StopGame();
            break;
        default:
            break;
    }
}

void NewMiniPokerScene::after(float seconds, const std::function<void()>& step) {
    // The wait is an action on this node, so the step depends on the node's actions still running;
    // it doesn't come once they have been stopped.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(step)));
}

void NewMiniPokerScene::showResult_ShowCard() {
    MiniPokerResultObj* result = shownResult_;
    const MPType type = result ? result->getType() : MP_NONE;
    // Hands count from 1 and rows from 0, so type 3 blinks row 2. The test for MP_NONE comes
    // first, as the subtraction would wrap round to a huge index for type 0.
    const size_t row = static_cast<size_t>(type) - 1;
    if (type > MP_NONE && row < payTable_.size()) payTable_[row]->startAnimation();
    // The marks of the last result are cleared on all reels before the new ones are set; positions
    // outside the reels are skipped.
    for (MiniPokerColumn* reel : reels_) reel->showFocus(false);
    if (result) {
        for (int32_t position : result->getListHighLightCardIndex()) {
            if (position >= 0 && static_cast<size_t>(position) < reels_.size()) reels_[position]->showFocus(true);
        }
    }
    // Hands above MP_SAM go through the win dialog, the others straight to the money. The type is
    // copied into the step, so it doesn't depend on what shownResult_ holds by then.
    after(kStepSeconds, [this, type] { showResult(type > MP_SAM ? kDialogWin : kShowMoney); });
}

void NewMiniPokerScene::showMiniPokerWinDialog() {
    MiniPokerResultObj* result = shownResult_;
    removeChildByTag(kTagWinDialog);
    auto* dialog = new MiniPokerWinDialog();
    if (!dialog->init(result ? result->getWinMoney() : 0, result ? result->getType() : MP_NONE)) {
        dialog->release();
        // If the dialog can't be built the round goes on with the money, so the win is still
        // credited and the screen becomes free again.
        showResult(kShowMoney);
        return;
    }
    dialog->autorelease();
    addChild(dialog, 3, kTagWinDialog);
    dialog->showDialog();
    // The delegate is what carries the round on after the dialog. The dialog closes itself 3.5 s
    // after it was built, so setting it just after showDialog is early enough.
    dialog->setDelegate([this] { onDismissWinDialog(); });
}

void NewMiniPokerScene::showResult_ShowMoney() {
    MiniPokerResultObj* result = shownResult_;
    const int64_t win = result ? result->getWinMoney() : 0;
    const int64_t bet = resultBet_;
    const engine::Size visible = screenSize();
    // The sum stops at the type's limit instead of overflowing for huge bets. With a bet of 100 it
    // is 300: a win of 200 plays the win sound, one of 500 the big one with coins, and 100 or less
    // neither.
    const int64_t threeBets = SaturatingMoney::add(bet, SaturatingMoney::add(bet, bet));
    if (bet < win && win < threeBets) {
        engine::AudioEngine::getInstance()->playEffect(kWinSound);
    } else if (threeBets < win) {
        engine::AudioEngine::getInstance()->playEffect(kBigWinSound);
        if (engine::ParticleSystem* coins = ParticleManager::getInstance()->createSlotMachineCoinEffect()) {
            coins->setPosition(visible.width / 2, 3 * visible.height / 4);
            addChild(coins, 10);
        }
    }
    // The credit must be queued before its label starts, since the label's end lands the first one
    // waiting. Labels last equally long, so they end in the order they began and each lands its
    // own win; a win of 0 gets a label too, which keeps the two in step.
    landShownWinLater();
    floatAmount("+" + Utility::convertGold(win, true), kWinFont, 3 * visible.width / 4 - 50,
                [this] { creditsToLand_.landFirst(); });
    // This wait runs beside the label, not after it, so the stop step doesn't depend on the win
    // having landed.
    after(kStepSeconds, [this] { showResult(kStopGame); });
}

void NewMiniPokerScene::showResult_StopGame() {
    MiniPokerResultObj* result = shownResult_;
    if (result) jackpotPanel_->updateMoneyWithEffect(result->getCurrentJackpot());
    // The balance on show counts to what the record will hold once the wins still rising have landed.
    balancePanel_->updateMoneyWithEffect(creditsToLand_.balanceToShow(moneyType_));
    for (MiniPokerColumn* reel : reels_) reel->reset();
    // Cleared before refreshPlaying, which reads it, and before the next spin or kept answer,
    // which would otherwise count as coming in the middle of a display.
    displaying_ = false;
    refreshPlaying();
    addJackpotText(result ? result->getTypeJackpotResult() : controller_->getJackpotResultCurrent());
    if (controller_->getIsAutoRotate()) {
        after(kStepSeconds, [this] {
            // Asked again after the pause: the player may have stopped auto spin meanwhile, or a
            // kept answer may have taken the screen. In the second case nothing is sent here, and
            // the end of that round plans the next spin.
            if (controller_->getIsAutoRotate() && !controller_->getIsPlaying()) requestSpin();
        });
    }
    // Comes last because startDisplay replaces shownResult_, from which result was read above, and
    // sets displaying_ again.
    showNextKeptAnswer();
}

void NewMiniPokerScene::floatAmount(const std::string& text, const char* font, float x,
                                    const std::function<void()>& then) {
    engine::Label* label = engine::Label::createWithBMFont(font, text);
    // Starts at a quarter of the screen's height and rises by 100 from there: from 180 to 280 on a
    // screen 720 high.
    label->setPosition(x, screenSize().height / 4);
    label->setScale(kFloatScale);
    addChild(label, 100);
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(kFloatSeconds, engine::Vec2(0, kFloatRise)),
                              engine::FadeTo::create(kFloatSeconds, 0)),
        engine::DelayTime::create(kFloatLinger), engine::CallFunc::create([label, then] {
            // The step is optional, as the loss label passes none. It runs before the label is
            // removed, because the lambda that holds it belongs to an action of that label.
            if (then) then();
            label->removeFromParent();
        })));
}
