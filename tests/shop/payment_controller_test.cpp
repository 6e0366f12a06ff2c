/*
 * Plays server, store host and player around the payment controller and checks which verifications
 * go out, in whose name, and what happens to kept receipts. A receipt reported by the host is put
 * into PendingReceipts and sent once its buyer is logged in; the server's answers are then matched
 * to the verifications awaited, oldest first, and a sure match removes the receipt. The fixture
 * reads requests from the client's sent envelopes and collects posted notifications through a spy.
 * Receipts, their buyers and the BUY presses live in a protected store on disk, so many tests drop
 * the connection or restart and then look at what is sent after the next log-in.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/GetPackageInfoResponseObj.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPaymentController/PendingReceipts.h"
#include "Controller/NewPaymentController/UpdateMoneyModel.h"
#include "Controller/NotificationCodes.h"
#include "engine/NodeQuery.h"
#include "payment.pb.h"
#include "scenes/SessionOwner.h"
#include "shop/DialogListPurchase.h"
#include "shop/ShopTestBed.h"
#include "support/AcceptedLogIn.h"
#include "support/LogCapture.h"
#include "support/NotificationSpy.h"
#include "support/TestGameBoardScene.h"
#include "support/TestGameController.h"
#include "ui/NewUIGirdViewCell.h"
#include "ui/NewUIGridView.h"

namespace {

// What a screen saw of one money update while it was posted.
struct MoneyUpdate {
    // The change to be shown, not the resulting balance: a purchase that leaves 5000000000 after
    // costing 300 is posted with -300.
    long long gold;
    std::string dest;
    // FREE_MONEY when the answer names no type, even if the player's own money type is PAID_MONEY
    // at that moment.
    int moneyType;
    bool showDialog;
};

class PaymentControllerTest : public ShopTestBed {
protected:
    // The spy is a member with an initializer, so it exists before this body runs. The reaction
    // copies the values out while the notification is being posted, so no test depends on how long
    // the payload lives. A failed ASSERT leaves just the reaction, not the test.
    PaymentControllerTest() {
        spy->setReaction([this](NotificationSpy&, int code, engine::Ref* payload) {
            if (code == kNewNotify_DialogUpdateMoney) {
                auto* change = dynamic_cast<UpdateMoneyModel*>(payload);
                ASSERT_NE(change, nullptr);
                updates.push_back(
                    {change->getGold(), change->getDest(), change->getMoneyType(), change->getIsShowDialog()});
            } else if (code == kNewNotify_Shop_PackageInfo) {
                auto* data = dynamic_cast<GetPackageInfoResponseObj*>(payload);
                ASSERT_NE(data, nullptr);
                shopUrls.push_back(data->getUrl());
            }
        });
    }

    // Fetched anew on each call, because one test destroys the instance to imitate a restart; a
    // pointer kept in the fixture would then dangle.
    static NewPaymentController* payment() { return NewPaymentController::getInstance(); }
    static PlayerInfoObj* me() { return NewLoginController::getInstance()->getMyPlayerInfoObj(); }

    // Lists the payment messages sent since the test began, across reconnections. Tests that loop
    // over several cases therefore note the count beforehand and compare the difference.
    std::vector<PaymentMessage> sentPayments() const {
        std::vector<PaymentMessage> sent;
        for (const DravoMessage& envelope : client.sent().envelopes()) {
            if (envelope.msgtype() == PAYMENT_CMD) sent.push_back(envelope.paymentmsg());
        }
        return sent;
    }
    // Holds the codes of every kind of verification, so a card number appears among the receipts
    // in the order of sending. Use receiptsSent() where cards must not count or the user name
    // matters.
    std::vector<std::string> verifiedCodes() const {
        std::vector<std::string> codes;
        for (const PaymentMessage& sent : sentPayments()) {
            if (sent.command() == VERIFY_PURCHASED) codes.push_back(sent.verifypurchaserequest().code());
        }
        return codes;
    }

    void serverAnswers(const VerifyPurchaseResponse& verdict) {
        PaymentMessage answer;
        answer.set_command(VERIFY_PURCHASED);
        *answer.mutable_verifypurchaseresponse() = verdict;
        serverSends(PAYMENT_CMD, answer);
    }
    // Two calls with the same value produce identical answers, and the controller takes the second
    // for a repeat that removes no receipt. Use serverAccepts() with different balances when two
    // acceptances in a row must each settle their own receipt.
    void serverAnswers(bool accepted) {
        VerifyPurchaseResponse verdict;
        verdict.set_issuccess(accepted);
        serverAnswers(verdict);
    }
    // Accepted answers with different balances: not repeats of one another.
    void serverAccepts(long long newMoney) {
        VerifyPurchaseResponse verdict;
        verdict.set_issuccess(true);
        verdict.set_newmoney(newMoney);
        serverAnswers(verdict);
    }
    void serverSendsShopData(const std::string& url) {
        PaymentMessage answer;
        answer.set_command(GET_PACKAGE_INFO);
        answer.mutable_packageinforesponse()->set_url(url);
        serverSends(PAYMENT_CMD, answer);
    }
    using Receipts = std::vector<std::string>;
    static bool receiptWaits() { return !PendingReceipts::all().empty(); }
    // Keeps the order of PendingReceipts::all(), oldest first, so comparisons check the order as
    // well as the content.
    static Receipts storedReceipts() {
        Receipts receipts;
        for (const PendingReceipts::Entry& entry : PendingReceipts::all()) receipts.push_back(entry.receipt);
        return receipts;
    }
    std::string storePath() const { return folder.path() + "protected"; }
    // A new process reads the same store; its connection starts afresh.
    void restartTheClient() {
        client.host().deliverDisconnected();
        step();
        host::ProtectedStore::shared().setPath(storePath());
    }
    // The step lets the client handle the loss before the test goes on; what is reported
    // afterwards is then treated as arriving offline.
    void dropTheConnection() {
        client.host().deliverDisconnected();
        step();
    }
    // A file that cannot be opened reads as empty text.
    static std::string fileText(const std::string& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // What the screen does with the host's receipt.
    void hostReportsReceipt(const std::string& receipt) {
        client.host().deliverChannelMessage("receivetransaction",
                                            host::ChannelParams().add(SessionOwner::kReceiptKey, receipt));
        // Delivery alone is not enough: the step gives the client its turn to store the receipt
        // and, if its buyer is logged in, to send it.
        step();
    }

    // The player taps the store tile of the product in a package list over the screen up.
    void pressBuy(const std::string& productId) {
        DialogListPurchase* list =
            DialogListPurchase::create(INAPP_CONSUMABLE, "", packages({packageInfo(productId, INAPP_CONSUMABLE)}));
        // Ends this helper alone; the calling test runs on after a failure here.
        ASSERT_NE(list, nullptr);
        list->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        // Uses the screen that is up at the moment, since a log-in or log-out may have replaced
        // the one the test started with.
        screenUp()->addChild(list, SceneBase::kZOrderShop);
        step();
        // The list holds a single package, so the first tile found is the product's. The tap takes
        // the same way as a player's, which is what records the press before the host is asked.
        EXPECT_TRUE(engine::TouchInjector::tap(engine::NodeQuery::findByType<NewUIGirdViewCell>(list->getGrid())));
        list->removeFromParent();
    }

    // Another player's accepted log-in on this device.
    void logInAs(int userId, const std::string& name) {
        client.connect();
        LoginMessage accepted = AcceptedLogIn(userId).message();
        accepted.mutable_msgloginresponse()->mutable_playerinfo()->set_username(name);
        serverSends(LOGIN_CMD, accepted);
        step();
    }
    // Ends the session while the connection stays up, unlike dropTheConnection(). Receipt tests
    // use both, because a player can change in either way.
    void serverLogsOut() {
        LoginMessage logout;
        logout.set_command(LOGOUT);
        serverSends(LOGIN_CMD, logout);
    }
    // Carries the command but no response, so it says neither accepted nor refused.
    void serverAnswersWithoutVerdict() {
        PaymentMessage bare;
        bare.set_command(VERIFY_PURCHASED);
        serverSends(PAYMENT_CMD, bare);
    }
    // Receipt and user name of every store verification sent.
    std::vector<std::pair<std::string, std::string>> receiptsSent() const {
        std::vector<std::pair<std::string, std::string>> sent;
        for (const PaymentMessage& message : sentPayments()) {
            // Protobuf returns a default instance for a request that is not set, so the reference
            // may be taken before the command is checked.
            const VerifyPurchaseRequest& request = message.verifypurchaserequest();
            if (message.command() == VERIFY_PURCHASED && request.type() == INAPP_CONSUMABLE)
                sent.emplace_back(request.code(), request.username());
        }
        return sent;
    }
    static std::string storeEntry(const char* key) {
        std::string text;
        // The marker keeps an entry that does not exist apart from one that holds an empty text.
        return host::ProtectedStore::shared().get(key, &text) ? text : "<none>";
    }
    // The store's file cannot be written (its folder does not exist).
    void breakTheStore() { host::ProtectedStore::shared().setPath(folder.path() + "missing/protected"); }
    // Pointing the store back at its file writes nothing by itself; a receipt held in memory gets
    // there with the next write.
    void mendTheStore() { host::ProtectedStore::shared().setPath(storePath()); }

    NotificationSpy::Holder spy = NotificationSpy::make();
    std::vector<MoneyUpdate> updates;
    std::vector<std::string> shopUrls;
};

// Sends one request of each kind without answering any, then compares them in the order of
// sending. The presence of a field is checked apart from its value, since an empty serial and no
// serial look the same when read.
TEST_F(PaymentControllerTest, EveryRequestIsAnAndroidPaymentMessageWithTheClientVersion) {
    logIn();
    payment()->requestShopData();
    payment()->requestVerifyPurchase_InApp("receipt-1");
    payment()->requestVerifyPurchase_Card("", "", VMS);
    payment()->requestVerifyPurchase_BuyChip("gold-9");
    payment()->requestVerifyPurchase_CashOut("out-3", "0123");

    const std::vector<PaymentMessage> sent = sentPayments();
    ASSERT_EQ(sent.size(), 5u);
    for (const PaymentMessage& message : sent) EXPECT_EQ(message.ostype(), OSTYPE_ANDROID);
    EXPECT_EQ(sent[0].command(), GET_PACKAGE_INFO);
    EXPECT_EQ(sent[0].getpackagerequest().version(), "1.0.0");
    EXPECT_FALSE(sent[0].has_verifypurchaserequest());

    struct Expected {
        PurchaseType type;
        const char* code;
        bool hasSerial;
        const char* serial;
        bool hasTelco;
    };
    // The rows follow the calls above. Card and cash-out carry a serial, and the card alone names
    // a telco; a receipt and a chip purchase must leave both fields unset.
    const Expected expected[] = {
        {INAPP_CONSUMABLE, "receipt-1", false, "", false},
        {CARD, "", true, "", true},  // empty texts go as typed
        {BUY_CHIPS, "gold-9", false, "", false},
        {CASH_OUT, "out-3", true, "0123", false},
    };
    for (size_t i = 0; i < 4; ++i) {
        // The shop data request is number 0, so the verifications start at 1.
        const PaymentMessage& message = sent[i + 1];
        ASSERT_EQ(message.command(), VERIFY_PURCHASED);
        ASSERT_TRUE(message.has_verifypurchaserequest());
        const VerifyPurchaseRequest& request = message.verifypurchaserequest();
        EXPECT_EQ(request.type(), expected[i].type);
        EXPECT_EQ(request.username(), "Lan");
        EXPECT_EQ(request.code(), expected[i].code);
        EXPECT_EQ(request.has_serial(), expected[i].hasSerial) << i;
        EXPECT_EQ(request.serial(), expected[i].serial);
        EXPECT_EQ(request.has_telco(), expected[i].hasTelco) << i;
        EXPECT_EQ(request.version(), "1.0.0");
    }
    EXPECT_EQ(sent[2].verifypurchaserequest().telco(), VMS);
}

TEST_F(PaymentControllerTest, NothingIsVerifiedBeforeALogIn) {
    client.connect();
    payment()->requestVerifyPurchase_Card("1234", "5678", VTT);
    payment()->requestVerifyPurchase_BuyChip("gold-9");
    EXPECT_TRUE(verifiedCodes().empty());
}

// Two chip purchases are requested first so that both answers below have a verification awaiting
// them. An answer that nothing awaits is handled differently, as the test on repeated acceptances
// shows.
TEST_F(PaymentControllerTest, AVerifiedPurchaseReplacesTheBalanceOfItsTypeAndPostsTheChange) {
    logIn();
    payment()->requestVerifyPurchase_BuyChip("gold-1");
    payment()->requestVerifyPurchase_BuyChip("gold-2");
    me()->setFreeMoney(100);
    me()->setPaidMoney(200);

    VerifyPurchaseResponse chips;
    chips.set_issuccess(true);
    // Larger than 32 bits can hold (at most 4294967295 unsigned), so a balance cut to an int on
    // its way would show up here.
    chips.set_newmoney(5000000000LL);
    chips.set_updatemoney(-300);
    chips.set_type(PAID_MONEY);
    // The text posted is the third entry, the one at index 2.
    for (const char* language : {"vn", "kh", "You paid"}) chips.mutable_msg()->add_lang(language);
    serverAnswers(chips);
    EXPECT_EQ(me()->getPaidMoney(), 5000000000LL) << "replaced, not added to";
    EXPECT_EQ(me()->getFreeMoney(), 100);
    EXPECT_EQ(me()->getMoneyType(), PAID_MONEY);

    VerifyPurchaseResponse bare;  // no type, no amounts, no text
    bare.set_issuccess(true);
    serverAnswers(bare);
    EXPECT_EQ(me()->getMoneyType(), PAID_MONEY) << "an absent balance changes nothing";
    EXPECT_EQ(me()->getFreeMoney(), 100);
    EXPECT_EQ(me()->getPaidMoney(), 5000000000LL);

    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].gold, -300);
    EXPECT_EQ(updates[0].dest, "You paid");
    EXPECT_EQ(updates[0].moneyType, PAID_MONEY);
    EXPECT_TRUE(updates[0].showDialog);
    EXPECT_EQ(updates[1].gold, 0);
    EXPECT_EQ(updates[1].dest, "");
    // Without a type the update counts as free money, yet the player's chosen money type above
    // stays PAID_MONEY.
    EXPECT_EQ(updates[1].moneyType, FREE_MONEY);
    EXPECT_EQ(spy->count(kNewNotify_ShowError), 0u);
}

TEST_F(PaymentControllerTest, ARefusalPostsTheServersTextAndLeavesTheBalance) {
    logIn();
    me()->setFreeMoney(100);
    VerifyPurchaseResponse refused;
    refused.set_issuccess(false);
    // A refusal may carry a balance; it must not reach the player, whose free money stays at 100.
    refused.set_newmoney(999);
    for (const char* language : {"vn", "kh", "Card already used"}) refused.mutable_msg()->add_lang(language);
    serverAnswers(refused);
    // This refusal has no text. It is still posted, with an empty string, so the screen learns of
    // it.
    serverAnswers(false);

    std::vector<std::string> errors;
    for (const NotificationSpy::Received& received : spy->received()) {
        if (received.code == kNewNotify_ShowError) errors.push_back(received.text);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Card already used", ""}));
    EXPECT_EQ(me()->getFreeMoney(), 100);
    EXPECT_TRUE(updates.empty());
}

TEST_F(PaymentControllerTest, EachShopAnswerReplacesTheKeptDataAndIsPosted) {
    logIn();
    EXPECT_EQ(payment()->getPaymentInfo(), nullptr);
    serverSendsShopData("https://one.example.com");
    serverSendsShopData("https://two.example.com");
    EXPECT_EQ(shopUrls, (std::vector<std::string>{"https://one.example.com", "https://two.example.com"}));
    ASSERT_NE(payment()->getPaymentInfo(), nullptr);
    EXPECT_EQ(payment()->getPaymentInfo()->getUrl(), "https://two.example.com");
}

TEST_F(PaymentControllerTest, AnAnswerWithoutItsPayloadChangesNothing) {
    logIn();
    serverSendsShopData("https://kept.example.com");
    me()->setFreeMoney(100);
    // Clears what the log-in and the first shop answer posted; otherwise the check for no
    // notifications could not hold.
    spy->clear();
    for (PaymentCommand command : {GET_PACKAGE_INFO, VERIFY_PURCHASED}) {
        PaymentMessage empty;
        empty.set_command(command);
        serverSends(PAYMENT_CMD, empty);
    }
    EXPECT_TRUE(spy->codes().empty());
    EXPECT_EQ(payment()->getPaymentInfo()->getUrl(), "https://kept.example.com");
    EXPECT_EQ(me()->getFreeMoney(), 100);
}

// A request built without a payload gets its command and nothing more. The caller owns the message
// returned, hence the unique_ptr.
TEST_F(PaymentControllerTest, CreateMessageSendsNoHalfMessage) {
    std::unique_ptr<google::protobuf::Message> bare(payment()->createMessage(GET_PACKAGE_INFO, nullptr));
    auto* message = dynamic_cast<PaymentMessage*>(bare.get());
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->has_getpackagerequest());
    EXPECT_FALSE(message->has_verifypurchaserequest());
    // Command 7 gives null although a payload is passed, so callers have to expect null from this
    // method.
    EXPECT_EQ(payment()->createMessage(7, new GetPackageInfoRequest()), nullptr);
}

TEST_F(PaymentControllerTest, AReceiptThatCameBeforeTheLogInIsVerifiedAfterIt) {
    client.connect();
    hostReportsReceipt("R-early");
    EXPECT_TRUE(verifiedCodes().empty());
    EXPECT_TRUE(receiptWaits());

    logIn();
    step();
    EXPECT_EQ(verifiedCodes(), std::vector<std::string>{"R-early"});
}

// Answers name no purchase, so they are matched by order. The card was sent first and takes the
// refusal; the acceptance then finds the receipt as the one verification left, and removes it. The
// two verdicts differ, so the second is not taken for a repeat.
TEST_F(PaymentControllerTest, AReceiptWaitsForItsOwnAnswerNotAnotherPurchases) {
    logIn();
    payment()->requestVerifyPurchase_Card("1111", "2222", VTT);
    hostReportsReceipt("R-1");
    serverAnswers(false);  // the card's answer
    EXPECT_TRUE(receiptWaits());
    serverAnswers(true);  // the receipt's
    EXPECT_FALSE(receiptWaits());
}

// While a card check is out, an answer cannot be assigned for sure, because cards may be answered
// out of order. Removing a receipt on a wrong match would lose a paid purchase, so it is kept and
// sent again later, even when it was sent before the card.
TEST_F(PaymentControllerTest, AnAnswerWhileAScratchCardCheckIsAwaitedLeavesTheReceiptInEitherOrder) {
    for (bool cardFirst : {true, false}) {
        SCOPED_TRACE(cardFirst ? "card first" : "receipt first");
        logIn();
        if (cardFirst) payment()->requestVerifyPurchase_Card("1111", "2222", VTT);
        hostReportsReceipt("R-1");
        if (!cardFirst) payment()->requestVerifyPurchase_Card("1111", "2222", VTT);
        serverAnswers(true);  // the card's or the receipt's: the card may be answered out of order
        EXPECT_EQ(storedReceipts(), Receipts{"R-1"});
        // Takes the receipt away by hand, since no answer did, so that the second pass starts with
        // an empty list.
        PendingReceipts::removeOne("R-1");
    }
    // Not matched for sure, so it goes again after the next log-in.
    hostReportsReceipt("R-2");
    payment()->requestVerifyPurchase_Card("1111", "2222", VTT);
    serverAnswers(true);
    logIn();
    step();
    // The card's code went out after R-2, so R-2 can be the last code just by being sent a second
    // time.
    EXPECT_EQ(verifiedCodes().back(), "R-2");
}

// Runs each test twice: with false the connection drops, with true the store is read again from
// its file as well. Both must end alike, so a test cannot pass merely because the receipts were
// still in memory.
class ReceiptRestartTest : public PaymentControllerTest, public ::testing::WithParamInterface<bool> {
protected:
    void loseTheConnection() {
        if (GetParam()) {
            restartTheClient();
        } else {
            dropTheConnection();
        }
    }
};

TEST_P(ReceiptRestartTest, TwoReceiptsWhileOfflineAreBothSentAfterTheLogInAndEachLeavesWithItsOwnAnswer) {
    // With the mask at 0 a file created with ordinary rights would be open to other users. The
    // mode 0600 checked below must therefore come from the store itself and not from the
    // environment.
    const mode_t previous = ::umask(0);
    LogCapture log;
    logIn();
    dropTheConnection();
    hostReportsReceipt("R-off-1");
    hostReportsReceipt("R-off-2");
    EXPECT_TRUE(verifiedCodes().empty());
    loseTheConnection();

    logIn();
    step();
    // Sent oldest first. The answers follow that order: the acceptance removes R-off-1 and the
    // refusal R-off-2, as any verdict ends a receipt, not just a good one.
    EXPECT_EQ(verifiedCodes(), (Receipts{"R-off-1", "R-off-2"}));
    serverAnswers(true);
    EXPECT_EQ(storedReceipts(), Receipts{"R-off-2"});
    serverAnswers(false);
    EXPECT_EQ(storedReceipts(), Receipts{});
    ::umask(previous);

    struct stat info;
    ASSERT_EQ(::stat(storePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A receipt may be written to the protected store alone, neither to the log nor to the plain
    // settings file.
    for (const char* receipt : {"R-off-1", "R-off-2"}) {
        EXPECT_FALSE(log.anyContains(receipt)) << receipt;
        EXPECT_EQ(fileText(folder.path() + "settings.xml").find(receipt), std::string::npos) << receipt;
    }
}

TEST_P(ReceiptRestartTest, ASecondReceiptOutlivesTheFirstsAnswerAndADroppedConnection) {
    logIn();
    hostReportsReceipt("R-1");
    hostReportsReceipt("R-2");
    serverAnswers(true);
    EXPECT_EQ(storedReceipts(), Receipts{"R-2"});
    loseTheConnection();

    logIn();
    step();
    // The list spans both connections: two receipts on the first, then R-2 once more. R-1 is not
    // repeated because its answer had removed it.
    EXPECT_EQ(verifiedCodes(), (Receipts{"R-1", "R-2", "R-2"}));
    serverAnswers(true);
    EXPECT_EQ(storedReceipts(), Receipts{});
}

// An entry under the single-receipt key is moved to the front of the list, ahead of a receipt
// reported later, and the old key is deleted. If the key stayed, the same receipt could be taken
// over again at the next start.
TEST_P(ReceiptRestartTest, AReceiptLeftUnderTheOneReceiptEntryIsTheOldest) {
    host::ProtectedStore::shared().set(PendingReceipts::kLegacyKey, "R-legacy");
    loseTheConnection();
    client.connect();
    hostReportsReceipt("R-new");
    serverAnswersLogIn(true);
    step();
    EXPECT_EQ(verifiedCodes(), (Receipts{"R-legacy", "R-new"}));
    serverAnswers(true);
    EXPECT_EQ(storedReceipts(), Receipts{"R-new"});
    std::string legacy;
    EXPECT_FALSE(host::ProtectedStore::shared().get(PendingReceipts::kLegacyKey, &legacy));
}

// Bool() supplies false and true, the dropped connection and the restart.
INSTANTIATE_TEST_SUITE_P(Restart, ReceiptRestartTest, ::testing::Bool());

TEST_F(PaymentControllerTest, OnANewConnectionNoReceiptGoesBeforeTheAcceptedLogIn) {
    logIn();
    dropTheConnection();
    // Connected but not logged in: the state in which a receipt must wait although the line would
    // carry it.
    client.connect();
    hostReportsReceipt("R-between");
    payment()->requestVerifyPurchase_Card("1111", "2222", VTT);
    EXPECT_EQ(verifiedCodes(), Receipts{"1111"}) << "other requests keep going out";

    serverAnswersLogIn(false);
    step();
    EXPECT_EQ(verifiedCodes(), Receipts{"1111"}) << "a refused log-in sends no receipt";
    // The refused log-in used up the first request, so the client asks again before the server
    // accepts.
    NewLoginController::getInstance()->request_LoginDravo();
    serverAnswersLogIn(true);
    step();
    EXPECT_EQ(verifiedCodes(), (Receipts{"1111", "R-between"}));
    // The card was sent first and is settled first. With no card awaited any more, the next answer
    // is surely the receipt's and may remove it.
    serverAnswers(false);  // the card's
    serverAnswers(true);
    EXPECT_EQ(storedReceipts(), Receipts{});
}

// A receipt reported while the line is down is not awaiting anything, so an answer arriving then
// cannot settle it. It stays until it has been sent on a new connection and answered there.
TEST_F(PaymentControllerTest, AReceiptSentWhileDisconnectedGoesAgainAfterTheNextLogIn) {
    logIn();
    client.host().deliverDisconnected();
    step();
    hostReportsReceipt("R-offline");
    serverAnswers(true);  // an answer of the lost connection's kind cannot be the receipt's
    EXPECT_TRUE(receiptWaits());

    logIn();
    step();
    EXPECT_EQ(verifiedCodes().back(), "R-offline");
    serverAnswers(true);
    EXPECT_FALSE(receiptWaits());
}

using Sent = std::vector<std::pair<std::string, std::string>>;

// Lan buys and her session ends in one of three ways before the answer; then Minh logs in on the
// same device. Her receipt must stay put through his whole session and go out in her name when she
// returns.
TEST_F(PaymentControllerTest, AKeptReceiptIsVerifiedOnlyInItsBuyersName) {
    struct Case {
        const char* name;
        // Lan's purchase, and how her session ends before its answer.
        std::function<void()> buyAndLeave;
        bool sentBeforeLeaving;
        bool loggedOut;
    };
    const Case cases[] = {
        {"sent, then the connection drops",
         [this] {
             hostReportsReceipt("R-lan");
             dropTheConnection();
         },
         true, false},
        {"reported offline",
         [this] {
             dropTheConnection();
             hostReportsReceipt("R-lan");
         },
         false, false},
        {"reported after a log-out",
         [this] {
             serverLogsOut();
             hostReportsReceipt("R-lan");
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        logIn();
        // Messages from earlier cases are still in the list, so each case counts from here.
        const size_t before = receiptsSent().size();
        c.buyAndLeave();
        EXPECT_EQ(log.anyContains("kept for user 4242"), !c.sentBeforeLeaving) << "the log says whose it is";

        logInAs(77, "Minh");
        EXPECT_EQ(receiptsSent().size(), before + (c.sentBeforeLeaving ? 1 : 0)) << "nothing goes in Minh's name";
        EXPECT_EQ(storedReceipts(), Receipts{"R-lan"});
        hostReportsReceipt("R-minh");
        EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{"R-minh", "Minh"}));
        // Settles R-minh although R-lan is older in the store: answers are matched against what
        // was sent on this connection, not against everything kept.
        serverAnswers(true);
        EXPECT_EQ(storedReceipts(), Receipts{"R-lan"});

        if (c.loggedOut) serverLogsOut();
        dropTheConnection();
        logIn();
        step();
        EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{"R-lan", "Lan"}));
        // The same plain acceptance as the one given to Minh, yet it counts, because the
        // connection was dropped in between and an answer is compared for repeats within one
        // connection.
        serverAnswers(true);
        EXPECT_EQ(storedReceipts(), Receipts{});
        dropTheConnection();
    }
}

// The log-in is accepted with result 0 but brings no player. Lan was logged in on the connection
// before, and her name must not be used on the strength of that; the receipt waits for a log-in
// that says who the player is.
TEST_F(PaymentControllerTest, AnAcceptedLogInWithoutItsPlayerNamesNoBuyer) {
    logIn();
    dropTheConnection();
    client.connect();
    LoginMessage bare;
    bare.set_command(LOGIN_RESPONSE);
    bare.mutable_msgloginresponse()->set_result(0);
    serverSends(LOGIN_CMD, bare);
    const size_t before = receiptsSent().size();

    hostReportsReceipt("R-lan");
    EXPECT_EQ(receiptsSent().size(), before) << "nobody is logged in to verify it for";

    dropTheConnection();
    logIn();
    step();
    ASSERT_EQ(receiptsSent().size(), before + 1);
    EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{"R-lan", "Lan"}));
}

TEST_F(PaymentControllerTest, TheBuyersAreKeptBesideTheListEarlierBuildsRead) {
    logIn();
    payment()->requestVerifyPurchase_Card("1111", "2222", VTT);  // keeps the receipts' answers unsure
    hostReportsReceipt("R-1");
    // The list is a plain array of receipts, and the buyers are a separate object keyed by
    // receipt. Keeping the two apart lets a reader that knows just the array go on working.
    EXPECT_EQ(storeEntry(PendingReceipts::kListKey), R"(["R-1"])");
    EXPECT_EQ(storeEntry(PendingReceipts::kBuyersKey), R"({"R-1":{"id":4242,"name":"Lan"}})");

    // An earlier build rewrites the list with a receipt of its own and leaves the buyers alone.
    host::ProtectedStore::shared().set(PendingReceipts::kListKey, R"(["R-1","R-old"])");
    dropTheConnection();
    logInAs(77, "Minh");
    EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{"R-old", "Minh"}))
        << "a receipt without a buyer goes as it always did";
    // One send for R-1 under Lan and one for R-old under Minh. A third would mean that R-1 had
    // gone out again during Minh's session.
    EXPECT_EQ(receiptsSent().size(), 2u);
}

TEST_F(PaymentControllerTest, AReceiptTheStoreCannotTakeIsKeptForTheRunUntilTheStoreTakesItOrItIsAnswered) {
    logIn();
    breakTheStore();
    dropTheConnection();
    hostReportsReceipt("R-mem");
    // The write failed, so the receipt exists in memory alone from here on.
    EXPECT_EQ(storeEntry(PendingReceipts::kListKey), "<none>");

    logIn();
    step();
    EXPECT_EQ(receiptsSent(), (Sent{{"R-mem", "Lan"}}));
    dropTheConnection();
    logIn();
    step();
    EXPECT_EQ(receiptsSent().size(), 2u) << "a dropped connection does not lose it";

    mendTheStore();
    hostReportsReceipt("R-2");
    // R-mem comes first because it is older, even though both are written at the same moment.
    EXPECT_EQ(storeEntry(PendingReceipts::kListKey), R"(["R-mem","R-2"])") << "the next write stores it";
    EXPECT_EQ(storedReceipts(), (Receipts{"R-mem", "R-2"})) << "and the copy in memory goes";
    serverAccepts(100);
    // The balance differs from the first acceptance; with equal answers this one would be taken
    // for a repeat and R-2 would stay.
    serverAccepts(200);
    EXPECT_EQ(storedReceipts(), Receipts{});

    breakTheStore();
    hostReportsReceipt("R-3");
    // Carries no balance and so differs from the acceptance with 200 before it, which lets it
    // settle R-3.
    serverAnswers(true);
    EXPECT_EQ(storedReceipts(), Receipts{}) << "an answer removes it from memory too";
    logIn();
    step();
    EXPECT_EQ(receiptsSent().back().first, "R-3");
    // R-mem twice, R-2 once and R-3 once. The log-in just made added nothing, so the answered
    // receipt is gone from memory as well.
    EXPECT_EQ(receiptsSent().size(), 4u);
}

// An answer without a verdict still uses up its turn: it takes R-1 off the awaited list but leaves
// it stored. If it were skipped, the acceptance that follows would remove R-1, and R-2 would be
// left with no answer.
TEST_F(PaymentControllerTest, AnAnswerWithoutItsVerdictAnswersTheOldestVerificationButRemovesNoReceipt) {
    logIn();
    hostReportsReceipt("R-1");
    hostReportsReceipt("R-2");
    spy->clear();
    serverAnswersWithoutVerdict();
    EXPECT_TRUE(spy->codes().empty());
    serverAnswers(true);
    EXPECT_EQ(storedReceipts(), Receipts{"R-1"}) << "the acceptance is R-2's";

    dropTheConnection();
    logIn();
    step();
    EXPECT_EQ(receiptsSent().back().first, "R-1");
    // R-1 and R-2 on the first connection, then R-1 alone on the second.
    EXPECT_EQ(receiptsSent().size(), 3u);
}

TEST_F(PaymentControllerTest, CodesSerialsReceiptsAndAccountsNeverReachTheLog) {
    LogCapture log;
    logIn();
    hostReportsReceipt("MIIreceipt77");
    payment()->requestVerifyPurchase_Card("CODE-4471", "SERIAL-9902", VTT);
    payment()->requestVerifyPurchase_CashOut("out-3", "WING-55501");
    PaymentMessage answer;
    answer.set_command(GET_PACKAGE_INFO);
    answer.mutable_packageinforesponse()->set_wingid("WING-55501");
    serverSends(PAYMENT_CMD, answer);
    serverAnswers(true);  // matched while the card is awaited: the receipt stays for the resend
    serverAnswers(false);
    logIn();
    step();

    // Receipt, card and cash-out, then the receipt again after the log-in. Counting them proves
    // that the secrets really went out, so their absence from the log means something.
    ASSERT_EQ(verifiedCodes().size(), 4u);
    for (const char* secret : {"MIIreceipt77", "CODE-4471", "SERIAL-9902", "WING-55501"}) {
        EXPECT_FALSE(log.anyContains(secret)) << secret;
    }
    // Guards against an empty capture: the log did record the handling of payment messages.
    EXPECT_TRUE(log.anyContains("NewPaymentController::onPaymentMessage"));
}

// The host may report the same purchase several times. The copy already kept decides: no second
// entry is made, the first buyer stays, and a new report causes a send just when that buyer is
// logged in and no verification of it is out.
TEST_F(PaymentControllerTest, AKeptReceiptReportedAgainStaysOneReceiptSentOnlyInItsFirstBuyersName) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "in the same run");
        logIn();
        const size_t before = receiptsSent().size();
        hostReportsReceipt("R-lan");  // sent; the connection goes before its answer
        if (restart) {
            restartTheClient();
        } else {
            dropTheConnection();
        }

        logInAs(77, "Minh");
        hostReportsReceipt("R-lan");  // the store hands the unfinished purchase over again
        // The one send is Lan's own from before the connection was lost.
        EXPECT_EQ(receiptsSent().size(), before + 1) << "nothing goes in Minh's name";
        const std::vector<PendingReceipts::Entry> kept = PendingReceipts::all();
        ASSERT_EQ(kept.size(), 1u);
        ASSERT_TRUE(kept[0].buyer.has_value());
        EXPECT_EQ(kept[0].buyer->userId, kMyUserId);

        dropTheConnection();
        logIn();
        step();
        EXPECT_EQ(receiptsSent().size(), before + 2);
        EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{"R-lan", "Lan"}));
        hostReportsReceipt("R-lan");
        EXPECT_EQ(receiptsSent().size(), before + 2) << "not again while its verification is out";
        // Ends the wait without removing the receipt, so the next report is free to send it at
        // once.
        serverAnswersWithoutVerdict();  // answers it, but it stays kept
        hostReportsReceipt("R-lan");
        EXPECT_EQ(receiptsSent().size(), before + 3) << "at once while its buyer is logged in";
        EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{"R-lan", "Lan"}));
        serverAnswers(true);
        EXPECT_EQ(storedReceipts(), Receipts{});
        dropTheConnection();
    }
}

// Two equal answers may be one answer delivered twice, so the second must not remove R-2. It still
// uses up R-2's turn and is shown to the player, which is why two notifications are counted.
TEST_F(PaymentControllerTest, AnAnswerRepeatingTheOneBeforeItRemovesNoReceiptButAnswersTheNextAwaited) {
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted twice" : "refused twice");
        logIn();
        hostReportsReceipt("R-1");
        hostReportsReceipt("R-2");
        spy->clear();
        serverAnswers(accepted);
        serverAnswers(accepted);
        EXPECT_EQ(storedReceipts(), Receipts{"R-2"}) << "the repeat may not be R-2's answer";
        EXPECT_EQ(spy->count(accepted ? kNewNotify_DialogUpdateMoney : kNewNotify_ShowError), 2u)
            << "while R-2 is awaited, it is R-2's answer for the player";
        // Differs from the answers before it, so it is no repeat; R-2 stays because both
        // verifications have already had their turn.
        serverAccepts(777);
        EXPECT_EQ(storedReceipts(), Receipts{"R-2"}) << "nothing awaits a third answer";

        dropTheConnection();
        const size_t before = receiptsSent().size();
        logIn();
        step();
        EXPECT_EQ(receiptsSent().size(), before + 1);
        EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{"R-2", "Lan"}));
        // In the second pass this equals the refusals sent before the drop, yet it removes R-2:
        // the comparison starts afresh with the connection.
        serverAnswers(false);
        EXPECT_EQ(storedReceipts(), Receipts{}) << "a refusal after the log-in removes it";
        dropTheConnection();
    }
}

TEST_F(PaymentControllerTest, AReceiptIsStoredWhateverItsBuyersNameHoldsAndStaysThatBuyersAfterARestart) {
    // Neither name is valid UTF-8: in the first a lone high byte is followed by a plain letter, in
    // the second a lead byte ends the text.
    const char* const names[] = {"L\xe2n", "L\xc3"};  // an 8-bit code; cut inside a character
    for (const char* name : names) {
        SCOPED_TRACE(name);
        logInAs(kMyUserId, name);
        dropTheConnection();
        hostReportsReceipt("R-odd");
        EXPECT_EQ(storeEntry(PendingReceipts::kListKey), R"(["R-odd"])");
        // The name is left out and the id alone kept. That is enough to recognise the buyer later,
        // and a name that cannot be written must not stop the receipt from being stored.
        EXPECT_EQ(storeEntry(PendingReceipts::kBuyersKey), R"({"R-odd":{"id":4242}})");

        restartTheClient();
        const size_t before = receiptsSent().size();
        logInAs(77, "Minh");
        EXPECT_EQ(receiptsSent().size(), before) << "not in another player's name";
        dropTheConnection();
        logInAs(kMyUserId, name);
        EXPECT_EQ(receiptsSent().size(), before + 1);
        // The name sent comes from the new log-in, byte for byte, as the store holds none.
        EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{"R-odd", name}));
        serverAnswers(true);
        EXPECT_EQ(storedReceipts(), Receipts{});
        dropTheConnection();
    }
}

// A server that repeats an accepted answer, or sends one nothing asked for, pays nothing twice.
TEST_F(PaymentControllerTest, ARepeatedOrUnaskedAcceptanceShowsNoRewardButItsTotalSetsTheBalance) {
    for (bool atTable : {false, true}) {
        SCOPED_TRACE(atTable ? "over a table" : "over a screen");
        SceneBase* shown = screen;
        if (atTable) {
            // The table scene is shown with a game controller in place, so that is created first.
            TestGameController::create();
            shown = replaceScreen(TestGameBoardScene::create());
        }
        logIn();
        payment()->requestVerifyPurchase_BuyChip("gold-1");
        VerifyPurchaseResponse paid;
        paid.set_issuccess(true);
        paid.set_newmoney(9000);
        paid.set_updatemoney(1000);
        serverAnswers(paid);
        step();
        ASSERT_NE(shown->getChildByTag(SceneBase::kTagGoldReward), nullptr);
        // Taken away by hand, so that a reward found after the next answers could only be a new
        // one.
        shown->removeChildByTag(SceneBase::kTagGoldReward);

        serverAnswers(paid);
        step();
        EXPECT_EQ(shown->getChildByTag(SceneBase::kTagGoldReward), nullptr) << "a repeat";
        // With another balance this is no repeat of the answer before. It earns no reward because
        // nothing is awaited, but its total is the server's latest word and becomes the free
        // money.
        paid.set_newmoney(12000);
        serverAnswers(paid);
        step();
        EXPECT_EQ(shown->getChildByTag(SceneBase::kTagGoldReward), nullptr) << "nothing awaits it";
        EXPECT_EQ(me()->getFreeMoney(), 12000);
        dropTheConnection();
    }
    // Removes the controller created for the table pass, so that it does not reach into later
    // tests.
    NewGameCoreController::setInstance(nullptr);
}

// Lan (user 4242) presses BUY; her session ends before the store reports the purchase.
TEST_F(PaymentControllerTest, AStorePurchaseIsVerifiedOnlyInTheNameOfThePlayerWhoPressedBuy) {
    // When the host reports the receipt: on the log-in screen after Minh (user 77) has come and gone,
    // while Minh is logged in, or at the next start before anyone logs in.
    enum class Receipt { OnTheLogInScreen, AfterMinhsLogIn, BeforeAnyLogInOfTheNewRun };
    struct Case {
        const char* name;
        std::function<void()> sessionEnds;
        bool restart;
        Receipt receipt;
    };
    // Each row joins one way of losing the session with one moment for the report. The restart
    // rows also discard what is held in memory, so there the buyer can be known from the stored
    // press alone.
    const Case cases[] = {
        {"log-out, receipt on the log-in screen", [this] { serverLogsOut(); }, false, Receipt::OnTheLogInScreen},
        {"log-out, receipt after Minh's log-in", [this] { serverLogsOut(); }, false, Receipt::AfterMinhsLogIn},
        {"lost line, receipt on the log-in screen", [this] { dropTheConnection(); }, false, Receipt::OnTheLogInScreen},
        {"lost line, receipt after Minh's log-in", [this] { dropTheConnection(); }, false, Receipt::AfterMinhsLogIn},
        {"restart, receipt before any log-in", [this] { restartTheClient(); }, true,
         Receipt::BeforeAnyLogInOfTheNewRun},
        {"restart, receipt after Minh's log-in", [this] { restartTheClient(); }, true, Receipt::AfterMinhsLogIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each purchase has its own receipt.
        const std::string receipt = "R-lan-" + std::to_string(&c - cases);
        logIn();
        pressBuy("store-0");
        EXPECT_NE(storeEntry(PendingReceipts::kPressesKey).find(R"("product":"store-0")"), std::string::npos)
            << "recorded before the host is asked";
        c.sessionEnds();
        if (c.restart) {
            // Drops the copies held in memory, and the next line the controller itself, so the
            // rest of the case depends on the store's file.
            PendingReceipts::forgetUnsaved();
            NewPaymentController::destroyInstance();
        }
        const size_t before = receiptsSent().size();
        // On the log-in screen Minh comes, leaves, and comes back after the report. In the second
        // kind he is logged in when it arrives. Before any log-in, he appears just afterwards. His
        // presence must not make the receipt his in any of them.
        if (c.receipt != Receipt::BeforeAnyLogInOfTheNewRun) logInAs(77, "Minh");
        if (c.receipt == Receipt::OnTheLogInScreen) serverLogsOut();
        hostReportsReceipt(receipt);
        if (c.receipt != Receipt::AfterMinhsLogIn) logInAs(77, "Minh");
        EXPECT_EQ(receiptsSent().size(), before) << "nothing goes in Minh's name";
        serverLogsOut();

        logIn();
        step();
        ASSERT_EQ(receiptsSent().size(), before + 1);
        EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{receipt, "Lan"}));
        serverAnswers(true);
        EXPECT_EQ(storedReceipts(), Receipts{});
        // A press stays in the list after use, marked with its receipt. One with an empty receipt
        // would still be open and could claim a later purchase.
        const std::vector<PendingReceipts::Press> presses = PendingReceipts::presses();
        EXPECT_TRUE(std::all_of(presses.begin(), presses.end(), [](const auto& press) {
            return !press.receipt.empty();
        })) << "the receipt took its press";
        serverLogsOut();
        logIn();
        step();
        EXPECT_EQ(receiptsSent().size(), before + 1) << "once";
        serverLogsOut();
        // Lets the time of a store purchase pass before the next case presses BUY; the other tests
        // that press twice do the same.
        advance(NewPaymentController::kStorePurchaseSeconds);
    }
}

// A report does not say who bought, so a new receipt goes to the newest open press. Here Lan's
// press for store-0 is older and still open, and Minh's for store-1 wins.
TEST_F(PaymentControllerTest, AReceiptTakesTheNewestPressAndAKeptOneTakesNone) {
    logIn();
    pressBuy("store-0");
    serverLogsOut();
    logInAs(77, "Minh");
    advance(NewPaymentController::kStorePurchaseSeconds);
    pressBuy("store-1");  // Lan cancelled hers in the store
    serverLogsOut();
    hostReportsReceipt("R-1");
    const std::optional<PendingReceipts::Entry> first = PendingReceipts::find("R-1");
    ASSERT_TRUE(first && first->buyer);
    EXPECT_EQ(first->buyer->userId, 77) << "the newest press's buyer";

    logIn();
    advance(NewPaymentController::kStorePurchaseSeconds);
    pressBuy("store-2");
    hostReportsReceipt("R-1");  // the store hands Minh's unfinished purchase over again
    EXPECT_EQ(PendingReceipts::find("R-1")->buyer->userId, 77) << "a kept receipt keeps its first buyer";
    // Minh was logged out when R-1 came and has not returned, so it has not been sent at all, not
    // even under Lan.
    EXPECT_TRUE(receiptsSent().empty());
    const std::vector<PendingReceipts::Press> presses = PendingReceipts::presses();
    // Open are Lan's presses for store-0 and store-2; Minh's for store-1 was taken by R-1. Had the
    // repeated report used up a press, just one would be left and R-2 could go to the wrong buyer.
    ASSERT_EQ(std::count_if(presses.begin(), presses.end(), [](const auto& press) { return press.receipt.empty(); }), 2)
        << "and takes no press";
    hostReportsReceipt("R-2");
    EXPECT_EQ(receiptsSent(), (std::vector<std::pair<std::string, std::string>>{{"R-2", "Lan"}}));
}

// The store may hand a finished purchase over again; its press still names the buyer.
TEST_F(PaymentControllerTest, AReceiptHandedOverAgainAfterItsVerdictStaysItsBuyers) {
    logIn();
    pressBuy("store-0");
    hostReportsReceipt("R-1");
    ASSERT_EQ(receiptsSent(), (std::vector<std::pair<std::string, std::string>>{{"R-1", "Lan"}}));
    serverAnswers(true);
    // The receipt itself is gone after the verdict, so what ties R-1 to Lan from here on is her
    // used press.
    ASSERT_FALSE(PendingReceipts::find("R-1"));
    serverLogsOut();
    logInAs(77, "Minh");
    advance(NewPaymentController::kStorePurchaseSeconds);
    pressBuy("store-1");
    hostReportsReceipt("R-1");
    const std::optional<PendingReceipts::Entry> again = PendingReceipts::find("R-1");
    ASSERT_TRUE(again && again->buyer);
    EXPECT_EQ(again->buyer->userId, 4242) << "its buyer's, not the newest press's";
    EXPECT_EQ(receiptsSent().size(), 1u) << "nothing goes in Minh's name";
    // Minh's press was not spent on the repeated R-1 and is still open for his own receipt.
    hostReportsReceipt("R-2");
    EXPECT_EQ(receiptsSent().back(), (std::pair<std::string, std::string>{"R-2", "Minh"}));
}

TEST_F(PaymentControllerTest, OnlyTheNewestPressesAreKept) {
    logIn();
    // Makes one press more than is kept, so exactly the oldest must go. With a limit of 3, say,
    // the presses 0 to 3 would leave 1, 2 and 3.
    for (size_t press = 0; press <= PendingReceipts::kPressesKept; ++press) {
        pressBuy("store-" + std::to_string(press));
        advance(NewPaymentController::kStorePurchaseSeconds);
    }
    const std::vector<PendingReceipts::Press> kept = PendingReceipts::presses();
    ASSERT_EQ(kept.size(), PendingReceipts::kPressesKept);
    EXPECT_EQ(kept.front().productId, "store-1");
    EXPECT_EQ(kept.back().productId, "store-" + std::to_string(PendingReceipts::kPressesKept));
}

}  // namespace
