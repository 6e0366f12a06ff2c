#pragma once

// Hears which game or group of games the player chose in a game list.
class GameCellDelegate {
public:
    virtual ~GameCellDelegate() = default;
    virtual void afterTouchGameCell(int gameId) = 0;
    virtual void afterTouchGroupGame(int groupId) = 0;
};
