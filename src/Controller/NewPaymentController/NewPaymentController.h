#pragma once

#include <string>

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"

// The payment controller: the shop's packages, purchases and their verification.
// Created on first use; lives until the process ends.
//
// So far it carries only what keeps an in-app purchase from being lost: the receipt the screen
// stored waits in the protected store until the server answers a verification, and after every
// accepted log-in a receipt still waiting is sent for verification again.
class NewPaymentController : public MessageHandler, public Controller {
public:
    // The protected store's entry of the receipt waiting for the server's answer.
    static constexpr const char* kReceiptKey = "transactionReceipt";

    static NewPaymentController* getInstance();

    void onLoginMessage(LoginMessage* message) override;
    void onPaymentMessage(PaymentMessage* message) override;
    // A PaymentMessage with `subCommand` as its command and the payload (a VerifyPurchaseRequest)
    // in its field; null for any other payload.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;
    void update(float dt) override;

    // Sends the receipt of an in-app purchase for verification, in the player's name.
    void requestVerifyPurchase_InApp(std::string receipt);

private:
    NewPaymentController();
    ~NewPaymentController() override;

    // Set by an accepted log-in answer; the resend waits for the controllers' update, when the
    // log-in controller (delivered after this one) has taken the player's record from the answer.
    bool resendAfterLogin_ = false;
};
