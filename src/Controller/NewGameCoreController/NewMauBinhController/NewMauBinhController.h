#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of Mậu Binh (10).
// So far it takes the room commands of its game message; the game's own commands come with the game.
class NewMauBinhController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewMauBinhController* create();

    void onMauBinhMessage(MBMessage* message) override;

protected:
    NewMauBinhController() : NewGameCoreController(kSeats) {}
    ~NewMauBinhController() override = default;

private:
    static constexpr int kSeats = 4;
};
