#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The table-driven style every protocol test uses: a row names a message built in code and the
// exact bytes (hex) it must encode to; or a row of bytes that must decode, or be refused.
struct WireCase {
    std::string name;
    std::function<std::unique_ptr<google::protobuf::Message>()> build;
    std::string hex;
};

struct DecodeCase {
    std::string name;
    const google::protobuf::Message* prototype;  // the type to decode as (a default instance)
    std::string hex;
    bool accepted;
};

class WireConformance {
public:
    // Encodes to exactly `hex`, and `hex` decodes to an equal message that encodes the same again.
    static ::testing::AssertionResult roundTrips(const google::protobuf::Message& msg, const std::string& hex);
    // Decodes `hex` as a whole message of the prototype's type, the way the client decodes.
    static std::unique_ptr<google::protobuf::Message> decode(const google::protobuf::Message& prototype,
                                                             const std::string& hex);
    static std::string encodeHex(const google::protobuf::Message& msg);

    static void runWireCases(const std::vector<WireCase>& cases);
    static void runDecodeCases(const std::vector<DecodeCase>& cases);

    // Convenience for rows: builds a message of type M filled by `fill`.
    template <typename M>
    static std::function<std::unique_ptr<google::protobuf::Message>()> make(std::function<void(M&)> fill) {
        return [fill]() {
            auto m = std::make_unique<M>();
            fill(*m);
            return std::unique_ptr<google::protobuf::Message>(std::move(m));
        };
    }
};
