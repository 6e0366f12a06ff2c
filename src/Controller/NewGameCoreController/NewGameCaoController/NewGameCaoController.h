#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of both Cào games (12 and 13).
// So far it holds only the game id it plays, which a reconnect sets.
class NewGameCaoController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewGameCaoController* create();

    virtual void setGameType(int gameId) { gameType_ = gameId; }
    virtual int getGameID() const { return gameType_; }

protected:
    NewGameCaoController() = default;
    ~NewGameCaoController() override = default;

private:
    int gameType_ = 0;
};
