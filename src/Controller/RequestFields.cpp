/*
 * Looks up an area message's payload fields once, then uses reflection to move each payload into
 * the first field of its class.
 */
#include "Controller/RequestFields.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

RequestFields::RequestFields(const google::protobuf::Descriptor* area, std::initializer_list<int> fieldNumbers) {
    for (int number : fieldNumbers) fields_.push_back(area->FindFieldByNumber(number));
}

bool RequestFields::place(google::protobuf::Message& message, google::protobuf::Message* payload) const {
    for (const google::protobuf::FieldDescriptor* field : fields_) {
        // message_type is null for a field that is not a message, so such a field never matches.
        if (field->message_type() != payload->GetDescriptor()) continue;
        message.GetReflection()->SetAllocatedMessage(&message, payload, field);
        return true;
    }
    return false;
}
