// The system area: exact encodings of the four notices, widths, required sets, command values.
#include <gtest/gtest.h>

#include "Message/SchemaProbe.h"
#include "support/WireConformance.h"
#include "system.pb.h"

using google::protobuf::FieldDescriptor;
using Strings = std::vector<std::string>;

namespace {

const google::protobuf::FileDescriptor* systemFile() { return SystemMessage::descriptor()->file(); }

}  // namespace

TEST(SystemProtoTest, FileLayout) {
    // The string names this file's own declarations. InfoMessage and the maintenance message are
    // absent because they come from data.proto.
    EXPECT_EQ(SchemaProbe::layout(systemFile()),
              "imports: data.proto | messages: LinkMessage UpdateMoneyResponse SystemMessage | enums: SystemCommand");
    // With no declared defaults, unset fields read as zero, empty or the first listed enum value.
    EXPECT_TRUE(SchemaProbe::declaredDefaults(systemFile()).empty());
}

TEST(SystemProtoTest, EncodesNoticesExactly) {
    WireConformance::runWireCases({
        {"balance change with reward panel", WireConformance::make<SystemMessage>([](SystemMessage& s) {
             s.set_command(UPDATE_MONEY);
             UpdateMoneyResponse* money = s.mutable_moneyresponse();
             // The user id stays unset and is left out, so the payload begins with field 2, tag
             // 10.
             money->set_money(5000);
             money->mutable_reason()->add_lang("r");
             money->set_totalmoney(125000);
             money->set_type(PAID_MONEY);
             money->set_isshowdialog(true);
         }),
         "08 02 1a 10 10 88 27 1a 03 0a 01 72 20 c8 d0 07 28 01 30 01"},
        {"balance beyond 32 bits", WireConformance::make<UpdateMoneyResponse>([](UpdateMoneyResponse& u) {
             u.set_userid(7);
             // A negative int64 takes ten varint bytes because its sign bits fill the full width;
             // the positive total below needs five.
             u.set_money(-3000000000LL);
             u.set_totalmoney(5000000000LL);
         }),
         "08 07 10 80 c4 be e9 f4 ff ff ff ff 01 20 80 e4 97 d0 12"},
        {"server notice", WireConformance::make<SystemMessage>([](SystemMessage& s) {
             s.set_command(SERVER_MESSAGE);
             InfoMessage* info = s.mutable_infomsg();
             // The three passes add to the same text message, giving one field of nine bytes
             // rather than three fields.
             for (const char* text : {"A", "B", "C"}) info->mutable_info()->add_lang(text);
             info->add_errorcode(5);
             info->add_errorcode(6);
             info->set_type(1);
         }),
         "08 01 12 11 0a 09 0a 01 41 0a 01 42 0a 01 43 10 05 10 06 18 01"},
        {"maintenance notice", WireConformance::make<SystemMessage>([](SystemMessage& s) {
             s.set_command(SERVER_MAINTENANCE);
             s.mutable_maintenanceinfo()->set_moduleid(3);
             // This value is required: a notice with module 3 alone is refused in the decode cases
             // below.
             s.mutable_maintenanceinfo()->set_timeshutdown(1700000000);
         }),
         "08 03 22 08 08 03 10 80 e2 cf aa 06"},
        {"link with an empty text", WireConformance::make<SystemMessage>([](SystemMessage& s) {
             s.set_command(LINK_MESSAGE);
             // Called for its side effect: it marks the text present, which writes 0a 00. Without
             // it a required field would be missing.
             s.mutable_linkmsg()->mutable_msg();
             s.mutable_linkmsg()->set_link("http://x");
         }),
         "08 04 2a 0c 0a 00 12 08 68 74 74 70 3a 2f 2f 78"},
        {"command only", WireConformance::make<SystemMessage>([](SystemMessage& s) { s.set_command(SERVER_MESSAGE); }),
         "08 01"},
    });
}

TEST(SystemProtoTest, WidthsAndEnumFields) {
    // Narrowing either amount, or widening another field of this file to int64, fails here.
    EXPECT_EQ(SchemaProbe::fieldsOfType(systemFile(), FieldDescriptor::TYPE_INT64),
              (Strings{"UpdateMoneyResponse.money", "UpdateMoneyResponse.totalMoney"}));
    // An unlisted money type is set aside; the field reads FREE_MONEY.
    EXPECT_EQ(SchemaProbe::decoded(UpdateMoneyResponse::default_instance(), "20 05 28 02"), "totalMoney: 5 5: 2");
}

TEST(SystemProtoTest, RequiredFieldsAtAnyDepth) {
    // Covers the messages declared in this file. Required fields of the imported notice types show
    // only in the decode cases.
    EXPECT_EQ(SchemaProbe::requiredFields(systemFile()),
              (Strings{"LinkMessage.msg", "LinkMessage.link", "SystemMessage.command"}));

    const auto* system = &SystemMessage::default_instance();
    // Required fields of a sub-message are checked once that sub-message is present: command 4
    // alone decodes, but with a link lacking its text it is refused. Presence is enough, so an
    // empty text (0a 00) passes. Commands 0 and 5 lie outside 1 to 4 and count as missing.
    WireConformance::runDecodeCases({
        {"no command", system, "", false},
        {"command 0", system, "08 00", false},
        {"command 5", system, "08 05", false},
        {"command 4 without payload", system, "08 04", true},
        {"notice without its text", system, "08 01 12 00", false},
        {"notice with an empty text", system, "08 01 12 02 0a 00", true},
        {"maintenance without shut-down time", system, "08 03 22 02 08 03", false},
        {"link without text", system, "08 04 2a 03 12 01 78", false},
        {"link without address", system, "08 04 2a 02 0a 00", false},
        {"empty balance change", system, "08 02 1a 00", true},
    });
}

TEST(SystemProtoTest, CommandValues) {
    // These numbers are the second byte of the SystemMessage encodings above, so renumbering a
    // command breaks both tests.
    EXPECT_EQ(SchemaProbe::values(SystemCommand_descriptor()),
              "SERVER_MESSAGE=1 UPDATE_MONEY=2 SERVER_MAINTENANCE=3 LINK_MESSAGE=4");
}
