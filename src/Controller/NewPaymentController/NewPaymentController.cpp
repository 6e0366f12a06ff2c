/*
 * Runs the shop's exchange with the server: it fetches the package data, sends purchases for
 * verification and applies the verdicts to the player's balance. Sent verifications wait in
 * awaitedVerifications_ in sending order, and each verdict taken removes the front one, since
 * nothing read from an answer says which request it belongs to. Store receipts are also kept in
 * PendingReceipts until an answer surely matches them, so they outlive a lost connection and go
 * out again after their buyer's next log-in. forgetConnection drops all state tied to one
 * connection; lastPlayer_ outlives it.
 */
#include "Controller/NewPaymentController/NewPaymentController.h"

#include <algorithm>

#include "Controller/LanguageObj.h"
#include "Controller/LoggedInPlayer.h"
#include "Controller/NewGameCoreController/NewGameCoreController.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/GetPackageInfoResponseObj.h"
#include "Controller/NewPaymentController/PendingReceipts.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NewPaymentController/VerifyPurchaseResponseObj.h"
#include "Controller/NotificationCodes.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/GAMsg.h"
#include "Utils/PhoneHelper.h"
#include "dravo.pb.h"
#include "engine/BoxedString.h"
#include "engine/Log.h"
#include "login.pb.h"

namespace {

// Stamped on shop-data and verification requests alike; the login controller must already hold its
// client info.
std::string clientVersion() { return NewLoginController::getInstance()->getClientInfoObj()->getVersion(); }

}  // namespace

NewPaymentController* NewPaymentController::s_instance = nullptr;

NewPaymentController* NewPaymentController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewPaymentController();
    return s_instance;
}

// The pointer is cleared before the release, so a getInstance call made while the old controller
// is being destroyed gets a new one, not the dying one.
void NewPaymentController::destroyInstance() {
    NewPaymentController* instance = s_instance;
    s_instance = nullptr;
    if (instance != nullptr) instance->release();
}

NewPaymentController::NewPaymentController() {
    engine::Log::write("NewPaymentController::NewPaymentController");
    RegisterListener();
}

NewPaymentController::~NewPaymentController() {
    engine::Log::write("NewPaymentController::~NewPaymentController");
    RemoveListener();
    setPaymentInfo(nullptr);
}

void NewPaymentController::setPaymentInfo(GetPackageInfoResponseObj* info) { paymentInfo_.reset(info); }

// Clearing here as well as on a disconnect lets every connection start with an empty queue and
// free locks, even if no loss was reported before it.
void NewPaymentController::onConnectOK() {
    engine::Log::write("NewPaymentController::onConnectOK");
    forgetConnection();
}

void NewPaymentController::onDisconnected() {
    engine::Log::write("NewPaymentController::onDisconnected");
    forgetConnection();
}

void NewPaymentController::forgetConnection() {
    // The answers of a lost connection never come, and a new one has not logged in yet.
    awaitedVerifications_.clear();
    // storePurchaseLock_ is not in this list: a reconnect or log-out does not free a purchase
    // still pending with the store.
    for (ActionLock* lock : {&cardLock_, &buyGoldLock_, &cashOutLock_}) lock->release();
    loggedInOnConnection_ = false;
    resendAfterLogin_ = false;
    // lastPlayer_ is kept on purpose of buyerOfNewReceipt, which falls back on it for a receipt
    // that turns up while nobody is logged in.
    connectionPlayer_.reset();
    // Without a previous answer, the first one on the next connection can't be mistaken for a
    // repeat.
    previousAnswer_.reset();
}

void NewPaymentController::onLoginMessage(LoginMessage* message) {
    // A log-out counts as a lost connection: a verdict that still comes afterwards finds an empty
    // queue and is handled as one nobody awaited.
    if (message->command() == LOGOUT) forgetConnection();
}

void NewPaymentController::onLogInTaken(const LoggedInPlayer& player) {
    connectionPlayer_ = player;
    lastPlayer_ = player;
    // Only marks the resend; the next update carries it out. Until then loggedInOnConnection_
    // stays false, so a receipt handed over in between is stored but not sent, and the resend
    // picks it up once.
    resendAfterLogin_ = true;
}

void NewPaymentController::update(float dt) {
    Controller::update(dt);
    if (!resendAfterLogin_) return;
    // Cleared before the work, so each log-in leads to one resend and not one per frame.
    resendAfterLogin_ = false;
    loggedInOnConnection_ = true;
    resendWaitingReceipts();
}

void NewPaymentController::resendWaitingReceipts() {
    for (const PendingReceipts::Entry& waiting : PendingReceipts::all()) {
        // A receipt already on its way is skipped, as a second verification of it would be refused
        // as used.
        if (isAwaited(waiting.receipt)) continue;
        if (!isLoggedInBuyer(waiting.buyer)) {
            // buyer can be dereferenced here: the resend runs only with a connectionPlayer_ set,
            // and then isLoggedInBuyer fails only for a receipt that has a buyer.
            engine::Log::format("NewPaymentController: a purchase receipt waits for its buyer, user %d",
                                waiting.buyer->userId);
            continue;
        }
        engine::Log::write("NewPaymentController: a purchase receipt still waits; verifying it again");
        sendReceipt(waiting.receipt);
    }
}

// A receipt without a buyer belongs to whoever is logged in. With user 9 on the connection, a
// receipt of user 7 gives false, one of user 9 or of nobody gives true; with nobody logged in the
// result is false.
bool NewPaymentController::isLoggedInBuyer(const std::optional<PendingReceipts::Buyer>& buyer) const {
    if (!connectionPlayer_) return false;
    return !buyer || buyer->userId == connectionPlayer_->userId;
}

bool NewPaymentController::isAwaited(const std::string& receipt) const {
    return std::any_of(awaitedVerifications_.begin(), awaitedVerifications_.end(),
                       [&](const AwaitedVerification& awaited) {
                           // The type is checked too, because entries of other types carry no
                           // receipt to compare.
                           return awaited.type == INAPP_CONSUMABLE && awaited.receipt == receipt;
                       });
}

// ---- requests ----

google::protobuf::Message* NewPaymentController::createMessage(int subCommand, google::protobuf::Message* payload) {
    // Frees the payload on every path that does not move it into the message. With a null payload,
    // or one of neither type below, the message carries just the command.
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!PaymentCommand_IsValid(subCommand)) {
        engine::Log::format("NewPaymentController::createMessage: %d is no payment command; nothing sent", subCommand);
        return nullptr;
    }
    auto* message = new PaymentMessage();
    message->set_ostype(OSTYPE_ANDROID);
    message->set_command(static_cast<PaymentCommand>(subCommand));
    if (auto* shopData = dynamic_cast<GetPackageInfoRequest*>(payload)) {
        owned.release();
        message->set_allocated_getpackagerequest(shopData);
    } else if (auto* verification = dynamic_cast<VerifyPurchaseRequest*>(payload)) {
        owned.release();
        message->set_allocated_verifypurchaserequest(verification);
    }
    return message;
}

void NewPaymentController::requestShopData() {
    auto* request = new GetPackageInfoRequest();
    request->set_version(clientVersion());
    requestMessage(PAYMENT_CMD, GET_PACKAGE_INFO, request);
}

void NewPaymentController::requestStorePurchase(const std::string& productId) {
    // Taken before anything is recorded, so a second press leaves no record of its own and asks
    // the store for nothing.
    if (!storePurchaseLock_.acquire()) {
        engine::Log::write("NewPaymentController: a store purchase is pending; the press buys nothing");
        return;
    }
    if (const std::optional<PendingReceipts::Buyer>& buyer = sessionPlayer()) {
        // Recorded before the store is asked, so the receipt can be traced to the account that
        // pressed, even if another one has logged in by the time it arrives.
        PendingReceipts::addPress({*buyer, productId, std::string()});
    } else {
        engine::Log::write("NewPaymentController: a store press before any log-in of this run has no buyer");
    }
    PhoneHelper* phone = PhoneHelper::sharedInstace();
    phone->sendEventToGA(GAMsg::Category_ShopScene_PurchaseInApp(), GAMsg::Action_ShopScene_PurchaseInApp(), productId);
    phone->requestInAppPurcharse(productId);
}

// Hands out a reference to a member, which changes with the next log-in or log-out; copy it to
// keep the player. It is empty only if no log-in was taken in this run.
const std::optional<PendingReceipts::Buyer>& NewPaymentController::sessionPlayer() const {
    return connectionPlayer_ ? connectionPlayer_ : lastPlayer_;
}

// Takes ownership of the request: it is either deleted here or passed to requestMessage. All
// purchase types go through here, so the user name, version, queue entry and lock are handled in
// one place.
void NewPaymentController::sendVerification(VerifyPurchaseRequest* request) {
    const PlayerInfoObj* player = NewLoginController::getInstance()->getMyPlayerInfoObj();
    if (player == nullptr) {
        engine::Log::format("NewPaymentController: verification of type %d before any log-in; not sent",
                            static_cast<int>(request->type()));
        // Nothing was queued or locked yet. A store receipt is not lost by this, since it leaves
        // PendingReceipts only on an answer.
        delete request;
        return;
    }
    request->set_username(player->getUserName());
    request->set_version(clientVersion());
    // A request made while disconnected is dropped on the way out; no answer will come for it.
    if (NetworkController::sharedNetworkController()->isConnected()) {
        // An entry for a request that never left would stay at the front and shift each later
        // answer onto the wrong request. Only a store receipt is remembered; other types are
        // queued with their type alone.
        const std::string receipt = request->type() == INAPP_CONSUMABLE ? request->code() : std::string();
        awaitedVerifications_.push_back({request->type(), receipt});
        // The lock may be held already by an earlier request of the same type; popAnswered frees
        // it after the last of them.
        if (ActionLock* lock = intentionLock(request->type())) lock->acquire();
    }
    requestMessage(PAYMENT_CMD, VERIFY_PURCHASED, request);
}

void NewPaymentController::requestVerifyPurchase_InApp(std::string receipt) {
    // The store hands a purchase over again until it sees it finished: a kept receipt stays one
    // receipt, its first buyer's.
    const std::optional<PendingReceipts::Entry> kept = PendingReceipts::find(receipt);
    // For a receipt already kept, the stored buyer wins even when it is empty; the buyer is worked
    // out only once, on first sight.
    const std::optional<PendingReceipts::Buyer> buyer = kept ? kept->buyer : buyerOfNewReceipt(receipt);
    if (kept) {
        engine::Log::write("NewPaymentController: a kept purchase receipt was reported again; it stays its buyer's");
    } else {
        // Stored before the checks below, so a return from any of them leaves the receipt waiting
        // for a later resend.
        PendingReceipts::add(receipt, buyer);
    }
    if (isAwaited(receipt)) {
        engine::Log::write("NewPaymentController: that purchase receipt is being verified already");
        return;
    }
    // Being logged in is not enough: the receipt's own buyer must be. Otherwise the purchase would
    // be verified under another player's name, since sendVerification stamps the current one.
    if (!loggedInOnConnection_ || !isLoggedInBuyer(buyer)) {
        engine::Log::write("NewPaymentController: a purchase receipt waits for its buyer's log-in");
        return;
    }
    sendReceipt(receipt);
}

// Tries the recorded press first, then the player on this connection, then the last one logged in.
// If user 7 presses BUY and user 9 is logged in when the receipt comes, the press makes it user
// 7's, and it waits for that log-in.
std::optional<PendingReceipts::Buyer> NewPaymentController::buyerOfNewReceipt(const std::string& receipt) {
    if (const std::optional<PendingReceipts::Press> press = PendingReceipts::pressFor(receipt)) {
        engine::Log::format("NewPaymentController: a purchase receipt is user %d's, who pressed BUY for it",
                            press->buyer.userId);
        return press->buyer;
    }
    if (connectionPlayer_) return connectionPlayer_;
    if (!lastPlayer_) {
        engine::Log::write("NewPaymentController: a purchase receipt before any log-in of this run has no buyer");
        // With no buyer stored, the next player to log in gets it verified.
        return std::nullopt;
    }
    engine::Log::format(
        "NewPaymentController: nobody is logged in; a purchase receipt is kept for user %d, the "
        "last one logged in",
        lastPlayer_->userId);
    return lastPlayer_;
}

// Makes no checks of its own: both callers have already ruled out a receipt in flight and a buyer
// who is not logged in.
void NewPaymentController::sendReceipt(const std::string& receipt) {
    auto* request = new VerifyPurchaseRequest();
    request->set_type(INAPP_CONSUMABLE);
    request->set_code(receipt);
    sendVerification(request);
}

// Unlike a store receipt, a card is not kept anywhere for a resend: if the connection drops before
// the verdict, nothing here sends it again.
void NewPaymentController::requestVerifyPurchase_Card(std::string code, std::string serial, Telco telco) {
    auto* request = new VerifyPurchaseRequest();
    request->set_type(CARD);
    request->set_code(code);
    request->set_serial(serial);
    request->set_telco(telco);
    sendVerification(request);
}

void NewPaymentController::requestVerifyPurchase_BuyChip(std::string packageID) {
    auto* request = new VerifyPurchaseRequest();
    // The package id travels in the same code field that holds a receipt or card code in other
    // requests; the type tells the server how to read it.
    request->set_type(BUY_CHIPS);
    request->set_code(packageID);
    sendVerification(request);
}

void NewPaymentController::requestVerifyPurchase_CashOut(std::string code, std::string serial) {
    auto* request = new VerifyPurchaseRequest();
    request->set_type(CASH_OUT);
    request->set_code(code);
    request->set_serial(serial);
    sendVerification(request);
}

// Reads false for any type without a lock, store purchases included, even while one is being
// verified.
bool NewPaymentController::isVerifying(PurchaseType type) {
    const ActionLock* lock = intentionLock(type);
    return lock != nullptr && lock->isHeld();
}

ActionLock* NewPaymentController::intentionLock(PurchaseType type) {
    switch (type) {
        case CARD:
            return &cardLock_;
        case BUY_CHIPS:
            return &buyGoldLock_;
        case CASH_OUT:
            return &cashOutLock_;
        default:
            // Store receipts have no lock because isAwaited guards them one by one; callers must
            // be ready for null.
            return nullptr;
    }
}

// ---- answers ----

void NewPaymentController::onPaymentMessage(PaymentMessage* message) {
    engine::Log::write("NewPaymentController::onPaymentMessage");
    switch (message->command()) {
        case GET_PACKAGE_INFO:
            onShopData(message);
            break;
        case VERIFY_PURCHASED:
            onVerification(message);
            break;
        default:
            break;
    }
}

void NewPaymentController::onShopData(PaymentMessage* message) {
    if (!message->has_packageinforesponse()) {
        engine::Log::write("NewPaymentController: shop-data answer without its data; dropped");
        // The shop data from an earlier answer stays in place and no screen is notified.
        return;
    }
    GetPackageInfoResponseObj* data = GetPackageInfoResponseObj::create(message->mutable_packageinforesponse());
    setPaymentInfo(data);
    data->release();
    notification(kNewNotify_Shop_PackageInfo, paymentInfo_);
}

void NewPaymentController::onVerification(PaymentMessage* message) {
    // Must run for every answer and before any return, because it also records this answer for the
    // next comparison.
    const bool mayBeRepeat = equalsPreviousAnswer(*message);
    // Two requests refused or accepted in the same words get two answers alike in every byte.
    if (mayBeRepeat && awaitedVerifications_.empty()) {
        engine::Log::write("NewPaymentController: a verification answer repeats the one before it; ignored");
        return;
    }
    if (!message->has_verifypurchaseresponse()) {
        engine::Log::write("NewPaymentController: verification answer without its verdict; dropped");
        // A bare answer still used up one request, so its entry has to go or the next verdict
        // would be matched to it.
        forgetBareAnswer();
        return;
    }
    // Done before the verdict is read, so a refusal settles a receipt just as an acceptance does;
    // a refused one is not sent again at each log-in.
    const bool awaited = forgetAnsweredReceipt(mayBeRepeat);
    // Asked of the message itself, as the total in the verdict object alone would not show whether
    // a balance was sent.
    const bool hasNewMoney = message->verifypurchaseresponse().has_newmoney();
    VerifyPurchaseResponseObj* verdict = VerifyPurchaseResponseObj::create(message->mutable_verifypurchaseresponse());
    if (!verdict->getHasSuccess()) {
        // Copied out first, because the release may destroy the verdict and its text.
        const std::string text = verdict->getMsg()->getString();
        verdict->release();
        notification(kNewNotify_ShowError, engine::BoxedString::create(text));
        return;
    }
    applyVerifiedPurchase(verdict, hasNewMoney, awaited);
    verdict->release();
}

// Compares with the latest answer only: for A, A, B, A the results are false, true, false, false.
bool NewPaymentController::equalsPreviousAnswer(const PaymentMessage& message) {
    std::string answer = message.SerializeAsString();
    const bool equal = previousAnswer_ && *previousAnswer_ == answer;
    previousAnswer_ = std::move(answer);
    return equal;
}

void NewPaymentController::applyVerifiedPurchase(VerifyPurchaseResponseObj* verdict, bool hasNewMoney,
                                                 bool showReward) {
    PlayerInfoObj* player = NewLoginController::getInstance()->getMyPlayerInfoObj();
    if (player == nullptr) {
        engine::Log::write("NewPaymentController: verified purchase before any log-in; no balance to change");
        // Without a player object neither the balance nor the dialog is touched.
        return;
    }
    if (hasNewMoney) {
        player->setMoneyType(verdict->getMoneyType());
        player->setMoney(verdict->getTotalMoney());
        NewGameCoreController::takeOwnTotal(verdict->getMoneyType(), verdict->getTotalMoney());
    } else {
        // An absent balance is not a balance of 0.
        engine::Log::write("NewPaymentController: verified purchase without its new balance; balances kept");
    }
    const std::string text = verdict->getMsg()->getString();
    // Built even when the new balance was absent, so the player still sees the message and the
    // amount. showReward is true only for a verdict that a request on this connection was waiting
    // for.
    UpdateMoneyModel* change =
        UpdateMoneyModel::create(verdict->getDeltaMoney(), text, verdict->getMoneyType(), showReward);
    notification(kNewNotify_DialogUpdateMoney, change);
    change->release();
}

bool NewPaymentController::forgetAnsweredReceipt(bool mayBeRepeat) {
    if (awaitedVerifications_.empty()) {
        engine::Log::write("NewPaymentController: a verification answer nothing on this connection asked for");
        return false;
    }
    // A scratch-card check may be answered out of order: with one awaited, the match is unsure and
    // the receipt stays for the next log-in's resend. A possible repeat keeps it too: a second
    // verification costs a "used" refusal, a lost receipt a purchase.
    const bool matchIsSure = onlyInAppAwaited() && !mayBeRepeat;
    // A copy, since popAnswered destroys the front entry. matchIsSure has to be settled before
    // that too: with a receipt and a card queued, popping the receipt first would hide it from the
    // check.
    const AwaitedVerification answered = awaitedVerifications_.front();
    popAnswered();
    // With receipts R1 and R2 queued and a fresh answer, R1 is dropped from the store. With R1 and
    // a card queued, the entry is popped but R1 stays kept.
    if (answered.type == INAPP_CONSUMABLE && matchIsSure) PendingReceipts::removeOne(answered.receipt);
    return true;
}

void NewPaymentController::forgetBareAnswer() {
    if (awaitedVerifications_.empty()) return;
    // Its receipt stays kept and goes again after its buyer's next log-in.
    popAnswered();
}

// The queue must not be empty; both callers check that first.
void NewPaymentController::popAnswered() {
    const PurchaseType type = awaitedVerifications_.front().type;
    awaitedVerifications_.pop_front();
    ActionLock* lock = intentionLock(type);
    if (lock == nullptr) return;
    const bool anotherAwaited =
        std::any_of(awaitedVerifications_.begin(), awaitedVerifications_.end(),
                    [type](const AwaitedVerification& awaited) { return awaited.type == type; });
    // With two card checks out, the first answer leaves one card entry and the lock stays held;
    // the second answer frees it.
    if (!anotherAwaited) lock->release();
}

// True for an empty queue as well, a case its caller has already ruled out.
bool NewPaymentController::onlyInAppAwaited() const {
    return std::all_of(awaitedVerifications_.begin(), awaitedVerifications_.end(),
                       [](const AwaitedVerification& awaited) { return awaited.type == INAPP_CONSUMABLE; });
}
