#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of Catte (11).
// So far it holds only the game id it plays, which a reconnect sets.
class NewCatteController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewCatteController* create();

    virtual void setGameType(int gameId) { gameType_ = gameId; }
    virtual int getGameID() const { return gameType_; }

protected:
    NewCatteController() = default;
    ~NewCatteController() override = default;

private:
    int gameType_ = 0;
};
