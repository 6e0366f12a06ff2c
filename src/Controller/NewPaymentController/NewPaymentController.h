#pragma once

#include <deque>
#include <optional>
#include <string>

#include "Controller/Controller.h"
#include "Controller/NewPaymentController/PendingReceipts.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "Utils/ActionLock.h"
#include "data.pb.h"
#include "engine/RefPtr.h"
#include "payment.pb.h"

class GetPackageInfoResponseObj;
class VerifyPurchaseResponseObj;

// The payment controller: asks for the shop data, sends the four purchase verifications, keeps the
// latest shop data for the payment dialogs, writes a verified purchase's balance into the player's
// record and reports every answer to the screens (11198 shop data, 11117 a verified purchase,
// 11116 a refused one). Created on first use; lives until the process ends. Engine's thread only.
//
// One store purchase per press, whatever shop or dialog shows the BUY button or tile: the press is
// recorded with its buyer before the host is asked, and the receipt the store reports later is
// verified only in that buyer's name.
//
// A store receipt is never lost: every reported receipt is kept once (in the protected store, or in
// memory for the run when the store cannot take it) with its first buyer, it leaves only when the
// answer matched for sure to its own verification arrives, and after every accepted log-in each
// receipt still waiting is sent again, oldest first. An answer equal in every byte to the one before
// it may be a repeat: while a verification is awaited it is that verification's answer for the
// player, but it removes no receipt; with none awaited it changes nothing. A receipt goes out only while its
// buyer is logged in, so a purchase is never credited to another player of the same device. On a
// new connection no receipt goes out before the accepted log-in answer. Codes, serials, receipts
// and accounts are never logged.
class NewPaymentController : public MessageHandler, public Controller {
public:
    // Longer than the operator's check of a card or the server's of a purchase takes.
    static constexpr float kVerificationAnswerSeconds = 15.0f;
    // How long one store purchase keeps every BUY button and store tile from starting another: the
    // host reports no failed or cancelled purchase, so nothing else frees it but a lost connection
    // and the session's end.
    static constexpr float kStorePurchaseSeconds = 2.0f;

    static NewPaymentController* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void onConnectOK() override;
    void onDisconnected() override;
    void onLoginMessage(LoginMessage* message) override;
    void onLogInTaken(const LoggedInPlayer& player) override;
    void onPaymentMessage(PaymentMessage* message) override;
    // A PaymentMessage (osType Android) with `subCommand` as its command and the payload in its
    // field by type (a GetPackageInfoRequest or a VerifyPurchaseRequest; another payload is
    // dropped); null for a sub-command that is no PaymentCommand.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;
    void update(float dt) override;

    void requestShopData();
    // The press of a BUY button or store tile: records who pressed it for which product, then asks
    // the host for the purchase. Nothing while a store purchase is pending.
    void requestStorePurchase(const std::string& productId);
    bool isStorePurchasePending() const { return storePurchaseLock_.isHeld(); }
    // Each is sent in the logged-in player's name, values unchanged; without a player nothing is
    // sent. A store receipt is kept first, with the buyer of the newest press no receipt has taken,
    // and sent only once this connection has logged in that buyer.
    void requestVerifyPurchase_InApp(std::string receipt);
    void requestVerifyPurchase_Card(std::string code, std::string serial, Telco telco);
    void requestVerifyPurchase_BuyChip(std::string packageID);
    void requestVerifyPurchase_CashOut(std::string code, std::string serial);
    // The player's card, gold purchase or cash-out (by type) awaits its verdict, whatever shop or
    // dialog sent it: held from the request until its own verdict or bare answer, a lost or failed
    // connection or its time-out. Nothing else frees it: the server refuses a verification in its
    // own answer, never by a notice, and another area's money change is no verdict.
    bool isVerifying(PurchaseType type);

    // The latest shop data, null before the first answer.
    GetPackageInfoResponseObj* getPaymentInfo() const { return paymentInfo_; }
    void setPaymentInfo(GetPackageInfoResponseObj* info);

private:
    // A verification sent on this connection and not answered yet; an in-app one with its receipt.
    struct AwaitedVerification {
        PurchaseType type;
        std::string receipt;
    };

    NewPaymentController();
    ~NewPaymentController() override;

    void sendVerification(VerifyPurchaseRequest* request);
    void sendReceipt(const std::string& receipt);
    void resendWaitingReceipts();
    bool isAwaited(const std::string& receipt) const;
    bool onlyInAppAwaited() const;
    void forgetConnection();
    // The session's player, also while a silent reconnect is under way; none before any log-in.
    const std::optional<PendingReceipts::Buyer>& sessionPlayer() const;
    // The buyer of the press the receipt belongs to; for a receipt no press started, the player
    // logged in, else the last one of the run.
    std::optional<PendingReceipts::Buyer> buyerOfNewReceipt(const std::string& receipt);
    // A receipt without a buyer goes in the name of whoever is logged in, as earlier builds did.
    bool isLoggedInBuyer(const std::optional<PendingReceipts::Buyer>& buyer) const;
    void onShopData(PaymentMessage* message);
    void onVerification(PaymentMessage* message);
    // Whether the answer is the same in every byte as the one before it on this connection; it
    // becomes the one before the next.
    bool equalsPreviousAnswer(const PaymentMessage& message);
    // An answer is matched by order to the oldest awaited verification; its receipt leaves the
    // store only when the match is sure and the answer cannot be a repeat. False when nothing
    // awaited it.
    bool forgetAnsweredReceipt(bool mayBeRepeat);
    // A bare answer still answers the oldest awaited verification, but removes no receipt.
    void forgetBareAnswer();
    // The oldest awaited verification has its answer: its intention is free unless another of
    // its type is still awaited.
    void popAnswered();
    ActionLock* intentionLock(PurchaseType type);
    // The reward pop-up shows only for an answer a request awaited; the balance is set either way.
    void applyVerifiedPurchase(VerifyPurchaseResponseObj* verdict, bool hasNewMoney, bool showReward);

    engine::RefPtr<GetPackageInfoResponseObj> paymentInfo_;
    // Set by an accepted log-in answer; the resend waits for the controllers' update, when the
    // log-in controller (delivered after this one) has taken the player's record from the answer.
    bool resendAfterLogin_ = false;
    // Set once this connection's log-in is accepted; receipts wait for it.
    bool loggedInOnConnection_ = false;
    // The player of this connection's accepted log-in, from its answer; none when nobody is.
    std::optional<PendingReceipts::Buyer> connectionPlayer_;
    // The last player logged in during this run: the buyer of a receipt reported while nobody is.
    std::optional<PendingReceipts::Buyer> lastPlayer_;
    // Oldest first: the answers carry no id, so they are matched by order.
    std::deque<AwaitedVerification> awaitedVerifications_;
    // The last verification answer of this connection, as it came.
    std::optional<std::string> previousAnswer_;
    // The player's intentions: here, not in a shop, so that a shop closed and opened again brings
    // no fresh one.
    ActionLock cardLock_{{}, kVerificationAnswerSeconds, {}};
    ActionLock buyGoldLock_{{}, kVerificationAnswerSeconds, {}};
    ActionLock cashOutLock_{{}, kVerificationAnswerSeconds, {}};
    // Ends with the session too: the log-out answer closes the socket, which then reports no loss.
    ActionLock storePurchaseLock_{{kNewNotify_Logout}, kStorePurchaseSeconds, {}};
    static NewPaymentController* s_instance;
};
