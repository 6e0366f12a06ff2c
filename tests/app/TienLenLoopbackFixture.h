#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AppDelegate.h"
#include "Controller/LoginFixtures.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"
#include "dravo.pb.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "games/tienlen/CardsetTLMN.h"
#include "games/tienlen/NewGameTienLenScene.h"
#include "host/DesktopHost.h"
#include "host/HostLink.h"
#include "host/ProtectedStore.h"
#include "support/EngineScope.h"
#include "support/ForwardingEntryPoints.h"
#include "support/FrameStepper.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"
#include "support/TempFolder.h"
#include "tl.pb.h"

// The executable's pieces (desktop host, application object, frames stepped) against a Tiến Lên
// server on loopback: the local player Lan (77) at position 0 of a four-seat room of game 7 with
// Minh (78), Hoa (79) and Tuan (80) at positions 1 to 3. Table, seat and card pictures have sizes.
class TienLenLoopbackFixture : public ::testing::Test {
protected:
    static constexpr int kMe = 77;
    static constexpr int kMinh = 78;
    static constexpr int kHoa = 79;
    static constexpr int kTuan = 80;
    static constexpr int kRoom = 31;

    TienLenLoopbackFixture() {
        engine::Settings::getInstance()->setFilePath(folder.path() + "settings.xml");
        host::ProtectedStore::shared().setPath(folder.path() + "protected.store");
        engine::FileUtils::getInstance()->setResourceRoot(DRAVO_SOURCE_DIR "/");
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        for (const auto& [name, width, height] :
             std::vector<std::tuple<const char*, float, float>>{{"bg_boardlist.png", 1280, 720},
                                                                {"panel_list_room.png", 780, 400},
                                                                {"bg_list_room_private.png", 220, 150},
                                                                {"frame_circle.png", 100, 100},
                                                                {"menuicon_back.png", 60, 50},
                                                                {"botBG.png", 1280, 70},
                                                                {"button_square_green.png", 179, 59},
                                                                {"button_square_blue.png", 179, 57},
                                                                {"timeline.png", 100, 100},
                                                                {"time_banthan.png", 400, 12},
                                                                {"cardback_green.png", 83, 112},
                                                                {"BG_card.png", 83, 112},
                                                                {"BG_card_dim.png", 83, 112},
                                                                {"phom_overlay.png", 83, 112}}) {
            cache->registerFrame(name, engine::Size(width, height));
        }
        for (const char* table : {"Global/game_table_red.png", "Global/game_table_green.png"}) {
            engine::TextureCache::getInstance()->addTexture(table, engine::Size(1000, 560));
        }
        host::HostLink::setBridge(desktop.get());
        NativeEntryPoints::install();
        forwarder = std::make_unique<ForwardingEntryPoints>();
        engine::Director::getInstance()->setFrameSize(engine::Size(1280, 720));
        app.onLaunched();
    }
    ~TienLenLoopbackFixture() override {
        NewGameCoreController::setInstance(nullptr);
        host::HostLink::setBridge(nullptr);
        desktop.reset();
        forwarder.reset();
        NativeEntryPoints::uninstall();
    }

    static std::string loginAnswer(LoginCommand command = LOGIN_RESPONSE) {
        LoginMessage message;
        message.set_command(command);
        LoginResponse* response = message.mutable_msgloginresponse();
        response->set_result(0);
        PlayerInfo* player = response->mutable_playerinfo();
        player->set_userid(kMe);
        player->set_username("Lan");
        player->set_free_money(900000);
        return ServerMessages::envelope(LOGIN_CMD, message);
    }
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
    static bool tlRequest(const DravoMessage& request, TLCommand command) {
        return request.msgtype() == TL_CMD && request.tlmsg().command() == command;
    }

    void connect() {
        GlobalService::setIP("127.0.0.1");
        GlobalService::setPort(server.port());
        NewLoginController::getInstance()->setAccountType(GUEST);
        // The log-in waits for the host's client information, which the log-in screen would have asked for.
        if (!NewLoginController::getInstance()->hasClientInfoFromHost()) login_fixtures::giveClientInfo();
        GlobalService::ConnectServer(GlobalService::getIP(), GlobalService::getPort());
        ASSERT_TRUE(forwarder->waitFor(Kind::Connected, ++connectedCalls));
        frames.step();
    }
    // Waits for the server's next `count` envelopes and steps the frame that delivers them.
    void receive(size_t count = 1) {
        envelopes += count;
        ASSERT_TRUE(forwarder->waitFor(Kind::Envelope, envelopes));
        frames.step();
    }
    void serverSends(const std::string& envelope) {
        server.sendEnvelope(envelope);
        receive();
    }
    // Waits until the server has read a request that `accepts` takes, after the first `from` requests.
    template <class Accepts>
    DravoMessage awaitRequest(Accepts accepts, size_t from = 0) {
        for (size_t seen = from + 1; server.waitForRequests(seen); ++seen) {
            const std::vector<DravoMessage> requests = server.requestMessages();
            for (size_t k = from; k < requests.size(); ++k) {
                if (accepts(requests[k])) return requests[k];
            }
        }
        ADD_FAILURE() << "no such request";
        return DravoMessage();
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static NewGameTienLenScene* table() { return engine::NodeQuery::findByType<NewGameTienLenScene>(running()); }
    static std::vector<int> hand(const NewGameTienLenScene* tienLen) {
        std::vector<int> ids;
        CardsetTLMN* cards = tienLen->getCardset();
        for (int slot = 0; slot < cards->getCountCard(); ++slot) ids.push_back(cards->getCardAt(slot)->getID());
        return ids;
    }
    static bool buttonsShown(const NewGameTienLenScene* tienLen) {
        return tienLen->getPlayButton()->isVisible() && tienLen->getSkipButton()->isVisible();
    }

    using Kind = ForwardingEntryPoints::Kind;
    EngineScope scope;
    TempFolder folder;
    LoopbackTestServer server;
    std::unique_ptr<host::DesktopHost> desktop =
        std::make_unique<host::DesktopHost>(host::DesktopHost::Settings{"1.0.0", "dravo.test"});
    std::unique_ptr<ForwardingEntryPoints> forwarder;
    AppDelegate app;
    FrameStepper frames;
    size_t envelopes = 0;
    size_t connectedCalls = 0;
};
