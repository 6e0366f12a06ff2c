/*
 * Passes commands and frames on to HostLink, turning null texts into empty strings and refusing
 * impossible buffers.
 */
#include "Network/SocketAdapter/HostCalls.h"

#include <cstddef>
#include <string>

#include "engine/Log.h"
#include "host/HostLink.h"

void sendCMDToAndroid(int command, const char* first, const char* second) {
    host::HostLink::sendCommand(command, first != nullptr ? first : "", second != nullptr ? second : "");
}

void sendBytes(const unsigned char* bytes, int length) {
    // Checked before the cast, where -1 would become a huge size_t; null with length 0 passes.
    if (length < 0 || (bytes == nullptr && length > 0)) {
        engine::Log::format("sendBytes: no frame (length %d); nothing sent", length);
        return;
    }
    host::HostLink::sendBytes(bytes, static_cast<size_t>(length));
}
