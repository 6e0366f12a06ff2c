#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of Catte (11).
// So far it takes the room commands of its game message; the game's own commands come with the game.
class NewCatteController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewCatteController* create();

    void onCatteMessage(CatteMessage* message) override;

protected:
    NewCatteController() : NewGameCoreController(kSeats) {}
    ~NewCatteController() override = default;

private:
    static constexpr int kSeats = 6;
};
