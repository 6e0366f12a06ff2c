/*
 * Sets up a logged-in client for card room tests and supplies the records and answers that such
 * tests send. The constructor installs the language tables and the player's own record before it
 * connects. A test then makes its room controller, passes it to listenTo(), and feeds messages in
 * through serverSends(). The destructor takes the spy off first and clears the controller instance
 * afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "common.pb.h"
#include "support/ClientHarness.h"
#include "support/LanguageTables.h"
#include "support/NotificationSpy.h"
#include "support/ServerMessages.h"

// A connected client logged in as kMe, with a spy that a test points at the room controller it
// makes. Builders for the room answers every card game shares.
class RoomTestBed : public ::testing::Test {
protected:
    static constexpr int kMe = 42;

    RoomTestBed() {
        LanguageTables::useShipped(2);
        PlayerInfo me = playerRecord(kMe, 0, "me");
        // The fixture drops its own reference only after the login controller has been handed the
        // record.
        PlayerInfoObj* record = PlayerInfoObj::create(&me);
        NewLoginController::getInstance()->setMyPlayerInfoObj(record);
        record->release();
        client.connect();
    }
    // The spy leaves the controllers it listens to before the room controller goes.
    ~RoomTestBed() override {
        spy.reset();
        NewGameCoreController::setInstance(nullptr);
    }

    void listenTo(NewGameCoreController* room) {
        spy->listenTo(room);
        // Whatever the spy noted up to this point is dropped, so a test sees only what follows.
        spy->clear();
    }
    // Delivery alone is not the end of it: the client is stepped once before this returns, so a
    // test can check the outcome on its next line.
    void serverSends(int msgType, const google::protobuf::Message& gameMessage) {
        client.host().deliverEnvelope(ServerMessages::envelope(msgType, gameMessage));
        client.step();
    }

    static PlayerInfo playerRecord(int userId, int position, const std::string& name = "player") {
        PlayerInfo record;
        record.set_userid(userId);
        record.set_username(name);
        record.set_position(position);
        record.set_free_money(1000);
        record.set_paid_money(50);
        return record;
    }
    static CommonMessage joinAnswer(const std::vector<PlayerInfo>& players, bool playing = false, int maxPlayer = 4) {
        CommonMessage common;
        common.set_command(JOIN_ROOM);
        JoinRoomMessage* join = common.mutable_joinroommsg();
        join->set_type(PAID_MONEY);
        join->set_betvalue(5000);
        join->set_useridowner(kMe);
        join->set_playtime(15);
        join->set_isplaying(playing);
        // A negative maxPlayer leaves the setting out of the answer altogether, while 0 is still
        // sent as a stated value.
        if (maxPlayer >= 0) join->mutable_setting()->set_maxplayer(maxPlayer);
        for (const PlayerInfo& player : players) *join->add_listplayer() = player;
        return common;
    }

    ClientHarness client;
    NotificationSpy::Holder spy = NotificationSpy::make();
};
