#include "Controller/NewPaymentController/NewPaymentController.h"

#include <memory>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/NewLoginController/LoginResponeObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/RequestFields.h"
#include "dravo.pb.h"
#include "engine/Log.h"
#include "host/ProtectedStore.h"
#include "login.pb.h"
#include "payment.pb.h"

NewPaymentController* NewPaymentController::getInstance() {
    static NewPaymentController* instance = new NewPaymentController();
    return instance;
}

NewPaymentController::NewPaymentController() { RegisterListener(); }

NewPaymentController::~NewPaymentController() { RemoveListener(); }

void NewPaymentController::onLoginMessage(LoginMessage* message) {
    const bool isLogin = message->command() == LOGIN_RESPONSE || message->command() == RECONNECT_GAME;
    if (!isLogin || !message->has_msgloginresponse()) return;
    if (message->msgloginresponse().result() == LoginResponeObj::kResultRefused) return;
    resendAfterLogin_ = true;
}

void NewPaymentController::update(float dt) {
    Controller::update(dt);
    if (!resendAfterLogin_) return;
    resendAfterLogin_ = false;
    std::string receipt;
    if (!host::ProtectedStore::shared().get(kReceiptKey, &receipt)) return;
    engine::Log::write("NewPaymentController: a purchase receipt still waits; verifying it again");
    requestVerifyPurchase_InApp(receipt);
}

void NewPaymentController::onPaymentMessage(PaymentMessage* message) {
    if (message->command() != VERIFY_PURCHASED) return;
    // The server has the receipt now, whatever it decided; it is not sent again.
    host::ProtectedStore::shared().remove(kReceiptKey);
    engine::Log::format("NewPaymentController: purchase verification answered (%s)",
                        message->verifypurchaseresponse().issuccess() ? "accepted" : "refused");
}

google::protobuf::Message* NewPaymentController::createMessage(int subCommand, google::protobuf::Message* payload) {
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!owned || !PaymentCommand_IsValid(subCommand)) return nullptr;
    static const RequestFields kRequests(PaymentMessage::descriptor(),
                                         {PaymentMessage::kVerifyPurchaseRequestFieldNumber});
    auto message = std::make_unique<PaymentMessage>();
    message->set_command(static_cast<PaymentCommand>(subCommand));
    if (!kRequests.place(*message, owned.get())) return nullptr;
    owned.release();
    return message.release();
}

void NewPaymentController::requestVerifyPurchase_InApp(std::string receipt) {
    NewLoginController* login = NewLoginController::getInstance();
    auto* request = new VerifyPurchaseRequest();
    request->set_type(INAPP_CONSUMABLE);
    const PlayerInfoObj* player = login->getMyPlayerInfoObj();
    request->set_username(player != nullptr ? player->getUserName() : std::string());
    request->set_code(receipt);
    request->set_version(login->getClientInfoObj()->getVersion());
    requestMessage(PAYMENT_CMD, VERIFY_PURCHASED, request);
}
