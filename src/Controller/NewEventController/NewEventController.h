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

    // The area message with the command alone (payloads are not placed yet).
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;
    // Asks for the list of events (GET_LIST_EVENT, no payload).
    void request_GetListEvents();

private:
    NewEventController();
    ~NewEventController() override;
};
