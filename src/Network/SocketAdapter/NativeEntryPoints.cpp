/*
 * Forwards the host's calls to the client objects that handle them, keeping no state of its own.
 * Socket events and received bytes end in NetworkController, which passes them to its delegate on
 * the same calling thread. install must run before the host can reach any of this.
 */
#include "Network/SocketAdapter/NativeEntryPoints.h"

#include <climits>

#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/PhoneHelper.h"
#include "engine/Log.h"
#include "host/HostLink.h"
#include "host/MessageChannel.h"

namespace {
// Built on first use, once even if threads race, and its address never changes, so uninstall can
// compare against it.
NativeEntryPoints& entryPoints() {
    static NativeEntryPoints instance;
    return instance;
}
}  // namespace

void NativeEntryPoints::install() { host::HostLink::setEntryPoints(&entryPoints()); }

void NativeEntryPoints::uninstall() {
    // Entry points that someone else has installed since are left in place.
    if (host::HostLink::entryPoints() == &entryPoints()) host::HostLink::setEntryPoints(nullptr);
}

void NativeEntryPoints::receiveEnvelope(const unsigned char* bytes, size_t length) {
    // The host keeps the bytes valid for the call, so they are parsed in place.
    if (length > static_cast<size_t>(INT_MAX)) {
        // onReceivedByte takes an int, so a larger size would not survive the cast below; INT_MAX
        // itself still passes.
        engine::Log::format("NativeEntryPoints: envelope of %zu bytes is too long; dropped", length);
        return;
    }
    NetworkController::sharedNetworkController()->onReceivedByte(bytes, static_cast<int>(length));
}

void NativeEntryPoints::receiveCommand(int command, const std::string& text) {
    // Without creating the PhoneHelper singleton, which belongs to the engine's thread.
    PhoneHelper::receiveCMDFormJNI(command, text);
}

void NativeEntryPoints::connected() { NetworkController::sharedNetworkController()->onConnectOk(); }

void NativeEntryPoints::connectionFailed() { NetworkController::sharedNetworkController()->onErrorConectSocket(); }

void NativeEntryPoints::disconnected() { NetworkController::sharedNetworkController()->onDisconnect(); }

void NativeEntryPoints::networkStatus(bool available) {
    // Only stores the flag; no delegate is told.
    NetworkController::sharedNetworkController()->setNetworkDevice(available);
}

void NativeEntryPoints::receiveChannelMessage(const std::string& json) { host::MessageChannel::shared().deliver(json); }
