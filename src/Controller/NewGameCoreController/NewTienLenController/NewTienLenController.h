#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of the four Tiến Lên games (6 to 9).
// So far it is only the room controller base under this game's name.
class NewTienLenController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewTienLenController* create();

protected:
    NewTienLenController() = default;
    ~NewTienLenController() override = default;
};
