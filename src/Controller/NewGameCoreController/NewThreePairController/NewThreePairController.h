#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of Ba Đôi (17).
// So far it is only the room controller base under this game's name.
class NewThreePairController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewThreePairController* create();

protected:
    NewThreePairController() = default;
    ~NewThreePairController() override = default;
};
