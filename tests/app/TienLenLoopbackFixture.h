/*
 * Builds the messages a Tiến Lên server would send and reads the table scene back, for tests that
 * derive from it. The constructor launches the client, so a test body starts with the application
 * already launched. `move` and `skip` go through `tl`, which adds the command and the room id,
 * while `fillRoom` fills just the common part, so a test can place the same room in whichever
 * message needs it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "dravo.pb.h"
#include "games/tienlen/CardsetTLMN.h"
#include "games/tienlen/NewGameTienLenScene.h"
#include "support/AcceptedLogIn.h"
#include "support/LoopbackClientFixture.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"
#include "tl.pb.h"

// The executable's pieces (desktop host, application object, frames stepped) against a Tiến Lên
// server on loopback: the local player Lan (77) at position 0 of a four-seat room of game 7 with
// Minh (78), Hoa (79) and Tuan (80) at positions 1 to 3.
class TienLenLoopbackFixture : public LoopbackClientFixture {
protected:
    static constexpr int kMe = 77;
    static constexpr int kMinh = 78;
    static constexpr int kHoa = 79;
    static constexpr int kTuan = 80;
    static constexpr int kRoom = 31;

    TienLenLoopbackFixture() { launch(); }

    static std::string loginAnswer(LoginCommand command = LOGIN_RESPONSE) {
        return AcceptedLogIn(kMe).freeMoney(900000).command(command).envelope();
    }
    // The command and room id are set before `fill` runs and the envelope is built after it, so
    // `fill` sees both and could replace them.
    template <class Fill>
    static std::string tl(TLCommand command, Fill fill) {
        TLMessage message;
        message.set_command(command);
        message.set_roomid(kRoom);
        fill(message);
        return ServerMessages::envelope(TL_CMD, message);
    }
    // The room as JOIN_ROOM (or a reload) gives it: four players, 20 s a turn.
    static void fillRoom(CommonMessage* common, bool playing) {
        common->set_command(JOIN_ROOM);
        JoinRoomMessage* join = common->mutable_joinroommsg();
        join->set_type(FREE_MONEY);
        join->set_betvalue(2000);
        join->set_playtime(20);
        join->set_isplaying(playing);
        join->mutable_setting()->set_maxplayer(4);
        const std::pair<int, const char*> players[] = {{kMe, "Lan"}, {kMinh, "Minh"}, {kHoa, "Hoa"}, {kTuan, "Tuan"}};
        // The array index is also the table position, so Lan gets 0 and Tuan gets 3. The loop
        // bound, the array and the maximum of 4 players have to change together.
        for (int position = 0; position < 4; ++position) {
            PlayerInfo* player = join->add_listplayer();
            player->set_userid(players[position].first);
            player->set_username(players[position].second);
            player->set_free_money(900000);
            player->set_position(position);
            player->set_isingame(playing);
        }
    }
    static std::string move(int userId, const std::vector<int>& ids, int next) {
        return tl(TL_MOVE, [&](TLMessage& m) {
            m.mutable_movemsg()->mutable_cardinfo()->set_userid(userId);
            // Ids keep the order of `ids`, and an empty list gives a move that names the user but
            // carries no cards.
            for (int id : ids) m.mutable_movemsg()->mutable_cardinfo()->add_cards(id);
            m.mutable_movemsg()->set_nextturn(next);
        });
    }
    static std::string skip(int userId, int next, bool newRound) {
        return tl(TL_SKIP, [&](TLMessage& m) {
            m.mutable_skipmsg()->set_uidskip(userId);
            m.mutable_skipmsg()->set_nextturn(next);
            m.mutable_skipmsg()->set_isnewround(newRound);
        });
    }
    // The type is tested as well as the command, because protobuf returns a default `tlmsg()` for
    // a request that has none, and its default command could equal the one looked for.
    static bool tlRequest(const DravoMessage& request, TLCommand command) {
        return request.msgtype() == TL_CMD && request.tlmsg().command() == command;
    }

    static NewGameTienLenScene* table() { return screen<NewGameTienLenScene>(); }
    // Ids come in slot order, so an index in the result is also the slot to ask the cardset for.
    static std::vector<int> hand(const NewGameTienLenScene* tienLen) {
        std::vector<int> ids;
        CardsetTLMN* cards = tienLen->getCardset();
        for (int slot = 0; slot < cards->getCountCard(); ++slot) ids.push_back(cards->getCardAt(slot)->getID());
        return ids;
    }
    static bool buttonsShown(const NewGameTienLenScene* tienLen) {
        return tienLen->getPlayButton()->isVisible() && tienLen->getSkipButton()->isVisible();
    }
};
