/*
 * Answers the shop's two requests. The shop data is copied from fixed tables, while a verification
 * is judged by the kind of purchase, the receipts already spent and a count of cards; an accepted
 * one moves the same fixed credit into the account's balance, whatever was bought.
 */
#include "DemoShopReplies.h"

#include "payment.pb.h"

namespace {

// The price is text for display with dots between thousands, while exchangePrice is a plain
// number: "50.000" goes with 45000.
struct DemoPackage {
    const char* id;
    const char* name;
    Telco telco;
    PurchaseType type;
    const char* price;
    int64_t exchangePrice;
    int promotion;
};

const DemoPackage kDemoPackages[] = {
    {"vt-50", "Viettel 50", VTT, CARD, "50.000", 45000, 0},
    {"mb-100", "Mobifone 100", VMS, CARD, "100.000", 95000, 5},
    {"demo.gold.1", "100.000 gold", VTT, INAPP_CONSUMABLE, "22.000", 100000, 0},
    {"demo.gold.2", "500.000 gold", VTT, INAPP_CONSUMABLE, "99.000", 550000, 10},
    {"chips-10", "10.000 chips", VTT, BUY_CHIPS, "10.000", 12000, 0},
    {"chips-50", "50.000 chips", VTT, BUY_CHIPS, "50.000", 65000, 0},
};

// The shop's flags by their place in the answer: in-app, gold for chips, wap, cash-out, card,
// SMS, MoMo.
constexpr bool kDemoShopOptions[] = {true, true, false, false, true, false, false};
// What an accepted purchase adds.
constexpr int kDemoCredit = 50000;

bool isStoreReceipt(PurchaseType type) { return type == INAPP_CONSUMABLE || type == INAPP_NONCONSUMABLE; }

}  // namespace

Replies shopDataAnswer(const DravoMessage&) {
    DravoMessage message;
    message.set_msgtype(PAYMENT_CMD);
    PaymentMessage* payment = message.mutable_paymentmsg();
    payment->set_command(GET_PACKAGE_INFO);
    GetPackageInfoResponse* shop = payment->mutable_packageinforesponse();
    for (bool shown : kDemoShopOptions) shop->add_status(shown);
    for (const DemoPackage& demo : kDemoPackages) {
        PackageInfo* package = shop->add_packageinfo();
        package->set_packageid(demo.id);
        package->set_packagename(demo.name);
        package->set_telco(demo.telco);
        package->set_type(demo.type);
        package->set_price(demo.price);
        package->set_exchangeprice(demo.exchangePrice);
        // A promotion of 0 means none and the field stays unset: "mb-100" carries 5, "vt-50"
        // carries nothing.
        if (demo.promotion != 0) package->set_promotion(demo.promotion);
    }
    return {message};
}

Replies verificationAnswer(const DravoMessage& request, DemoSession& session) {
    const VerifyPurchaseRequest& asked = request.paymentmsg().verifypurchaserequest();
    // The ledger is asked for store receipts only, and just once per request, since asking also
    // spends the code. A false result is read as already used.
    const bool used = isStoreReceipt(asked.type()) && !session.ledger.consumeReceipt(asked.code());
    // The count moves for cards alone, as the test before it stops other types: the first card is
    // accepted, the second refused, the third accepted.
    const bool accepted = !used && (asked.type() != CARD || session.verifications++ % 2 == 0);
    DravoMessage message;
    message.set_msgtype(PAYMENT_CMD);
    PaymentMessage* payment = message.mutable_paymentmsg();
    payment->set_command(VERIFY_PURCHASED);
    VerifyPurchaseResponse* verdict = payment->mutable_verifypurchaseresponse();
    verdict->set_issuccess(accepted);
    // A refusal that is not a used receipt can only be a card, hence the last text.
    verdict->mutable_msg()->add_lang(accepted ? "Giao dịch thành công"
                                     : used   ? "Giao dịch đã được sử dụng"
                                              : "Thẻ không hợp lệ");
    if (accepted) {
        // A cash-out credits paid money, every other type free money.
        const MoneyType credited = asked.type() == CASH_OUT ? PAID_MONEY : FREE_MONEY;
        verdict->set_type(credited);
        // The move returns the balance after the credit: from 1000000 the answer carries 1050000
        // as the new money and 50000 as the change. A refused purchase leaves these fields unset
        // and the balance alone.
        verdict->set_newmoney(session.ledger.move(session.userId, credited, kDemoCredit));
        verdict->set_updatemoney(kDemoCredit);
    }
    return {message};
}
