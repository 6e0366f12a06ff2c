/*
 * Installs a room controller as the current instance, passes room commands on to the shared game
 * handler, and numbers the display seats relative to the local player.
 */
#include "support/TestGameController.h"

#include "tl.pb.h"

TestGameController* TestGameController::create(int gameId, int seats) {
    auto* controller = new TestGameController(seats);
    setInstance(controller);
    controller->setGameType(gameId);
    return controller;
}

void TestGameController::onTienLenMessage(TLMessage* message) {
    if (!takesRoomOf(*message)) return;
    onGameMessage(message->command(), message->has_commonmsg() ? message->mutable_commonmsg() : nullptr);
}

void TestGameController::updateSeatDisplay() {
    ++seatUpdates_;
    const PlayerInfoObj* me = getMyPlayerInfoObj();
    const int seats = getNumberPlayer() > 0 ? getNumberPlayer() : kSeats;
    const int mine = me ? me->getPosition() : 0;
    for (PlayerInfoObj* player : getListPlayers()) {
        // Adding the seat count keeps the remainder from going negative: with 4 seats and the
        // local player at 3, position 1 gives (-2 + 4) % 4 = 2.
        player->setSeatDisplay(((player->getPosition() - mine) % seats + seats) % seats);
    }
}

engine::Scene* TestGameController::createScene() { return sceneFactory_ ? sceneFactory_() : nullptr; }
