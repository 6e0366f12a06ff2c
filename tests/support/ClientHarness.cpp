/*
 * Installs the client's entry points for the harness's lifetime and feeds connection events and
 * envelopes through the test host.
 */
#include "support/ClientHarness.h"

#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/NativeEntryPoints.h"

ClientHarness::ClientHarness() : sent_(host_) { NativeEntryPoints::install(); }

ClientHarness::~ClientHarness() { NativeEntryPoints::uninstall(); }

void ClientHarness::connect() {
    GlobalService::ConnectServer(kServerHost, kServerPort);
    host_.deliverConnected();
    step();
}

// The lambda may capture the list by reference because the host's thread ends before this returns.
void ClientHarness::receiveOnHostThread(const std::vector<std::string>& envelopes) {
    host_.onHostThread([&envelopes](TestHost& host) {
        for (const std::string& envelope : envelopes) host.deliverEnvelope(envelope);
    });
}
