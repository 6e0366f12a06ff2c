/*
 * Turns requests into framed bytes for the host, and the host's bytes and connection callbacks
 * into calls on one delegate. Outgoing, sendMessageNew wraps an area message in an envelope and
 * sendNew writes the frame. Incoming, onReceivedByte parses into a spare envelope and gives it to
 * the delegate. Without a delegate, callbacks are dropped and the connection flags stay as they
 * were, so the delegate has to be set before connect.
 */
#include "Network/SocketAdapter/NetworkController.h"

#include <google/protobuf/io/coded_stream.h>

#include <climits>
#include <memory>

#include "Network/SocketAdapter/AreaTable.h"
#include "Network/SocketAdapter/HostCalls.h"
#include "Network/SocketAdapter/MessageDelegate.h"
#include "engine/Log.h"
#include "host/HostLink.h"

NetworkController* NetworkController::sharedNetworkController() {
    // Never destroyed: the host's threads may still call in while the process ends.
    static NetworkController* instance = new NetworkController();
    return instance;
}

void NetworkController::setMessageDelegate(MessageDelegate* delegate) { delegate_.store(delegate); }

MessageDelegate* NetworkController::getMessageDelegate() const { return delegate_.load(); }

bool NetworkController::connect(const std::string& host, int port) {
    serverHost_ = host;
    serverPort_ = port;
    engine::Log::write("NetworkController::connect");
    host::HostLink::connect(host, port);
    return true;
}

void NetworkController::resetToStart() {
    delegate_.store(nullptr);
    connected_.store(false);
    connecting_.store(false);
    networkDevice_.store(true);
    serverHost_.clear();
    serverPort_ = 0;
}

void NetworkController::closeSocket() {
    engine::Log::write("NetworkController::closeSocket()");
    connected_.store(false);
    connecting_.store(false);
    host::HostLink::closeSocket();
}

void NetworkController::sendMessageNew(google::protobuf::Message* area, DravoCommand msgType) {
    // Takes ownership first, so the early returns below delete the area message instead of leaking
    // it.
    std::unique_ptr<google::protobuf::Message> owned(area);
    if (!isConnected()) return;
    DravoMessage envelope;
    envelope.set_msgtype(msgType);
    if (owned) {
        // A false result leaves the message with `owned`, which frees it on return.
        if (!AreaTable::shared().attach(envelope, owned.get())) {
            engine::Log::format("NetworkController::sendMessageNew: no envelope field for %s; dropped",
                                owned->GetDescriptor()->full_name().c_str());
            return;
        }
        owned.release();  // the envelope owns it now
    }
    sendNew(&envelope);
}

void NetworkController::sendNew(const google::protobuf::Message* envelope) {
    using google::protobuf::io::CodedOutputStream;
    // ByteSizeLong also caches the sizes of nested messages, which SerializeWithCachedSizesToArray
    // relies on below; the envelope must not change in between.
    const size_t size = envelope->ByteSizeLong();
    if (size > static_cast<size_t>(INT_MAX)) {
        engine::Log::format("NetworkController::sendNew: envelope of %zu bytes is too big; dropped", size);
        return;
    }
    const auto count = static_cast<uint32_t>(size);
    // An envelope of 300 bytes needs a 2-byte count, giving a frame of 302 bytes; up to 127 bytes
    // the count takes one.
    const size_t frameLength = CodedOutputStream::VarintSize32(count) + size;
    std::unique_ptr<unsigned char[]> frame(new unsigned char[frameLength]);
    unsigned char* body = CodedOutputStream::WriteVarint32ToArray(count, frame.get());
    envelope->SerializeWithCachedSizesToArray(body);
    sendBytes(frame.get(), static_cast<int>(frameLength));
}

void NetworkController::onConnectOk() {
    // Loaded once, so the null check and the call use the same pointer even if the engine's thread
    // swaps the delegate meanwhile.
    MessageDelegate* delegate = delegate_.load();
    if (delegate == nullptr) return;
    // The flags change before the delegate hears of it, so whoever handles the event already sees
    // the new state.
    connected_.store(true);
    connecting_.store(false);
    delegate->onConnectOK();
}

void NetworkController::onErrorConectSocket() {
    MessageDelegate* delegate = delegate_.load();
    if (delegate == nullptr) return;
    connected_.store(false);
    connecting_.store(false);
    delegate->onConnectionFail();
}

void NetworkController::onDisconnect() {
    MessageDelegate* delegate = delegate_.load();
    if (delegate == nullptr) return;
    connected_.store(false);
    connecting_.store(false);
    delegate->onDisconnected();
}

void NetworkController::onReceivedByte(const unsigned char* bytes, int length) {
    // Null bytes with length 0 go on as an empty envelope, for IsInitialized to judge.
    if (length < 0 || (bytes == nullptr && length > 0)) {
        engine::Log::format("NetworkController::onReceivedByte: no bytes (length %d); dropped", length);
        return;
    }
    // Parsing clears the object first, so nothing of an earlier envelope remains. A frame that
    // fails is destroyed with its object.
    std::unique_ptr<DravoMessage> envelope = spares_.take(static_cast<size_t>(length));
    // Partial parse and our own completeness check, so a bad frame is logged on the engine's log
    // instead of the protocol library's.
    if (!envelope->ParsePartialFromArray(bytes, length) || !envelope->IsInitialized()) {
        engine::Log::format("NetworkController::onReceivedByte: %d bytes are not one whole envelope; dropped", length);
        return;
    }
    MessageDelegate* delegate = delegate_.load();
    if (delegate == nullptr) return;
    // Must come before the hand-over: after release the envelope belongs to the delegate and may
    // already be in use on the other thread.
    if (static_cast<size_t>(length) > EnvelopeSpares::kLargestKeptFrame) spares_.markLarge(envelope.get());
    delegate->onMessage(envelope.release());
}
