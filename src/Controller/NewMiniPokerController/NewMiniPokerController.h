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

private:
    NewMiniPokerController();
    ~NewMiniPokerController() override;
};
