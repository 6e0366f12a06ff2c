#include "support/SentLog.h"

#include <gtest/gtest.h>

#include "support/TestHost.h"

// The test host itself now decodes every sent envelope as one whole DravoMessage.
void SentLog::checkEnvelopes(TestHost&) {}

std::vector<DravoMessage> SentLog::envelopes() const {
    std::vector<DravoMessage> decoded;
    for (const std::string& bytes : host_.envelopes()) {
        decoded.emplace_back();
        decoded.back().ParseFromString(bytes);
    }
    return decoded;
}

std::vector<int> SentLog::types() const {
    std::vector<int> types;
    for (const DravoMessage& envelope : envelopes()) types.push_back(envelope.msgtype());
    return types;
}

size_t SentLog::size() const { return host_.envelopes().size(); }

DravoMessage SentLog::last() const {
    std::vector<DravoMessage> all = envelopes();
    if (all.empty()) {
        ADD_FAILURE() << "nothing was sent";
        return DravoMessage();
    }
    return all.back();
}
