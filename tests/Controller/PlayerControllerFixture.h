/*
 * Connects a client and puts a notification spy on the player controller, so that tests can feed
 * in server answers and look at what is posted and sent. An answer is wrapped in an envelope,
 * handed to the harness's host and delivered when the client steps one frame. The spy is cleared
 * after the connection is made, so a test sees only what its own steps cause.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "dravo.pb.h"
#include "player.pb.h"
#include "support/ClientHarness.h"
#include "support/LanguageTables.h"
#include "support/NotificationSpy.h"
#include "support/ServerMessages.h"

// The player controller on a connected client with a screen that hears it once.
class PlayerControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageTables::useShipped(2);
        player = NewPlayerController::getInstance();
        // The spy hears the player controller alone, once.
        for (Controller* other : std::initializer_list<Controller*>{
                 NewTaiXiuController::getInstance(), NewChatController::getInstance(), NewGameController::getInstance(),
                 NewPaymentController::getInstance()}) {
            other->removeNotification(spy.get());
        }
        const std::vector<SceneBase*> screens = player->getScreens();
        if (std::find(screens.begin(), screens.end(), spy.get()) == screens.end()) spy->listenTo(player);
        client.connect();
        spy->clear();
    }

    // One server answer in the player area, delivered on the next frame.
    void receive(const PlayerMessage& answer) {
        client.host().deliverEnvelope(ServerMessages::envelope(PLAYER_CMD, answer));
        client.step();
    }
    // For answers that hold nothing but a command; the other fields stay unset.
    void receive(PlayerCommand command) {
        PlayerMessage answer;
        answer.set_command(command);
        receive(answer);
    }

    // The player-area messages sent so far, decoded, in order.
    std::vector<PlayerMessage> sentPlayerMessages() const {
        std::vector<PlayerMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            // Envelopes of other areas are passed over, so an index here counts player messages,
            // not envelopes.
            if (envelope.msgtype() == PLAYER_CMD) sent.push_back(envelope.playermsg());
        }
        return sent;
    }
    size_t sentCount(int msgType) const {
        const std::vector<int> types = client.sent().types();
        return static_cast<size_t>(std::count(types.begin(), types.end(), msgType));
    }

    // Gives the logged-in player a record with these balances.
    PlayerInfoObj* logInAs(int userId, const std::string& name) {
        PlayerInfo record;
        record.set_userid(userId);
        record.set_username(name);
        PlayerInfoObj* me = PlayerInfoObj::create(&record);
        NewLoginController::getInstance()->setMyPlayerInfoObj(me);
        // Gives up this method's own reference, so me must not be used from here on. The pointer
        // handed to the test is read back from the login controller.
        me->release();
        return NewLoginController::getInstance()->getMyPlayerInfoObj();
    }

    ClientHarness client;
    // Declared after client, so the spy is destroyed before it.
    NotificationSpy::Holder spy = NotificationSpy::make();
    NewPlayerController* player = nullptr;
};
