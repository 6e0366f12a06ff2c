/*
 * Holds the payment schema to exact bytes. One table builds messages and gives their encoding, a
 * second gives the decoder hand-written bytes and says whether it accepts them, and smaller tests
 * cover unlisted enum numbers, packed flags and unset fields. The last test compares the schema's
 * own description with fixed lists of names and numbers. Verification requests in the encoding
 * table go through one builder, so those rows differ only in what each kind of purchase supplies.
 * The tests share no mutable state and need no particular order.
 */
#include <gtest/gtest.h>

#include "Message/ParseHex.h"
#include "Message/SchemaProbe.h"
#include "payment.pb.h"
#include "support/WireConformance.h"

namespace {

using WC = WireConformance;

// A verification request as the client sends it: every request sets type, username, code and version.
PaymentMessage verifyRequest(PurchaseType type, const char* code, const char* serial, Telco* telco) {
    PaymentMessage m;
    m.set_command(VERIFY_PURCHASED);
    m.set_ostype(OSTYPE_ANDROID);
    // The sub-message lives inside m and is marked present by this call. r only borrows it, so it
    // must not be used once m is gone.
    VerifyPurchaseRequest* r = m.mutable_verifypurchaserequest();
    r->set_type(type);
    r->set_username("bob");
    r->set_code(code);
    // A null serial or telco leaves the optional field unset, so it adds no bytes at all. An enum
    // passed by value could not express "not given", hence the pointer.
    if (serial) r->set_serial(serial);
    if (telco) r->set_telco(*telco);
    r->set_version("1.0");
    return m;
}

TEST(PaymentProto, EncodesEveryMessageToItsWireBytes) {
    WC::runWireCases({
        {"shop data request", WC::make<PaymentMessage>([](PaymentMessage& m) {
             m.set_command(GET_PACKAGE_INFO);
             m.set_ostype(OSTYPE_ANDROID);
             m.mutable_getpackagerequest()->set_version("1.0.2");
         }),
         "08 01 10 01 22 07 0a 05 31 2e 30 2e 32"},
        {"card: code, serial and provider", WC::make<PaymentMessage>([](PaymentMessage& m) {
             // The builder takes an address, so the enum needs a named variable. The inner length
             // 18 (24 bytes) is 2 for the type, 5 each for username, code, serial and version, and
             // 2 for the provider, 28 04.
             Telco provider = VTT;
             m = verifyRequest(CARD, "123", "456", &provider);
         }),
         "08 02 10 01 2a 18 08 03 12 03 62 6f 62 1a 03 31 32 33 22 03 34 35 36 28 04 32 03 31 2e 30"},
        {"store purchase: receipt, no serial, no provider", WC::make<PaymentMessage>([](PaymentMessage& m) {
             m = verifyRequest(INAPP_CONSUMABLE, "rcpt", nullptr, nullptr);
         }),
         "08 02 10 01 2a 12 08 01 12 03 62 6f 62 1a 04 72 63 70 74 32 03 31 2e 30"},
        {"cash-out: package id in code, account in serial",
         WC::make<PaymentMessage>([](PaymentMessage& m) { m = verifyRequest(CASH_OUT, "co1", "0123", nullptr); }),
         "08 02 10 01 2a 17 08 06 12 03 62 6f 62 1a 03 63 6f 31 22 04 30 31 32 33 32 03 31 2e 30"},
        {"buy chips: package id in code",
         WC::make<PaymentMessage>([](PaymentMessage& m) { m = verifyRequest(BUY_CHIPS, "bc1", nullptr, nullptr); }),
         "08 02 10 01 2a 11 08 07 12 03 62 6f 62 1a 03 62 63 31 32 03 31 2e 30"},
        {"shop data, every field; a price past 32 bits; seven flags", WC::make<PaymentMessage>([](PaymentMessage& m) {
             m.set_command(GET_PACKAGE_INFO);
             GetPackageInfoResponse* shop = m.mutable_packageinforesponse();
             PackageInfo* p = shop->add_packageinfo();
             p->set_packageid("p");
             p->set_packagename("n");
             p->set_telco(BIT);
             p->set_type(MOMO);
             p->set_price("10k");
             // Five varint bytes, 80 e4 97 d0 12. Cut to 32 bits the price would come out as
             // 705032704.
             p->set_exchangeprice(5000000000LL);
             p->set_promotion(101);
             shop->set_base64encodedpublickey("k");
             shop->set_banner("b");
             shop->set_url("u");
             // Each flag gets its own tag, false ones included, which makes fourteen bytes. Flags
             // are told apart by position alone, so leaving out a false would shift those after
             // it.
             for (bool on : {true, false, false, false, true, true, false}) shop->add_status(on);
             shop->set_wingid("w");
         }),
         "08 01 1a 33 0a 17 0a 01 70 12 01 6e 18 09 20 08 2a 03 31 30 6b 30 80 e4 97 d0 12 38 65 12 01 6b 1a 01 62"
         " 22 01 75 28 01 28 00 28 00 28 00 28 01 28 01 28 00 32 01 77"},
        {"purchase accepted, chips; a balance past 32 bits", WC::make<PaymentMessage>([](PaymentMessage& m) {
             m.set_command(VERIFY_PURCHASED);
             VerifyPurchaseResponse* r = m.mutable_verifypurchaseresponse();
             r->set_issuccess(true);
             r->set_newmoney(6000000000LL);
             r->set_updatemoney(1000);
             r->mutable_msg()->add_lang("ok");
             r->set_type(PAID_MONEY);
         }),
         "08 02 32 13 08 01 10 80 f8 82 ad 16 18 e8 07 22 04 0a 02 6f 6b 28 01"},
        {"cash-out accepted: a negative change takes ten bytes", WC::make<PaymentMessage>([](PaymentMessage& m) {
             m.set_command(VERIFY_PURCHASED);
             VerifyPurchaseResponse* r = m.mutable_verifypurchaseresponse();
             r->set_issuccess(true);
             r->set_newmoney(4000);
             // Negative values are sign-extended to 64 bits, and at seven bits a byte that needs
             // ten bytes. With its tag this field fills 11 of the result's 20 (hex 14).
             r->set_updatemoney(-1000);
             // Calling the accessor is enough to make the empty message present: it is written as
             // 22 00 rather than left out.
             r->mutable_msg();
             r->set_type(PAID_MONEY);
         }),
         "08 02 32 14 08 01 10 a0 1f 18 98 f8 ff ff ff ff ff ff ff 01 22 00 28 01"},
        {"purchase refused with a text per language", WC::make<PaymentMessage>([](PaymentMessage& m) {
             m.set_command(VERIFY_PURCHASED);
             VerifyPurchaseResponse* r = m.mutable_verifypurchaseresponse();
             // An explicitly set false is still written, as 08 00. The field is required, so a
             // result without it would be refused.
             r->set_issuccess(false);
             // The empty middle text keeps its place as 0a 00, so the third text stays at index 2.
             for (const char* text : {"no", "", "x"}) r->mutable_msg()->add_lang(text);
         }),
         "08 02 32 0d 08 00 22 09 0a 02 6e 6f 0a 00 0a 01 78"},
    });
}

// Most refused rows drop one field from a good message and shrink the enclosing lengths to match:
// without the three-byte packageID, 14 and 12 become 11 and 0f. A stale length would make the
// bytes malformed, and the row would fail for the wrong reason. In "2a 01 31 30 e8 07" the price
// is the single character 31; 30 is already the tag of exchangePrice, whose value is 1000.
TEST(PaymentProto, RefusesAShopAnswerOrPurchaseThatLacksARequiredField) {
    const auto* proto = &PaymentMessage::default_instance();
    // An unlisted number in a required enum counts as missing, which is why telco 0 or 10, type 9
    // and command 0 or 3 are refused. The schema does not tie the command to a sub-message: 08 02
    // alone decodes, so a handler has to check that the result is there.
    WC::runDecodeCases({
        {"package with every field", proto, "08 01 1a 14 0a 12 0a 01 70 12 01 6e 18 04 20 03 2a 01 31 30 e8 07 38 0f",
         true},
        {"package without promotion", proto, "08 01 1a 12 0a 10 0a 01 70 12 01 6e 18 04 20 03 2a 01 31 30 e8 07", true},
        {"package without packageID", proto, "08 01 1a 11 0a 0f 12 01 6e 18 04 20 03 2a 01 31 30 e8 07 38 0f", false},
        {"package without packageName", proto, "08 01 1a 11 0a 0f 0a 01 70 18 04 20 03 2a 01 31 30 e8 07 38 0f", false},
        {"package without telco", proto, "08 01 1a 12 0a 10 0a 01 70 12 01 6e 20 03 2a 01 31 30 e8 07 38 0f", false},
        {"package without type", proto, "08 01 1a 12 0a 10 0a 01 70 12 01 6e 18 04 2a 01 31 30 e8 07 38 0f", false},
        {"package without price", proto, "08 01 1a 11 0a 0f 0a 01 70 12 01 6e 18 04 20 03 30 e8 07 38 0f", false},
        {"package without exchangePrice", proto, "08 01 1a 11 0a 0f 0a 01 70 12 01 6e 18 04 20 03 2a 01 31 38 0f",
         false},
        {"package with telco 10", proto, "08 01 1a 14 0a 12 0a 01 70 12 01 6e 18 0a 20 03 2a 01 31 30 e8 07 38 0f",
         false},
        {"package with telco 0", proto, "08 01 1a 14 0a 12 0a 01 70 12 01 6e 18 00 20 03 2a 01 31 30 e8 07 38 0f",
         false},
        {"package with type 9", proto, "08 01 1a 14 0a 12 0a 01 70 12 01 6e 18 04 20 09 2a 01 31 30 e8 07 38 0f",
         false},
        {"a good package does not save one without price", proto,
         "08 01 1a 25 0a 12 0a 01 70 12 01 6e 18 04 20 03 2a 01 31 30 e8 07 38 0f"
         " 0a 0f 0a 01 70 12 01 6e 18 04 20 03 30 e8 07 38 0f",
         false},
        {"shop answer with no packages", proto, "08 01 1a 00", true},
        {"no command", proto, "10 01", false},
        {"command 3 is not a command", proto, "08 03", false},
        {"command 0 is not a command", proto, "08 00", false},
        {"data request without version", proto, "08 01 22 00", false},
        {"verification with type, username and code", proto, "08 02 2a 08 08 03 12 01 62 1a 01 63", true},
        {"verification without type", proto, "08 02 2a 06 12 01 62 1a 01 63", false},
        {"verification without username", proto, "08 02 2a 05 08 03 1a 01 63", false},
        {"verification without code", proto, "08 02 2a 05 08 03 12 01 62", false},
        {"verification with type 9", proto, "08 02 2a 08 08 09 12 01 62 1a 01 63", false},
        {"result without isSuccess", proto, "08 02 32 00", false},
        {"result with isSuccess false only", proto, "08 02 32 02 08 00", true},
        {"VERIFY_PURCHASED without a result", proto, "08 02", true},
    });
}

TEST(PaymentProto, UnknownOptionalEnumsReadAsDefaults) {
    // Both 10 04 (ostype) and the inner 28 02 (type) carry numbers their enums do not list. The
    // fields are optional, so parsing succeeds.
    auto message = parseHex<PaymentMessage>("08 02 10 04 32 04 08 01 28 02");
    EXPECT_EQ(message.ostype(), OSTYPE_ANDROID);
    EXPECT_FALSE(message.has_ostype());
    EXPECT_EQ(message.verifypurchaseresponse().type(), FREE_MONEY);
    EXPECT_FALSE(message.verifypurchaseresponse().has_type());
    EXPECT_EQ(SchemaProbe::unknownVarints(message.verifypurchaseresponse()), (SchemaProbe::UnknownVarints{{5, 2}}));
    // The unlisted values survive re-encoding, but unknown fields go after the known ones, so 10
    // 04 moves from second place to the end.
    EXPECT_EQ(WC::encodeHex(message), "08 02 32 04 08 01 28 02 10 04");

    auto request = parseHex<VerifyPurchaseRequest>("08 03 12 01 62 1a 01 63 28 0a");
    // Telco 10 reads as VNP, just like a request that names no provider; only has_telco tells it
    // from a real VNP.
    EXPECT_EQ(request.telco(), VNP);
    EXPECT_FALSE(request.has_telco());
}

TEST(PaymentProto, PackedStatusGivesTheSameSevenFlags) {
    // Here 2a 07 holds all seven flags under one length. The parser takes both forms, whichever
    // the schema declares.
    auto message = parseHex<PaymentMessage>("08 01 1a 09 2a 07 01 00 00 00 01 01 00");
    const auto& status = message.packageinforesponse().status();
    EXPECT_EQ(std::vector<bool>(status.begin(), status.end()),
              (std::vector<bool>{true, false, false, false, true, true, false}));
    // Writing goes back to the declared unpacked form, so the answer grows from 9 bytes to 14.
    EXPECT_EQ(WC::encodeHex(message), "08 01 1a 0e 28 01 28 00 28 00 28 00 28 01 28 01 28 00");
}

TEST(PaymentProto, AbsentPartsReadAsDefaults) {
    const PaymentMessage& empty = PaymentMessage::default_instance();
    // An unset command reads as a valid one, so the getter alone cannot show that a command
    // arrived.
    EXPECT_EQ(empty.command(), GET_PACKAGE_INFO);
    EXPECT_EQ(empty.ostype(), OSTYPE_ANDROID);
    // Getters of absent sub-messages return a default instance, never null, so chained reads like
    // these are fine.
    EXPECT_FALSE(empty.verifypurchaseresponse().issuccess());
    EXPECT_EQ(empty.verifypurchaseresponse().msg().lang_size(), 0);
    EXPECT_EQ(empty.verifypurchaseresponse().type(), FREE_MONEY);
    EXPECT_EQ(empty.verifypurchaserequest().type(), INAPP_CONSUMABLE);
    EXPECT_EQ(empty.verifypurchaserequest().telco(), VNP);
    EXPECT_EQ(PackageInfo::default_instance().telco(), VNP);
    EXPECT_EQ(PackageInfo::default_instance().type(), INAPP_CONSUMABLE);
}

TEST(PaymentProto, FileDeclaresItsTypesInOrderAndTheEnumValues) {
    const auto* file = PaymentMessage::descriptor()->file();
    EXPECT_EQ(file->name(), "payment.proto");
    EXPECT_EQ(file->package(), "");
    EXPECT_EQ(SchemaProbe::imports(file), (std::vector<std::string>{"data.proto"}));
    EXPECT_EQ(SchemaProbe::messageNames(file),
              (std::vector<std::string>{"PackageInfo", "GetPackageInfoRequest", "GetPackageInfoResponse",
                                        "VerifyPurchaseRequest", "VerifyPurchaseResponse", "PaymentMessage"}));
    // OSTYPE_ANDROID, VTT and PAID_MONEY belong to neither enum; they reach this schema through
    // its import.
    EXPECT_EQ(SchemaProbe::enumNames(file), (std::vector<std::string>{"PaymentCommand", "PurchaseType"}));
    EXPECT_EQ(SchemaProbe::enumValues(PaymentCommand_descriptor()),
              (SchemaProbe::EnumValues{{"GET_PACKAGE_INFO", 1}, {"VERIFY_PURCHASED", 2}}));
    // These numbers are the type bytes in the tables above, such as 08 03 for CARD. MOMO at 8 is
    // the last, which makes 9 the first refused number.
    EXPECT_EQ(SchemaProbe::enumValues(PurchaseType_descriptor()), (SchemaProbe::EnumValues{{"INAPP_CONSUMABLE", 1},
                                                                                           {"INAPP_NONCONSUMABLE", 2},
                                                                                           {"CARD", 3},
                                                                                           {"SMS", 4},
                                                                                           {"WAP", 5},
                                                                                           {"CASH_OUT", 6},
                                                                                           {"BUY_CHIPS", 7},
                                                                                           {"MOMO", 8}}));
}

}  // namespace
