/*
 * Lets a test drive a table from the server's side: it builds protobuf messages, delivers them to
 * the logged-in client and picks the client's own requests out of the recorded traffic. The
 * constructor registers picture sizes and logs in. A test then calls openRoom before join, because
 * join reads the seat count from the room. Both leave their result in a pointer that later steps
 * use, and messages for the room share one player record builder and one envelope.
 */
#pragma once

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "engine/NodeQuery.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "scenes/SceneTestBed.h"
#include "support/TestGameBoardScene.h"
#include "support/TestGameController.h"
#include "system.pb.h"
#include "tl.pb.h"

// A logged-in player (4242, "Lan") who joins a room of the test game through the server's JOIN_ROOM
// answer; the room controller then shows the test table of `seats` seats. Pictures have sizes: seat
// panels 100 x 100, the bottom-bar buttons their Part's sizes, the table 700 x 400.
class TableTestBed : public SceneTestBed {
protected:
    // What the server is to say of one player. The flags default to false, so a seat given only an
    // id, a name and a position is neither owner, ready nor in a hand.
    struct Seat {
        int userId;
        std::string name;
        int position;
        bool owner = false;
        bool ready = false;
        bool inGame = false;
    };

    // Frames get a name and a size only, which is enough for layout code to work with known
    // numbers. They are registered before logIn, so a scene that comes up from the login already
    // finds them.
    TableTestBed() {
        for (const auto& [name, width, height] :
             std::vector<std::tuple<const char*, float, float>>{{"frame_circle.png", 100, 100},
                                                                {"khungtiencuoc.png", 120, 30},
                                                                {"boluot.png", 60, 20},
                                                                {"frame_ketqua.png", 160, 45},
                                                                {"timeline.png", 100, 100},
                                                                {"botBG.png", 960, 70},
                                                                {"button_square_green.png", 179, 59},
                                                                {"button_square_blue.png", 179, 57},
                                                                {"button_square_red.png", 60, 50},
                                                                {"button_square_red_tap.png", 60, 50},
                                                                {"menuicon_back.png", 60, 50},
                                                                {"Board_chat.png", 57, 57},
                                                                {"Board_buzz.png", 100, 57},
                                                                {"Board_mcoin.png", 290, 57},
                                                                {"icon_gold_new.png", 30, 30},
                                                                {"icon_chip_new.png", 30, 30},
                                                                {"time_banthan.png", 400, 12},
                                                                {"time_banthan2.png", 400, 12},
                                                                {"buzz_frame.png", 200, 80},
                                                                {"chatback_layer1.png", 960, 300},
                                                                {"chatback_layer2.png", 960, 70},
                                                                {"button_sound.png", 64, 48}}) {
            engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
        }
        for (const char* table : {"Global/game_table_red.png", "Global/game_table_green.png"}) {
            engine::TextureCache::getInstance()->addTexture(table, engine::Size(700, 400));
        }
        engine::TextureCache::getInstance()->addTexture("Image/Avatar.png", engine::Size(80, 80));
        logIn();
    }
    // The controller is a global instance; clearing it keeps one test's room from reaching the
    // next.
    ~TableTestBed() override { NewGameCoreController::setInstance(nullptr); }

    // A room controller of `seats` seats whose tables are test tables.
    TestGameController* openRoom(int seats = 4, int gameId = TestGameController::kGameId) {
        room = TestGameController::create(gameId, seats);
        // The lambda copies the seat count because the factory can run after this method has
        // returned, when the server's answer brings up the table.
        room->setSceneFactory([seats] { return TestGameBoardScene::scene(seats); });
        return room;
    }

    static Seat me(int position = 0, bool owner = false) { return {kMyUserId, "Lan", position, owner}; }

    // The server seats these players (the local one among them) and the table comes up.
    TestGameBoardScene* join(const std::vector<Seat>& seats, MoneyType type = FREE_MONEY, int bet = 5000,
                             bool playing = false) {
        // Needs openRoom first, since the room pointer is read below for the maximum number of
        // players.
        CommonMessage common;
        common.set_command(JOIN_ROOM);
        JoinRoomMessage* join = common.mutable_joinroommsg();
        join->set_type(type);
        join->set_betvalue(bet);
        join->set_playtime(15);
        join->set_isplaying(playing);
        join->mutable_setting()->set_maxplayer(room->getNumberPlayer());
        for (const Seat& seat : seats) fill(join->add_listplayer(), seat);
        roomSends(common);
        // The scene change needs these steps before the running scene can be searched for the
        // table. The result replaces the pointer from an earlier join.
        step(2);
        table = engine::NodeQuery::findByType<TestGameBoardScene>(director()->getRunningScene());
        return table;
    }
    // Announces one more player after join, with the same record that the first list uses.
    void arrive(const Seat& seat) {
        CommonMessage common;
        common.set_command(PLAYER_JOIN_ROOM);
        fill(common.mutable_playerjoinroomresponse()->mutable_playerinfo(), seat);
        roomSends(common);
    }
    // Wraps a common message in the test game's envelope. The join and later arrivals both pass
    // through here, so they name the same room, 12.
    void roomSends(const CommonMessage& common) {
        TLMessage message;
        message.set_command(TL_COMMON);
        message.set_roomid(12);
        *message.mutable_commonmsg() = common;
        serverSends(TestGameController::kGameId, message);
    }
    // A server notice, which is how the server refuses a request.
    void serverRefuses() {
        SystemMessage notice;
        notice.set_command(SERVER_MESSAGE);
        // The same text is added three times, so a reader that picks an entry by an index from 0
        // to 2 finds it at each.
        for (int i = 0; i < 3; ++i) notice.mutable_infomsg()->mutable_info()->add_lang("Không hợp lệ");
        serverSends(SYSTEM_CMD, notice);
    }
    // Returns copies, in recorded order, of the common part of each envelope that carries a table
    // message. Where a message has no common part, protobuf yields a default instance, so it still
    // counts.
    std::vector<CommonMessage> sentRoomCommands() const {
        std::vector<CommonMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_tlmsg()) sent.push_back(envelope.tlmsg().commonmsg());
        }
        return sent;
    }
    // Same filter for the envelopes with a player message, which sentRoomCommands leaves out.
    std::vector<PlayerMessage> sentPlayerCommands() const {
        std::vector<PlayerMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.has_playermsg()) sent.push_back(envelope.playermsg());
        }
        return sent;
    }

    // Null until openRoom.
    TestGameController* room = nullptr;
    // Null until join.
    TestGameBoardScene* table = nullptr;

private:
    static void fill(PlayerInfo* player, const Seat& seat) {
        player->set_userid(seat.userId);
        player->set_username(seat.name);
        // Balances are derived from the user id, so a figure on screen can be traced to its player
        // and its currency: user 4242 has 104242 free and 204242 paid.
        player->set_free_money(100000 + seat.userId);
        player->set_paid_money(200000 + seat.userId);
        player->set_position(seat.position);
        player->set_isowner(seat.owner);
        player->set_isready(seat.ready);
        player->set_isingame(seat.inGame);
        player->set_avatar("http://127.0.0.1/a" + std::to_string(seat.userId) + ".png");
    }
};
