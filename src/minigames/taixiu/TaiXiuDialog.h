#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Controller/NewTaiXiuController/TaiXiuState.h"
#include "Controller/NotificationCodes.h"
#include "Utils/ActionLock.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"
#include "minigames/taixiu/Settleable.h"
#include "minigames/taixiu/TaiXiuBetSlip.h"
#include "minigames/taixiu/TaiXiuBoard.h"
#include "minigames/taixiu/TaiXiuStatus.h"

class ChatBoxInfoObj;
class TaiXiuBetObj;
class TaiXiuGetResultObj;
class TaiXiuHistory;
class XiNgauController;

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class ParticleSystem;
class ProgressTimer;
class Sprite;
namespace ui {
class Button;
class EditBox;
class ImageView;
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

enum TXBoardState {
    kTXBoardState_Betting = 1,
    kTXBoardState_Rolling = 2,
    kTXBoardState_Result = 3,
    kTXBoardState_WaitingNextRound = 4,
    kTXBoardState_WaitingResult = 5,
};

// The buttons `setEnabledButton` switches: the first four quick bets, or those four and Bet.
enum TaiXiuButton {
    kTaiXiuButton_Bet1 = 0,
    kTaiXiuButton_Bet2 = 1,
    kTaiXiuButton_Bet3 = 2,
    kTaiXiuButton_Bet4 = 3,
    kTaiXiuButton_All = 4,
};

enum TaiXiuResultType { kTaiXiuResult_Tai = 0, kTaiXiuResult_Xiu = 1, kTaiXiuResult_Triple = 2 };

// The one Tài Xỉu window. A child of the floating button, so it floats over every screen; hidden
// until the player opens it, it keeps following the shared round: the betting countdown, the wait
// for the result, the dice, the result and the money, and the wait for the next round. The ticker
// calls `clock` once a second; the screens hand it the server's answers. Amounts are 64-bit; a bet
// leaves as 32 bits or not at all. The round's side, stakes and sums belong to the account they went
// out under, kept beside the session the window bets in.
class TaiXiuDialog : public engine::Layer, public engine::ui::EditBoxDelegate, public Settleable {
public:
    static constexpr int kTagDialog = 1;
    static constexpr int kTagDice = 111;
    static constexpr int kTagFloatingMoney = 989;
    static constexpr int kMaxResults = 10;
    static constexpr float kDiceSeconds = 2.0f;
    // A bet left unanswered this long frees Bet again.
    static constexpr float kBetAnswerSeconds = 15.0f;
    // Enough coins to read as a big stake; each is an animated sprite.
    static constexpr int kMaxCoinsPerWave = 250;
    // The server rolls as its betting ends and sends the result at once; one not here this long
    // after the window's betting ended was lost (or the window's clock ran ahead), so the window
    // asks for the round's detail.
    static constexpr int kResultWaitSeconds = 5;
    // An answer takes a round trip: one to an ask for the round not here this long was lost, and
    // the round is asked for again.
    static constexpr int kRoundAskSeconds = 5;
    // The result steps that float the round's money and that reset the round and ask for the next.
    static constexpr int kMoneyStep = -6;
    static constexpr int kResetStep = -8;
    // The server repeats only its latest results: the one walked and the few dropped beside it.
    static constexpr size_t kKnownResults = 4;

    // What a bet answer changed: a stake booked floats its deduction; the labels of a side follow
    // the answer unless it is a copy of the last one or older than what is known of that side.
    struct BetAnswerEffect {
        bool booked = false;
        bool labelsTai = false;
        bool labelsXiu = false;
    };

    // The window, made (with the floating button that carries it) on first use.
    static TaiXiuDialog* getInstance();
    // Made once by the floating button, which then holds it.
    static TaiXiuDialog* createInstance();
    // Drops the instance, which the program keeps for its whole run, so the next createInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();
    static bool exists() { return instance_ != nullptr; }

    ~TaiXiuDialog() override;
    bool init() override;
    void onExit() override;

    virtual bool getisPause() const { return isPause; }
    virtual void setisPause(bool paused) { isPause = paused; }
    virtual int32_t getNextRoundTime() const { return NextRoundTime; }
    virtual void setNextRoundTime(int32_t seconds) { NextRoundTime = seconds; }
    virtual int32_t getWaitingTime() const { return WaitingTime; }
    virtual void setWaitingTime(int32_t seconds) { WaitingTime = seconds; }
    virtual TaiXiuStatus getCurTaiXiuStatus() const { return CurTaiXiuStatus; }
    virtual void setCurTaiXiuStatus(TaiXiuStatus status) { CurTaiXiuStatus = status; }
    virtual TXBoardState getBoardState() const { return BoardState; }
    virtual void setBoardState(TXBoardState state) { BoardState = state; }
    virtual TaiXiuResultType getCurTaiXiuResult() const { return CurTaiXiuResult; }
    virtual void setCurTaiXiuResult(TaiXiuResultType result) { CurTaiXiuResult = result; }
    virtual TaiXiuState getCurTaiXiuState() const { return CurTaiXiuState; }
    virtual void setCurTaiXiuState(TaiXiuState state) { CurTaiXiuState = state; }
    virtual int64_t getResultCash() const { return ResultCash; }
    virtual void setResultCash(int64_t cash) { ResultCash = cash; }
    virtual std::string getHistoryUrl() const { return HistoryUrl; }
    virtual void setHistoryUrl(const std::string& url) { HistoryUrl = url; }

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    // Round clock.
    void openTXDialog();
    void closeTXDialog();
    void clock(float dt);
    // `seconds` ticks of the clock in one frame; each kind of request they ask for goes once, after
    // the last, for the state it leaves.
    void clockSeconds(int seconds);
    // Every frame: the window follows the account logged in.
    void miliClock(float dt);
    // Time the frames missed (the app in the background): the betting and next-round countdowns,
    // which are the server's, move on by it; a result walked keeps its pace.
    void catchUp(int seconds);
    // A log-in of another account leaves nothing of the old one's round: no side, stakes or sums.
    void followAccount();
    void startTimer(float seconds);
    // The server's result of a round: walked once; a result known, or of the round walked or
    // walking, is a repeat (logged and ignored), but the result of a walk a detail began is taken
    // as that walk's.
    void showRoundResult(TaiXiuGetResultObj* result);
    // A round detail in the result stage with its dice: walked, unless the window walks one or it
    // names the round just walked.
    void showDetailResult(int first, int second, int third, float seconds);
    void startResultTimer(float seconds);
    void startNextTime(float seconds);
    void stateWaitingResult();
    void setFinalResult(int first, int second, int third);
    void resetTimer();
    // Leaving a screen: the next-round dial only stops, for `resetTimer` restarts it from the seconds left.
    bool settle() override;
    static std::string getTimeClock(int seconds);
    void showTxtClock(bool show);
    void showTxtClockNextTime(bool show);
    void showTxtResult(bool show);
    void callBackXiNgau(float duration);
    void testCallXiNgau();

    // Betting and results.
    void callBackTouchBtn(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void setBet(int64_t amount);
    void requestBetToServer();
    // The answer to a bet, with the player's own bets of the round it lists: it confirms the stakes
    // it holds, on the sides they went out on; a copy of the last answer confirms nothing.
    BetAnswerEffect confirmBet(TaiXiuBetObj* answer);
    static int getCountCoinToShow(int64_t amount);
    void setBetLimitationPerSelection(int32_t first, int32_t second, int32_t third, int32_t fourth, int32_t fifth);
    void setNumberUser_TaiXiu(int32_t xiu, int32_t tai);
    void updatTotalBettingMoneyWithEffect(int64_t xiu, int64_t tai);
    void updatTotalBettingMoneyWithNoEffect(int64_t xiu, int64_t tai);
    void updateMyBettingMoneyWithEffect(int64_t xiu, int64_t tai);
    void updateMyBettingMoneyWithNoEffect(int64_t xiu, int64_t tai);
    void updateMyBettingMoneyOnWithEffect(TaiXiuStatus side, int64_t amount);
    void updateCanCua_MyBettingMoney(int64_t amount);
    // The player's own bets of the round as the server's round data lists them.
    void noteListedOwnBets(int64_t tai, int64_t xiu);
    void updateSessionText(const std::string& session);
    void resetAllValues();
    void resetStatus();
    void addChatContent(const std::string& user, const std::string& message);
    void addListChatHistory(std::vector<ChatBoxInfoObj*> lines);
    void openListHistory();
    void addAllHistoryResult(std::vector<int32_t> results);
    void addHistoryResult(TaiXiuResultType result);
    void setFocus();
    void showCashResult(bool show);
    void AddMoneyAnimation(int64_t amount);
    void SubMoneyAnimation(int64_t amount);
    void ShowBtnTaiXiuEffect(TaiXiuStatus side, bool highlight, bool blink);
    void createEffectOnClickTX(TaiXiuStatus side);
    void enableAttractUserForSelecting(bool enable);
    void enableAttractUserForButton(bool enable) { attractButton = enable; }
    void enableAttractUserForButtonBet(bool enable);
    void setEnabledButton(TaiXiuButton button, bool enabled);
    // A note that floats up over the window and goes.
    void showTxt(const std::string& text);
    // Two particle bursts, the bigger the amount the denser, that remove themselves when done.
    static engine::Node* CreatePhomBigWinEffect(int64_t amount);

    bool getIsOpen() const { return isOpen; }
    bool getIsClosing() const { return isClosing; }
    int getCountdown() const { return countdown; }
    int getNextRoundCountdown() const { return nextRoundCountdown; }
    // The amount shown: the stake awaited and what was prepared since.
    int64_t getPendingBet() const { return betSlip.shown(); }
    bool isBetInFlight() const { return betLock.isHeld(); }
    int64_t getMyBetTai() const { return myBetTai; }
    int64_t getMyBetXiu() const { return myBetXiu; }
    const int* getFinalDice() const { return finalDice; }
    TaiXiuBoard* getBoard() const { return board; }
    TaiXiuHistory* getHistoryPanel() const { return historyPanel; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener; }

    std::string getTypeName() const override { return "TaiXiuDialog"; }

private:
    TaiXiuDialog() = default;

    static TaiXiuDialog* instance_;

    void createTouchListener();
    void storeChild();
    void reSettingVar();
    void buttonSetting();
    void bindButton(engine::Node* button);
    void closeBetting();
    void tick();
    void sendTickRequests();
    const char* whyResultIsStale(const TaiXiuGetResultObj& result) const;
    bool isKnownResult(const TaiXiuGetResultObj& result) const;
    bool isOfTheWalk(const TaiXiuGetResultObj& result) const;
    bool hasWalkedDice(int first, int second, int third) const;
    void knowResult(TaiXiuGetResultObj* result);
    void takeResultOfTheWalk(TaiXiuGetResultObj* result);
    void askForRound();
    void awaitRoundWord(int seconds);
    void tickRoundWait();
    bool isRepeatedBetAnswer(const TaiXiuBetObj& answer) const;
    void keepBetAnswer(TaiXiuBetObj* answer);
    void forgetAccountsRound();
    bool isWalkingResult() const;
    void setStatusText(const char* key);
    void addHistoryResultToListView(engine::ui::ImageView* marker);
    void castAnimationForLabel(engine::Label* label);
    void callBackCoinWave(TaiXiuStatus side, engine::Sprite* caption);
    void createResultOnCursor(TaiXiuResultType result);
    void resetTimeLine();
    void runDial(float fromPercent, float seconds);
    static float getExactRotation(float percent);
    void showAmount();
    void switchQuickBetButton(int index, bool enabled);
    bool actsOn(engine::Node* button) const;
    void tellBetTooLarge();
    void onBetLockFreed();
    void stopAwaitingBet();
    void endRound();
    bool continuesRound() const;
    void startClean();
    void book(const TaiXiuBetSlip::Stake& stake);
    void followConfirmedSide(TaiXiuStatus side);
    void flyCoins(TaiXiuStatus side, int64_t amount);
    TaiXiuStatus refundSide() const;

    bool isPause = false;
    int32_t NextRoundTime = 0;
    int32_t WaitingTime = 0;
    TaiXiuStatus CurTaiXiuStatus = kTaiXiuStatus_None;
    TXBoardState BoardState = kTXBoardState_WaitingResult;
    TaiXiuResultType CurTaiXiuResult = kTaiXiuResult_Tai;
    TaiXiuState CurTaiXiuState = kTaiXiuState_Betting;
    int64_t ResultCash = 0;
    // The results known: the last walked and those dropped beside it, held to know them again.
    engine::RefVector<TaiXiuGetResultObj> knownResults;
    // The round walked last or walking: the session seen as it began (its dice are finalDice), and
    // whether a result is known for it (a detail begins a walk without one).
    bool hasWalked = false;
    bool walkHasResult = false;
    std::string walkedSession;
    // The last bet answer this round not older than what is known of a side, held to know a copy of it.
    TaiXiuBetObj* lastBetAnswer = nullptr;
    // Seconds waited for the round's next word (a result, or the answer to an ask for the round)
    // and the lapse after which the round is asked for; -1 while nothing is awaited (the window has
    // seen no round yet, or the last word moved the round on).
    int roundWaitSeconds = -1;
    int roundWaitLimit = kRoundAskSeconds;
    // The requests the ticks of this frame asked for, sent once after the last.
    bool wantsUpdate = false;
    bool wantsDetail = false;
    bool wantsMoney = false;
    std::string HistoryUrl;
    bool isOpen = false;
    bool isClosing = false;
    int countdown = -1000;
    int nextRoundCountdown = -1;
    int nextRoundTotal = 0;
    int finalDice[3] = {1, 1, 1};
    int32_t quickBetValues[TaiXiuBoard::kFixedQuickBets] = {};
    TaiXiuBetSlip betSlip;
    // Freed by the answer to its own stake only (confirmBet), not by any bet answer.
    // No 11116 comes from Tài Xỉu: a refused card or log-in says nothing of a bet.
    ActionLock betLock{{}, kBetAnswerSeconds, {kNewNotify_ServerMessage}};
    int64_t myBetTai = 0;
    int64_t myBetXiu = 0;
    int64_t roundBetTai = 0;
    int64_t roundBetXiu = 0;
    // The session of the latest round data, and of the round whose betting the window runs.
    std::string sessionSeen;
    std::string bettingSession;
    // The account the round's stakes went out under (0 before any log-in).
    int stakesAccount = 0;
    bool isAttracting = false;
    bool attractButton = false;
    bool attractBetButton = false;

    TaiXiuBoard* board = nullptr;
    TaiXiuHistory* historyPanel = nullptr;
    engine::Node* backdrop = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    engine::Node* mainPanel = nullptr;
    engine::Node* bettingPanel = nullptr;
    engine::Sprite* diceFrame = nullptr;
    engine::Sprite* gameTitleSprite = nullptr;
    engine::ui::ListView* resultsList = nullptr;
    engine::ui::Text* roundClockText = nullptr;
    engine::ui::Text* resultTotalText = nullptr;
    engine::ui::Text* statusText = nullptr;
    engine::Label* winMoneyLabel = nullptr;
    engine::Label* loseMoneyLabel = nullptr;
    engine::ProgressTimer* nextRoundDial = nullptr;
    engine::Sprite* dialPointer = nullptr;
    engine::ParticleSystem* dialParticle = nullptr;
    engine::Sprite* taiCaption = nullptr;
    engine::Sprite* xiuCaption = nullptr;
    engine::ui::EditBox* amountBox = nullptr;
    engine::ui::Text* amountText = nullptr;
    engine::ui::Button* betButton = nullptr;
    engine::ui::Button* quickBetButtons[TaiXiuBoard::kFixedQuickBets] = {};
    engine::ui::Text* cursorClockText = nullptr;
    XiNgauController* dialogDice = nullptr;
    XiNgauController* cursorDice = nullptr;
    engine::Node* cursorResultMarker = nullptr;
    engine::ParticleSystem* focusParticle = nullptr;
};
