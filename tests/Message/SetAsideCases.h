#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <vector>

#include "Message/SchemaProbe.h"
#include "support/HexBytes.h"
#include "support/WireConformance.h"

// A decode row for numbers the schema does not know: how the bytes read (set-aside fields by
// number, after the known ones) and the bytes they write back.
struct SetAsideCase {
    const char* name;
    const google::protobuf::Message* prototype;
    const char* hex;
    const char* reads;
    const char* reencoded;
};

class SetAsideCases {
public:
    static void run(const std::vector<SetAsideCase>& rows) {
        for (const SetAsideCase& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(SchemaProbe::decoded(*row.prototype, row.hex), row.reads);
            auto msg = WireConformance::decode(*row.prototype, row.hex);
            ASSERT_TRUE(msg);
            EXPECT_EQ(WireConformance::encodeHex(*msg), HexBytes::toHex(HexBytes::parse(row.reencoded)));
        }
    }
};
