#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The Tài Xỉu controller: the shared dice rounds, bets, history and charts.
// Created on first use; lives until the process ends.
class NewTaiXiuController : public MessageHandler, public Controller {
public:
    static NewTaiXiuController* getInstance();

    void onConnectionFail() override;
    void onDisconnected() override;

private:
    NewTaiXiuController();
    ~NewTaiXiuController() override;
};
