/*
 * Checks that a stream of length-prefixed frames is cut back into its frames however the bytes are
 * divided on arrival. A frame is a base-128 varint count, low seven bits first, followed by that
 * many body bytes. feedInChunks drives a splitter and gathers the frames passed to its callback;
 * feedAll does the same on a fresh splitter in one piece. Unfinished bytes and errors stay in the
 * splitter between feeds, so the tests for such carry-over reuse one splitter across calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/FrameSplitter.h"
#include "support/HexBytes.h"

using host::FrameSplitter;

namespace {

struct Split {
    FrameSplitter::Status status;
    std::vector<std::string> frames;
};

// Feeds `bytes` in pieces of `chunk` bytes and collects the frames.
Split feedInChunks(FrameSplitter& splitter, const std::string& bytes, size_t chunk) {
    // Empty input never enters the loop and reports Ok without a feed. For other input `chunk`
    // must be at least 1, or `at` would not advance.
    Split result{FrameSplitter::Status::Ok, {}};
    const auto collect = [&](const unsigned char* frame, size_t length) {
        result.frames.emplace_back(reinterpret_cast<const char*>(frame), length);
    };
    for (size_t at = 0; at < bytes.size(); at += chunk) {
        const std::string piece = bytes.substr(at, chunk);
        // Each feed overwrites the status, so an error in an early piece shows in the result only
        // if the splitter repeats it on later feeds.
        result.status = splitter.feed(reinterpret_cast<const unsigned char*>(piece.data()), piece.size(), collect);
    }
    return result;
}

Split feedAll(const std::string& bytes) {
    FrameSplitter splitter;
    return feedInChunks(splitter, bytes, bytes.size());
}

}  // namespace

TEST(FrameSplitter, CountPrefixesOfOneAndTwoBytes) {
    const std::string body127(127, 'a');
    const std::string body128(128, 'b');
    const std::string body300(300, 'c');
    // 7f is 127, the largest count that fits one byte. 80 01 is 0 + 1 * 128 = 128, and ac 02 is 44
    // + 2 * 128 = 300.
    const struct {
        std::string prefixHex;
        std::string body;
    } cases[] = {{"02", HexBytes::parse("08 04")}, {"7f", body127}, {"80 01", body128}, {"ac 02", body300}};
    for (const auto& c : cases) {
        const Split split = feedAll(HexBytes::parse(c.prefixHex) + c.body);
        EXPECT_EQ(split.status, FrameSplitter::Status::Ok) << c.prefixHex;
        ASSERT_EQ(split.frames.size(), 1u) << c.prefixHex;
        EXPECT_EQ(split.frames[0], c.body) << c.prefixHex;
    }
}

TEST(FrameSplitter, FramesComeOutWholeAndInOrderWhateverTheChunking) {
    // The stream has 3 + 1 + 130 + 4 = 138 bytes. The lone 00 is a frame with an empty body, which
    // must still be reported. One-byte pieces also cut the two-byte prefix 80 01 in half.
    const std::string stream = HexBytes::parse("02 08 04") + HexBytes::parse("00") + HexBytes::parse("80 01") +
                               std::string(128, 'x') + HexBytes::parse("03 08 06 10");
    const std::vector<std::string> expected = {HexBytes::parse("08 04"), "", std::string(128, 'x'),
                                               HexBytes::parse("08 06 10")};
    for (size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        FrameSplitter splitter;
        const Split split = feedInChunks(splitter, stream, chunk);
        EXPECT_EQ(split.status, FrameSplitter::Status::Ok) << "chunk " << chunk;
        EXPECT_EQ(split.frames, expected) << "chunk " << chunk;
        EXPECT_EQ(splitter.pendingBytes(), 0u) << "chunk " << chunk;
    }
}

TEST(FrameSplitter, AnUnfinishedFrameWaitsForItsBytes) {
    FrameSplitter splitter;
    const Split first = feedInChunks(splitter, HexBytes::parse("05 01 02"), 3);
    EXPECT_TRUE(first.frames.empty());
    // Two of the five body bytes are here; the prefix byte counts as pending too, which makes
    // three.
    EXPECT_EQ(splitter.pendingBytes(), 3u);
    const Split rest = feedInChunks(splitter, HexBytes::parse("03 04 05 02"), 4);
    ASSERT_EQ(rest.frames.size(), 1u);
    EXPECT_EQ(HexBytes::toHex(rest.frames[0]), "01 02 03 04 05");
    // The last 02 already belongs to the next frame, so it stays behind as its prefix.
    EXPECT_EQ(splitter.pendingBytes(), 1u);
}

TEST(FrameSplitter, RefusesOversizedCountsAndMalformedPrefixes) {
    // 81 80 80 02 is 1 + 2 * 2^21 = 4194305. A fifth byte of 0f fills bits 28 to 31; 1f would also
    // set bit 32, and 8f asks for a sixth byte.
    const struct {
        const char* name;
        std::string hex;
        FrameSplitter::Status status;
    } cases[] = {
        // 4 MiB + 1 is refused from the count alone, before any of its bytes arrive.
        {"just above 4 MiB", "81 80 80 02", FrameSplitter::Status::FrameTooLarge},
        {"largest varint32", "ff ff ff ff 0f", FrameSplitter::Status::FrameTooLarge},
        {"fifth byte continues", "ff ff ff ff 8f", FrameSplitter::Status::MalformedPrefix},
        {"value beyond 32 bits", "ff ff ff ff 1f", FrameSplitter::Status::MalformedPrefix},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(feedAll(HexBytes::parse(c.hex)).status, c.status) << c.name;
    }
    // Exactly 4 MiB is allowed: the splitter waits for the body.
    FrameSplitter splitter;
    EXPECT_EQ(feedInChunks(splitter, HexBytes::parse("80 80 80 02"), 4).status, FrameSplitter::Status::Ok);
}

TEST(FrameSplitter, FramesBeforeAnErrorArriveAndNothingAfterIt) {
    FrameSplitter splitter;
    const Split split = feedInChunks(splitter, HexBytes::parse("02 08 04 ff ff ff ff 8f 02 08 04"), 11);
    EXPECT_EQ(split.status, FrameSplitter::Status::MalformedPrefix);
    ASSERT_EQ(split.frames.size(), 1u);
    // These bytes would be a good frame on a fresh splitter. After an error the position of the
    // next prefix is unknown, so the splitter keeps refusing.
    const Split later = feedInChunks(splitter, HexBytes::parse("02 08 04"), 3);
    EXPECT_EQ(later.status, FrameSplitter::Status::MalformedPrefix);
    EXPECT_TRUE(later.frames.empty());
}
