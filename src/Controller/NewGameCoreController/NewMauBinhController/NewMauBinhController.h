#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of Mậu Binh (10).
// So far it holds only the game id it plays, which a reconnect sets.
class NewMauBinhController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewMauBinhController* create();

    virtual void setGameType(int gameId) { gameType_ = gameId; }
    virtual int getGameID() const { return gameType_; }

protected:
    NewMauBinhController() = default;
    ~NewMauBinhController() override = default;

private:
    int gameType_ = 0;
};
