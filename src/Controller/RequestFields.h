#pragma once

#include <initializer_list>
#include <vector>

namespace google {
namespace protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
}  // namespace protobuf
}  // namespace google

// The fields of an area message that a request's payload travels in, each of a different message
// class: a controller's createMessage puts the payload into the one of its class.
class RequestFields {
public:
    RequestFields(const google::protobuf::Descriptor* area, std::initializer_list<int> fieldNumbers);

    // Puts `payload` into `message` (of the area class), which owns it from then on; false, with
    // the payload left to the caller, when no listed field is of its class.
    bool place(google::protobuf::Message& message, google::protobuf::Message* payload) const;

private:
    std::vector<const google::protobuf::FieldDescriptor*> fields_;
};
