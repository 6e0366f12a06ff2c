/*
 * Keeps what a message listener is offered as a list of type numbers; anything that is not an
 * envelope fails the running test and is left out.
 */
#include "support/EnvelopeRecorder.h"

#include <gtest/gtest.h>

#include "Network/SocketAdapter/GlobalService.h"
#include "dravo.pb.h"

EnvelopeRecorder::~EnvelopeRecorder() { GlobalService::RemoveMessageListener(this); }

void EnvelopeRecorder::onMessage(google::protobuf::Message* message) {
    auto* envelope = dynamic_cast<DravoMessage*>(message);
    if (envelope == nullptr) {
        ADD_FAILURE() << "a listener was offered something other than an envelope";
        return;
    }
    seen_.push_back(envelope->msgtype());
}
