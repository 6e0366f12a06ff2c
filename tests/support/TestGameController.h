#pragma once

#include <functional>

#include "Controller/NewGameCoreController/NewGameCoreController.h"

class TLMessage;

// A card game's room controller for tests: it takes the room commands of the Tiến Lên message
// under the game id it is given, places the players on display seats counting on from the local
// player's position, and makes the table screen a test hands it.
class TestGameController : public NewGameCoreController {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    static constexpr int kGameId = 7;
    static constexpr int kSeats = 4;

    // A new controller of `gameId` made the current room controller.
    static TestGameController* create(int gameId = kGameId, int seats = kSeats);

    void onTienLenMessage(TLMessage* message) override;
    void updateSeatDisplay() override;
    engine::Scene* createScene() override;

    void setSceneFactory(SceneFactory factory) { sceneFactory_ = std::move(factory); }
    int seatUpdates() const { return seatUpdates_; }
    // As a game's stop answer does when the server wants the hand's log.
    void askForLog() { isSendLog = true; }

private:
    explicit TestGameController(int seats) : NewGameCoreController(seats) {}

    SceneFactory sceneFactory_;
    int seatUpdates_ = 0;
};
