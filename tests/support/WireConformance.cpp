/*
 * Compares messages and bytes through one hex form: encodeHex writes it, decode reads it back, and
 * roundTrips joins the two. The table runners go through their rows under a trace naming the row,
 * and carry on past a failed comparison.
 */
#include "support/WireConformance.h"

#include <google/protobuf/util/message_differencer.h>

#include "support/HexBytes.h"

using google::protobuf::Message;

std::string WireConformance::encodeHex(const Message& msg) {
    std::string bytes;
    // The partial form also serialises a message that lacks required fields, so its bytes can
    // still be compared.
    msg.SerializePartialToString(&bytes);
    return HexBytes::toHex(bytes);
}

std::unique_ptr<Message> WireConformance::decode(const Message& prototype, const std::string& hex) {
    std::string bytes = HexBytes::parse(hex);
    std::unique_ptr<Message> m(prototype.New());
    // Malformed bytes and a missing required field both end here as null.
    if (!m->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return nullptr;
    return m;
}

::testing::AssertionResult WireConformance::roundTrips(const Message& msg, const std::string& hex) {
    // Parsing and rewriting evens out the letter case of a row: "08 0A" becomes "08 0a".
    std::string expected = HexBytes::toHex(HexBytes::parse(hex));
    std::string encoded = encodeHex(msg);
    if (encoded != expected) {
        return ::testing::AssertionFailure() << "encodes to [" << encoded << "], expected [" << expected << "]";
    }
    // msg serves only as a prototype here: decode starts from a new, empty message.
    auto decoded = decode(msg, hex);
    if (!decoded) return ::testing::AssertionFailure() << "[" << expected << "] does not decode";
    if (!google::protobuf::util::MessageDifferencer::Equals(msg, *decoded)) {
        return ::testing::AssertionFailure() << "decodes to a different message: " << decoded->ShortDebugString();
    }
    std::string again = encodeHex(*decoded);
    if (again != expected) {
        return ::testing::AssertionFailure() << "re-encodes to [" << again << "]";
    }
    return ::testing::AssertionSuccess();
}

void WireConformance::runWireCases(const std::vector<WireCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto msg = c.build();
        EXPECT_TRUE(roundTrips(*msg, c.hex));
    }
}

void WireConformance::runDecodeCases(const std::vector<DecodeCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool decoded = decode(*c.prototype, c.hex) != nullptr;
        EXPECT_EQ(decoded, c.accepted) << "bytes [" << c.hex << "]";
    }
}
