#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/HexBytes.h"

// Readable views of what a schema file declares and of what a decoded message set aside, for
// comparing with what the protocol fixes in one assertion.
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

    // What a decode yields, as one comparable line: the short text form (declared fields by name,
    // enum values by name, unrecognised fields by number), or "<refused>" when the bytes do not
    // decode as a whole message of the prototype's type.
    static std::string decoded(const google::protobuf::Message& prototype, const std::string& hex) {
        std::string bytes = HexBytes::parse(hex);
        std::unique_ptr<google::protobuf::Message> m(prototype.New());
        if (!m->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return "<refused>";
        return m->ShortDebugString();
    }

    // Imports, messages and enums in declaration order: "imports: a | messages: B C | enums: D".
    static std::string layout(const google::protobuf::FileDescriptor* file) {
        std::string out = "imports:";
        for (int i = 0; i < file->dependency_count(); ++i) out += " " + file->dependency(i)->name();
        out += " | messages:";
        for (int i = 0; i < file->message_type_count(); ++i) out += " " + file->message_type(i)->name();
        out += " | enums:";
        for (int i = 0; i < file->enum_type_count(); ++i) out += " " + file->enum_type(i)->name();
        if (!file->package().empty()) out += " | package: " + file->package();
        return out;
    }

    // Every field of the file that declares a default, as "Message.field=value".
    static std::vector<std::string> declaredDefaults(const google::protobuf::FileDescriptor* file) {
        std::vector<std::string> out;
        for (int m = 0; m < file->message_type_count(); ++m) {
            const auto* type = file->message_type(m);
            for (int f = 0; f < type->field_count(); ++f) {
                const auto* field = type->field(f);
                if (field->has_default_value())
                    out.push_back(type->name() + "." + field->name() + "=" + defaultText(field));
            }
        }
        return out;
    }

    // Every required field of the file, as "Message.field", in declaration order.
    static std::vector<std::string> requiredFields(const google::protobuf::FileDescriptor* file) {
        return fieldsWhere(file, [](const google::protobuf::FieldDescriptor* f) { return f->is_required(); });
    }

    // Every field of the file of one wire type (int64, sint32, float ...), as "Message.field".
    static std::vector<std::string> fieldsOfType(const google::protobuf::FileDescriptor* file,
                                                 google::protobuf::FieldDescriptor::Type type) {
        return fieldsWhere(file, [type](const google::protobuf::FieldDescriptor* f) { return f->type() == type; });
    }

    // An enum's values in declaration order: "NAME=number ...".
    static std::string values(const google::protobuf::EnumDescriptor* e) {
        std::string out;
        for (int i = 0; i < e->value_count(); ++i) {
            if (i) out += " ";
            out += e->value(i)->name() + "=" + std::to_string(e->value(i)->number());
        }
        return out;
    }

private:
    template <typename Predicate>
    static std::vector<std::string> fieldsWhere(const google::protobuf::FileDescriptor* file, Predicate wanted) {
        std::vector<std::string> out;
        for (int m = 0; m < file->message_type_count(); ++m) {
            const auto* type = file->message_type(m);
            for (int f = 0; f < type->field_count(); ++f) {
                if (wanted(type->field(f))) out.push_back(type->name() + "." + type->field(f)->name());
            }
        }
        return out;
    }

    static std::string defaultText(const google::protobuf::FieldDescriptor* field) {
        using F = google::protobuf::FieldDescriptor;
        switch (field->cpp_type()) {
            case F::CPPTYPE_BOOL:
                return field->default_value_bool() ? "true" : "false";
            case F::CPPTYPE_STRING:
                return "\"" + field->default_value_string() + "\"";
            case F::CPPTYPE_INT32:
                return std::to_string(field->default_value_int32());
            case F::CPPTYPE_INT64:
                return std::to_string(field->default_value_int64());
            case F::CPPTYPE_ENUM:
                return field->default_value_enum()->name();
            default:
                return "?";
        }
    }
};
