#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of Catte (11).
// So far it is only the room controller base under this game's name.
class NewCatteController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewCatteController* create();

protected:
    NewCatteController() = default;
    ~NewCatteController() override = default;
};
