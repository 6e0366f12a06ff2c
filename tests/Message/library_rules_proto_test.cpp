// The protocol library's generic rules for decoding, encoding, merging and validation, checked once
// on messages of the shared schema files; the per-file tests rely on them and do not repeat them.
#include <gtest/gtest.h>

#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>

#include "Message/SchemaProbe.h"
#include "common.pb.h"
#include "data.pb.h"
#include "login.pb.h"
#include "support/HexBytes.h"
#include "support/ProtobufLogCapture.h"
#include "support/WireConformance.h"

using google::protobuf::util::MessageDifferencer;

namespace {

// Turns hex into a message of the type named by the caller. Parsing also fails when a required
// field is missing, so the inputs carry fields such as an empty username (12 00) even where a test
// is about something else. The check is non-fatal because ASSERT cannot be used in a function that
// returns a value; after a failure the caller goes on with whatever was read, and the hex in the
// output tells which input it was.
template <typename M>
M parsed(const std::string& hex) {
    std::string bytes = HexBytes::parse(hex);
    M m;
    EXPECT_TRUE(m.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) << hex;
    return m;
}

}  // namespace

TEST(LibraryRulesTest, FieldsInAnyOrderDecodeAlikeAndAreWrittenInNumberOrder) {
    // userid 7, username "ab", level 3; sent in number order and reversed.
    auto inOrder = parsed<PlayerInfo>("08 07 12 02 61 62 28 03");
    auto reversed = parsed<PlayerInfo>("28 03 12 02 61 62 08 07");
    EXPECT_TRUE(MessageDifferencer::Equals(inOrder, reversed));
    // Decoding does not remember arrival order, so bytes that came in another order are not
    // reproduced when the message is written again.
    EXPECT_EQ(WireConformance::encodeHex(reversed), "08 07 12 02 61 62 28 03");
}

TEST(LibraryRulesTest, UnrecognisedFieldsAreKeptAndWrittenBackAfterTheDeclaredOnes) {
    struct Row {
        const char* name;
        const char* in;
        const char* out;
    };
    // The tags work out as number * 8 + wire type: a0 01 is 160, field 20 as a varint; a3 01 and
    // a4 01 open and close a group with the same number; 2a is field 5 as length-delimited where
    // level is a varint. In the last row field 22 precedes 21 and stays first, so kept fields are
    // not sorted.
    const Row rows[] = {
        {"undeclared number 20 ahead of the declared fields", "a0 01 05 08 07 12 02 61 62",
         "08 07 12 02 61 62 a0 01 05"},
        {"declared level (5) with the wrong wire type", "2a 01 09 08 07 12 02 61 62", "08 07 12 02 61 62 2a 01 09"},
        {"undeclared group", "a3 01 08 01 a4 01 08 07 12 00", "08 07 12 00 a3 01 08 01 a4 01"},
        {"several kept in arrival order", "b0 01 02 08 07 a8 01 01 12 00", "08 07 12 00 b0 01 02 a8 01 01"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto m = parsed<PlayerInfo>(row.in);
        // No row holds a level with the right wire type, so it must stay unset and read 0 even
        // where number 5 did arrive.
        EXPECT_FALSE(m.has_level());
        EXPECT_EQ(m.level(), 0);
        EXPECT_FALSE(m.unknown_fields().empty());
        EXPECT_EQ(WireConformance::encodeHex(m), row.out);
    }
}

TEST(LibraryRulesTest, UnlistedEnumNumberIsSetAsideAndWrittenBack) {
    // GetListRoomMessage: roomType (1) is an optional MoneyType, userFreeMoney (2) an int64.
    auto unlisted = parsed<GetListRoomMessage>("08 07 10 05");
    EXPECT_FALSE(unlisted.has_roomtype());
    // The getter of an unset enum returns its default, so FREE_MONEY here does not mean that a
    // room type was received; only has_roomtype tells the two apart.
    EXPECT_EQ(unlisted.roomtype(), FREE_MONEY);
    EXPECT_EQ(unlisted.userfreemoney(), 5);
    ASSERT_EQ(unlisted.unknown_fields().field_count(), 1);
    EXPECT_EQ(unlisted.unknown_fields().field(0).number(), 1);
    EXPECT_EQ(unlisted.unknown_fields().field(0).varint(), 7u);
    // The kept 08 07 now follows the declared field 2, although it arrived first.
    EXPECT_EQ(WireConformance::encodeHex(unlisted), "10 05 08 07");

    // A later unlisted number leaves the value of an earlier occurrence in place.
    auto afterListed = parsed<GetListRoomMessage>("08 01 08 07");
    EXPECT_TRUE(afterListed.has_roomtype());
    EXPECT_EQ(afterListed.roomtype(), PAID_MONEY);
    // Both occurrences are written again: the 1 from the declared field, then the 7 from the
    // unknown ones. Another reader whose enum lists 7 would take that last value.
    EXPECT_EQ(WireConformance::encodeHex(afterListed), "08 01 08 07");
}

TEST(LibraryRulesTest, RepeatedNumbersAreReadPackedOrNotAndWrittenUnpacked) {
    // Tag 10 is field 2 as a varint and 12 is the same field as length-delimited, so the tag alone
    // tells the reader which form follows. Hex 33 is 51.
    const char* forms[] = {
        "10 03 10 01 10 33",  // one tag per element
        "12 03 03 01 33",     // packed
        "10 03 12 02 01 33",  // both forms in one message append in arrival order
    };
    for (const char* hex : forms) {
        SCOPED_TRACE(hex);
        auto card = parsed<CardInfo>(hex);
        ASSERT_EQ(card.cards_size(), 3);
        EXPECT_EQ(card.cards(0), 3);
        EXPECT_EQ(card.cards(1), 1);
        EXPECT_EQ(card.cards(2), 51);
        EXPECT_EQ(WireConformance::encodeHex(card), "10 03 10 01 10 33");
    }
    auto negative = parsed<CardInfo>("12 0a ff ff ff ff ff ff ff ff ff 01");
    // The packed length counts bytes, not elements: 0a covers ten bytes that make up the single
    // value -1.
    ASSERT_EQ(negative.cards_size(), 1);
    EXPECT_EQ(negative.cards(0), -1);
}

TEST(LibraryRulesTest, RepeatedOccurrencesOfASingularField) {
    // A number or text takes its last value.
    auto twice = parsed<PlayerInfo>("08 07 12 01 61 08 09 12 01 62");
    EXPECT_EQ(twice.userid(), 9);
    EXPECT_EQ(twice.username(), "b");

    // A sub-message merges: the first playerInfo brings userid 1 and username "a", the second level 5.
    auto merged = parsed<LoginResponse>("08 00 22 05 08 01 12 01 61 22 02 28 05");
    // The second occurrence, 28 05, has no username, yet the message is accepted: required fields
    // are checked on the merged result and not on each piece.
    EXPECT_EQ(merged.playerinfo().userid(), 1);
    EXPECT_EQ(merged.playerinfo().username(), "a");
    EXPECT_EQ(merged.playerinfo().level(), 5);
    // One playerInfo of 7 bytes is written in place of the two that came in.
    EXPECT_EQ(WireConformance::encodeHex(merged), "08 00 22 07 08 01 12 01 61 28 05");
}

TEST(LibraryRulesTest, PresenceDecidesWhatIsWritten) {
    WireConformance::runWireCases({
        {"optional fields never set are not written", WireConformance::make<PlayerInfo>([](PlayerInfo& p) {
             p.set_userid(7);
             p.set_username("ab");
         }),
         "08 07 12 02 61 62"},
        {"optional fields set to their default are written", WireConformance::make<PlayerInfo>([](PlayerInfo& p) {
             p.set_userid(7);
             p.set_username("ab");
             p.set_level(0);
             p.set_isready(false);
             p.set_avatar("");
             // FACEBOOK is the default account type, yet it goes out as 78 01, because an explicit
             // set counts as presence whatever the value.
             p.set_accounttype(FACEBOOK);
         }),
         "08 07 12 02 61 62 28 00 38 00 6a 00 78 01"},
        {"an empty sub-message that is present is written with length 0",
         WireConformance::make<CommonMessage>([](CommonMessage& c) {
             c.set_command(GET_LIST_ROOM);
             // Only the mutable accessor creates the sub-message; reading through cardinfo() would
             // leave it absent and the 6a 00 unwritten.
             c.mutable_cardinfo();
         }),
         "08 01 6a 00"},
    });
}

TEST(LibraryRulesTest, Int32IsSignExtendedOnTheWireAndCutTo32BitsWhenRead) {
    WireConformance::runWireCases({
        {"int32 -1 takes ten bytes", WireConformance::make<PlayerInfo>([](PlayerInfo& p) {
             // The value is widened to 64 bits before encoding, and 64 bits in groups of seven
             // need ten bytes.
             p.set_userid(-1);
             p.set_username("");
         }),
         "08 ff ff ff ff ff ff ff ff ff 01 12 00"},
    });
    // The five-byte form of -1 and a varint beyond 32 bits are both read as int32.
    auto shortForm = parsed<PlayerInfo>("08 ff ff ff ff 0f 12 00");
    EXPECT_EQ(shortForm.userid(), -1);
    // Writing back uses the long form, so a message that came with the five-byte form grows by
    // five bytes.
    EXPECT_EQ(WireConformance::encodeHex(shortForm), "08 ff ff ff ff ff ff ff ff ff 01 12 00");
    // The varint is 5 + 16 * 2^28 = 2^32 + 5; the upper bits are dropped without an error and 5
    // remains.
    EXPECT_EQ(parsed<PlayerInfo>("08 85 80 80 80 10 12 00").userid(), 5);
}

TEST(LibraryRulesTest, InvalidUtf8IsKeptAsReceivedAndLoggedOncePerOperation) {
    // Must exist before the parse, or the message logged by it would be missed.
    ProtobufLogCapture log;
    auto player = parsed<PlayerInfo>("08 07 12 02 ff fe");
    EXPECT_EQ(player.username(), std::string("\xff\xfe", 2));
    EXPECT_EQ(log.countContaining("PlayerInfo.username"), 1u);
    EXPECT_EQ(log.countContaining("parsing"), 1u);

    // Drops the parse entry, so the counts below belong to the encoding alone.
    log.clear();
    EXPECT_EQ(WireConformance::encodeHex(player), "08 07 12 02 ff fe");
    EXPECT_EQ(log.countContaining("PlayerInfo.username"), 1u);
    EXPECT_EQ(log.countContaining("serializing"), 1u);
}

TEST(LibraryRulesTest, MalformedInputIsRefused) {
    const PlayerInfo& player = PlayerInfo::default_instance();
    // The last column says whether the bytes are accepted. The first row is the control: the rows
    // with a lone tag, tag 0, an end-group tag or wire type 7 only append to it, so the added byte
    // must be what causes the refusal and not a missing field.
    WireConformance::runDecodeCases({
        {"well formed", &player, "08 07 12 02 61 62", true},
        {"length beyond the buffer", &player, "08 07 12 05 61 62", false},
        {"tag without its value", &player, "08 07 12 02 61 62 08", false},
        {"varint of eleven bytes", &player, "08 ff ff ff ff ff ff ff ff ff ff 01 12 00", false},
        {"tag 0 before the end", &player, "08 07 12 02 61 62 00", false},
        {"end-group tag without a group", &player, "08 07 12 02 61 62 0c", false},
        {"wire type 7", &player, "08 07 12 02 61 62 0f", false},
        {"sub-message cut short inside its length", &LoginResponse::default_instance(), "08 00 22 04 08 01 12 05",
         false},
    });
}

TEST(LibraryRulesTest, MissingRequiredFieldIsRefusedAndNamedInTheLog) {
    ProtobufLogCapture log;
    // LoginResponse result 0 with a playerInfo that lacks username.
    EXPECT_EQ(SchemaProbe::decoded(LoginResponse::default_instance(), "08 00 22 02 08 01"), "<refused>");
    EXPECT_EQ(log.countContaining("playerInfo.username"), 1u);

    // JoinRoomMessage whose second listPlayer element lacks username.
    log.clear();
    // Both elements have a userid, but only the first has a username, present though empty. The
    // index in the logged path counts from zero, so [1] is the second element.
    EXPECT_EQ(SchemaProbe::decoded(JoinRoomMessage::default_instance(), "22 04 08 07 12 00 22 02 08 08"), "<refused>");
    EXPECT_EQ(log.countContaining("listPlayer[1].username"), 1u);
}

TEST(LibraryRulesTest, CopyHasTheSameStateAndStaysIndependent) {
    // result 0, playerInfo {userid 1, username "a"}, and an undeclared field 20.
    auto original = parsed<LoginResponse>("08 00 22 05 08 01 12 01 61 a0 01 05");
    LoginResponse copy(original);
    EXPECT_TRUE(MessageDifferencer::Equals(original, copy));
    EXPECT_TRUE(copy.has_result());
    EXPECT_TRUE(copy.has_playerinfo());
    EXPECT_FALSE(copy.has_error());
    EXPECT_EQ(copy.unknown_fields().field_count(), 1);
    // Equal bytes also show that the undeclared field was copied with its value, which the count
    // above does not.
    EXPECT_EQ(WireConformance::encodeHex(copy), "08 00 22 05 08 01 12 01 61 a0 01 05");

    // Changes an existing sub-message, creates a new one and adds an unknown field, so that shared
    // storage in any of the three would show up in the original's bytes.
    copy.mutable_playerinfo()->set_username("changed");
    copy.mutable_error()->add_lang("x");
    copy.mutable_unknown_fields()->AddVarint(21, 1);
    EXPECT_EQ(WireConformance::encodeHex(original), "08 00 22 05 08 01 12 01 61 a0 01 05");

    // The same check the other way round: the copy keeps its own result and userid, and the name
    // it was given above.
    original.set_result(-1);
    original.mutable_playerinfo()->set_userid(2);
    EXPECT_EQ(copy.result(), 0);
    EXPECT_EQ(copy.playerinfo().userid(), 1);
    EXPECT_EQ(copy.playerinfo().username(), "changed");
}
