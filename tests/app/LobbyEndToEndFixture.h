#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Network/SocketAdapter/GlobalService.h"
#include "dravo.pb.h"
#include "engine/Label.h"
#include "engine/NodeQuery.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "scenes/Main/NewMainScene.h"
#include "scenes/lobby/NewLoginScene.h"
#include "scenes/lobby/NewSplashScene.h"
#include "support/AcceptedLogIn.h"
#include "support/ForwardingEntryPoints.h"
#include "support/LoopbackClientFixture.h"
#include "support/LoopbackTestServer.h"
#include "support/ServerMessages.h"

inline std::string gameList(const std::vector<int>& ids) {
    PlayerMessage message;
    message.set_command(GET_LIST_GAME);
    for (int id : ids) message.mutable_listgame()->add_gameids(id);
    return ServerMessages::envelope(PLAYER_CMD, message);
}

// The node's area in world coordinates, from the corners of its content.
inline engine::Rect worldArea(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
}

inline bool isGameListRequest(const DravoMessage& request) {
    return request.msgtype() == PLAYER_CMD && request.playermsg().command() == GET_LIST_GAME;
}

// The lobby's end-to-end tests: the client starts from its splash screen, as the executable does,
// against a game server on loopback.
class LobbyEndToEndTest : public LoopbackClientFixture {
protected:
    LobbyEndToEndTest() { engine::Settings::getInstance()->setString(NewSplashScene::kGameServerHostKey, "127.0.0.1"); }

    static std::string acceptedLogIn() { return AcceptedLogIn(77).result(1).freeMoney(5000000000LL).envelope(); }

    // Launches the client, waits out the splash and logs in as a guest: the lobby is running.
    void logInAsGuestToTheLobby() {
        server.answer(LoopbackTestServer::requestOfType(LOGIN_CMD), {acceptedLogIn()});
        ASSERT_TRUE(launch());
        GlobalService::setPort(server.port());
        frames.advance(3.1f);
        NewLoginScene* login = screen<NewLoginScene>();
        ASSERT_NE(login, nullptr);
        frames.step();
        frames.advance(0.5f);
        ASSERT_TRUE(engine::TouchInjector::tap(login->getBackground()->getChildByTag(NewLoginScene::kTagButtonGuest)));
        awaitConnected();
        receive();
        frames.advance(0.6f);
        ASSERT_NE(screen<NewMainScene>(), nullptr);
    }
};
