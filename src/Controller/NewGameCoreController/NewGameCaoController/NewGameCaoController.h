#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of both Cào games (12 and 13).
// So far it is only the room controller base under this game's name.
class NewGameCaoController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewGameCaoController* create();

protected:
    NewGameCaoController() = default;
    ~NewGameCaoController() override = default;
};
