#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "dravo.pb.h"
#include "support/HexBytes.h"

// An envelope as the wire carries one area message: msgType (field 1, a varint) followed by the
// area's own field, length-delimited. Checks the bytes field by field, then as a DravoMessage.
class AreaEnvelope {
public:
    // Wrapping `area` gives exactly `hex`, and `hex` carries `msgType` and an equal area message.
    static ::testing::AssertionResult roundTrips(int msgType, int areaField, const google::protobuf::Message& area,
                                                 const std::string& hex) {
        std::string expected = HexBytes::toHex(HexBytes::parse(hex));
        std::string encoded = HexBytes::toHex(wrap(msgType, areaField, area));
        if (encoded != expected) {
            return ::testing::AssertionFailure() << "encodes to [" << encoded << "], expected [" << expected << "]";
        }
        int type = 0;
        int field = 0;
        std::string bytes;
        if (!unwrap(HexBytes::parse(hex), &type, &field, &bytes) || type != msgType || field != areaField) {
            return ::testing::AssertionFailure() << "[" << expected << "] is not that envelope";
        }
        std::unique_ptr<google::protobuf::Message> decoded(area.New());
        if (!decoded->ParseFromString(bytes) || !google::protobuf::util::MessageDifferencer::Equals(area, *decoded)) {
            return ::testing::AssertionFailure() << "its area message does not decode to the one built";
        }
        // The same bytes must also be a whole envelope that re-encodes unchanged.
        DravoMessage envelope;
        std::string raw = HexBytes::parse(hex);
        if (!envelope.ParseFromString(raw) || envelope.msgtype() != msgType ||
            HexBytes::toHex(envelope.SerializeAsString()) != expected) {
            return ::testing::AssertionFailure() << "[" << expected << "] is not a valid DravoMessage of that type";
        }
        return ::testing::AssertionSuccess();
    }

private:
    static std::string wrap(int msgType, int areaField, const google::protobuf::Message& area) {
        google::protobuf::UnknownFieldSet fields;
        fields.AddVarint(1, static_cast<uint64_t>(msgType));
        fields.AddLengthDelimited(areaField, area.SerializePartialAsString());
        std::string bytes;
        fields.SerializeToString(&bytes);
        return bytes;
    }

    // True when the bytes hold exactly msgType and one length-delimited area field, in that order.
    static bool unwrap(const std::string& bytes, int* msgType, int* areaField, std::string* area) {
        google::protobuf::UnknownFieldSet fields;
        if (!fields.ParseFromString(bytes) || fields.field_count() != 2) return false;
        const auto& type = fields.field(0);
        const auto& payload = fields.field(1);
        if (type.number() != 1 || type.type() != google::protobuf::UnknownField::TYPE_VARINT) return false;
        if (payload.type() != google::protobuf::UnknownField::TYPE_LENGTH_DELIMITED) return false;
        *msgType = static_cast<int>(type.varint());
        *areaField = payload.number();
        *area = payload.length_delimited();
        return true;
    }
};
