#pragma once

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The payment controller: the shop's packages, purchases and their verification.
// Created on first use; lives until the process ends.
class NewPaymentController : public MessageHandler, public Controller {
public:
    static NewPaymentController* getInstance();

private:
    NewPaymentController();
    ~NewPaymentController() override;
};
