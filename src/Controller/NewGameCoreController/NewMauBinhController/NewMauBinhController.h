#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of Mậu Binh (10).
// So far it is only the room controller base under this game's name.
class NewMauBinhController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewMauBinhController* create();

protected:
    NewMauBinhController() = default;
    ~NewMauBinhController() override = default;
};
