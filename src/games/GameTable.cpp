/*
 * Answers which room controller, request message and screens belong to a game id, and makes or
 * reuses the controller that plays it. The rows hold plain function pointers, which the small
 * templates at the top produce for each class, so the lookup code needs no switch over games. Both
 * controller functions go through find and check hasRooms before they touch a row's controller
 * pointers, because rows without rooms hold null there. The rows are built once and stay constant,
 * so a pointer into them remains valid until the program ends.
 */
#include "games/GameTable.h"

#include "Controller/NewGameCoreController/NewCatteController/NewCatteController.h"
#include "Controller/NewGameCoreController/NewGameCaoController/NewGameCaoController.h"
#include "Controller/NewGameCoreController/NewMauBinhController/NewMauBinhController.h"
#include "Controller/NewGameCoreController/NewThreePairController/NewThreePairController.h"
#include "Controller/NewGameCoreController/NewTienLenController/NewTienLenController.h"
#include "Controller/NewMiniPokerController/NewMiniPokerController.h"
#include "Controller/NewSlotMachineController/NewSlotMachineController.h"
#include "cao.pb.h"
#include "catte.pb.h"
#include "common.pb.h"
#include "dravo.pb.h"
#include "games/NewBoardListScene.h"
#include "games/cao/NewGameCaoScene.h"
#include "games/catte/NewGameCatteScene.h"
#include "games/maubinh/NewGameMauBinhScene.h"
#include "games/threepair/NewThreePairScene.h"
#include "games/tienlen/NewGameTienLenScene.h"
#include "mb.pb.h"
#include "threepair.pb.h"
#include "tl.pb.h"

namespace {

template <class Room>
NewGameCoreController* createRoom() {
    return Room::create();
}

// Rows can share a class: with a NewTienLenController current this is true for TL_CMD and
// TL_DL_CMD alike, so it does not tell which of those games is being played. A null `current`
// gives false.
template <class Room>
bool runsRoom(const NewGameCoreController* current) {
    return dynamic_cast<const Room*>(current) != nullptr;
}

template <class Room>
constexpr GameRow::RoomController roomOf() {
    return {&createRoom<Room>, &runsRoom<Room>};
}

// hasRooms looks at `create` alone, so a row must set both members or neither;
// prepareRoomController calls `runs` without a null test of its own.
constexpr GameRow::RoomController kNoRooms = {nullptr, nullptr};

// Every game message carries its common command, the room id and the CommonMessage alike.
template <class GameMessage, auto kCommonCommand>
google::protobuf::Message* wrapCommon(int roomId, CommonMessage* common) {
    // The caller owns the returned message. It takes over `common` without a copy, so `common`
    // must come from the heap and must not be deleted separately.
    auto* message = new GameMessage();
    message->set_command(kCommonCommand);
    message->set_roomid(roomId);
    message->set_allocated_commonmsg(common);
    return message;
}

// A row can hold only a plain function pointer, so the call on the controller's instance is
// wrapped in a free function.
void requestSlotMachineData() { NewSlotMachineController::getInstance()->request_GetData(); }

void requestMiniPokerData() { NewMiniPokerController::getInstance()->request_GetData(); }

// A game's msgType is its game id. A card game's table screen joins its row when it exists.
const std::vector<GameRow> kGames = {
    {TL_DL_CMD, "Tiến Lên Đếm Lá", "ic_game_tl_demla.png", TL_DL_CMD, roomOf<NewTienLenController>(),
     &wrapCommon<TLMessage, TL_COMMON>, &NewBoardListScene::scene, &NewGameTienLenScene::scene, nullptr},
    {TL_CMD, "Tiến Lên Miền Nam", "ic_game_tlmn.png", TL_CMD, roomOf<NewTienLenController>(),
     &wrapCommon<TLMessage, TL_COMMON>, &NewBoardListScene::scene, &NewGameTienLenScene::scene, nullptr},
    {TL_NAT_CMD, "Tiến Lên Nhất Ăn Tất", "ic_game_tlnat.png", TL_NAT_CMD, roomOf<NewTienLenController>(),
     &wrapCommon<TLMessage, TL_COMMON>, &NewBoardListScene::scene, &NewGameTienLenScene::scene, nullptr},
    {TL_DL_AT_CMD, "Tiến Lên Đếm Lá (NAT)", "ic_game_tlnat_demla.png", TL_DL_AT_CMD, roomOf<NewTienLenController>(),
     &wrapCommon<TLMessage, TL_COMMON>, &NewBoardListScene::scene, &NewGameTienLenScene::scene, nullptr},
    {MB_CMD, "Mậu Binh", "ic_game_maubinh.png", MB_CMD, roomOf<NewMauBinhController>(),
     &wrapCommon<MBMessage, MB_COMMON>, &NewBoardListScene::scene, &NewGameMauBinhScene::scene, nullptr},
    {CATTE_CMD, "Catte", "ic_game_catte.png", CATTE_CMD, roomOf<NewCatteController>(),
     &wrapCommon<CatteMessage, CATTE_COMMON>, &NewBoardListScene::scene, &NewGameCatteScene::scene, nullptr},
    {CAORUA_CMD, "Cào Rùa", "ic_game_catte.png", CAORUA_CMD, roomOf<NewGameCaoController>(),
     &wrapCommon<CaoMessage, CAO_COMMON>, &NewBoardListScene::scene, &NewGameCaoScene::scene, nullptr},
    {CAOCAI_CMD, "Cào Cái", "ic_game_catte.png", CAOCAI_CMD, roomOf<NewGameCaoController>(),
     &wrapCommon<CaoMessage, CAO_COMMON>, &NewBoardListScene::scene, &NewGameCaoScene::scene, nullptr},
    {SLOT_MACHINE_CMD, nullptr, "ic_game_slotmachine.png", SLOT_MACHINE_CMD, kNoRooms, nullptr, nullptr, nullptr,
     &requestSlotMachineData},
    {MINI_POKER_CMD, nullptr, "ic_game_mini_poker.png", MINI_POKER_CMD, kNoRooms, nullptr, nullptr, nullptr,
     &requestMiniPokerData},
    {THREE_PAIR_CMD, "Ba Đôi", "ic_game_three_pair.png", THREE_PAIR_CMD, roomOf<NewThreePairController>(),
     &wrapCommon<ThreePairMessage, TP_COMMON>, &NewBoardListScene::scene, &NewThreePairScene::scene, nullptr},
};

}  // namespace

// Compares ids row by row, so if two rows had the same id the first would win.
const GameRow* GameTable::find(int gameId) {
    for (const GameRow& game : kGames) {
        if (game.gameId == gameId) return &game;
    }
    return nullptr;
}

const std::vector<GameRow>& GameTable::rows() { return kGames; }

NewGameCoreController* GameTable::createRoomController(int gameId) {
    const GameRow* game = find(gameId);
    return game != nullptr && game->hasRooms() ? game->roomController.create() : nullptr;
}

void GameTable::prepareRoomController(int gameId) {
    const GameRow* game = find(gameId);
    if (game == nullptr || !game->hasRooms()) return;
    NewGameCoreController* room = nullptr;
    // With TL_CMD current and TL_DL_CMD asked for, the class matches and the controller is kept; a
    // current NewMauBinhController would not match, and a new controller would be made.
    if (NewGameCoreController::hasInstance() && game->roomController.runs(NewGameCoreController::getInstance())) {
        room = NewGameCoreController::getInstance();
    } else {
        room = game->roomController.create();
    }
    // Needed for a kept controller too, since it may have been playing another id of the same
    // class.
    room->setGameType(gameId);
    room->awaitReconnectedJoin();
}
