#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of the two Cào games (12 and 13).
// So far it takes the room commands of its game message; the game's own commands come with the game.
class NewGameCaoController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewGameCaoController* create();

    void onCaoMessage(CaoMessage* message) override;

protected:
    NewGameCaoController() : NewGameCoreController(kSeats) {}
    ~NewGameCaoController() override = default;

private:
    static constexpr int kSeats = 6;
};
