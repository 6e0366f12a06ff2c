#pragma once

#include <cstdint>

#include "Controller/NewGameCoreController/LaidCards.h"
#include "Controller/NewGameCoreController/NewCatteController/CatteMoveObj.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"

class CatteMessage;
class CatteReloadObj;

// The room controller of Catte (11), a table of six: the game's commands become room state, turn
// flags and notifications 11165-11176; the player's moves go out; a hand's result is staged in
// time. It keeps the hand's game log, which the table sends at the end of a hand when the server
// asked for it.
class NewCatteController : public NewGameCoreController {
public:
    static constexpr float kResultSeconds = 4.0f;
    static constexpr float kContinueSeconds = 0.5f;

    // A new controller made the current room controller; the previous one is deleted.
    static NewCatteController* create();
    // The current room controller, made when there is none; null (logged) when the current one is
    // another game's, so a caller never drives a foreign controller as this one.
    static NewCatteController* getInstance();

    bool init() override;
    void update(float dt) override;
    void updateSeatDisplay() override;
    google::protobuf::Message* createMessage(int command, google::protobuf::Message* payload) override;
    void onCatteMessage(CatteMessage* message) override;
    void onDisconnected() override;
    void onConnectOK() override;
    void onConnectionFail() override;

    // Plays (face up) or folds (face down) that card as the local player; nothing outside a room.
    void request_MoveCard(int cardId, CatteMoveCardType type);

protected:
    NewCatteController();
    ~NewCatteController() override;

private:
    static constexpr int kSeats = 6;

    // A hand runs from here on: no earlier hand's stop is awaited any more.
    void beginHand();
    void onStart(CatteMessage* message);
    void onMove(CatteMessage* message);
    void onForceFinish(CatteMessage* message);
    void onReload(CatteMessage* message);
    void onStop(CatteMessage* message);
    void onStatus(CatteMessage* message);
    void onView(CatteMessage* message);
    void onEat(CatteMessage* message);
    // A reload or view lays again the cards its players have put down.
    void recordRebuiltCards(const CatteReloadObj* reload);
    // After an early finish its hand's stop is taken only until a total of the table's money type is
    // stated for the player, which the stop's own total could only be older than.
    bool takesStopAfterEarlyFinish() const;
    void markPlayersInHand(const CatteReloadObj* reload);
    // The turn, the card leading the trick and the statuses of a reload or view.
    void restoreTrick(const CatteReloadObj* reload);
    void giveTurn(int userId);
    // The code's game-log line, then the code.
    void post(int code, engine::Ref* payload = nullptr);
    void logModel(const char* modelName, const std::string& data);

    // An early finish may be followed by its hand's stop, which carries the hand's total and log flag.
    bool stopAfterEarlyFinishAwaited_ = false;
    // The player's total's stated mark at the early finish.
    uint64_t earlyFinishTotalMark_ = 0;
    // A move whose card lies on the table already is a repeat and changes nothing, the turn included.
    LaidCards laidCards_;
};
