#pragma once

#include <vector>

#include "games/NewGameBoardScene.h"

namespace engine {
class Scene;
}  // namespace engine
class Card;
class CardsetTLMN;

// The table of the four Tiến Lên games: the table base plus the local player's hand, the board
// in the middle, the Play and Skip buttons, the deal and the game's notifications (start, turn,
// move, skip, finishing place, final hands, end of the result, reconnection, special plays).
class NewGameTienLenScene : public NewGameBoardScene {
public:
    static constexpr int kCards = 13;
    static constexpr int kTagPlay = 200;
    static constexpr int kTagSkip = 201;
    static constexpr int kTagPunish = 203;
    static constexpr int kHandZ = 100;
    static constexpr int kBoardZ = 104;

    static NewGameTienLenScene* create();
    static engine::Scene* scene();
    ~NewGameTienLenScene() override;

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
    virtual void receivePlayCard(engine::Ref* payload);
    virtual void receiveCardShow(engine::Ref* payload);
    virtual void receiveRank(engine::Ref* payload);
    virtual void receiveTurn(engine::Ref* payload);
    virtual void receiveSkip(engine::Ref* payload);
    virtual void receivePunish(engine::Ref* payload);
    virtual void eventPlayTLMN();
    virtual void eventNextTLMN();

    void onTouchUpButtonTLMN(engine::Ref* button, engine::ui::Control::EventType event);
    void delay_showPunish(float dt);

    CardsetTLMN* getCardset() const { return cardset; }
    engine::Node* getBoard() const { return board; }
    engine::ui::ControlButton* getPlayButton() const { return btnPlay; }
    engine::ui::ControlButton* getSkipButton() const { return btnSkip; }
    int getDealtCount() const { return dealtCount; }

    std::string getTypeName() const override { return "NewGameTienLenScene"; }

private:
    NewGameTienLenScene();
    void createCardsetTLMN();
    void createButtonTLMN();
    DealPlan dealPlan() const;
    // Moves the deal past the own ids at its position that no card has (logged).
    void skipRefusedIds(const std::vector<int>& ids);
    engine::ui::ControlButton* makeTLButton(const char* normal, const char* pressed, const char* captionKey, int tag);
    // The second of the two events (the deal done, the own turn) shows Play and Skip.
    void readyToAct();
    // The answers and turns that free the player's own play or skip.
    void endActionOnOwnAnswer(int code, engine::Ref* payload);
    // A repeat of the own move's answer: its cards have left the hand already.
    bool isRepeatedOwnMove(engine::Ref* payload) const;
    void setActionButtonsVisible(bool visible);
    void check2(const std::vector<int>& ids);
    void showCardAtCenter(const std::vector<int>& ids);
    Card* boardCard(int id, float scale);
    float nominalRowWidth(size_t count, float scale) const;

    CardsetTLMN* cardset = nullptr;
    engine::Node* board = nullptr;
    engine::ui::ControlButton* btnPlay = nullptr;
    engine::ui::ControlButton* btnSkip = nullptr;
    int dealtCount = 0;
    bool readyToActMark = false;
};
