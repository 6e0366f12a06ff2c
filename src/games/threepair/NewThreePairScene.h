#pragma once

#include <string>

#include "engine/BoxedInt.h"
#include "engine/RefVector.h"
#include "games/NewGameBoardScene.h"
#include "games/catte/CatteCardType.h"

namespace engine {
class Label;
class Scene;
namespace ui {
class ImageView;
}  // namespace ui
}  // namespace engine
class Card;
class CardsetOfUserCatte;
class CardsetThreePair;
class LayourEffect;
class NewThreePairController;

// The Ba Đôi table (17, six seats): the deal, the turn, the cards played, drawn, paired and eaten
// into every seat's piles, the skip and pair captions whose end acknowledges the local player's
// animation, the result, the instant finish, and a running hand rebuilt for a viewer or after a
// reconnect. It sends a played card (TP_MOVE) and a draw (TP_GET) from its two buttons.
class NewThreePairScene : public NewGameBoardScene {
public:
    static constexpr int kSeats = 6;
    static constexpr int kTagPlayCard = 213;
    static constexpr int kTagDrawCard = 214;
    // Every skip or pair caption on show.
    static constexpr int kTagCaption = 215;
    static constexpr int kZOrderCaption = 102;
    static constexpr float kPairsAfterStart = 2.0f;
    static constexpr float kHandCardAfterPair = 0.6f;
    static constexpr float kRankAfterResult = 3.0f;

    static NewThreePairScene* create();
    static engine::Scene* scene();
    ~NewThreePairScene() override;

    bool init() override;
    void notification(int code, engine::Ref* payload) override;
    void removeTexture() override;
    void onLoadSound() override;
    void onUnloadSound() override;
    void animationSubcard() override;
    void callbackCardDelay(engine::Node* card) override;
    void callbackCardMove(engine::Node* card) override;
    void callbackCardRemove(engine::Node* card) override;
    void gameStart() override;
    void gameEnd() override;
    void eventContinueButton() override;
    void receiveUpdateUser() override;
    void receivePlayerJoinGame() override;
    void receiveDrawCardReconnect(engine::Ref* payload) override;

    virtual void addNotification();
    virtual void receivePlayCard(engine::Ref* payload);
    virtual void receiveCardShow(engine::Ref* payload);
    virtual void receiveRank(engine::Ref* payload);
    // Nobody's turn for seat -1; the bool is not used.
    virtual void receiveTurn(int seat, bool isTurn);
    virtual void receiveSkip(engine::Ref* payload);
    virtual void receivePunish(engine::Ref* payload);
    virtual void eventPlay();
    virtual void eventNext();
    virtual void eventPlayCattleCard(int cardId);
    virtual void eventFoldCard(int cardId);
    virtual void eventWinCard();
    virtual void eventDisplayCard(int cardId);

    // Seat 0 goes to the own card set, seats 1 to 5 to their views; any other seat does nothing.
    void showAllCardAtSeat(int seat, int cardId, bool isWin);
    void showGucTungAtSeat(int seat);
    void showHotBaiAtSeat(int seat);
    void showThiepBaiAtSeat(int seat);
    void showCardAtSeat(int seat, int cardId);
    void turnOffEffectDisplayCardAtSeat(int seat, bool off);
    void addListCardAtSeat(int seat, const engine::RefVector<engine::BoxedInt>& ids);
    void clearCardAtSeat(int seat);
    void foldCardAtSeat(int seat, int cardId);
    void foldEatCardAtSeat(int seat, int cardId);
    void moveCardAtSeat(int seat, int cardId);
    void winCardAtSeat(int seat);
    void subOpponentCard(const engine::Vec2& target, int index, Card* card);
    void createLabelVongChungBai();
    void test_card_id(int first, int last, int y);

    void showAllButton(bool isMove);
    void hideAllButton();
    void onTouchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
    // The caption at the seat for `seconds`, then the animation of action `actionNumber` (the one
    // current when its answer came) is acknowledged.
    void showSkipText(int seat, int seconds, int actionNumber);
    void showPairText(int seat, int seconds, int actionNumber);
    void showRank(int seat, bool isWinner);
    void notification_PlayingGame(engine::Ref* reload);
    void notification_CardShow(engine::Ref* finish);
    void notification_Rank(int seat);
    void delay_ShowPairCardAfterStarGame(float dt);
    void callBack_TimeOut() {}
    void checkFocusFoldCard() {}

    CardsetThreePair* getCardset() const { return cardset; }
    // The opponents' views, index seat - 1.
    const engine::RefVector<CardsetOfUserCatte>& getCardsetOfUsers() const { return cardsetOfUsers; }
    engine::Node* getCardHolder() const { return cardHolder; }
    engine::Node* getFoldCardHolder() const { return foldCardHolder; }
    int getDealCount() const { return countSubCard; }
    bool isDealDone() const { return isSubCardDone; }

    std::string getTypeName() const override { return "NewThreePairScene"; }

private:
    NewThreePairScene();

    // The table's own Ba Đôi controller.
    NewThreePairController* controller() const;
    void createCardset();
    void createCardsetOfUser();
    DealPlan dealPlan();
    void createButton();
    engine::ui::ControlButton* makeButton(int tag, const char* colour, bool withDisabled, const char* caption,
                                          bool isKey);
    engine::ui::ControlButton* makeBareButton(int tag, const char* colour, bool withDisabled);
    engine::ui::ControlButton* makeThiepBaiButton();
    void layOutTestTable();
    void centreOwnHand(int count);
    CardsetOfUserCatte* opponentAt(int seat) const;
    void setStatusAtSeat(int seat, CatteCardType status);
    engine::Vec2 seatAnchor(int seat) const;
    engine::Vec2 captionPosition(int seat) const;
    // Its end ends that action, and no later one.
    void showCaption(int seat, int seconds, const char* frame, const char* doneLog, int actionNumber);
    // A rebuilt hand shows none of the captions before it, nor acknowledges them.
    void removeCaptions();
    // The current action's number; 0 without the room.
    int currentActionNumber() const;
    void emptyHolders();
    void hideTurnBar();
    // The answers and turns that free the player's own play or draw.
    void endActionOnOwnAnswer(int code, engine::Ref* payload);
    void onPlayed(engine::Ref* payload);
    void onDrawn(engine::Ref* payload);
    void onNextTurn(engine::Ref* payload);
    void onMakePair(engine::Ref* payload);
    void onEat(engine::Ref* payload);
    void takeBoardCardIntoPair(int seat, int cardId);
    void onResult(engine::Ref* payload);
    void onForceFinish(engine::Ref* payload);
    void onStopGame();
    void clearForgottenSeats();
    void showMoneyGain(engine::Ref* finish);
    void rebuildOwnHand(engine::Ref* reload);

    CardsetThreePair* cardset = nullptr;
    engine::RefVector<CardsetOfUserCatte> cardsetOfUsers;
    engine::Node* cardHolder = nullptr;
    engine::Node* foldCardHolder = nullptr;
    engine::ui::ControlButton* playButton = nullptr;
    engine::ui::ControlButton* drawButton = nullptr;
    int countSubCard = 0;
    bool isSubCardDone = false;
    LayourEffect* thiepBaiGlow = nullptr;
    engine::ui::ImageView* bannerImage = nullptr;
    engine::Label* bannerLabel = nullptr;
};
