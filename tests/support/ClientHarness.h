#pragma once

#include <string>
#include <vector>

#include "support/FrameStepper.h"
#include "support/SentLog.h"
#include "support/TestHost.h"

// The client wired to a test host: the host is the installed bridge and checks and decodes every
// sent envelope, the client's entry points are installed, frames are stepped on the engine's
// virtual clock and sent envelopes read back decoded.
class ClientHarness {
public:
    static constexpr const char* kServerHost = "127.0.0.1";
    static constexpr int kServerPort = 8001;

    ClientHarness();
    ~ClientHarness();
    ClientHarness(const ClientHarness&) = delete;
    ClientHarness& operator=(const ClientHarness&) = delete;

    TestHost& host() { return host_; }
    const SentLog& sent() const { return sent_; }
    void step(int frames = 1) { stepper_.step(frames); }

    // The log-in connection: ConnectServer, the host reports it connected, one frame.
    void connect();
    // The host's thread hands over these envelopes, one call each, and ends before this returns.
    void receiveOnHostThread(const std::vector<std::string>& envelopes);

private:
    TestHost host_;
    SentLog sent_;
    FrameStepper stepper_;
};
