#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Controller/NewMiniPokerController/MiniPokerResultObj.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "data.pb.h"
#include "engine/RefPtr.h"
#include "engine/ui/Widget.h"
#include "minigames/common/WinCredits.h"
#include "minipoker.pb.h"
#include "scenes/SceneBase.h"

class MiniPokerColumn;
class MiniPokerRewardCell;
class MiniPokerRewardObj;
class PanelMiniPokerJackpot;
class PanelMiniPokerMyMoney;
class PanelMiniPokerTotalUser;
namespace engine {
class Scene;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
}  // namespace engine::ui

// The steps that show a Mini Poker result.
enum MiniPokerResultState { kShowCard = 1, kDialogWin = 2, kShowMoney = 3, kStopGame = 4 };

// The Mini Poker screen: five card reels, a nine-row pay table, three bet levels per money type, a
// gold/chip switch, spin and auto spin, the jackpot with its multiplier badge, the player count, the
// play history and the help page. The server deals, ranks and pays; the screen sends the player's
// intentions and shows the answers.
class NewMiniPokerScene : public SceneBase {
public:
    enum ButtonTag {
        MINI_POKER_BTN_BACK = 1,
        MINI_POKER_BTN_GOLD = 2,
        MINI_POKER_BTN_CHIP = 3,
        MINI_POKER_BTN_HELP = 4,
        MINI_POKER_BTN_RANK = 5,
        MINI_POKER_BTN_HISTORY = 6,
        MINI_POKER_BTN_AUTO_ROTATE = 7,
        MINI_POKER_BTN_STOP_AUTO_ROTATE = 8,
        MINI_POKER_BTN_ROTATE = 9,
        MINI_POKER_BTN_BETTING_1 = 10,
        MINI_POKER_BTN_BETTING_2 = 11,
        MINI_POKER_BTN_BETTING_3 = 12,
    };
    static constexpr int kTagHelp = 14;
    static constexpr int kTagJackpotBadge = 15;
    static constexpr int kTagWinDialog = 16;
    static constexpr int kTagHistory = 926;
    static constexpr int kReels = 5;
    static constexpr int kBetLevels = 3;
    static constexpr int kPayTableRows = 9;
    static constexpr float kJackpotPollSeconds = 10.0f;
    static constexpr float kStepSeconds = 1.0f;
    // A spin request unanswered for this long is given up, so the controls are never locked for good.
    static constexpr float kAnswerTimeoutSeconds = NewMiniPokerController::kAnswerTimeoutSeconds;

    // A new scene with the screen as its only child.
    static engine::Scene* scene();
    static NewMiniPokerScene* create();
    ~NewMiniPokerScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    // The screen goes, by whatever road: every win it still holds lands now.
    void onExitTransitionDidStart() override;
    void update(float dt) override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;

    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onRotateColumnDone();
    void onDismissWinDialog();
    void showResult(int state);
    void showInfoLayer();
    void updateJackpot(float dt);
    void onActionBtnMoneyType(MoneyType moneyType);
    void updateEnableBtnBettingMoney(int level);
    void updateFooterData(MiniPokerRewardObj* table);
    void addJackpotText(JackpotResult multiplier);

    MoneyType getMoneyType() const { return moneyType_; }
    int getSelectedBet() const { return selectedBet_; }
    const std::vector<int64_t>& getBetLevels() const { return betLevels_; }
    const std::vector<MiniPokerColumn*>& getReels() const { return reels_; }
    const std::vector<MiniPokerRewardCell*>& getPayTable() const { return payTable_; }
    PanelMiniPokerMyMoney* getBalancePanel() const { return balancePanel_; }
    PanelMiniPokerJackpot* getJackpotPanel() const { return jackpotPanel_; }
    PanelMiniPokerTotalUser* getPlayersPanel() const { return playersPanel_; }
    engine::Sprite* getPanel() const { return panel_; }

private:
    NewMiniPokerScene();

    void createRemain();
    void createFooter();
    void createBody();
    void createBetButtons(const engine::Size& panelSize);
    void createSpinButtons();
    void createMoneyPanels(const engine::Size& panelSize);
    void createButtons();
    void createUIListCard();
    engine::ui::Button* makeButton(const std::string& normal, const std::string& pressed, int tag);

    void showResult_ShowCard();
    void showMiniPokerWinDialog();
    void showResult_ShowMoney();
    void showResult_StopGame();
    void landEveryWin();
    // The win of the result on show joins the wins still to land, as its label starts to rise.
    void landShownWinLater();
    void after(float seconds, const std::function<void()>& step);

    void onBack();
    void onAutoSpin();
    void onStopAutoSpin();
    void endAutoSpin();
    // The spin request went unanswered (refused, lost, timed out): auto spin ends.
    void onSpinGivenUp();
    void onSpin();
    void onHistoryAnswer();
    void onResult();
    void onMoneyChange(engine::Ref* payload);
    void onJackpotUpdate(engine::Ref* payload);
    // Whether a spin is on show; toasts the refusal when it is.
    bool refusedWhilePlaying();
    void toast(const char* key);
    int64_t selectedBetMoney() const;
    // Sends the start request unless a screen change is pending or one is already out; the request
    // locks the controls until its answer, a refusal, a lost connection, the time-out or the
    // session's end.
    void requestSpin();
    void requestHistory();
    void startDisplay(MiniPokerResultObj* result, MoneyType moneyType, int64_t bet, uint64_t answerMark);
    void showNextKeptAnswer();
    // The playing flag is on while a request is out or a result is on show.
    void refreshPlaying();
    // A bitmap-font amount that rises from (x, y) while it fades, then goes; `then` runs as it goes.
    void floatAmount(const std::string& text, const char* font, float x, const std::function<void()>& then);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* footer_ = nullptr;
    MoneyType moneyType_ = FREE_MONEY;
    NewMiniPokerController* controller_ = nullptr;
    std::vector<MiniPokerRewardCell*> payTable_;
    engine::ui::Button* betButtons_[kBetLevels] = {nullptr, nullptr, nullptr};
    engine::ui::Button* autoButton_ = nullptr;
    engine::ui::Button* spinButton_ = nullptr;
    engine::ui::Button* stopButton_ = nullptr;
    engine::ui::Button* goldButton_ = nullptr;
    engine::ui::Button* chipButton_ = nullptr;
    std::vector<int64_t> betLevels_;
    int selectedBet_ = 0;
    PanelMiniPokerMyMoney* balancePanel_ = nullptr;
    PanelMiniPokerJackpot* jackpotPanel_ = nullptr;
    PanelMiniPokerTotalUser* playersPanel_ = nullptr;
    std::vector<MiniPokerColumn*> reels_;
    int _number_column_rotate_done = 0;
    // An answer that came while another result was on show, with what its request staked.
    struct KeptAnswer {
        engine::RefPtr<MiniPokerResultObj> result;
        MoneyType moneyType = FREE_MONEY;
        int64_t bet = 0;
        // The balance's stated mark as the answer came (WinCredits).
        uint64_t answerMark = 0;
    };

    bool displaying_ = false;
    engine::RefPtr<MiniPokerResultObj> shownResult_;
    std::deque<std::unique_ptr<KeptAnswer>> keptAnswers_;
    MoneyType resultMoneyType_ = FREE_MONEY;
    int64_t resultBet_ = 0;
    // The win of the result on show until its label starts to rise.
    std::optional<WinCredits::Credit> shownWin_;
    // The wins whose label is rising: the stop and a money change show the record with them landed.
    WinCredits creditsToLand_;
    // The screen has gone and its wins have landed.
    bool gone_ = false;
};
