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

    // The area message with the command alone (payloads are not placed yet).
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;
    // Asks for the slot data (GET_DATA, no payload).
    void request_GetData();

private:
    NewSlotMachineController();
    ~NewSlotMachineController() override;
};
