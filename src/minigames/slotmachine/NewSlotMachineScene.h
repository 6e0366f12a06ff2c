#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "Controller/NewSlotMachineController/SlotMachineResultObj.h"
#include "Utils/ActionLock.h"
#include "data.pb.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/ui/Widget.h"
#include "minigames/common/WinCredits.h"
#include "minigames/slotmachine/SlotMachineLineObj.h"
#include "minigames/slotmachine/UIFruitColumn.h"
#include "minigames/slotmachine/UISlotBonusItem.h"
#include "minigames/slotmachine/UISlotGiftItem.h"
#include "scenes/SceneBase.h"

class PanelJackpot;
class PanelMiniPokerTotalUser;
class PanelSlotBet;
class PanelSlotBonusMoney;
class PanelSlotLine;
class PanelSlotMoneyType;
class PanelSlotMyMoney;
namespace engine {
class Scene;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The slot machine screen: five reels, 25 pay lines, bet, line and money-type choosers, spin and auto
// spin, the jackpot and the players online, the play history, and the display of each result: the
// winning lines one by one, the payout, free spins and the two-stage bonus game. The server decides
// every outcome; the screen sends the player's intentions and stages the answers.
class NewSlotMachineScene : public SceneBase {
public:
    enum ButtonTag {
        SLOT_BTN_BACK = 1,
        SLOT_BTN_GOLD = 2,
        SLOT_BTN_CHIP = 3,
        SLOT_BTN_INFO = 4,
        SLOT_BTN_RANK = 5,
        SLOT_BTN_HISTORY = 6,
        SLOT_BTN_AUTO_ROTATE = 7,
        SLOT_BTN_STOP_AUTO_ROTATE = 8,
        SLOT_BTN_ROTATE = 9,
        SLOT_BTN_NEXT = 10,
        SLOT_BTN_PREVIOUS = 11,
    };
    static constexpr int kTagReel = 2;
    static constexpr int kTagLineWin = 111;
    static constexpr int kTagFreeBanner = 123;
    static constexpr int kTagHistory = 926;
    static constexpr int kReels = 5;
    static constexpr int kFruits = 12;
    static constexpr int kGifts = 3;
    static constexpr float kJackpotPollSeconds = 10.0f;
    static constexpr float kLineStepSeconds = 0.7f;
    // A spin or pick request unanswered for this long is given up, so the controls are never locked for good.
    static constexpr float kAnswerTimeoutSeconds = NewSlotMachineController::kAnswerTimeoutSeconds;
    // A bonus stage of which this many picks end without their answer (refused, lost, timed out)
    // has no stage on the server any more, which answers a pick at once: the bonus game then ends
    // on the client. With the 10 s countdown and the time-out, a pick waits 25 s at most.
    static constexpr int kUnansweredPicksToGiveUp = 3;

    static engine::Scene* scene();
    static NewSlotMachineScene* create();
    ~NewSlotMachineScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    // The screen goes, by whatever road: every win it still holds lands now.
    void onExitTransitionDidStart() override;
    void update(float dt) override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;

    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onActionSlotButtonMoneyType(MoneyType moneyType);
    void onActionSlotButtonBetting(int64_t bet);
    void onActionBeganSlotButtonLine(int count);
    void onActionEndSlotButtonLine(int count);
    void onRotateColumnDone();
    void updateShowResult(float dt);
    void updateTotalBettingText();
    void updateJackpot(float dt);
    void showResult_AllLines(const std::vector<int32_t>& lines);
    void showUI_Congratulation_FreeGame();
    void showUI_FreeGame();
    void showUI_OpenFruits();
    void disableUI_OpenFruits();
    void onActionBonusItem(int index, int64_t money);
    void onActionCountDownBonus(int phase);
    void showUI_OpenGift();
    void onActionGiftItem(int index, int64_t money);
    void updateMoney(int64_t) {}
    void drawLine_1() {}
    // The simpler reel design on the screen; nothing calls it.
    void createSlotMachineTest();

    MoneyType getMoneyType() const { return moneyType_; }
    int getLineCount() const { return lineCount_; }
    int64_t getBet() const { return bet_; }
    int64_t getSpinWin() const { return spinWin_; }
    const std::vector<UIFruitColumn*>& getReels() const { return reels_; }
    const engine::RefVector<SlotMachineLineObj>& getPayLines() const { return payLines_; }
    const std::vector<UISlotBonusItem*>& getFruits() const { return fruits_; }
    const std::vector<UISlotGiftItem*>& getGifts() const { return gifts_; }
    PanelSlotBonusMoney* getBonusHeader() const { return bonusHeader_; }
    PanelJackpot* getJackpotPanel() const { return jackpotPanel_; }
    PanelSlotMyMoney* getMyMoneyPanel() const { return myMoneyPanel_; }
    PanelMiniPokerTotalUser* getPlayersPanel() const { return playersPanel_; }
    engine::ui::Text* getTotalBetText() const { return totalBetText_; }
    engine::ui::Text* getWinText() const { return winText_; }
    engine::Sprite* getBackground() const { return background_; }

private:
    NewSlotMachineScene();

    void createBackground();
    void createReels();
    void createButtons();
    void createSpinButtons();
    void createChoosers();
    void createTotals();
    void createMoneyPanels();
    void createUI_OpenFruit();
    void createUI_OpenGift();
    engine::ui::Button* makeButton(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                   int tag);
    engine::ui::Text* makeText(const std::string& text, float size, const engine::Vec2& position);

    void onBack();
    void onAutoSpin();
    void onStopAutoSpin();
    void onSpin();
    bool refusedToSpin();
    void toast(const char* key);
    // Sends the start request unless a screen change is pending, one is already out or the money type
    // on show has no bet; the request locks the controls until its answer, a refusal, a lost
    // connection, the time-out or the session's end.
    void requestSpin();
    void requestHistory();
    bool hasBetLevel() const;
    int64_t totalBet() const;
    // The playing flag is on while a request is out or a spin, with its follow-ups, is on show.
    void refreshPlaying();
    void onSpinAnswer();
    void keepShownFlags();
    // The spin request went unanswered (refused, lost, timed out): auto spin ends.
    void onSpinGivenUp();
    void endAutoSpin();
    struct KeptAnswer;
    void startDisplay(const KeptAnswer& answer);
    void startSpin();
    bool freeSpinsLeft() const;
    void freeSpinsOrEnd();
    void endFollowUps();
    void endDisplayIfDone();
    // One bonus pick out at a time; a gift game takes one pick, the fruit game none after the bomb, and
    // none goes once a screen change is pending.
    bool mayPickFruit(int index);
    bool mayPickGift(int index);
    void givePicksBack();
    // Frees the pick lock when the answer names the pick that holds it; a late answer for an
    // earlier pick frees nothing.
    void answerPick(bool gift, int index);
    void onHistoryAnswer();
    void onMoneyChange(engine::Ref* payload);
    void onJackpotUpdate(engine::Ref* payload);
    void onFruitOpened(engine::Ref* payload);
    void onGiftOpened(engine::Ref* payload);

    // The winning lines to step through: those of the spin that name a pay line, with their wins.
    void takePayLines(const std::vector<int32_t>& lines, const std::vector<int64_t>& wins);
    void showFinalStep();
    // The first rising win label has gone: its win lands and the balance on show follows the record.
    void landRisingWin();
    void landEveryWin();
    // Keeps the win of every spin the answer still holds, to land with the rest.
    void keepWinsStillToShow(SlotMachineResultObj* result, MoneyType moneyType, uint64_t answerMark);
    void followUp();
    void showBanner(const std::string& frame, const char* sound, const std::function<void()>& then);
    void endBonusGame(int64_t money);
    void giveUpBonusGame();
    void closeBonusGame();
    void afterBonusGame();
    // A bitmap-font win label at `at` that rises 100 while it fades out over 1.5 s, lingers 0.5 s and
    // goes; `then` runs as it goes.
    void riseAndFade(const std::string& text, const engine::Vec2& at, const std::function<void()>& then);
    // A bonus amount that rises 50 while it fades in over 0.5 s, waits `linger` and goes; `then` runs
    // as it goes.
    void popIn(const std::string& text, const engine::Vec2& at, float linger, const std::function<void()>& then);
    void after(float seconds, const std::function<void()>& step);

    engine::Sprite* background_ = nullptr;
    std::vector<UIFruitColumn*> reels_;
    PanelJackpot* jackpotPanel_ = nullptr;
    PanelSlotMyMoney* myMoneyPanel_ = nullptr;
    PanelMiniPokerTotalUser* playersPanel_ = nullptr;
    PanelSlotLine* linePanel_ = nullptr;
    PanelSlotBet* betPanel_ = nullptr;
    engine::ui::Text* totalBetText_ = nullptr;
    engine::ui::Text* winText_ = nullptr;
    int lineCount_ = SlotMachineLineObj::kReels * 5;
    int64_t bet_ = 0;
    PanelSlotMoneyType* moneyTypePanel_ = nullptr;
    engine::RefVector<SlotMachineLineObj> payLines_;
    int _number_column_rotate_done = 0;
    int64_t spinWin_ = 0;
    int resultStep_ = -1;
    std::vector<int32_t> winningLines_;
    std::vector<int64_t> lineWins_;
    MoneyType moneyType_ = FREE_MONEY;
    NewSlotMachineController* controller_ = nullptr;
    std::vector<UISlotBonusItem*> fruits_;
    PanelSlotBonusMoney* bonusHeader_ = nullptr;
    std::vector<UISlotGiftItem*> gifts_;
    engine::ui::Button* autoButton_ = nullptr;
    engine::ui::Button* stopButton_ = nullptr;
    // A spin answer with what its request staked and the follow-ups it brought.
    struct KeptAnswer {
        engine::RefPtr<SlotMachineResultObj> result;
        bool bonusGame = false;
        bool jackpot = false;
        MoneyType moneyType = FREE_MONEY;
        // The balance's stated mark as the answer came (WinCredits).
        uint64_t answerMark = 0;
    };

    // The answer on show: its spins, its own follow-up flags and the money type it credits.
    engine::RefPtr<SlotMachineResultObj> shownResult_;
    bool bonusGame_ = false;
    bool jackpot_ = false;
    MoneyType displayMoneyType_ = FREE_MONEY;
    uint64_t displayAnswerMark_ = 0;
    bool displaying_ = false;
    bool followUpsDone_ = false;
    // The wins whose label is rising.
    WinCredits creditsToCome_;
    // The screen has gone and its wins have landed.
    bool gone_ = false;
    bool autoSpinStops_ = false;
    ActionLock pickLock_;
    // The pick that holds the lock: a gift or a fruit, and its index.
    bool lockedPickIsGift_ = false;
    int lockedPick_ = -1;
    bool fruitGame_ = false;
    bool giftGame_ = false;
    bool giftPicked_ = false;
    bool giftAnswered_ = false;
    bool bombAnswered_ = false;
    bool fruitRevealing_ = false;
    // The items of the stage on show whose picks ended without their answer, one entry a pick; a
    // pick's own late answer takes its entry back.
    std::vector<int> unansweredPicks_;
    // Answers that came while another was on show, in their order.
    std::deque<std::unique_ptr<KeptAnswer>> keptAnswers_;
};
