#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The events controller: the server's list of events.
// Created on first use; lives until the process ends.
class NewEventController : public MessageHandler, public Controller {
public:
    static NewEventController* getInstance();

    void onConnectionFail() override;
    void onDisconnected() override;

private:
    NewEventController();
    ~NewEventController() override;
};
