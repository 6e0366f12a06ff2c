#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of the four Tiến Lên games (6 to 9).
// So far it takes the room commands of its game message; the game's own commands come with the game.
class NewTienLenController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewTienLenController* create();

    void onTienLenMessage(TLMessage* message) override;

protected:
    NewTienLenController() : NewGameCoreController(kSeats) {}
    ~NewTienLenController() override = default;

private:
    static constexpr int kSeats = 4;
};
