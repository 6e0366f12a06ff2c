#pragma once

#include <vector>

namespace engine {
class Scene;
}  // namespace engine
namespace google {
namespace protobuf {
class Message;
}  // namespace protobuf
}  // namespace google

class CommonMessage;
class NewGameCoreController;

// What the client knows of one game id: its texts and pictures, the msgType its requests travel
// under, its room controller and its screens.
struct GameRow {
    // The room controller of a game with rooms: `create` makes a new one current (the previous one
    // goes), `runs` tells whether the current one is already of this game's class.
    struct RoomController {
        NewGameCoreController* (*create)();
        bool (*runs)(const NewGameCoreController* current);
    };

    int gameId;
    // Translation key of the display name; null when the game shows none.
    const char* nameKey;
    // Sprite-frame name of the lobby icon.
    const char* icon;
    int msgType;
    // Null members for a game without rooms (the slot machine, Mini Poker).
    RoomController roomController;
    // A room command (owned from here on) inside the game's own message with that room id.
    google::protobuf::Message* (*wrapCommon)(int roomId, CommonMessage* common);
    engine::Scene* (*roomListScene)();
    // Null until the game's table screen exists.
    engine::Scene* (*tableScene)();
    // What a game without rooms asks for when chosen in the lobby.
    void (*requestData)();

    bool hasRooms() const { return roomController.create != nullptr; }
};

// The client's one table of games: reconnect, invitation accept, game selection, the room
// controller's createMessage and the game names and icons read it, so a new game is one row in
// GameTable.cpp (plus its own classes).
class GameTable {
public:
    // Null for an id that is no game.
    static const GameRow* find(int gameId);
    static const std::vector<GameRow>& rows();

    // A new room controller of that game made current; null (nothing changes) for an id without rooms.
    static NewGameCoreController* createRoomController(int gameId);
    // Keeps the current room controller when it is already of that game's class, else makes a new
    // one; either way it then plays `gameId` and awaits the join the reconnect seats the player with.
    // Nothing for an id without rooms.
    static void prepareRoomController(int gameId);
};
