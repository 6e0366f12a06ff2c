#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The Tài Xỉu controller: the shared dice rounds, bets, history and charts.
// Created on first use; lives until the process ends.
class NewTaiXiuController : public MessageHandler, public Controller {
public:
    static NewTaiXiuController* getInstance();

    // Asks for the current round (TAIXIU_GET_DATA, no payload).
    void request_GetDetail();
    // A new MiniGameMessage with `subCommand` as its command; the payload is not placed yet.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;

    void onConnectionFail() override;
    void onDisconnected() override;

private:
    NewTaiXiuController();
    ~NewTaiXiuController() override;
};
