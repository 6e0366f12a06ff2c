#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The Mini Poker controller: spins, history and jackpot.
// Created on first use; lives until the process ends.
class NewMiniPokerController : public MessageHandler, public Controller {
public:
    static NewMiniPokerController* getInstance();
    // True once getInstance has created the controller (it is appended to message delivery then).
    static bool hasInstance();

    void onConnectionFail() override;
    void onDisconnected() override;

    // The area message with the command alone (payloads are not placed yet).
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;
    // Asks for the Mini Poker data (GET_DATA, no payload).
    void request_GetData();

private:
    NewMiniPokerController();
    ~NewMiniPokerController() override;
};
