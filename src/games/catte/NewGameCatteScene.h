#pragma once

#include <string>

#include "Controller/NewGameCoreController/NewCatteController/CatteNextTurnObj.h"
#include "engine/BoxedInt.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/ui/Control.h"
#include "games/NewGameBoardScene.h"
#include "games/catte/CardsetCattle.h"
#include "games/catte/CardsetOfUserCatte.h"

namespace engine {
class Label;
class Scene;
class Sprite;
namespace ui {
class ControlButton;
}  // namespace ui
}  // namespace engine
class CatteEatCardObj;
class CatteInfoObj;
class CatteReloadObj;
class CatteStopObj;

// The Catte table: six seats, the local player's hand at the bottom and one pile per opponent, the
// deal, the three play buttons, the Catte turns, the showing-phase banner, the status badges, the
// result, the early win and the rebuilding of a running hand. It decides nothing: it shows what the
// Catte controller's notifications say and sends the card the player chose.
class NewGameCatteScene : public NewGameBoardScene {
public:
    static constexpr int kSeats = 6;
    static constexpr int kTagPlayButton = 205;
    static constexpr int kTagFoldButton = 206;
    static constexpr int kTagShowButton = 211;
    static constexpr int kDealCards = 36;
    static constexpr int kHandCards = 6;
    static constexpr float kTrickWinDelay = 0.75f;
    static constexpr float kNextTrickDelay = 0.25f;
    static constexpr float kEatDelay = 0.6f;
    static constexpr float kResultStepDelay = 1.0f;
    // Stages 0 to 3 are tricks; a later one is the showing phase.
    static constexpr int kLastTrickStage = 3;

    // A new engine scene holding a new table.
    static engine::Scene* scene();
    // Null when initialisation fails.
    static NewGameCatteScene* create();
    ~NewGameCatteScene() override;

    bool init() override;
    void notification(int code, engine::Ref* payload) override;
    void onUnloadSound() override;
    void animationSubcard() override;
    void callbackCardDelay(engine::Node* card) override;
    void callbackCardMove(engine::Node* card) override;
    void callbackCardRemove(engine::Node* card) override;
    void gameStart() override;
    void gameEnd() override;
    void receiveUpdateUser() override;
    void receivePlayerJoinGame() override;
    void receiveDrawCardReconnect(engine::Ref* payload) override;

    virtual void addNotification();
    virtual void receivePlayCard(engine::Ref* /*payload*/) {}
    virtual void receiveCardShow(engine::Ref* /*payload*/) {}
    virtual void receiveRank(engine::Ref* payload);
    virtual void receiveTurn(engine::Ref* boxedSeat, bool showingPhase);
    virtual void receiveSkip(engine::Ref* /*payload*/) {}
    virtual void receivePunish(engine::Ref* /*payload*/) {}
    virtual void eventPlay();
    virtual void eventNext() {}
    virtual void eventPlayAnimCard();
    virtual void eventPlayCattleCard(int cardId);
    virtual void eventFoldCard(int cardId);
    virtual void eventWinCard();
    virtual void eventDisplayCard(int cardId);

    // Per seat: 0 the hand, 1 to 5 that seat's pile; any other seat nothing.
    void moveCardAtSeat(int seat, int cardId);
    void foldCardAtSeat(int seat, int cardId);
    void foldEatCardAtSeat(int seat, int cardId);
    void winCardAtSeat(int seat);
    void showCardAtSeat(int seat, int cardId);
    void showAllCardAtSeat(int seat, int cardId, bool isWinner);
    void showGucTungAtSeat(int seat);
    void showHotBaiAtSeat(int seat);
    void turnOffEffectDisplayCardAtSeat(int seat, bool off);
    void addListCardAtSeat(int seat, const engine::RefVector<engine::BoxedInt>& ids);
    void clearCardAtSeat(int seat);
    void removeAllStatusCard(bool force);

    void onTouchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void showAllButton(bool showingPhase);
    void hideAllButton();
    void createLabelVongChungBai();

    void delay_NextTurn_Step_1(CatteNextTurnObj* nextTurn);
    void delay_NextTurn_Step_2(CatteNextTurnObj* nextTurn);
    void delay_EatCard(CatteEatCardObj* eat);
    void delay_ShowAllCard(CatteStopObj* result);
    void delay_ResultGame(CatteStopObj* result);
    void notification_CardShow(engine::Ref* payload);
    void notification_Rank(engine::Ref* boxedSeat);
    void notification_PlayingGame(engine::Ref* payload);

    CardsetCattle* getHand() const { return hand; }
    // The pile of seat 1 to 5; null for any other seat.
    CardsetOfUserCatte* getPile(int seat) const;
    engine::Node* getCardHolder() const { return cardHolder; }
    engine::Node* getFoldHolder() const { return foldHolder; }
    engine::ui::ControlButton* getPlayButton() const { return playButton; }
    engine::ui::ControlButton* getFoldButton() const { return foldButton; }
    engine::ui::ControlButton* getShowButton() const { return showButton; }
    int getDealtCount() const { return dealtCount; }
    int getDisplaySeat() const { return displaySeat; }
    bool getLeadFlag() const { return leadFlag; }
    bool getResultFlag() const { return resultFlag; }
    bool getShowingPhase() const { return showingPhase; }

    std::string getTypeName() const override { return "NewGameCatteScene"; }

private:
    NewGameCatteScene();

    void createCatteButtons();
    engine::ui::ControlButton* makeCatteButton(const char* key, const char* normal, const char* pressed,
                                               const char* disabled, int tag);
    void createPiles();
    DealPlan dealPlan() const;
    // Moves the deal past the own ids at its position that no card has (logged).
    void skipRefusedIds(const engine::RefVector<engine::BoxedInt>& ids);
    int seatOf(int userId) const;
    // The player's record; null outside a room.
    const PlayerInfoObj* me() const;
    void runMyTimeBar(float seconds);
    void hideMyTimeBar();
    // The hand is over (its result or an early finish): no button, no clock of any seat, and no turn
    // given over it shows either.
    void endHandDisplay();
    // The answers and turns that free the player's own play or fold.
    void endActionOnOwnAnswer(int code, engine::Ref* payload);
    void onMoveCard(engine::Ref* payload);
    void onFoldCard(engine::Ref* payload);
    void onStatus(engine::Ref* payload);
    void onShowCard(engine::Ref* payload);
    void onTrickEnd(engine::Ref* payload);
    void onSeatsUpdated();
    // A trick's end: the taker's card to its fold row; false when the taker is not at the table.
    bool takeTrick(const CatteNextTurnObj& nextTurn);
    // What the next trick starts from: its leader, the last trick's badges gone, its phase.
    void openTrick(const CatteNextTurnObj& nextTurn);
    // The showing phase begins, announced by its banner once, however its trick ended.
    void openShowingPhase();
    // A rebuilt hand shows nothing of the last result: its flag and captions.
    void clearLastResult();
    // The first move, turn, early win or result after a trick's end begins the next trick.
    void beginNextTrick();

    CardsetCattle* hand = nullptr;
    engine::Node* cardHolder = nullptr;
    engine::Node* foldHolder = nullptr;
    engine::RefVector<CardsetOfUserCatte> piles;
    int dealtCount = 0;
    int displaySeat = -1;
    bool leadFlag = false;
    bool resultFlag = false;
    engine::ui::ControlButton* playButton = nullptr;
    engine::ui::ControlButton* foldButton = nullptr;
    engine::ui::ControlButton* showButton = nullptr;
    bool showingPhase = false;
    // The end of the trick whose steps still run, until the next trick begins.
    engine::RefPtr<CatteNextTurnObj> closingTrick;
};
