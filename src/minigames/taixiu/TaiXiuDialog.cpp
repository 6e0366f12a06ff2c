/*
 * Runs the Tài Xỉu window: a round clock, the stakes and the result display, on top of a board
 * that draws the panels. Controllers report rounds, results and bet answers here; startTimer,
 * startResultTimer and startNextTime turn them into a BoardState and two counters. A tick each
 * second lowers the counters, fires the steps tied to fixed values and notes which requests to
 * send. Presses arrive in one handler, go through a bet slip and a lock, and are booked when
 * confirmBet receives the answer. A round's session text must be set before its timer starts,
 * since sessionSeen decides whether stakes carry over.
 */
#include "minigames/taixiu/TaiXiuDialog.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Controller/LanguageObj.h"
#include "Controller/NewChatController/ChatBoxInfoObj.h"
#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "Controller/NewTaiXiuController/TaiXiuBetObj.h"
#include "Controller/NewTaiXiuController/TaiXiuGetResultObj.h"
#include "Controller/NotificationCodes.h"
#include "Utils/LanguageHelper.h"
#include "Utils/SaturatingMoney.h"
#include "Utils/Utility.h"
#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressFromTo.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "minigames/taixiu/AnimatedCoinWave.h"
#include "minigames/taixiu/AnimatedCursor.h"
#include "minigames/taixiu/TaiXiuBoard.h"
#include "minigames/taixiu/TaiXiuHistory.h"
#include "minigames/taixiu/XiNgauController.h"
#include "scenes/SceneBase.h"

namespace {

using engine::ui::Widget;

constexpr float kOpenSeconds = 1.0f;
constexpr float kElasticPeriod = 0.5f;
constexpr uint8_t kBackdropOpacity = 127;
// Used by callBackTouchBtn for a quick bet whose configured amount is 0, in the order of
// TaiXiuBoard::kQuickBetTags. The third button adds 4000 until setBetLimitationPerSelection gives
// it another amount.
constexpr int kDefaultQuickBets[TaiXiuBoard::kFixedQuickBets] = {1000, 2000, 4000, 8000, 8000};
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGrey(128, 128, 128);
const engine::Color3B kCursorOrange(255, 150, 55);

// What the quarter, half and all buttons share out: a balance below zero has nothing to stake.
int64_t stakeableMoney() {
    const PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    return me != nullptr ? std::max<int64_t>(me->getPaidMoney(), 0) : 0;
}

// 0 stands for nobody logged in; followAccount relies on that to leave the round alone during a
// logout.
int myUserId() {
    const PlayerInfoObj* me = NewLoginController::getInstance()->getMyPlayerInfoObj();
    return me != nullptr ? me->getUserID() : 0;
}

// Whole seconds from the server's count, never below 0 (a late answer) nor beyond an int.
int wholeSeconds(float seconds) {
    // Written as a negated comparison so that NaN gives 0 as well. A positive fraction is cut, not
    // rounded: 12.7 gives 12 and 0.4 gives 0, which startTimer takes as no betting time left.
    if (!(seconds > 0.0f)) return 0;
    // The limit is held as a double because a float cannot hold the largest int exactly: it would
    // round up by one and the cast back would overflow.
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(static_cast<double>(seconds), limit));
}

// The counters fall once a second through their result steps; they stop at the bottom of the type.
void countDown(int& counter) {
    if (counter > std::numeric_limits<int>::min()) --counter;
}

// Alike in every field: the same answer sent again.
bool isSameBetAnswer(const TaiXiuBetObj& one, const TaiXiuBetObj& other) {
    return one.getBetData() == other.getBetData() && one.getDeltaMoney() == other.getDeltaMoney() &&
           one.getCurrentMoney() == other.getCurrentMoney() && one.getTotalPlayers() == other.getTotalPlayers() &&
           one.getTotalBetGold() == other.getTotalBetGold();
}

template <class T>
T* tagged(engine::Node* parent, int tag) {
    // A missing parent, a missing child and a child of another type all give null, so lookups can
    // be chained through a parent that was not found.
    return parent != nullptr ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

}  // namespace

TaiXiuDialog* TaiXiuDialog::instance_ = nullptr;

TaiXiuDialog* TaiXiuDialog::getInstance() {
    // The floating button makes the window as its own child: it must exist before the window
    // reads it.
    AnimatedCursor* cursor = AnimatedCursor::getInstance();
    // Tested after the button was fetched, because fetching it may already have made the window
    // and given it a parent. Only a window still missing is made and added here.
    if (instance_ == nullptr) cursor->addChild(createInstance());
    cursor->setAutoPushToBorder(true);
    cursor->setAutoPushToBorder(false);
    return instance_;
}

TaiXiuDialog* TaiXiuDialog::createInstance() {
    if (instance_ != nullptr) return instance_;
    auto* dialog = new TaiXiuDialog();
    // Set before init, so a createInstance call reached while init runs gets this window instead
    // of making a second one.
    instance_ = dialog;
    dialog->init();
    dialog->setTag(kTagDialog);
    // Kept for the process: the floating button may lose its screen, the window must not go.
    return dialog;
}

// The destructor clears instance_.
void TaiXiuDialog::destroyInstance() {
    if (instance_ == nullptr) return;
    // Leaving the parent comes first; the release then gives back the reference that new left with
    // createInstance.
    instance_->removeFromParent();
    instance_->release();
}

TaiXiuDialog::~TaiXiuDialog() {
    // These three are the objects the window retains itself: the bet answer in keepBetAnswer, the
    // history panel in init and the particle in setFocus. Another retained member needs its
    // release here.
    if (lastBetAnswer != nullptr) lastBetAnswer->release();
    if (historyPanel != nullptr) historyPanel->release();
    if (focusParticle != nullptr) focusParticle->release();
    if (instance_ == this) instance_ = nullptr;
}

bool TaiXiuDialog::init() {
    if (!engine::Layer::init()) return false;
    setisPause(false);
    setVisible(false);

    board = TaiXiuBoard::create();
    board->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    auto* shade = engine::ui::Layout::create();
    shade->setContentSize(getContentSize());
    shade->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::Solid);
    shade->setBackGroundColor(engine::Color3B(0, 0, 0));
    shade->setBackGroundColorOpacity(kBackdropOpacity);
    shade->setVisible(false);
    backdrop = shade;
    // The shade goes in before the board and the history panel, so it is drawn below both and dims
    // only what lies behind the window.
    addChild(backdrop);
    addChild(board);
    board->setVisible(false);

    historyPanel = TaiXiuHistory::create();
    historyPanel->retain();
    addChild(historyPanel);

    // Whatever frees the lock, the time-out included, comes back through onBetLockFreed, so the
    // slip stops waiting together with the lock.
    betLock.setOnRelease([this] { onBetLockFreed(); });
    createTouchListener();
    // storeChild must come before the next two calls: they use the panels and texts it looks up,
    // and the elements are still null until then.
    storeChild();
    reSettingVar();
    buttonSetting();
    return true;
}

void TaiXiuDialog::createTouchListener() {
    // The listener claims touches but does nothing with them; what matters is whether it swallows
    // them. It starts off so that a closed window lets touches through, openTXDialog turns
    // swallowing on to make the window modal, and the end of the closing slide or onExit turns it
    // off.
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touchListener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    touchListener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    touchListener->setSwallowTouches(false);
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void TaiXiuDialog::storeChild() {
    mainPanel = board->getChildByTag(TaiXiuBoard::kTagMainPanel);
    bettingPanel = board->getChildByTag(TaiXiuBoard::kTagBettingPanel);
    // The order follows the tree: dice frame before its texts, dial before its pointer, pointer
    // before its particle, amount box before its text. A child looked up before its parent would
    // come out null.
    diceFrame = tagged<engine::Sprite>(mainPanel, TaiXiuBoard::kTagDiceFrame);
    gameTitleSprite = tagged<engine::Sprite>(mainPanel, TaiXiuBoard::kTagGameTitle);
    resultsList = tagged<engine::ui::ListView>(mainPanel, TaiXiuBoard::kTagResultsList);
    roundClockText = tagged<engine::ui::Text>(diceFrame, TaiXiuBoard::kTagRoundClock);
    resultTotalText = tagged<engine::ui::Text>(diceFrame, TaiXiuBoard::kTagResultTotal);
    statusText = tagged<engine::ui::Text>(diceFrame, TaiXiuBoard::kTagStatus);
    winMoneyLabel = tagged<engine::Label>(diceFrame, TaiXiuBoard::kTagWinMoney);
    loseMoneyLabel = tagged<engine::Label>(diceFrame, TaiXiuBoard::kTagLoseMoney);
    nextRoundDial = tagged<engine::ProgressTimer>(diceFrame, TaiXiuBoard::kTagNextRoundDial);
    dialPointer = tagged<engine::Sprite>(nextRoundDial, TaiXiuBoard::kTagDialPointer);
    dialParticle = tagged<engine::ParticleSystem>(dialPointer, TaiXiuBoard::kTagDialParticle);
    taiCaption = tagged<engine::Sprite>(diceFrame, TaiXiuBoard::kTagTaiCaption);
    xiuCaption = tagged<engine::Sprite>(diceFrame, TaiXiuBoard::kTagXiuCaption);
    amountBox = tagged<engine::ui::EditBox>(bettingPanel, TaiXiuBoard::kTagAmountBox);
    amountText = tagged<engine::ui::Text>(amountBox, TaiXiuBoard::kTagAmountText);
    betButton = tagged<engine::ui::Button>(bettingPanel, TaiXiuBoard::kTagBet);
    for (int i = 0; i < TaiXiuBoard::kFixedQuickBets; ++i) {
        quickBetButtons[i] = tagged<engine::ui::Button>(bettingPanel, TaiXiuBoard::kQuickBetTags[i]);
    }
    // This text hangs on the floating button, not on the board. It repeats the clock there, so the
    // code that writes it has to allow for it being null.
    cursorClockText = tagged<engine::ui::Text>(AnimatedCursor::getInstance()->get_Cursor(), 1);
    if (cursorClockText != nullptr) cursorClockText->setVisible(false);
    if (amountBox != nullptr) amountBox->setDelegate(this);

    bindButton(tagged<engine::Node>(diceFrame, TaiXiuBoard::kTagTaiSelect));
    bindButton(tagged<engine::Node>(diceFrame, TaiXiuBoard::kTagXiuSelect));
    for (int tag : TaiXiuBoard::kQuickBetTags) bindButton(tagged<engine::Node>(bettingPanel, tag));
    bindButton(tagged<engine::Node>(bettingPanel, TaiXiuBoard::kTagCancelBet));
    bindButton(betButton);
}

void TaiXiuDialog::bindButton(engine::Node* node) {
    auto* button = dynamic_cast<Widget*>(node);
    if (button == nullptr) return;
    // The bound widgets share one handler, which tells them apart by tag. A new button therefore
    // needs a tag of its own, a bindButton call and a case in callBackTouchBtn; a node that is no
    // widget is passed over.
    button->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { callBackTouchBtn(sender, type); });
}

void TaiXiuDialog::reSettingVar() {
    // The win and lose labels stay hidden after this: castAnimationForLabel uses them only as
    // patterns for the font and text of the label that floats.
    for (engine::Node* node : std::initializer_list<engine::Node*>{resultTotalText, winMoneyLabel, loseMoneyLabel,
                                                                   statusText, roundClockText}) {
        if (node != nullptr) node->setVisible(false);
    }
    if (resultsList != nullptr) {
        resultsList->removeAllItems();
        resultsList->setScrollBarEnabled(false);
    }
    board->updateTotalChipWithNoEffect(0, 0);
}

void TaiXiuDialog::buttonSetting() {
    for (int tag : {TaiXiuBoard::kTagCloseButton, TaiXiuBoard::kTagHistoryButton, TaiXiuBoard::kTagChartButton,
                    TaiXiuBoard::kTagChatButton}) {
        bindButton(tagged<engine::Node>(mainPanel, tag));
    }
}

void TaiXiuDialog::onExit() {
    // Leaving the screen with the floating button: hidden at once, and no longer modal.
    setisPause(true);
    setVisible(false);
    touchListener->setSwallowTouches(false);
    engine::Layer::onExit();
}

// ---- opening and closing ----

void TaiXiuDialog::openTXDialog() {
    NewChatController::getInstance()->request_GetChatHistory_TaiXiuGame();
    // A betting panel left open at the last closing is shut first, so the window opens with no
    // side pending on screen.
    board->closeBettingBoard();
    ShowBtnTaiXiuEffect(kTaiXiuStatus_Tai, false, false);
    ShowBtnTaiXiuEffect(kTaiXiuStatus_Xiu, false, false);
    isOpen = true;
    enableAttractUserForSelecting(true);
    setVisible(true);
    backdrop->setVisible(true);
    touchListener->setSwallowTouches(true);

    board->updateLanguage();
    // Also cancels a closing slide still under way. Its last step hides the window and lets
    // touches through, which would otherwise happen to the window just opened again.
    board->stopAllActions();
    board->setVisible(true);
    board->setScale(0.1f);
    // The board grows out of the floating button: it starts there at a tenth of its size and
    // reaches the centre at full size after kOpenSeconds. The particle and the focus mark start
    // only then, when the board stands still.
    board->setPosition(AnimatedCursor::getInstance()->getPosition());
    const engine::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    board->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Ease::elasticOut(engine::MoveTo::create(kOpenSeconds, centre), kElasticPeriod),
                              engine::Ease::elasticOut(engine::ScaleTo::create(kOpenSeconds, 1.0f), kElasticPeriod)),
        engine::CallFunc::create([this]() {
            if (dialParticle != nullptr) dialParticle->resetSystem();
            setFocus();
        })));
    // Presses count again from here. The flag is set by the close button and makes actsOn refuse
    // everything while the window shrinks.
    isClosing = false;
    if (gameTitleSprite != nullptr && board->getTitleAnimation() != nullptr) {
        gameTitleSprite->stopAllActions();
        gameTitleSprite->runAction(board->getTitleAnimation());
    }
    enableAttractUserForSelecting(true);
}

void TaiXiuDialog::closeTXDialog() {
    isOpen = false;
    enableAttractUserForSelecting(false);
    backdrop->setVisible(false);
    board->stopAllActions();
    board->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::Ease::elasticOut(engine::MoveTo::create(kOpenSeconds, AnimatedCursor::getInstance()->getPosition()),
                                     1.0f),
            engine::Ease::elasticOut(engine::ScaleTo::create(kOpenSeconds, 0.0f), kElasticPeriod)),
        engine::CallFunc::create([this]() {
            // Touches stay swallowed and the window visible until the slide has ended, so a tap
            // during the closing does not reach the screen behind.
            touchListener->setSwallowTouches(false);
            setVisible(false);
        })));
    if (gameTitleSprite != nullptr) gameTitleSprite->stopAllActions();
    if (focusParticle != nullptr) focusParticle->stopSystem();
}

// ---- the per-second clock ----

void TaiXiuDialog::clock(float /*dt*/) { clockSeconds(1); }

void TaiXiuDialog::clockSeconds(int seconds) {
    // Ticks only note what they want from the server. The requests leave after the loop, so
    // several seconds handled in one call send at most one request of each kind.
    for (int i = 0; i < seconds; ++i) tick();
    sendTickRequests();
}

void TaiXiuDialog::tick() {
    // Comes before the early return, since the time-out for a late result has to run on while the
    // counters stand still.
    tickRoundWait();
    // The betting counter is frozen while a result is awaited. Without this it would fall below 0
    // by itself and roll the dice with the numbers of an earlier round.
    if (BoardState == kTXBoardState_WaitingResult) return;
    countDown(countdown);
    if (BoardState == kTXBoardState_WaitingNextRound) countDown(nextRoundCountdown);
    if (countdown > 0) {
        showTxtClock(true);
        // The totals are asked for every other second: at 6 and 4, not at 7 and 5.
        if (countdown % 2 == 0) wantsUpdate = true;
        setStatusText("Tài Xỉu Đặt cược");
    }
    // stateWaitingResult changes BoardState, so the next tick returns early and this step runs
    // once. The clock goes on only when startResultTimer sets the counter to 0 in the Rolling
    // state.
    if (countdown == 0) stateWaitingResult();
    // After a result the counter starts from 0, so the next two ticks, at -1 and -2, both throw
    // the dice; callBackXiNgau removes the earlier set first. Nothing happens at -3, and the total
    // appears at -4.
    if (countdown >= -2 && countdown < 0) {
        statusText->setString("");
        statusText->setVisible(false);
        BoardState = kTXBoardState_Rolling;
        showTxtClock(false);
        callBackXiNgau(kDiceSeconds);
    }
    if (countdown == -4) {
        BoardState = kTXBoardState_Result;
        showTxtResult(true);
        setFocus();
    }
    if (countdown == kMoneyStep) {
        showCashResult(true);
        // The balance is asked for at the same step that floats the win or loss, so the account's
        // money is refreshed as the player sees the change.
        wantsMoney = true;
    }
    if (countdown == kResetStep) {
        // Has to come before resetStatus, which copies myBetTai and myBetXiu into roundBetTai and
        // roundBetXiu. With the order turned round, the finished round's stakes would live on as
        // those of the next.
        resetAllValues();
        showCashResult(false);
        ShowBtnTaiXiuEffect(kTaiXiuStatus_Tai, false, false);
        ShowBtnTaiXiuEffect(kTaiXiuStatus_Xiu, false, false);
        enableAttractUserForSelecting(true);
        testCallXiNgau();
        showTxtClockNextTime(true);
        resetStatus();
        setStatusText("Tài Xỉu Chờ phiên mới");
        askForRound();
    }
    if (nextRoundCountdown >= 0) showTxtClockNextTime(true);
    // With a wait of 2 seconds the ticks give 1, 0 and -1, so the next round is asked for on the
    // third. Moving on to -2 at once keeps the step from firing twice.
    if (nextRoundCountdown == -1 && CurTaiXiuState == kTaiXiuState_WaitingNextRound) {
        nextRoundCountdown = -2;
        statusText->setVisible(false);
        askForRound();
    }
}

// The update only while betting still runs: the round's totals mean nothing once it has closed.
void TaiXiuDialog::sendTickRequests() {
    // The wish is checked again here because later steps or ticks of the same call may have ended
    // the betting since it was noted.
    if (wantsUpdate && BoardState == kTXBoardState_Betting && countdown > 0) {
        NewTaiXiuController::getInstance()->request_UpdateData();
    }
    if (wantsDetail) NewTaiXiuController::getInstance()->request_GetDetail();
    if (wantsMoney) NewPlayerController::getInstance()->request_GetMoneyUser(myUserId());
    wantsUpdate = false;
    wantsDetail = false;
    wantsMoney = false;
}

void TaiXiuDialog::askForRound() {
    // The request itself leaves with sendTickRequests. Restarting the wait makes the question
    // repeat every kRoundAskSeconds until startTimer, startResultTimer or startNextTime switches
    // the wait off.
    wantsDetail = true;
    awaitRoundWord(kRoundAskSeconds);
}

void TaiXiuDialog::awaitRoundWord(int seconds) {
    // 0 starts the count and -1 means no wait is running; a new wait replaces the one before it.
    roundWaitSeconds = 0;
    roundWaitLimit = seconds;
}

// Only a round seen leads to a word to wait for: from start-up the first detail comes unasked.
void TaiXiuDialog::tickRoundWait() {
    if (roundWaitSeconds < 0 || ++roundWaitSeconds < roundWaitLimit) return;
    askForRound();
}

// Looks for a change of account between presses, so the old account's stakes leave the screen
// without the player touching anything.
void TaiXiuDialog::miliClock(float /*dt*/) { followAccount(); }

// Moved to the last second of the time away and ticked once, so each step a countdown reaches
// then runs once; a wait for the result is left to the result or its time-out.
void TaiXiuDialog::catchUp(int seconds) {
    if (seconds <= 0) return;
    const int missed = seconds - 1;
    if (BoardState == kTXBoardState_Betting) {
        // Stops at 1 so that the tick below still reaches 0 and closes the betting. With 6 seconds
        // left and 10 away, 5 are taken off and the tick does the last; with 20 left and 3 away, 2
        // go here and the tick leaves 17.
        countdown -= std::min(missed, std::max(countdown - 1, 0));
    } else if (BoardState == kTXBoardState_WaitingNextRound) {
        // Stops at 0 so that the tick brings -1, the step that asks for the next round. With 4
        // seconds left and 10 away, 4 are taken off here.
        nextRoundCountdown -= std::min(missed, std::max(nextRoundCountdown, 0));
    } else {
        return;
    }
    clock(1);
    // The dial runs on its own actions, which know nothing of the time skipped, so it is set again
    // from the corrected counter.
    resetTimer();
}

void TaiXiuDialog::followAccount() {
    const int account = myUserId();
    // No account and the same account change nothing. The first account seen is only remembered; a
    // different one after it drops the former player's part of the round, even with a logout in
    // between.
    if (account == 0 || account == stakesAccount) return;
    if (stakesAccount != 0) forgetAccountsRound();
    stakesAccount = account;
}

// The round goes on (its clock, totals and results); what the old account chose, staked and was
// told of its own bets goes with it.
void TaiXiuDialog::forgetAccountsRound() {
    betLock.release();
    // Besides the slip this forgets the last bet answer, so an equal answer to the new account is
    // not taken for a copy.
    endRound();
    myBetTai = 0;
    myBetXiu = 0;
    roundBetTai = 0;
    roundBetXiu = 0;
    CurTaiXiuStatus = kTaiXiuStatus_None;
    board->updateMyBetMoneyWithNoEffect(0, 0);
    if (amountBox != nullptr) amountBox->setText("");
    showAmount();
    // Outside betting only the numbers above are dropped. The side buttons and captions may be
    // showing a result or a wait, which belongs to the round and not to the account.
    if (BoardState != kTXBoardState_Betting) return;
    board->closeBettingBoard();
    board->resetBtnSelect();
    ShowBtnTaiXiuEffect(kTaiXiuStatus_Tai, false, false);
    ShowBtnTaiXiuEffect(kTaiXiuStatus_Xiu, false, false);
    enableAttractUserForSelecting(true);
}

void TaiXiuDialog::setStatusText(const char* key) {
    statusText->setString(LanguageHelper::getInstance()->getString(key));
    statusText->setColor(kGreen);
    statusText->setVisible(true);
    LanguageHelper::getInstance()->convertUITextKhmer(statusText);
}

// Each state leaves the other counter where no step fires: a next-round countdown left over from an
// interrupted wait would otherwise overwrite the betting clock, and a betting countdown left over
// from an interrupted round would replay its result steps.
void TaiXiuDialog::startTimer(float seconds) {
    const int betting = wholeSeconds(seconds);
    if (betting <= 0) {
        // No betting time left: what remains is the wait for the result, not a replay of the last one.
        stateWaitingResult();
        return;
    }
    // Must run before BoardState and bettingSession change, because continuesRound compares the
    // state and session of the round before with the ones just reported.
    if (!continuesRound()) startClean();
    stopAwaitingBet();
    // Remembered so that the same round reported again, after a reconnect for instance, is
    // recognised and keeps its stakes.
    bettingSession = sessionSeen;
    // A betting round is the word that was awaited; without this the time-out would keep asking
    // for round details during the betting.
    roundWaitSeconds = -1;
    BoardState = kTXBoardState_Betting;
    countdown = betting;
    nextRoundCountdown = -2;
    showTxtResult(false);
    showTxtClock(true);
    testCallXiNgau();
    resetStatus();
    // Works only after the counter is set, since the captions attract the player only while
    // countdown is above 0.
    enableAttractUserForSelecting(true);
    board->resetBtnSelect();
    board->disableBtnSelect(CurTaiXiuStatus);
}

// Stakes sent during the wait belong to the round it leads to, and a betting round seen again (a
// reconnect) keeps its own. A round of another session follows one whose end went unseen (the app
// in the background, the connection down), and one after a result or a wait for it follows an
// ended round: neither keeps anything of the old one.
bool TaiXiuDialog::continuesRound() const {
    // Goes by the session text, so updateSessionText has to come before startTimer. With an old
    // session still in sessionSeen, a new round that starts while the window is in Betting would
    // look like the same one and keep the old stakes.
    if (BoardState == kTXBoardState_WaitingNextRound) return true;
    return BoardState == kTXBoardState_Betting && sessionSeen == bettingSession;
}

void TaiXiuDialog::startClean() {
    closeBetting();
    resetAllValues();
}

void TaiXiuDialog::closeBetting() {
    // The wait for a bet answer ends along with the panel, so the lock cannot outlast the betting.
    // The slip keeps the stake as unanswered, and refundSide can still find its side.
    stopAwaitingBet();
    board->closeBettingBoard();
    board->disableBtnSelect();
    // With no side chosen, a late answer still books its stake, but followConfirmedSide leaves the
    // captions and buttons alone.
    CurTaiXiuStatus = kTaiXiuStatus_None;
    ShowBtnTaiXiuEffect(kTaiXiuStatus_Tai, false, false);
    ShowBtnTaiXiuEffect(kTaiXiuStatus_Xiu, false, false);
    enableAttractUserForSelecting(false);
}

void TaiXiuDialog::stateWaitingResult() {
    closeBetting();
    BoardState = kTXBoardState_WaitingResult;
    // If no result comes within kResultWaitSeconds, tickRoundWait asks for the round's detail and
    // goes on asking at its own interval.
    awaitRoundWord(kResultWaitSeconds);
    nextRoundCountdown = -2;
    setStatusText("Tài Xỉu Đợi Kết Quả");
    showTxtClock(true);
}

void TaiXiuDialog::showRoundResult(TaiXiuGetResultObj* result) {
    const char* stale = whyResultIsStale(*result);
    if (stale != nullptr) {
        engine::Log::format("TaiXiuDialog: a result while %s; ignored", stale);
        // Even an ignored result is remembered, so the same one sent again later is recognised by
        // its content, whatever state the window is in by then.
        knowResult(result);
        return;
    }
    // A result not found stale while dice are rolling can only be the one that belongs to a walk
    // begun by a detail, so it adds its money and does not restart the dice.
    if (isWalkingResult()) {
        takeResultOfTheWalk(result);
        return;
    }
    setFinalResult(result->getDiceResult_1(), result->getDiceResult_2(), result->getDiceResult_3());
    setResultCash(result->getDeltaGold());
    startResultTimer(static_cast<float>(result->getTimeAnimation()));
    knowResult(result);
    // Set after startResultTimer, which clears it. It marks the walk as having its result, so
    // isOfTheWalk refuses a second one with the same dice.
    walkHasResult = true;
}

// A result is judged by what it carries, not by the seconds shown, as the window's clock may lag
// behind the server's: a result known, or one of the round walked or walking, is a repeat; any
// other is this round's (the server sends it before it answers for the next round) and cuts the
// betting short. Only the result of a walk a detail began, with its dice, joins that walk.
const char* TaiXiuDialog::whyResultIsStale(const TaiXiuGetResultObj& result) const {
    // The order matters. A repeat is refused whatever the window is doing; during a walk only its
    // own first result may join. After a walk, a result with its dice is refused if the session is
    // still the same, while the same dice in a new session count as a new round.
    if (isKnownResult(result)) return "it repeats a result known";
    if (isWalkingResult()) return isOfTheWalk(result) ? nullptr : "the window walks one";
    if (isOfTheWalk(result) && sessionSeen == walkedSession) return "it is the round just walked";
    return nullptr;
}

bool TaiXiuDialog::isKnownResult(const TaiXiuGetResultObj& result) const {
    return std::any_of(knownResults.begin(), knownResults.end(),
                       [&result](const TaiXiuGetResultObj* known) { return result.isSameAs(*known); });
}

bool TaiXiuDialog::isOfTheWalk(const TaiXiuGetResultObj& result) const {
    return hasWalked && !walkHasResult &&
           hasWalkedDice(result.getDiceResult_1(), result.getDiceResult_2(), result.getDiceResult_3());
}

bool TaiXiuDialog::hasWalkedDice(int first, int second, int third) const {
    const int dice[3] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        // Compared after the same clamping that setFinalResult applies. Dice reported as 0, 3, 9
        // are stored as 1, 3, 6, and without the clamp the same report would look like another
        // throw.
        if (std::clamp(dice[i], 1, 6) != finalDice[i]) return false;
    }
    return true;
}

void TaiXiuDialog::knowResult(TaiXiuGetResultObj* result) {
    if (isKnownResult(*result)) return;
    knownResults.pushBack(result);
    // Bounded by dropping the oldest entry, so a result further back than kKnownResults is no
    // longer known as a repeat.
    if (knownResults.size() > kKnownResults) knownResults.erase(0);
}

// The detail that began the walk carried no win: this result's floats in the walk, once, at the
// money step or at once when that step is past.
void TaiXiuDialog::takeResultOfTheWalk(TaiXiuGetResultObj* result) {
    knowResult(result);
    walkHasResult = true;
    setResultCash(result->getDeltaGold());
    // At or below kMoneyStep the tick that shows the money has already run, so it is shown here.
    // Before that step the amount waits in ResultCash, and the tick shows it.
    if (countdown <= kMoneyStep) showCashResult(true);
}

void TaiXiuDialog::showDetailResult(int first, int second, int third, float seconds) {
    if (isWalkingResult()) {
        engine::Log::write("TaiXiuDialog: a result detail while the window walks one; ignored");
        return;
    }
    // Unlike the check above, this catches a repeat that comes after the walk has ended. Equal
    // dice alone do not stop it: a new session with the same throw is shown.
    if (hasWalked && sessionSeen == walkedSession && hasWalkedDice(first, second, third)) {
        engine::Log::write("TaiXiuDialog: a result detail of the round just walked; ignored");
        return;
    }
    setFinalResult(first, second, third);
    startResultTimer(seconds);
}

// From the roll to the reset at -8; below it the countdown falls on without effect.
bool TaiXiuDialog::isWalkingResult() const {
    const bool walking = BoardState == kTXBoardState_Rolling || BoardState == kTXBoardState_Result;
    // Covers the counter from 0 down to one above kResetStep. BoardState stays at Result after the
    // reset until the next round is reported, so the state alone would make the window refuse the
    // next result.
    return walking && countdown > kResetStep;
}

// The seconds passed in are not used: the pace of a walk comes from the fixed steps in tick. The
// result must be stored with setFinalResult beforehand, as the dice are thrown from finalDice on
// the next tick.
void TaiXiuDialog::startResultTimer(float /*seconds*/) {
    if (isWalkingResult()) {
        engine::Log::write("TaiXiuDialog::startResultTimer: the window walks a result already; ignored");
        return;
    }
    // A result cuts betting short: no bet may leave while the dice roll.
    if (BoardState == kTXBoardState_Betting) closeBetting();
    BoardState = kTXBoardState_Rolling;
    // The steps lie below 0, so starting from 0 makes the next tick the first throw, however much
    // betting time was still shown.
    countdown = 0;
    nextRoundCountdown = -2;
    roundWaitSeconds = -1;
    hasWalked = true;
    walkHasResult = false;
    // Lets a repeat be told from a new throw once the walk is over; both showDetailResult and
    // whyResultIsStale compare it with sessionSeen.
    walkedSession = sessionSeen;
}

void TaiXiuDialog::startNextTime(float seconds) {
    // A second wait in a row keeps what was staked during the first.
    if (BoardState != kTXBoardState_WaitingNextRound) endRound();
    stopAwaitingBet();
    CurTaiXiuStatus = kTaiXiuStatus_None;
    roundWaitSeconds = -1;
    BoardState = kTXBoardState_WaitingNextRound;
    // Far below the last step of tick. The counter only falls from here, so no betting or result
    // step can fire during the wait.
    countdown = -1000;
    // A late answer's negative wait is over already: the next tick asks for the next round.
    nextRoundCountdown = wholeSeconds(seconds);
    // The full length is kept apart from the falling counter, so resetTimeLine can work out which
    // share of the wait has passed.
    nextRoundTotal = nextRoundCountdown;
    nextRoundDial->setVisible(true);
    showTxtResult(false);
    testCallXiNgau();
    showTxtClockNextTime(true);
    resetStatus();
    runDial(0.0f, static_cast<float>(nextRoundCountdown));
}

void TaiXiuDialog::runDial(float fromPercent, float seconds) {
    // Actions from an earlier run would go on moving the dial against the new ones, and their last
    // step would hide it too early.
    nextRoundDial->stopAllActions();
    dialPointer->stopAllActions();
    nextRoundDial->setPercentage(fromPercent);
    dialPointer->setRotation(getExactRotation(fromPercent));
    nextRoundDial->runAction(
        engine::Sequence::create(engine::ProgressFromTo::create(seconds, fromPercent, 100.0f),
                                 engine::CallFunc::create([this]() { nextRoundDial->setVisible(false); })));
    // The pointer ends at 405 degrees, one full turn past its 45 degree start. From 25 percent it
    // stands at 135 and turns 270 more, arriving together with the dial at 100 percent.
    dialPointer->runAction(engine::RotateBy::create(seconds, 405.0f - dialPointer->getRotation()));
}

void TaiXiuDialog::resetTimer() {
    if (nextRoundCountdown > 0 && BoardState == kTXBoardState_WaitingNextRound) resetTimeLine();
}

// Freezes dial and pointer where they stand. The answer is false in every case and says nothing
// about whether they were moving.
bool TaiXiuDialog::settle() {
    nextRoundDial->stopAllActions();
    dialPointer->stopAllActions();
    return false;
}

void TaiXiuDialog::resetTimeLine() {
    // With 5 of 20 seconds left, 25 percent remains, so the dial starts again at 75 percent and
    // runs for 5 seconds. A total of 0 counts as nothing left and avoids a division by zero.
    const float left = nextRoundTotal > 0 ? static_cast<float>(nextRoundCountdown) / nextRoundTotal * 100.0f : 0.0f;
    runDial(100.0f - left, static_cast<float>(nextRoundCountdown));
}

float TaiXiuDialog::getExactRotation(float percent) {
    // Maps a share of the wait to the pointer's angle, where 0 percent is 45 degrees and 50
    // percent is 225. A full 100 percent wraps round to 45 again.
    float degrees = percent / 100.0f * 360.0f;
    while (degrees >= 360.0f) degrees -= 360.0f;
    return degrees + 45.0f;
}

void TaiXiuDialog::setFinalResult(int first, int second, int third) {
    const int dice[3] = {first, second, third};
    // Values outside a die's faces are pulled to the nearest one, so totals stay between 3 and 18
    // and code that reads finalDice can count on 1 to 6.
    for (int i = 0; i < 3; ++i) finalDice[i] = std::clamp(dice[i], 1, 6);
}

std::string TaiXiuDialog::getTimeClock(int seconds) {
    char text[32];
    // Minutes are not carried into hours: 75 seconds give "01:15" and 3600 give "60:00".
    std::snprintf(text, sizeof(text), "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void TaiXiuDialog::showTxtClock(bool show) {
    if (!show) {
        roundClockText->setVisible(false);
        if (cursorClockText != nullptr) cursorClockText->setString("");
        return;
    }
    roundClockText->setVisible(true);
    // Below 0 only the window's own text is set to zero; the copy on the floating button keeps
    // what it last showed.
    if (countdown < 0) {
        roundClockText->setString("00:00");
        return;
    }
    const std::string text = getTimeClock(countdown);
    roundClockText->setString(text);
    // The last ten values, 9 down to 0, are drawn in the warning colour, red here and orange on
    // the floating button.
    roundClockText->setColor(countdown > 9 ? kWhite : kRed);
    if (cursorClockText != nullptr) {
        cursorClockText->setString(text);
        cursorClockText->setColor(countdown > 9 ? kGreen : kCursorOrange);
    }
}

void TaiXiuDialog::showTxtClockNextTime(bool show) {
    if (!show) {
        showTxtClock(false);
        // Both countdowns share one text, so hiding this one is the same as hiding the betting
        // clock.
        return;
    }
    roundClockText->setVisible(true);
    if (nextRoundCountdown < 0) {
        roundClockText->setString("00:00");
        return;
    }
    char text[32];
    std::snprintf(text, sizeof(text), nextRoundCountdown > 9 ? "00:%d" : "00:0%d", nextRoundCountdown);
    roundClockText->setString(text);
    if (nextRoundCountdown <= 9) roundClockText->setColor(kRed);
    if (cursorClockText != nullptr) {
        cursorClockText->setString(text);
        cursorClockText->setColor(nextRoundCountdown > 9 ? kGreen : kCursorOrange);
    }
}

void TaiXiuDialog::showTxtResult(bool show) {
    const bool triple = finalDice[0] == finalDice[1] && finalDice[1] == finalDice[2];
    if (!show) {
        resultTotalText->setVisible(false);
        if (triple) statusText->setVisible(false);
        return;
    }
    const int total = finalDice[0] + finalDice[1] + finalDice[2];
    resultTotalText->setString(std::to_string(total));
    resultTotalText->setVisible(true);
    resultTotalText->setScale(0.2f);
    resultTotalText->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(1.0f, 1.0f), kElasticPeriod));
    // The triple is tested before the total because it belongs to neither side: 1-1-1 adds up to 3
    // and 6-6-6 to 18, which the tests below would give to Xỉu and Tài.
    if (triple) {
        CurTaiXiuResult = kTaiXiuResult_Triple;
        createResultOnCursor(kTaiXiuResult_Triple);
    } else if (total <= 10) {
        CurTaiXiuResult = kTaiXiuResult_Xiu;
        ShowBtnTaiXiuEffect(kTaiXiuStatus_Xiu, true, true);
        createResultOnCursor(kTaiXiuResult_Xiu);
    } else {
        CurTaiXiuResult = kTaiXiuResult_Tai;
        createResultOnCursor(kTaiXiuResult_Tai);
        ShowBtnTaiXiuEffect(kTaiXiuStatus_Tai, true, true);
    }
}

void TaiXiuDialog::callBackXiNgau(float duration) {
    AnimatedCursor* cursor = AnimatedCursor::getInstance();
    if (cursor->isVisible() && isOpen) {
        engine::AudioEngine::getInstance()->playEffect("TaiXiu/diceroll.mp3", false, 1.0f, 0.0f, 1.0f);
    }
    // tick calls this twice for one result. Removing by tag first leaves a single set of dice in
    // the frame, and the floating button's panel below is handled the same way.
    if (diceFrame->getChildByTag(kTagDice) != nullptr) diceFrame->removeChildByTag(kTagDice);
    dialogDice = XiNgauController::create3XiNgau(duration, finalDice[0], finalDice[1], finalDice[2], nullptr);
    dialogDice->setScale(0.75f);
    dialogDice->setPosition(
        engine::Vec2(diceFrame->getContentSize().width / 2, diceFrame->getContentSize().height / 2));
    diceFrame->addChild(dialogDice, 0, kTagDice);

    // The same throw also runs on the floating button, so the result can be followed there while
    // the window is closed. Both sets are made from finalDice and agree.
    engine::Node* panel = cursor->get_BackGroundCursor();
    if (panel->getChildByTag(kTagDice) != nullptr) panel->removeChildByTag(kTagDice);
    cursorDice = XiNgauController::create3XiNgau(duration, finalDice[0], finalDice[1], finalDice[2], nullptr);
    cursorDice->setScale(0.45f);
    cursorDice->setPosition(engine::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    panel->addChild(cursorDice, 0, kTagDice);
}

void TaiXiuDialog::createResultOnCursor(TaiXiuResultType result) {
    if (cursorDice == nullptr) return;
    const LanguageHelper* language = LanguageHelper::getInstance();
    engine::Sprite* marker = nullptr;
    if (result == kTaiXiuResult_Tai) {
        marker = engine::Sprite::createWithSpriteFrameName(language->getTextImage_TAI_TAP());
        marker->setScale(0.35f);
    } else if (result == kTaiXiuResult_Xiu) {
        marker = engine::Sprite::createWithSpriteFrameName(language->getTextImage_XIU_TAP());
        marker->setScale(0.35f);
    } else {
        marker = engine::Sprite::createWithSpriteFrameName("tx_results_bo3.png");
    }
    // Only the dice inside are removed. Their parent node stays because its position places the
    // marker, and testCallXiNgau takes it away later.
    cursorDice->removeAllChildren();
    marker->setPosition(cursorDice->getPosition());
    marker->setScaleX(marker->getScaleX() * AnimatedCursor::getInstance()->getSideSign());
    AnimatedCursor::getInstance()->get_BackGroundCursor()->addChild(marker);
    // Kept so that testCallXiNgau can remove the marker when the round is reset or another begins.
    cursorResultMarker = marker;
}

void TaiXiuDialog::testCallXiNgau() {
    // Takes the pointer by reference and sets it to null after the removal, since the node may be
    // gone by then. createResultOnCursor relies on that null to know that no dice lie on the
    // button.
    auto forget = [](auto*& node) {
        if (node != nullptr) node->removeFromParentAndCleanup(true);
        node = nullptr;
    };
    forget(dialogDice);
    forget(cursorDice);
    forget(cursorResultMarker);
}

// ---- betting ----

void TaiXiuDialog::callBackTouchBtn(engine::Ref* sender, Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Acts only when the touch ends on the button; the other touch events of the same press are
    // ignored, so one press has one effect.
    if (type != Widget::TouchEventType::Ended || button == nullptr || !actsOn(button)) return;
    // Before anything is staked the account is checked, so a press right after a change of login
    // does not act on the former player's slip.
    followAccount();
    const int tag = button->getTag();
    // Only the fixed amounts are searched here. The quarter, half and all buttons sit in the same
    // table but depend on the balance, so they go through the switch.
    const int* fixedEnd = std::begin(TaiXiuBoard::kQuickBetTags) + TaiXiuBoard::kFixedQuickBets;
    const int* quick = std::find(std::begin(TaiXiuBoard::kQuickBetTags), fixedEnd, tag);
    if (quick != fixedEnd) {
        const long index = quick - std::begin(TaiXiuBoard::kQuickBetTags);
        setBet(quickBetValues[index] != 0 ? quickBetValues[index] : kDefaultQuickBets[index]);
        return;
    }
    switch (tag) {
        case TaiXiuBoard::kTagTaiSelect:
        case TaiXiuBoard::kTagXiuSelect: {
            const TaiXiuStatus side = tag == TaiXiuBoard::kTagTaiSelect ? kTaiXiuStatus_Tai : kTaiXiuStatus_Xiu;
            board->openBettingBoard();
            CurTaiXiuStatus = side;
            createEffectOnClickTX(side);
            enableAttractUserForButton(true);
            board->selectBtn(side);
            break;
        }
        case TaiXiuBoard::kTagBetQuarter:
            // Whole-number division drops the rest: a balance of 10001 offers 2500 here and 5000
            // for the half.
            setBet(stakeableMoney() / 4);
            break;
        case TaiXiuBoard::kTagBetHalf:
            setBet(stakeableMoney() / 2);
            break;
        case TaiXiuBoard::kTagBetAll:
            setBet(stakeableMoney());
            break;
        case TaiXiuBoard::kTagBet:
            requestBetToServer();
            break;
        case TaiXiuBoard::kTagCancelBet:
            // Drops only the amount not yet sent; a stake already on its way still gets its answer
            // booked.
            betSlip.clearPrepared();
            if (amountBox != nullptr) amountBox->setText("");
            showAmount();
            board->closeBettingBoard();
            break;
        case TaiXiuBoard::kTagHistoryButton:
            NewTaiXiuController::getInstance()->request_GetHistory();
            break;
        case TaiXiuBoard::kTagChartButton:
            NewTaiXiuController::getInstance()->request_GetListChart();
            break;
        case TaiXiuBoard::kTagChatButton:
            board->openChatBoard();
            break;
        case TaiXiuBoard::kTagCloseButton:
            closeTXDialog();
            isClosing = true;
            break;
        default:
            break;
    }
}

// A closing window, and a betting panel from the moment it starts closing, take no press: a bet
// sent then would leave without a side.
bool TaiXiuDialog::actsOn(engine::Node* button) const {
    if (isClosing) return false;
    // The closing check applies to buttons placed directly in the betting panel. Buttons of the
    // other panels keep working while it slides away.
    return button->getParent() != bettingPanel || !board->getIsBettingBoardClosing();
}

void TaiXiuDialog::showAmount() {
    if (amountText != nullptr) amountText->setString(Utility::convertGold(betSlip.shown(), true));
}

void TaiXiuDialog::setBet(int64_t amount) {
    betSlip.add(amount);
    // The typed text and the amount text share the same place, so the box is emptied and the
    // slip's amount is shown in its stead.
    if (amountBox != nullptr) amountBox->setText("");
    showAmount();
}

void TaiXiuDialog::editBoxEditingDidBegin(engine::ui::EditBox* /*box*/) {
    // Hidden while the player types, or the old amount would lie over the new text; editBoxReturn
    // shows it again.
    if (amountText != nullptr) amountText->setVisible(false);
}

void TaiXiuDialog::editBoxEditingDidEnd(engine::ui::EditBox* /*box*/) {}

void TaiXiuDialog::editBoxTextChanged(engine::ui::EditBox* /*box*/, const std::string& /*text*/) {}

void TaiXiuDialog::editBoxReturn(engine::ui::EditBox* box) {
    // An empty box means that the player typed nothing, so the prepared amount stays as it was.
    // Typed text replaces that amount, whereas the quick buttons add to it.
    if (!box->getText().empty()) {
        betSlip.replacePrepared(TaiXiuBetSlip::readTyped(box->getText()));
        showAmount();
    }
    box->setText("");
    if (amountText != nullptr) amountText->setVisible(true);
}

void TaiXiuDialog::requestBetToServer() {
    // One stake per press: until its answer, a refusal, a lost connection, the end of betting or
    // the time-out, Bet sends nothing.
    if (betLock.isHeld()) return;
    const int64_t amount = betSlip.prepared();
    if (amount <= 0) return;
    const bool sided = CurTaiXiuStatus == kTaiXiuStatus_Tai || CurTaiXiuStatus == kTaiXiuStatus_Xiu;
    const int64_t tai = CurTaiXiuStatus == kTaiXiuStatus_Tai ? amount : 0;
    const int64_t xiu = CurTaiXiuStatus == kTaiXiuStatus_Xiu ? amount : 0;
    if (!NewTaiXiuController::getInstance()->request_Betting(tai, xiu)) {
        // The request was refused before a stake was marked as sent or the lock taken, so the
        // amount is still prepared and the player can change it and press Bet again.
        tellBetTooLarge();
        return;
    }
    // A request without a side stakes nothing: the amount stays prepared.
    if (sided) betSlip.send(CurTaiXiuStatus, NewTaiXiuController::getInstance()->connectionNumber());
    betLock.acquire();
}

// After any way out but its answer the server may still book the stake, so it never goes out again.
void TaiXiuDialog::onBetLockFreed() {
    betSlip.stopAwaiting();
    showAmount();
}

void TaiXiuDialog::stopAwaitingBet() {
    betLock.release();
    betSlip.stopAwaiting();
    showAmount();
}

void TaiXiuDialog::endRound() {
    // Clearing the slip also gives up stakes still unanswered, which is why this belongs to the
    // end of a round and not to the end of betting.
    betSlip.clear();
    // An equal answer in the next round is a new stake, so the answer kept for spotting copies
    // must not outlive its round.
    keepBetAnswer(nullptr);
}

void TaiXiuDialog::tellBetTooLarge() {
    auto* screen = dynamic_cast<SceneBase*>(Utility::sharedUtility()->getCurrentScene());
    if (screen == nullptr) return;
    LanguageObj* text = LanguageObj::create("Tài Xỉu Số tiền cược quá lớn");
    screen->showToast(text);
    text->release();
}

// The two branches meet: 99999 gives 20 coins, 100000 also gives 20, and 250000 gives 50 if
// kMaxCoinsPerWave allows it. The limit is applied before the cast, so a huge amount cannot
// overflow the int.
int TaiXiuDialog::getCountCoinToShow(int64_t amount) {
    if (amount < 100000) return 20;
    return static_cast<int>(std::min<int64_t>(amount / 5000, kMaxCoinsPerWave));
}

// A copy of the last answer had its growth booked when it first came; no request id tells it from a
// second answer alike in every byte, which is taken for the copy too: counting a stake the server
// may not hold is the worse fault, and the stake out keeps its lock to the time-out.
TaiXiuDialog::BetAnswerEffect TaiXiuDialog::confirmBet(TaiXiuBetObj* bet) {
    // Has to come first: passing a copy to the slip could confirm a second stake that the server
    // has not answered yet.
    if (isRepeatedBetAnswer(*bet)) {
        engine::Log::write("TaiXiuDialog: a copy of the last bet answer; it changes nothing");
        return {};
    }
    const TaiXiuBetSlip::Answer answer = betSlip.answer(bet->getMyBetGold_Tai(), bet->getMyBetGold_Xiu(),
                                                        NewTaiXiuController::getInstance()->connectionNumber());
    if (answer.isOlder()) {
        engine::Log::write("TaiXiuDialog: a bet answer older than the last word on a side; nothing changes there");
    } else {
        // An older answer is not kept, so the comparison for copies stays with the newest answer
        // accepted.
        keepBetAnswer(bet);
    }
    // An answer confirming nothing sent ends the wait as a notice does: its stake stays out for an
    // answer of its own. A late answer to a stake given up, and one older than the last word, answer
    // nothing awaited and free nothing.
    if (answer.confirmed.empty() && !answer.isOlder()) {
        stopAwaitingBet();
    } else if (!betSlip.isAwaiting()) {
        betLock.release();
    }
    showAmount();
    // Booked only after the slip and the lock are settled. One answer may confirm a stake on both
    // sides, hence the loop.
    for (const TaiXiuBetSlip::Stake& stake : answer.confirmed) book(stake);
    if (!answer.confirmed.empty() && amountBox != nullptr) amountBox->setText("");
    // Tells the caller whether something was booked and, for Tài and then Xỉu, whether this answer
    // is recent enough for its figures to be shown.
    return {!answer.confirmed.empty(), !answer.olderOnTai, !answer.olderOnXiu};
}

bool TaiXiuDialog::isRepeatedBetAnswer(const TaiXiuBetObj& answer) const {
    return lastBetAnswer != nullptr && isSameBetAnswer(answer, *lastBetAnswer);
}

void TaiXiuDialog::keepBetAnswer(TaiXiuBetObj* answer) {
    // The new answer is retained before the old one is released, so passing the answer already
    // held does not free it. Null simply forgets the last one.
    if (answer != nullptr) answer->retain();
    if (lastBetAnswer != nullptr) lastBetAnswer->release();
    lastBetAnswer = answer;
}

void TaiXiuDialog::book(const TaiXiuBetSlip::Stake& stake) {
    if (stake.side == kTaiXiuStatus_Tai) {
        // The sum grows with each confirmed stake while roundBetTai holds the latest: 1000 and
        // then 4000 leave 5000 and 4000. For refundSide it only matters that the latter is not 0.
        // The sum stops at the limit of the type instead of wrapping.
        myBetTai = SaturatingMoney::add(myBetTai, stake.amount);
        roundBetTai = stake.amount;
    } else {
        myBetXiu = SaturatingMoney::add(myBetXiu, stake.amount);
        roundBetXiu = stake.amount;
    }
    followConfirmedSide(stake.side);
    flyCoins(stake.side, stake.amount);
    board->disableBtnSelect(stake.side);
}

// A side switched while the stake travelled goes back to the stake's side: one side per round.
void TaiXiuDialog::followConfirmedSide(TaiXiuStatus side) {
    // None means that betting has closed or no side is chosen, and then a confirmed stake must not
    // light one up.
    if (CurTaiXiuStatus == kTaiXiuStatus_None || CurTaiXiuStatus == side) return;
    CurTaiXiuStatus = side;
    board->selectBtn(side);
    createEffectOnClickTX(side);
}

void TaiXiuDialog::flyCoins(TaiXiuStatus side, int64_t amount) {
    engine::Sprite* caption = side == kTaiXiuStatus_Tai ? taiCaption : xiuCaption;
    if (caption == nullptr) return;
    const engine::Vec2 start(0.0f, -mainPanel->getContentSize().height / 8);
    AnimatedCoinWave* wave =
        AnimatedCoinWave::createAnimatedCoinWave(getCountCoinToShow(amount), start, caption->getPosition());
    wave->SetCoinType(kCoinType_Gold);
    wave->addCoinCallBack([this, side, caption](engine::Node*) { callBackCoinWave(side, caption); });
    wave->setDuration(1.0f);
    wave->setScale(0.5f);
    wave->start();
    diceFrame->addChild(wave, 1);
}

void TaiXiuDialog::callBackCoinWave(TaiXiuStatus side, engine::Sprite* caption) {
    // Coins still flying after the side was changed or betting closed no longer move the caption.
    if (CurTaiXiuStatus != side) return;
    caption->stopAllActions();
    // Coins landing in quick succession each push the caption in by 0.03 from its current size,
    // never below 0.6, before it springs back to 1.1. The earlier spring is stopped first, or the
    // two would pull at the same scale.
    caption->setScale(std::max(caption->getScale() - 0.03f, 0.6f));
    caption->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(0.5f, 1.1f), 1.0f));
}

void TaiXiuDialog::setBetLimitationPerSelection(int32_t first, int32_t second, int32_t third, int32_t fourth,
                                                int32_t fifth) {
    // The amounts follow the order of the first five entries of kQuickBetTags, so the same index
    // serves the tag, the button and the value.
    const int32_t amounts[TaiXiuBoard::kFixedQuickBets] = {first, second, third, fourth, fifth};
    for (int i = 0; i < TaiXiuBoard::kFixedQuickBets; ++i) {
        quickBetValues[i] = amounts[i];
        if (quickBetButtons[i] != nullptr) quickBetButtons[i]->setTitleText(Utility::convertGoldToK(amounts[i]));
    }
}

void TaiXiuDialog::setNumberUser_TaiXiu(int32_t xiu, int32_t tai) { board->updateNumberUser(xiu, tai); }

void TaiXiuDialog::updatTotalBettingMoneyWithEffect(int64_t xiu, int64_t tai) {
    board->updateTotalChipWithEffect(xiu, tai);
}

void TaiXiuDialog::updatTotalBettingMoneyWithNoEffect(int64_t xiu, int64_t tai) {
    board->updateTotalChipWithNoEffect(xiu, tai);
}

void TaiXiuDialog::updateMyBettingMoneyWithEffect(int64_t xiu, int64_t tai) {
    board->updateMyBetMoneyWithEffect(xiu, tai);
}

void TaiXiuDialog::updateMyBettingMoneyWithNoEffect(int64_t xiu, int64_t tai) {
    board->updateMyBetMoneyWithNoEffect(xiu, tai);
}

void TaiXiuDialog::updateMyBettingMoneyOnWithEffect(TaiXiuStatus side, int64_t amount) {
    board->updateMyBetMoneyOnWithEffect(side, amount);
}

void TaiXiuDialog::updateCanCua_MyBettingMoney(int64_t amount) {
    const TaiXiuStatus side = refundSide();
    if (side == kTaiXiuStatus_Xiu) {
        // The board takes Xỉu first and Tài second. The other side is given 0, as a player's
        // stakes lie on one side per round.
        board->updateMyBetMoneyWithEffect(amount, 0);
    } else if (side == kTaiXiuStatus_Tai) {
        board->updateMyBetMoneyWithEffect(0, amount);
    } else {
        return;
    }
    // What the balancing leaves there is what the window knows of that side from now on.
    betSlip.noteListedOn(side, amount);
}

// The side of this round's own stakes: confirmed, else sent and unanswered (betting may have
// closed or the connection dropped while one travelled), else as the round data lists them (after
// a reconnect). Xỉu is looked at first each time.
TaiXiuStatus TaiXiuDialog::refundSide() const {
    if (roundBetXiu != 0) return kTaiXiuStatus_Xiu;
    if (roundBetTai != 0) return kTaiXiuStatus_Tai;
    if (betSlip.hasUnansweredOn(kTaiXiuStatus_Xiu)) return kTaiXiuStatus_Xiu;
    if (betSlip.hasUnansweredOn(kTaiXiuStatus_Tai)) return kTaiXiuStatus_Tai;
    if (betSlip.listed(kTaiXiuStatus_Xiu) > 0) return kTaiXiuStatus_Xiu;
    if (betSlip.listed(kTaiXiuStatus_Tai) > 0) return kTaiXiuStatus_Tai;
    return kTaiXiuStatus_None;
}

void TaiXiuDialog::noteListedOwnBets(int64_t tai, int64_t xiu) { betSlip.noteListed(tai, xiu); }

void TaiXiuDialog::updateSessionText(const std::string& session) {
    // startTimer and startResultTimer copy this value when they run, so a new round's session has
    // to arrive before them.
    sessionSeen = session;
    board->updateSessionText(session);
    board->updateSelectText();
}

void TaiXiuDialog::resetAllValues() {
    // The slip, the booked sums and the round stakes are cleared together; any of them left over
    // would let refundSide find a side from the round before.
    endRound();
    myBetTai = 0;
    myBetXiu = 0;
    roundBetTai = 0;
    roundBetXiu = 0;
    board->updateNumberUser(0, 0);
}

void TaiXiuDialog::resetStatus() {
    board->updateTotalChipWithNoEffect(0, 0);
    if (amountBox != nullptr) amountBox->setText("");
    if (amountText != nullptr) amountText->setString("0");
    // Stakes booked during the wait move over to the betting round: 5000 on Tài leaves roundBetTai
    // at 5000 and myBetTai at 0. refundSide can then still name the side.
    roundBetTai = myBetTai;
    roundBetXiu = myBetXiu;
    // Stakes still unanswered keep their side until their answer or the round's end.
    betSlip.clearPrepared();
    myBetTai = 0;
    myBetXiu = 0;
}

void TaiXiuDialog::addChatContent(const std::string& user, const std::string& message) {
    board->addChatContent(user, message);
}

void TaiXiuDialog::addListChatHistory(std::vector<ChatBoxInfoObj*> lines) { board->addListChatHistory(lines); }

void TaiXiuDialog::openListHistory() {
    historyPanel->addListHistory();
    // Opened inside a hidden window, the panel would pop up unasked at the next opening.
    if (isOpen && isVisible()) {
        historyPanel->openHistory();
    } else {
        engine::Log::write("TaiXiuDialog::openListHistory: the window is not on show; the list is filled, not opened");
    }
}

// ---- the recent-results strip ----

void TaiXiuDialog::addAllHistoryResult(std::vector<int32_t> results) {
    resultsList->removeAllItems();
    // 0 stands for Tài and any other value for Xỉu, so a list loaded this way contains no triple
    // markers.
    for (int32_t result : results) addHistoryResult(result == 0 ? kTaiXiuResult_Tai : kTaiXiuResult_Xiu);
}

void TaiXiuDialog::addHistoryResult(TaiXiuResultType result) {
    engine::ui::ImageView* marker = nullptr;
    if (result == kTaiXiuResult_Tai) {
        marker = engine::ui::ImageView::create("tx_results_tai.png", Widget::TextureResType::Plist);
    } else if (result == kTaiXiuResult_Xiu) {
        marker = engine::ui::ImageView::create("tx_results_xiu.png", Widget::TextureResType::Plist);
    } else if (result == kTaiXiuResult_Triple) {
        marker = engine::ui::ImageView::create("TaiXiu/tx_results_bo3.png");
    }
    if (marker != nullptr) addHistoryResultToListView(marker);
}

void TaiXiuDialog::addHistoryResultToListView(engine::ui::ImageView* marker) {
    resultsList->pushBackCustomItem(marker);
    resultsList->doLayout();
    // The newest marker is at the end, so the surplus one is taken from the front.
    if (resultsList->getItems().size() > static_cast<size_t>(kMaxResults)) resultsList->removeItem(0);
    const size_t count = resultsList->getItems().size();
    const float itemWidth = marker->getContentSize().width;
    const float listWidth = resultsList->getContentSize().width;
    if (listWidth <= 0) return;
    // The anchor is moved to the middle of the filled part, which keeps a short strip centred.
    // Three markers of width 30 take 3 * 30 + 2 * 10 = 110; in a list 440 wide the anchor is
    // 0.125, and it reaches 0.5 when the strip is full.
    const float stripWidth = count == 1 ? itemWidth : count * itemWidth + 10.0f * (count - 1);
    resultsList->setAnchorPoint(engine::Vec2(0.5f * stripWidth / listWidth, 0.5f));
}

void TaiXiuDialog::setFocus() {
    if (resultsList->getItems().empty()) return;
    if (focusParticle == nullptr) {
        // The window holds its own reference because the marker carrying the particle can be
        // removed from the strip at any time; the particle is then moved to the next marker
        // instead of being loaded again.
        focusParticle = engine::ParticleSystem::create("TaiXiu/focusLastResult.plist");
        focusParticle->retain();
    }
    focusParticle->removeFromParentAndCleanup(false);
    engine::ui::Widget* newest = resultsList->getItems().back();
    focusParticle->setPosition(
        engine::Vec2(newest->getContentSize().width / 2, newest->getContentSize().height / 2 + 1.5f));
    newest->addChild(focusParticle);
    focusParticle->resetSystem();
}

// ---- money after a round ----

void TaiXiuDialog::showCashResult(bool show) {
    if (!show) {
        // Found by tag and not through a stored pointer, since the label removes itself when its
        // flight ends and may be gone already.
        engine::Node* floating = diceFrame->getChildByTag(kTagFloatingMoney);
        if (floating != nullptr) {
            floating->stopAllActions();
            floating->removeFromParentAndCleanup(true);
        }
        return;
    }
    statusText->setVisible(false);
    if (ResultCash > 0) AddMoneyAnimation(ResultCash);
    if (ResultCash < 0) SubMoneyAnimation(ResultCash);
    // Emptied once shown, so a second call for the same round floats nothing. A result of 0 floats
    // nothing either and only hides the status text.
    ResultCash = 0;
}

void TaiXiuDialog::AddMoneyAnimation(int64_t amount) {
    winMoneyLabel->setString("+" + Utility::convertGold(amount, true));
    castAnimationForLabel(winMoneyLabel);
    engine::AudioEngine::getInstance()->playEffect("Sound/slot_machine/big_win_money.mp3", false, 1.0f, 0.0f, 1.0f);
}

void TaiXiuDialog::SubMoneyAnimation(int64_t amount) {
    loseMoneyLabel->setString("-" + Utility::convertGold(amount, true));
    castAnimationForLabel(loseMoneyLabel);
}

void TaiXiuDialog::castAnimationForLabel(engine::Label* label) {
    // A copy flies and removes itself, while the hidden pattern label stays in the frame for the
    // next round.
    engine::Label* floating = engine::Label::createWithBMFont(label->getBMFontFilePath(), label->getString());
    floating->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    floating->setAlignment(engine::TextHAlignment::Center);
    floating->setPosition(
        engine::Vec2(diceFrame->getContentSize().width * 0.5f, diceFrame->getContentSize().height * 0.7458f));
    diceFrame->addChild(floating, 9999, kTagFloatingMoney);
    floating->setScale(0.2f);
    floating->runAction(engine::Spawn::create(
        engine::Ease::elasticOut(engine::ScaleTo::create(0.5f, 1.0f), kElasticPeriod),
        engine::Sequence::create(engine::MoveBy::create(3.0f, engine::Vec2(0, 50)), engine::RemoveSelf::create(true))));
}

// ---- the side captions ----

void TaiXiuDialog::ShowBtnTaiXiuEffect(TaiXiuStatus side, bool highlight, bool blink) {
    // Comes first because it may stop the captions' actions and reset their size, which would undo
    // the effects started below. A caller that wants the captions to attract again has to switch
    // that on after its last call here.
    enableAttractUserForSelecting(false);
    engine::Sprite* caption = side == kTaiXiuStatus_Tai ? taiCaption : xiuCaption;
    if (caption == nullptr) return;
    const LanguageHelper* language = LanguageHelper::getInstance();
    if (highlight) {
        caption->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(1.0f, 1.1f), kElasticPeriod));
        caption->setSpriteFrame(side == kTaiXiuStatus_Tai ? language->getTextImage_TAI_TAP()
                                                          : language->getTextImage_XIU_TAP());
        caption->setColor(kWhite);
        if (blink) caption->runAction(engine::Blink::create(2.0f, 5));
    } else {
        caption->setColor(kGrey);
        caption->runAction(engine::Ease::elasticOut(engine::ScaleTo::create(1.0f, 1.0f), kElasticPeriod));
        caption->setSpriteFrame(side == kTaiXiuStatus_Tai ? language->getTextImage_TAI()
                                                          : language->getTextImage_XIU());
    }
}

void TaiXiuDialog::createEffectOnClickTX(TaiXiuStatus side) {
    // Without betting time left the captions stay as they are. This includes the wait for the next
    // round, when countdown is far below 0 though a side can be chosen.
    if (countdown <= 0) return;
    ShowBtnTaiXiuEffect(side, true, false);
    ShowBtnTaiXiuEffect(side == kTaiXiuStatus_Tai ? kTaiXiuStatus_Xiu : kTaiXiuStatus_Tai, false, false);
}

void TaiXiuDialog::enableAttractUserForSelecting(bool enable) {
    if (enable) {
        // Starts only with no side chosen and betting time running, so callers may ask for it
        // freely, even twice in a row.
        if (CurTaiXiuStatus == kTaiXiuStatus_None && !isAttracting && countdown > 0) {
            isAttracting = true;
            taiCaption->setScale(1.0f);
            xiuCaption->setScale(1.0f);
        }
        return;
    }
    // When nothing is attracting, the captions are left untouched, so a result highlight already
    // running is not cut off.
    if (!isAttracting) return;
    taiCaption->stopAllActions();
    xiuCaption->stopAllActions();
    taiCaption->setScale(1.0f);
    xiuCaption->setScale(1.0f);
    isAttracting = false;
}

void TaiXiuDialog::setEnabledButton(TaiXiuButton button, bool enabled) {
    // A single button's enum value is used directly as an index into quickBetButtons, so it must
    // lie within that array. The value for all covers Bet1 to Bet4 and the Bet button.
    if (button != kTaiXiuButton_All) {
        switchQuickBetButton(button, enabled);
        return;
    }
    for (int index = kTaiXiuButton_Bet1; index <= kTaiXiuButton_Bet4; ++index) switchQuickBetButton(index, enabled);
    if (betButton == nullptr) return;
    betButton->setEnabled(enabled);
    betButton->setTitleColor(enabled ? kWhite : kGrey);
}

void TaiXiuDialog::switchQuickBetButton(int index, bool enabled) {
    engine::ui::Button* quick = quickBetButtons[index];
    if (quick == nullptr) return;
    // A quick bet that is switched off disappears, while the Bet button above stays visible,
    // greyed and without response.
    quick->setVisible(enabled);
    quick->setTitleColor(enabled ? kWhite : kGrey);
}

void TaiXiuDialog::showTxt(const std::string& text) {
    engine::Label* note = engine::Label::createWithTTF(text, "fonts/Roboto-Bold.ttf", 20);
    note->setPosition(engine::Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.2f));
    addChild(note, 99999);
    note->runAction(
        engine::Sequence::create(engine::MoveBy::create(3.0f, engine::Vec2(0, 100)), engine::RemoveSelf::create(true)));
}

engine::Node* TaiXiuDialog::CreatePhomBigWinEffect(int64_t amount) {
    constexpr int64_t kDensestFrom = 250000;
    constexpr int kMostParticles = 500;
    engine::Node* effect = engine::Node::create();
    engine::ParticleSystem* big = engine::ParticleSystem::create("TaiXiu/phomwinbig.plist");
    big->setSpeed(500);
    // One particle per 500 won, up to 500 of them: 100000 gives 200, and from 250000 on the number
    // stays at 500. Branching on the amount first keeps the cast within an int, and a negative
    // amount counts as 0.
    big->setTotalParticles(amount >= kDensestFrom ? kMostParticles
                                                  : static_cast<int>(std::max<int64_t>(amount, 0) / 500));
    big->setDuration(0.5f);
    big->setAutoRemoveOnFinish(true);
    effect->addChild(big, 1);
    engine::ParticleSystem* sparks = engine::ParticleSystem::create("TaiXiu/phomwin_effect.plist");
    sparks->setAutoRemoveOnFinish(true);
    effect->addChild(sparks, 0);
    // The effect has no parent yet; the caller has to add it to a node for it to be seen.
    return effect;
}

void TaiXiuDialog::enableAttractUserForButtonBet(bool enable) {
    if (enable) {
        betButton->runAction(
            engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.1f),
                                     engine::Ease::elasticOut(engine::ScaleTo::create(0.5f, 1.0f), kElasticPeriod)));
        attractBetButton = true;
    } else if (attractBetButton) {
        betButton->stopAllActions();
        betButton->setScale(1.0f);
        attractBetButton = false;
    }
}
