#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

class CaoMessage;
class CaoReloadObj;

// The room controller of the two Cào games (12 and 13): the game's commands become the players'
// card records and results and notifications 11193-11197; the player's card turns go out; a hand's
// result is staged in time. Cào has no turns.
class NewGameCaoController : public NewGameCoreController {
public:
    static constexpr float kResultSeconds = 2.0f;
    static constexpr float kContinueSeconds = 0.001f;

    // A new controller made the current room controller; the previous one is deleted.
    static NewGameCaoController* create();
    // The current room controller, made when there is none; null (logged) when the current one is
    // another game's, so a caller never drives a foreign controller as this one.
    static NewGameCaoController* getInstance();

    bool init() override;
    void update(float dt) override;
    void updateSeatDisplay() override;
    google::protobuf::Message* createMessage(int command, google::protobuf::Message* payload) override;
    void onCaoMessage(CaoMessage* message) override;

    // Asks to turn the own card at `index` (0 to 2), or all of them for -1.
    void request_MoveCard(int index);

    // The index the last CAO_GET_CARD answered (-1: all cards), read at its notification;
    // kNoIndexNamed when it named none.
    static constexpr int kNoIndexNamed = -2;
    int getAnsweredIndex() const { return answeredIndex_; }

protected:
    NewGameCaoController();
    ~NewGameCaoController() override;

private:
    static constexpr int kSeats = 6;

    void onStart();
    void onGetCard(CaoMessage* message);
    void onReload(CaoMessage* message);
    void onStop(CaoMessage* message);
    void onView(CaoMessage* message);
    // Every player is in the hand exactly when the reload has cards of its own.
    void markPlayersInHand(const CaoReloadObj* reload);

    int answeredIndex_ = kNoIndexNamed;
};
