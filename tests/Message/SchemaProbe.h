#pragma once

#include <cstdint>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <string>
#include <utility>
#include <vector>

// Readable views of what a schema file declares and of what a decoded message set aside,
// for comparing with expected lists in one assertion.
class SchemaProbe {
public:
    using EnumValues = std::vector<std::pair<std::string, int>>;
    using UnknownVarints = std::vector<std::pair<int, uint64_t>>;

    static std::vector<std::string> imports(const google::protobuf::FileDescriptor* file) {
        std::vector<std::string> names;
        for (int i = 0; i < file->dependency_count(); ++i) names.push_back(file->dependency(i)->name());
        return names;
    }

    static std::vector<std::string> messageNames(const google::protobuf::FileDescriptor* file) {
        std::vector<std::string> names;
        for (int i = 0; i < file->message_type_count(); ++i) names.push_back(file->message_type(i)->name());
        return names;
    }

    static std::vector<std::string> enumNames(const google::protobuf::FileDescriptor* file) {
        std::vector<std::string> names;
        for (int i = 0; i < file->enum_type_count(); ++i) names.push_back(file->enum_type(i)->name());
        return names;
    }

    static EnumValues enumValues(const google::protobuf::EnumDescriptor* e) {
        EnumValues values;
        for (int i = 0; i < e->value_count(); ++i) values.emplace_back(e->value(i)->name(), e->value(i)->number());
        return values;
    }

    // Every varint among the message's own unknown fields, as (field number, value).
    static UnknownVarints unknownVarints(const google::protobuf::Message& msg) {
        const auto& unknown = msg.GetReflection()->GetUnknownFields(msg);
        UnknownVarints out;
        for (int i = 0; i < unknown.field_count(); ++i) {
            if (unknown.field(i).type() == google::protobuf::UnknownField::TYPE_VARINT) {
                out.emplace_back(unknown.field(i).number(), unknown.field(i).varint());
            }
        }
        return out;
    }
};
