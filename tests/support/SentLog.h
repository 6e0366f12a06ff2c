#pragma once

#include <string>
#include <vector>

#include "dravo.pb.h"

class TestHost;

// The envelopes the client has sent, decoded from the test host's record of sent frames.
class SentLog {
public:
    explicit SentLog(const TestHost& host) : host_(host) {}

    // Makes the host refuse (fail the test on) any sent envelope that is not one whole DravoMessage.
    static void checkEnvelopes(TestHost& host);

    std::vector<DravoMessage> envelopes() const;
    std::vector<int> types() const;
    size_t size() const;
    // The last sent envelope; fails the test when nothing was sent.
    DravoMessage last() const;

private:
    const TestHost& host_;
};
