#pragma once

#include <deque>
#include <string>

#include "Controller/Controller.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "data.pb.h"
#include "engine/RefPtr.h"
#include "payment.pb.h"

class GetPackageInfoResponseObj;

// The payment controller: asks for the shop data, sends the four purchase verifications, keeps the
// latest shop data for the payment dialogs, writes a verified purchase's balance into the player's
// record and reports every answer to the screens (11198 shop data, 11117 a verified purchase,
// 11116 a refused one). Created on first use; lives until the process ends. Engine's thread only.
//
// A store receipt is never lost: the screen keeps it in the protected store before asking for its
// verification, it leaves the store only when the server has answered that verification, and after
// every accepted log-in a receipt still waiting is sent again (so also one that came before any
// log-in, or while the connection was down). Codes, serials, receipts and accounts are never logged.
class NewPaymentController : public MessageHandler, public Controller {
public:
    // The protected store's entry of the receipt waiting for the server's answer.
    static constexpr const char* kReceiptKey = "transactionReceipt";

    static NewPaymentController* getInstance();

    void onConnectOK() override;
    void onDisconnected() override;
    void onLoginMessage(LoginMessage* message) override;
    void onPaymentMessage(PaymentMessage* message) override;
    // A PaymentMessage (osType Android) with `subCommand` as its command and the payload in its
    // field by type (a GetPackageInfoRequest or a VerifyPurchaseRequest; another payload is
    // dropped); null for a sub-command that is no PaymentCommand.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;
    void update(float dt) override;

    void requestShopData();
    // Each is sent in the logged-in player's name, values unchanged; without a player nothing is
    // sent (a store receipt then waits for the next log-in).
    void requestVerifyPurchase_InApp(std::string receipt);
    void requestVerifyPurchase_Card(std::string code, std::string serial, Telco telco);
    void requestVerifyPurchase_BuyChip(std::string packageID);
    void requestVerifyPurchase_CashOut(std::string code, std::string serial);

    // The latest shop data, null before the first answer.
    GetPackageInfoResponseObj* getPaymentInfo() const { return paymentInfo_; }
    void setPaymentInfo(GetPackageInfoResponseObj* info);

private:
    NewPaymentController();
    ~NewPaymentController() override;

    void sendVerification(VerifyPurchaseRequest* request);
    void onShopData(PaymentMessage* message);
    void onVerification(PaymentMessage* message);
    // The receipt leaves the store once the answer is known to be its verification's.
    void forgetAnsweredReceipt();

    engine::RefPtr<GetPackageInfoResponseObj> paymentInfo_;
    // Set by an accepted log-in answer; the resend waits for the controllers' update, when the
    // log-in controller (delivered after this one) has taken the player's record from the answer.
    bool resendAfterLogin_ = false;
    // The types of the verifications sent on this connection and not answered yet, oldest first:
    // the server answers in order, and only the answer to an in-app verification settles a receipt.
    std::deque<PurchaseType> awaitedVerifications_;
};
