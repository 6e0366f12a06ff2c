#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The slot machine's controller: spins, bonus games, history and jackpot.
// Created on first use; lives until the process ends.
class NewSlotMachineController : public MessageHandler, public Controller {
public:
    static NewSlotMachineController* getInstance();

    void onConnectionFail() override;
    void onDisconnected() override;

private:
    NewSlotMachineController();
    ~NewSlotMachineController() override;
};
