/*
 * Answers questions about the client's traffic by asking the host afresh on each call, so a log
 * made early also shows later sends.
 */
#include "support/SentLog.h"

#include <gtest/gtest.h>

#include "support/TestHost.h"

std::vector<DravoMessage> SentLog::envelopes() const { return host_.sentMessages(); }

std::vector<int> SentLog::types() const {
    std::vector<int> types;
    for (const DravoMessage& envelope : envelopes()) types.push_back(envelope.msgtype());
    return types;
}

size_t SentLog::size() const { return host_.frames().size(); }

DravoMessage SentLog::last() const {
    std::vector<DravoMessage> all = envelopes();
    if (all.empty()) {
        // Marks the test failed without stopping it, hence the empty envelope returned below.
        ADD_FAILURE() << "nothing was sent";
        return DravoMessage();
    }
    return all.back();
}
