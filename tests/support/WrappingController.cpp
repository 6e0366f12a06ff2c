/*
 * Wraps a chat line into a new message, counting each call whether or not it has a payload.
 */
#include "support/WrappingController.h"

#include <gtest/gtest.h>

#include "dravo.pb.h"

google::protobuf::Message* WrappingController::createMessage(int subCommand, google::protobuf::Message* payload) {
    ++wrapped_;
    auto* area = new ChatMessage();
    area->set_command(static_cast<ChatCommand>(subCommand));
    if (payload != nullptr) {
        auto* line = dynamic_cast<ChatBoxInfo*>(payload);
        if (line == nullptr) {
            ADD_FAILURE() << "payload is not a ChatBoxInfo";
            delete payload;
        } else {
            // Hands the line over to area, which deletes it from then on.
            area->set_allocated_chat(line);
        }
    }
    return area;
}
