#pragma once

#include <string>
#include <vector>

#include "dravo.pb.h"

class TestHost;

// The envelopes the client has sent, as the test host decoded them.
class SentLog {
public:
    explicit SentLog(const TestHost& host) : host_(host) {}

    std::vector<DravoMessage> envelopes() const;
    std::vector<int> types() const;
    size_t size() const;
    // The last sent envelope; fails the test when nothing was sent.
    DravoMessage last() const;

private:
    const TestHost& host_;
};
