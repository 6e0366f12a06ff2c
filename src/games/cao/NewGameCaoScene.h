#pragma once

#include <string>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "engine/BoxedInt.h"
#include "engine/RefVector.h"
#include "games/NewGameBoardScene.h"
#include "games/cao/CardsetCaoDelegate.h"

namespace engine {
class Scene;
}  // namespace engine
class Card;
class CardsetCao;
class NewGameCaoController;

// The table of the two Cào games (12 and 13): six seats, the own three cards in the hand, the
// others' three small cards beside their panels. It deals face down, asks for the cards the player
// touches, turns every card the server reveals, shows scores and results and ends the hand. The two
// games differ only in the bet button and in the win caption of the other seats.
class NewGameCaoScene : public NewGameBoardScene, public CardsetCaoDelegate {
public:
    static constexpr int kTagFlipAllButton = 500;
    static constexpr int kSeats = 6;
    static constexpr int kCardsPerPlayer = 3;
    static constexpr long kShownBet = 10000;

    static NewGameCaoScene* create();
    // A new engine scene holding a new table.
    static engine::Scene* scene();
    ~NewGameCaoScene() override;

    bool init() override;
    void notification(int code, engine::Ref* payload) override;
    void animationSubcard() override;
    void callbackCardDelay(engine::Node* card) override;
    void callbackCardMove(engine::Node* card) override;
    void callbackCardRemove(engine::Node* card) override;
    void gameStart() override;
    void gameEnd() override;
    void removeAllCard() override;
    void eventContinueButton() override;
    void receiveUpdateUser() override;
    // Replaces the base's waiting strip: a watcher sees the running hand's clock.
    void receivePlayerJoinGame() override;
    void receiveDrawCardReconnect(engine::Ref* payload) override;
    void afterFlipCard(int index) override;
    void afterFlipAllCard() override;

    void createCardsetCao();
    void createButtonCao();
    void touchUpCaoButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void eventPlayButton();
    void checkBetCaoBtn(bool owner);
    void actionSubcard(Card* card, int seat, int index, UIPanelUser* panel, bool immediately);
    void updateCardsetForUser(int seat, const engine::RefVector<engine::BoxedInt>& ids);
    // Only the seat is used.
    void receiveFlipOneCard(int seat, int unused1 = 0, int unused2 = 0);
    void receiveFlipAll(int seat);
    void receiveResult();
    void receiveStopGame();

    CardsetCao* getCardset() const { return cardset; }
    engine::ui::ControlButton* getFlipAllButton() const { return flipAllButton; }
    engine::ui::ControlButton* getBetButton() const { return betButton; }
    engine::ProgressTimer* getTimeLineProgress() const { return timeLineProgress; }
    // Where the card at `index` of a seat 1 to 5 stands beside its panel.
    engine::Vec2 cardPlace(int seat, int index, const Card* card, const UIPanelUser* panel) const;

    std::string getTypeName() const override { return "NewGameCaoScene"; }

protected:
    NewGameCaoScene();

private:
    NewGameCaoController* caoController() const;
    DealPlan dealPlan();
    bool isCaoRua() const;
    void runTimeLine(float fromPercent, float seconds);
    // The seat's score caption in the result box, coloured by the result.
    void showScore(UIPanelUser* panel, const std::string& score, EndGameResult result);
    void removeSeatCards();
    // True when the flip-all request went out.
    bool sendFlipAll();
    void endFlipsAnsweredFor(int seat);
    void offerFlipAllAgain();
    int ownCardsKnown() const;
    // A new face-down card of the deal, small for the other seats.
    Card* dealtCard(int seat) const;

    CardsetCao* cardset = nullptr;
    engine::ui::ControlButton* flipAllButton = nullptr;
    // The players keep their scores until the next deal, but the result is shown only until the
    // hand's end.
    bool resultOver = false;
};
