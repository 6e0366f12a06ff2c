#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/LaidCards.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Utils/ActionLock.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/ui/Control.h"
#include "games/Card.h"
#include "games/UIPanelUser.h"
#include "scenes/SceneBase.h"
#include "ui/GolEffectDelegate.h"

namespace engine {
class FiniteTimeAction;
class Label;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
namespace ui {
class ControlButton;
}  // namespace ui
}  // namespace engine
class ChatRoomObj;
class CheckFriendObj;
class ReadyObj;
class UIAutoStart;
class UIEffectGold;
class UIMoney;
class UpdateGoldInGameObj;

// The kind of the ready button: what its caption says and what a tap sends.
using kTypeReady = int;

// The table screen every card game's table derives from: background, table and title, the player's
// own seat at the bottom and the other seats around the table, the bottom bar (ready, chat, buzz,
// balance and shop), the leave button and sound toggle, the room's bet, the turn-time bar and the
// automatic-start strip. It holds no room data: it reads the room controller whenever a
// notification arrives. A card game's table registers it with its room controller, passes every
// notification to `notification` before its own codes and overrides the hooks below.
//
// Several tables can live at once for a frame (a new one is built before the old one goes), so
// what every table loads is unloaded only by the last one to go.
class NewGameBoardScene : public SceneBase, public GolEffectDelegate {
public:
    // The room controller of the table that holds `node`: another one may be current while that table
    // is on show. The current one (never made) for a node on no table.
    static NewGameCoreController* roomControllerOf(const engine::Node* node);
    // The table's own room controller as its game's; null when it is another game's.
    template <class Game>
    Game* roomAs() const {
        return dynamic_cast<Game*>(roomController.get());
    }
    static constexpr kTypeReady kReady = 500;
    static constexpr kTypeReady kCancelReady = 501;
    static constexpr kTypeReady kStart = 502;

    static constexpr int kTagMenuButton = 105;
    static constexpr int kTagBuzzFrame = 106;
    static constexpr int kTagShopButton = 108;
    static constexpr int kTagReadyButton = 110;
    static constexpr int kTagLeaveButton = 112;
    static constexpr int kTagUserInfo = 122;
    static constexpr int kTagBetButton = 126;
    static constexpr int kTagChatButton = 127;
    static constexpr int kTagBuzzButton = 131;
    static constexpr int kTagShop = 147;
    static constexpr int kTagChatPanel = 150;
    static constexpr int kTagQuitDialog = 151;
    static constexpr int kTagConfirmStand = 155;
    // The panel of display seat s > 0 has the tag s x 1000; cards beside it s x 1000 + 1 to + 5.
    static constexpr int kSeatTagStep = 1000;
    static constexpr int kCardsPerSeat = 5;
    // Handled, though no controller posts it.
    static constexpr int kCodeIconAward = 11138;
    static constexpr int kSettingVibrate = 140;
    static constexpr int kSettingSound = 141;

    static constexpr float kBuzzSeconds = 2.2f;
    static constexpr const char* kPasswordKey = "password";
    static constexpr const char* kTableMusic = "Sound/music/musicchongame.mp3";
    static constexpr const char* kLobbyMusic = "Sound/music/background.mp3";
    // The name under which the live tables share what they load.
    static constexpr const char* kSharedUse = "NewGameBoardScene";

    ~NewGameBoardScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;
    void afterTouchYesNoticeDialog(int tag) override;
    void onLoadSound() override;
    void onUnloadSound() override;
    void onUpdateGold() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // The hooks of the card games, in this order.
    virtual void animationSubcard();
    virtual void callbackCardDelay(engine::Node* card) = 0;
    virtual void callbackCardMove(engine::Node* card) = 0;
    virtual void callbackCardRemove(engine::Node* card) = 0;
    virtual void gameStart();
    virtual void gameEnd();
    virtual void removeAllCard();
    virtual void eventContinueButton();
    virtual void receiveUpdateUser();
    virtual void receivePlayerJoinGame();
    virtual void receiveDrawCardReconnect(engine::Ref* payload);
    virtual void receiveUpdateUI_JoinBoard() {}
    virtual void receivePlayerStand() {}
    virtual void receiveEraseSeat(int /*seat*/) {}
    virtual void showCardUpAtSeat(int /*seat*/) {}
    virtual void showAllCardUp(float dt);
    virtual void resetCardUp();
    virtual void setVisible_BtnReady(bool visible);
    virtual void setBtnMoney() {}
    void beginGoldEffect() override {}
    void endGoldEffect() override;

    // Layout.
    void choseTypeGameTxt();
    void createButton();
    void createTimeLine();
    void createRemain();
    void createMyPanel();
    void createPanelUser();
    UIPanelUser* createPanelUser(bool isOtherSeat);
    void createChatRemake();
    void checkStateBuzzButton() {}

    // Buttons, seats and keys.
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void touchUpPanel(engine::Ref* sender, engine::ui::Control::EventType event);
    void eventMenuButton();
    void eventNapCoinButton();
    void eventReadyButton();
    void eventBackButton();
    void eventBetButton();
    void eventChatButton();
    void eventBuzzButton();
    std::string getPathBoardListNormal() const { return "button_square_red.png"; }
    std::string getPathBoardListHighlight() const { return "button_square_red_tap.png"; }
    std::string getPathBoardListDisabled() const { return "button_square_red_disabled.png"; }

    // Notifications.
    void receiveChat(ChatRoomObj* chat);
    void receiveChatEmticon(ChatRoomObj* chat);
    void receiveReady(ReadyObj* ready);
    void receiveUpdateGold(UpdateGoldInGameObj* update);
    // The own money label counts to the balance the seat's record holds, never by a change from
    // what it shows.
    void countOwnBalance();
    void receiveBuzzRoom(ChatRoomObj* buzz);
    void afterEffectBuzz(engine::Node* frame);
    void reloadAvatar();
    // A friend check's answer about a player of the table's own room.
    void receiveCheckFriend(const CheckFriendObj& checked);
    // The pop-up of the player at that seat.
    void showUserInfo(int seat);
    void receiveIconAwar();
    void afterKickFriend(int /*userId*/) {}
    void afterChangeHost(int userId);
    void afterReportUser(int userId);

    // The ready button and the automatic start.
    void setReadyText(kTypeReady kind);
    void checkIsHost(bool isOwner);
    void createAutoStart();
    void updateAutoStart(bool show, int seconds);
    void showAutoStart(int seconds);
    void delayAutoStart(float dt);
    void addSpacePortEffect(int seat);

    // Operations no control or notification of the table calls.
    void createQuitGameDialog();
    void afterTouchOK();
    void createConfirmStandDialog();
    void onChangeSetting(int id, bool on);
    int getCurrentPlayer() const;
    int getMaxPlayers() const { return maxPlayers; }
    void receiveHistoryChat();
    void createListInvite(bool /*unused*/) {}
    void createGoldbetPanel(bool /*unused*/) {}
    void createPanelMenu() {}
    void afterTouchMenu(int /*item*/) {}
    void onTouchMenuSetting(int /*item*/) {}
    void afterTouchGoldbet(long long /*bet*/) {}
    void afterSetPass(const char* /*password*/) {}
    void eventBattleInfo() {}
    void eventWinChiAt() {}
    void eventStandButton() {}
    void receiveNapCoin(engine::Ref* /*payload*/) {}
    void receiveResetReady() {}
    void receiveUpdateMoney() {}
    void receiveSendInviteFB(engine::Ref* /*payload*/) {}
    void createUI_BattleGame() {}
    void updateBattleTimeline() {}

    // The panel of a display seat: myPanel for 0, the child tagged seat x 1000 for 1 to
    // maxPlayers - 1, null otherwise.
    UIPanelUser* getPanelAtSeat(int seat) const;
    UIPanelUser* getMyPanel() const { return myPanel; }
    kTypeReady getReadyKind() const { return readyKind; }
    UIAutoStart* getAutoStart() const { return autoStart; }
    UIEffectGold* getGoldEffect() const { return goldEffect; }
    engine::Sprite* getMoneyIcon() const { return moneyIcon; }
    engine::Scale9Sprite* getTableSprite() const { return tableSprite; }
    UIMoney* getRoomBetMoney() const { return roomBetMoney; }
    const std::string& getGameTitle() const { return gameTitle; }
    engine::Label* getReadyLabel() const { return readyLabel; }
    engine::Label* getCancelReadyLabel() const { return cancelReadyLabel; }
    engine::Label* getStartLabel() const { return startLabel; }
    engine::ui::ControlButton* getReadyButton() const { return readyButton; }
    engine::Sprite* getTimeLine() const { return timeLine; }
    engine::ProgressTimer* getTimeLineProgress() const { return timeLineProgress; }

    std::string getTypeName() const override { return "NewGameBoardScene"; }

    // Seconds an unanswered action keeps its control locked: well inside a turn.
    static constexpr float kActionLockSeconds = 3.0f;
    // Takes the lock of the player's own game action (a play, a skip, a fold, a draw, a submission)
    // just before its request goes out; false, and nothing is to be sent, while one is unanswered.
    bool beginAction();
    bool isActionPending() const { return actionLock.isHeld(); }

    // What a game's timed step belongs to; a hand holds its tricks and a trick its turns.
    enum class StepSpan { Hand, Trick, Turn };

protected:
    NewGameBoardScene();

    // Runs `step` after `seconds` (0 for a negative time) unless its span ends first. A newer hand
    // (`gameEnd`, which every new hand runs) and a reconnect end every step; `beginSpan` ends a trick's
    // or a turn's. `cut`, when given, runs instead when `beginSpan` ends the step: what the table must
    // still show of it, such as a card that has to reach its row before the next one is laid.
    void scheduleStep(StepSpan span, float seconds, std::function<void()> step, std::function<void()> cut = {});
    // A newer span begins: the steps of it and of the spans it holds end, their cuts run in the order
    // the steps were due. A newer hand drops every step without its cut.
    void beginSpan(StepSpan span);
    // Every step ends without its cut, and the cards of a deal still flying go: the hand is over or
    // is rebuilt.
    void dropSteps();
    // A card of the one deck (0 to 51) is laid once a hand, whatever answer lays it: true the first
    // time, false (logged) for a repeat. An id off the deck (a face-down card) is laid and not kept.
    // A new hand and a reconnect's rebuild start the record again.
    bool layCardOnce(int cardId);
    // An answer or a turn frees the own action's lock only when it names the logged-in player (by
    // user id, or display seat 0): another player's frees nothing, and one naming no player at the
    // table frees nothing and is logged.
    void endActionIfOwn(int userId, int code);
    void endActionIfOwnSeat(int seat, int code);

    // How a game deals. Card i goes to seat i % seats in round i / seats; it waits
    // (i / groupSize) x delayStep, shows (callbackCardDelay), flies from the screen's centre plus
    // `origin` to its target, then lands in the own hand (callbackCardMove, seat 0) or goes
    // (callbackCardRemove). A seat other than 0 whose panel is missing, locked or empty gets no card.
    struct DealPlan {
        int cards = 0;
        int seats = 1;
        engine::Vec2 origin;
        int groupSize = 1;
        float delayStep = 0.0f;
        float flightSeconds = 0.0f;
        int cardId = Card::kNoCard;
        TypeCardPlay cardKind = kTypeCardPlay_AceLow;
        int zOrder = 0;
        // The own cards spring into the hand.
        bool easeOwnFlightBackOut = false;
        // Where a card lands; `panel` is the seat's (myPanel for seat 0).
        std::function<engine::Vec2(int seat, int round, const Card& card, const UIPanelUser& panel)> target;
        // Optional: whether a seat is dealt at all.
        std::function<bool(int seat)> seatPlays;
        // Optional: prepares a card before its target is taken.
        std::function<void(Card& card, int seat, int round)> onDealt;
        // Optional: the own card's last action before it lands.
        std::function<engine::FiniteTimeAction*(const Card& card)> ownLastAction;
    };
    void dealDeck(const DealPlan& plan);
    // One card of a deal, in group `group` of the plan.
    void dealCard(Card* card, const DealPlan& plan, int seat, int group, const engine::Vec2& target);

    // Hides the other seats' clocks; when the turn is at another seat, shows it there with the
    // seconds it has left.
    void refreshOtherSeatClocks(int turnSeat);
    // The seconds left of the turn at `seat`: its player's own, else the room's.
    float turnSecondsLeft(int seat) const;

    engine::Scale9Sprite* tableSprite = nullptr;
    engine::Label* tableNumberLabel = nullptr;
    engine::Label* tableInfoLabel = nullptr;
    UIMoney* roomBetMoney = nullptr;
    UIEffectGold* goldEffect = nullptr;
    engine::Scale9Sprite* bottomBar = nullptr;
    engine::ui::ControlButton* readyButton = nullptr;
    engine::ui::ControlButton* betButton = nullptr;
    engine::ui::ControlButton* buzzButton = nullptr;
    engine::ui::ControlButton* menuButton = nullptr;
    engine::ui::ControlButton* leaveButton = nullptr;
    engine::ui::ControlButton* chatButton = nullptr;
    engine::ui::ControlButton* shopButton = nullptr;
    engine::Label* readyLabel = nullptr;
    engine::Label* cancelReadyLabel = nullptr;
    engine::Label* startLabel = nullptr;
    // Each game's constructor names the codes that answer its actions, the next turn and the end of
    // a hand among them.
    ActionLock actionLock{{}, kActionLockSeconds};
    // Seats at the table; each card game's constructor sets its own.
    int maxPlayers = 3;
    kTypeReady readyKind = kReady;
    UIPanelUser* myPanel = nullptr;
    engine::Sprite* timeLine = nullptr;
    engine::ProgressTimer* timeLineProgress = nullptr;
    engine::Label* betButtonLabel = nullptr;
    UIAutoStart* autoStart = nullptr;
    engine::Sprite* moneyIcon = nullptr;
    // The room controller current at construction, held for the table's life: an invitation's join
    // or a reconnect to another game may make another one current while this table is on show.
    engine::RefPtr<NewGameCoreController> roomController;
    std::string gameTitle;

private:
    struct TimedStep {
        std::string key;
        StepSpan span;
        double due;
        std::function<void()> cut;
    };
    std::vector<TimedStep> timedSteps;
    int stepSerial = 0;
    LaidCards laidCards;
    // The cards of the last deal that have not landed yet.
    engine::RefVector<Card> dealFlights;

    // The leave button and the back key: one request, and none once the own leave answer has come.
    ActionLock leaveLock{{}, kActionLockSeconds};
    bool leaveAnswered = false;

    engine::ui::ControlButton* makeButton(const std::string& normal, const std::string& pressed, int tag);
    engine::Label* addCaption(engine::Node* parent, const char* key, float size);
    void placeGoldEffect();
    void dropDealFlights();
    void placePanels();
    // Every seated player's ready mark off, the player's own on myPanel.
    void clearReadyMarks();
    // The ready-button kind that the player's owner and ready flags call for.
    void restoreReadyKind(bool isOwner, bool isReady);
    static UIPanelUser::TypePos sideOfSeat(int seat);
};
