#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of Ba Đôi (17).
// So far it takes the room commands of its game message; the game's own commands come with the game.
class NewThreePairController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewThreePairController* create();

    void onThreePairMessage(ThreePairMessage* message) override;

protected:
    NewThreePairController() : NewGameCoreController(kSeats) {}
    ~NewThreePairController() override = default;

private:
    static constexpr int kSeats = 6;
};
