// The envelope: its command values, its payload fields and their tags, and which deliveries it
// refuses whole.
#include <gtest/gtest.h>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "Message/SchemaProbe.h"
#include "dravo.pb.h"
#include "support/HexBytes.h"
#include "support/WireConformance.h"

namespace {

// Serves as the prototype that tells the decoder which message type to build. It is the library's
// shared, immutable default object, so its address can be stored in the case tables and nothing
// may be written to it.
const DravoMessage& envelope() { return DravoMessage::default_instance(); }

// Each payload field with one envelope type it travels under, its tag, and whether its area
// message is a card game's (which also requires roomId).
struct Area {
    // The field's name exactly as the schema spells it, since the descriptor lookup is
    // case-sensitive. The generated accessors use lower case instead, as in mutable_loginmsg.
    const char* field;
    int msgType;
    // Hex bytes of the tag, field number times 8 plus 2 for a length-delimited payload. Field 8
    // gives 42; field 18 gives 146, which no longer fits in seven bits and becomes 92 01.
    const char* tag;
    bool game;
};

// Type and field number are independent: log-in is type 1 but field 8. Several types may share one
// payload field, as types 6 to 9 do with tlMsg, so the type is needed to tell them apart. Types 4,
// 18 and 100 have no row.
const Area kAreas[] = {
    {"loginMsg", 1, "42", false},
    {"systemMsg", 2, "1a", false},
    {"playerMsg", 3, "22", false},
    {"paymentMsg", 5, "2a", false},
    {"tlMsg", 6, "32", true},
    {"tlMsg", 7, "32", true},
    {"tlMsg", 8, "32", true},
    {"tlMsg", 9, "32", true},
    {"mbMsg", 10, "3a", true},
    {"catteMsg", 11, "4a", true},
    {"caoMsg", 12, "52", true},
    {"caoMsg", 13, "52", true},
    {"slotMachineMsg", 14, "5a", false},
    {"eventMsg", 15, "62", false},
    {"miniPokerMsg", 16, "6a", false},
    {"threePairMsg", 17, "72", true},
    {"miniGameMsg", 19, "82 01", false},
    {"chatMsg", 20, "8a 01", false},
    {"freeCoinMsg", 21, "92 01", false},
};

// The smallest complete area message: command 1, and room 0 for a card game.
std::string minimalPayload(const Area& area) { return area.game ? "08 01 10 00" : "08 01"; }

// Two lower-case digits plus the terminator need three of the four bytes. The result stands for a
// complete varint only for values from 0 to 127; from 128 on, a varint would need a second byte.
std::string byteHex(int value) {
    char buffer[4];
    snprintf(buffer, sizeof buffer, "%02x", value);
    return buffer;
}

// Puts the byte count, not the text length, in front: "08 01 10 00" becomes "04 08 01 10 00". An
// empty payload yields just "00" with no trailing space. The count is written as one byte, so
// payloads must stay below 128 bytes.
std::string lengthPrefixed(const std::string& payloadHex) {
    return byteHex(static_cast<int>(HexBytes::parse(payloadHex).size())) + (payloadHex.empty() ? "" : " " + payloadHex);
}

// An envelope of `msgType` whose `field` is filled from the bytes of its area message.
std::unique_ptr<DravoMessage> envelopeWith(int msgType, const char* field, const std::string& payloadHex) {
    auto env = std::make_unique<DravoMessage>();
    env->set_msgtype(static_cast<DravoCommand>(msgType));
    // The field is found by name at run time, so one helper can serve every row of the table
    // without a switch over the generated accessors.
    const auto* descriptor = DravoMessage::descriptor()->FindFieldByName(field);
    EXPECT_NE(descriptor, nullptr) << field;
    // Taking the mutable sub-message through reflection creates it and marks it present in the
    // envelope. Parsing then reports failure if a required field is missing, so the payload passed
    // in has to be complete, as those of minimalPayload are.
    EXPECT_TRUE(
        env->GetReflection()->MutableMessage(env.get(), descriptor)->ParseFromString(HexBytes::parse(payloadHex)))
        << field;
    return env;
}

// Lists the fields in the order in which the schema declares them, not by number. That is why
// loginMsg=8 comes before systemMsg=3 in the expected text.
std::string fieldLayout() {
    std::string out;
    const auto* type = DravoMessage::descriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const auto* f = type->field(i);
        if (i) out += " ";
        // An enum field has no message type, so the null check selects its enum name instead. This
        // holds while the envelope consists of message and enum fields; a plain number or string
        // field would have neither.
        out += f->name() + "=" + std::to_string(f->number()) + ":" +
               (f->message_type() ? f->message_type()->name() : f->enum_type()->name());
    }
    return out;
}

}  // namespace

TEST(DravoProtoTest, FileLayout) {
    EXPECT_EQ(SchemaProbe::layout(DravoMessage::descriptor()->file()),
              "imports: login.proto payment.proto player.proto system.proto tl.proto mb.proto catte.proto cao.proto "
              "slotmachine.proto event.proto minipoker.proto threepair.proto minigame.proto chat.proto freemoney.proto "
              "| messages: DravoMessage | enums: DravoCommand");
    // Together with the numbers, the type names tie each payload field to its area message.
    // Numbers 2 and 15 do not occur, and the delivery tests below use them as unknown fields.
    EXPECT_EQ(fieldLayout(),
              "msgType=1:DravoCommand loginMsg=8:LoginMessage systemMsg=3:SystemMessage playerMsg=4:PlayerMessage "
              "paymentMsg=5:PaymentMessage tlMsg=6:TLMessage mbMsg=7:MBMessage catteMsg=9:CatteMessage "
              "caoMsg=10:CaoMessage slotMachineMsg=11:SlotMachineMessage eventMsg=12:EventMessage "
              "miniPokerMsg=13:MiniPokerMessage threePairMsg=14:ThreePairMessage miniGameMsg=16:MiniGameMessage "
              "chatMsg=17:ChatMessage freeCoinMsg=18:FreeCoinMessage");
    EXPECT_EQ(SchemaProbe::requiredFields(DravoMessage::descriptor()->file()),
              (std::vector<std::string>{"DravoMessage.msgType"}));
    EXPECT_TRUE(SchemaProbe::declaredDefaults(DravoMessage::descriptor()->file()).empty());
}

TEST(DravoProtoTest, CommandValues) {
    EXPECT_EQ(SchemaProbe::values(DravoCommand_descriptor()),
              "LOGIN_CMD=1 SYSTEM_CMD=2 PLAYER_CMD=3 PING_CMD=4 PAYMENT_CMD=5 TL_DL_CMD=6 TL_CMD=7 TL_NAT_CMD=8 "
              "TL_DL_AT_CMD=9 MB_CMD=10 CATTE_CMD=11 CAORUA_CMD=12 CAOCAI_CMD=13 SLOT_MACHINE_CMD=14 EVENT_CMD=15 "
              "MINI_POKER_CMD=16 THREE_PAIR_CMD=17 TAI_XIU_CMD=18 MINI_GAME_CMD=19 CHAT_CMD=20 FREE_COIN_CMD=21 "
              "INTERNAL_CMD=100");
    // An envelope of type n alone decodes exactly for the listed values.
    for (int n = 0; n < 128; ++n) {
        // The loop stops at 127, the largest number that fits in one varint byte, so byteHex can
        // supply the whole value. msgType is required, so an unlisted number, once set aside,
        // leaves the envelope incomplete and decoding yields null.
        bool listed = (n >= 1 && n <= 21) || n == 100;
        EXPECT_EQ(WireConformance::decode(envelope(), "08 " + byteHex(n)) != nullptr, listed) << "msgType " << n;
    }
    EXPECT_EQ(WireConformance::decode(envelope(), "08 ff ff ff ff ff ff ff ff ff 01"), nullptr) << "msgType -1";
}

TEST(DravoProtoTest, PingAndLogOutEncodeExactly) {
    WireConformance::runWireCases({
        {"ping is the type alone",
         WireConformance::make<DravoMessage>([](DravoMessage& d) { d.set_msgtype(PING_CMD); }), "08 04"},
        {"log-out request", WireConformance::make<DravoMessage>([](DravoMessage& d) {
             d.set_msgtype(LOGIN_CMD);
             d.mutable_loginmsg()->set_command(LOGOUT);
         }),
         "08 01 42 02 08 03"},
    });

    auto ping = WireConformance::decode(envelope(), "08 04");
    ASSERT_NE(ping, nullptr);
    std::vector<const google::protobuf::FieldDescriptor*> present;
    // Lists only the fields that are set, so a count of one proves that the decoded ping carries
    // its type and no payload.
    ping->GetReflection()->ListFields(*ping, &present);
    EXPECT_EQ(present.size(), 1u);

    // Framed for the wire: its length as a varint32, then the envelope.
    std::string framed;
    {
        // The coded stream writes through a buffer and trims the unused part when it is destroyed.
        // The inner scope ends both streams, the coded one first, before the string is read;
        // without it the comparison could see surplus bytes.
        google::protobuf::io::StringOutputStream stream(&framed);
        google::protobuf::io::CodedOutputStream out(&stream);
        // The prefix counts the envelope alone and not itself: the ping is two bytes long, so the
        // frame is 02 followed by 08 04. The size has to be written first because the message does
        // not mark its own end.
        out.WriteVarint32(static_cast<uint32_t>(ping->ByteSizeLong()));
        ASSERT_TRUE(ping->SerializeToCodedStream(&out));
    }
    EXPECT_EQ(HexBytes::toHex(framed), "02 08 04");
}

TEST(DravoProtoTest, CardGameRequestsInTheirEnvelopes) {
    WireConformance::runWireCases({
        {"Catte move of card 12 by user 100 in room 7", WireConformance::make<DravoMessage>([](DravoMessage& d) {
             // The lengths build up from the inside: the hand record is 4 bytes, the move 8, and
             // the Catte message 14, the 0E after tag 4A. Room and command sit in the area
             // message, while the envelope holds just the type.
             d.set_msgtype(CATTE_CMD);
             CatteMessage* catte = d.mutable_cattemsg();
             catte->set_command(CATTE_MOVE);
             catte->set_roomid(7);
             CatteMoveMessage* move = catte->mutable_movemsg();
             move->set_typemove(1);
             move->mutable_cardinfo()->set_userid(100);
             move->mutable_cardinfo()->add_cards(12);
         }),
         "08 0B 4A 0E 08 03 10 07 32 08 08 01 12 04 08 64 10 0C"},
        {"Ba Doi draw in room 12", WireConformance::make<DravoMessage>([](DravoMessage& d) {
             d.set_msgtype(THREE_PAIR_CMD);
             ThreePairMessage* tp = d.mutable_threepairmsg();
             tp->set_command(TP_GET);
             tp->set_roomid(12);
             // The draw names no card, but creating the empty hand record still marks it and the
             // move around it as present, giving 2A 02 0A 00. Without this call the request would
             // end after the room id.
             tp->mutable_movemsg()->mutable_cardinfo();
         }),
         "08 11 72 08 08 04 10 0C 2A 02 0A 00"},
    });
}

TEST(DravoProtoTest, EachAreaTravelsInItsOwnField) {
    for (const Area& area : kAreas) {
        SCOPED_TRACE(std::string(area.field) + " under " + std::to_string(area.msgType));
        std::string payload = minimalPayload(area);
        // For miniGameMsg this is "08 13 82 01 ", and with the payload "08 01" the full envelope
        // reads 08 13 82 01 02 08 01. The refusals below reuse the same head, so they differ from
        // the accepted form in the payload alone.
        std::string head = "08 " + byteHex(area.msgType) + " " + area.tag + " ";
        EXPECT_TRUE(WireConformance::roundTrips(*envelopeWith(area.msgType, area.field, payload),
                                                head + lengthPrefixed(payload)));

        // The area's command is required and must be listed; a card game's roomId is required too.
        EXPECT_EQ(WireConformance::decode(envelope(), head + lengthPrefixed("")), nullptr);
        // The room id is kept for card games so that the unlisted command 0 is the sole reason for
        // the refusal. The next check reverses this, with a valid command and no room.
        EXPECT_EQ(WireConformance::decode(envelope(), head + lengthPrefixed(area.game ? "08 00 10 00" : "08 00")),
                  nullptr);
        if (area.game) {
            EXPECT_EQ(WireConformance::decode(envelope(), head + lengthPrefixed("08 01")), nullptr);
        }
    }
}

TEST(DravoProtoTest, PayloadsAreWrittenInFieldNumberOrder) {
    DravoMessage all;
    all.set_msgtype(LOGIN_CMD);
    for (const Area& area : kAreas) {
        // Fields that occur in several rows, such as tlMsg, are simply filled again: parsing
        // clears the sub-message first, so one payload remains. Having all the fields present at
        // once also shows that they do not form a oneof.
        all.GetReflection()
            ->MutableMessage(&all, DravoMessage::descriptor()->FindFieldByName(area.field))
            ->ParseFromString(HexBytes::parse(minimalPayload(area)));
    }
    // loginMsg (8) between mbMsg (7) and catteMsg (9); 16 to 18 with two-byte tags.
    EXPECT_TRUE(WireConformance::roundTrips(
        all,
        "08 01 1a 02 08 01 22 02 08 01 2a 02 08 01 32 04 08 01 10 00 3a 04 08 01 10 00 42 02 08 01 "
        "4a 04 08 01 10 00 52 04 08 01 10 00 5a 02 08 01 62 02 08 01 6a 02 08 01 72 04 08 01 10 00 "
        "82 01 02 08 01 8a 01 02 08 01 92 01 02 08 01"));
}

TEST(DravoProtoTest, RefusedDeliveries) {
    // Completeness is judged over the whole tree, whatever msgType says. A log-in envelope is
    // refused because of an empty playerMsg, 22 00, that its type does not concern, and accepted
    // once that message has its command. By contrast, an unlisted number in an optional field,
    // like money type 07 in the room list, does no harm.
    WireConformance::runDecodeCases({
        {"empty delivery", &envelope(), "", false},
        {"payload without a type", &envelope(), "42 02 08 03", false},
        {"log-out", &envelope(), "08 01 42 02 08 03", true},
        {"another area's message, unread, lacks its command", &envelope(), "08 01 42 02 08 03 22 00", false},
        {"another area's message, unread, complete", &envelope(), "08 01 42 02 08 03 22 02 08 01", true},
        {"log-in command 9", &envelope(), "08 01 42 02 08 09", false},
        {"system command 5", &envelope(), "08 02 1a 02 08 05", false},
        {"notice without its text", &envelope(), "08 02 1a 04 08 01 12 00", false},
        {"log-in answer whose player lacks a name", &envelope(), "08 01 42 0a 08 02 1a 06 08 00 22 02 08 01", false},
        {"room command without command", &envelope(), "08 06 32 06 08 01 10 00 1a 00", false},
        {"room command 15", &envelope(), "08 0b 4a 08 08 01 10 00 1a 02 08 0f", false},
        {"join answer whose player lacks a name", &envelope(), "08 06 32 0e 08 01 10 00 1a 08 08 05 32 04 22 02 08 07",
         false},
        {"join answer with a complete player", &envelope(),
         "08 06 32 10 08 01 10 00 1a 0a 08 05 32 06 22 04 08 07 12 00", true},
        {"room list with an unlisted money type", &envelope(), "08 06 32 0c 08 01 10 00 1a 06 08 01 12 02 08 07", true},
        {"unused fields 2 and 15", &envelope(), "08 04 10 05 7a 00", true},
    });
}

TEST(DravoProtoTest, UnlistedTypeAndUnusedFieldsAreSetAside) {
    // 16 is 22, the first number after the listed 1 to 21. The message is parsed directly here
    // because decode returns null on refusal, whereas a failed ParseFromArray leaves behind what
    // it had read for inspection.
    std::string bytes = HexBytes::parse("08 16");
    DravoMessage refused;
    EXPECT_FALSE(refused.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_FALSE(refused.has_msgtype());
    ASSERT_EQ(refused.unknown_fields().field_count(), 1);
    EXPECT_EQ(refused.unknown_fields().field(0).number(), 1);
    // The number is not lost: it stays under field 1 as a varint, so a caller can still report
    // which type was refused.
    EXPECT_EQ(refused.unknown_fields().field(0).varint(), 22u);

    auto unused = WireConformance::decode(envelope(), "10 05 7a 00 08 04");
    ASSERT_NE(unused, nullptr);
    EXPECT_EQ(unused->GetReflection()->GetUnknownFields(*unused).field_count(), 2);
    // Unknown fields survive a decode and encode round, but their place changes: the known type is
    // written first and the unknown ones follow in the order they arrived. The input began with 10
    // 05 and the output ends with it and 7a 00.
    EXPECT_EQ(WireConformance::encodeHex(*unused), "08 04 10 05 7a 00");
}
