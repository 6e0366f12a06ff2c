#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "support/HexBytes.h"
#include "support/ProtobufLogCapture.h"

// A decode row that also says why bytes are refused: the missing required field by the path the
// protocol library names it with ("friendListMessage.friends[1].username"), or nullptr for bytes
// that must decode. A refusal for another reason (malformed bytes, another field) fails the row.
struct RefusalCase {
    const char* name;
    const char* hex;
    const char* missing;
};

class RefusalCases {
public:
    static void run(const google::protobuf::Message& prototype, const std::vector<RefusalCase>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            ProtobufLogCapture log;
            std::string bytes = HexBytes::parse(row.hex);
            std::unique_ptr<google::protobuf::Message> m(prototype.New());
            bool decoded = m->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
            if (row.missing == nullptr) {
                EXPECT_TRUE(decoded) << "bytes [" << row.hex << "]";
                continue;
            }
            EXPECT_FALSE(decoded) << "bytes [" << row.hex << "]";
            EXPECT_TRUE(namesOnly(log, row.missing)) << "expected only " << row.missing << " to be missing";
        }
    }

private:
    static bool namesOnly(const ProtobufLogCapture& log, const std::string& missing) {
        const std::string ending = "missing required fields: " + missing;
        for (const auto& line : log.lines()) {
            if (line.size() >= ending.size() && line.compare(line.size() - ending.size(), ending.size(), ending) == 0) {
                return true;
            }
        }
        return false;
    }
};
