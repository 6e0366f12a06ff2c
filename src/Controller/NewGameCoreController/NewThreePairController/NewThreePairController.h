#pragma once

#include "Controller/NewGameCoreController/NewGameCoreController.h"

// The room controller of Ba Đôi (17).
// So far it holds only the game id it plays, which a reconnect sets.
class NewThreePairController : public NewGameCoreController {
public:
    // A new controller made the current room controller; the previous one is deleted.
    static NewThreePairController* create();

    virtual void setGameType(int gameId) { gameType_ = gameId; }
    virtual int getGameID() const { return gameType_; }

protected:
    NewThreePairController() = default;
    ~NewThreePairController() override = default;

private:
    int gameType_ = 0;
};
