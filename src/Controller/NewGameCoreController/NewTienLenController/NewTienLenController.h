#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of the four Tiến Lên games (6 to 9).
// So far it holds only the game id it plays, which a reconnect sets.
class NewTienLenController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewTienLenController* create();

    virtual void setGameType(int gameId) { gameType_ = gameId; }
    virtual int getGameID() const { return gameType_; }

protected:
    NewTienLenController() = default;
    ~NewTienLenController() override = default;

private:
    int gameType_ = 0;
};
