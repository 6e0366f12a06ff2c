#include "Network/SocketAdapter/NetworkController.h"

#include <google/protobuf/io/coded_stream.h>

#include <climits>
#include <memory>

#include "Network/SocketAdapter/HostCalls.h"
#include "Network/SocketAdapter/MessageDelegate.h"
#include "engine/Log.h"
#include "host/HostLink.h"

namespace {

// Puts `area` into the envelope field of its class; the field follows the class alone, never
// msgType (a Tiến Lên request is a tlMsg under 6, 7, 8 or 9). False when the class has no field.
bool attachArea(DravoMessage& envelope, google::protobuf::Message* area) {
    const google::protobuf::Descriptor* type = area->GetDescriptor();
    if (type == LoginMessage::descriptor()) {
        envelope.set_allocated_loginmsg(static_cast<LoginMessage*>(area));
    } else if (type == SystemMessage::descriptor()) {
        envelope.set_allocated_systemmsg(static_cast<SystemMessage*>(area));
    } else if (type == PlayerMessage::descriptor()) {
        envelope.set_allocated_playermsg(static_cast<PlayerMessage*>(area));
    } else if (type == PaymentMessage::descriptor()) {
        envelope.set_allocated_paymentmsg(static_cast<PaymentMessage*>(area));
    } else if (type == TLMessage::descriptor()) {
        envelope.set_allocated_tlmsg(static_cast<TLMessage*>(area));
    } else if (type == MBMessage::descriptor()) {
        envelope.set_allocated_mbmsg(static_cast<MBMessage*>(area));
    } else if (type == CatteMessage::descriptor()) {
        envelope.set_allocated_cattemsg(static_cast<CatteMessage*>(area));
    } else if (type == CaoMessage::descriptor()) {
        envelope.set_allocated_caomsg(static_cast<CaoMessage*>(area));
    } else if (type == SlotMachineMessage::descriptor()) {
        envelope.set_allocated_slotmachinemsg(static_cast<SlotMachineMessage*>(area));
    } else if (type == EventMessage::descriptor()) {
        envelope.set_allocated_eventmsg(static_cast<EventMessage*>(area));
    } else if (type == MiniPokerMessage::descriptor()) {
        envelope.set_allocated_minipokermsg(static_cast<MiniPokerMessage*>(area));
    } else if (type == ThreePairMessage::descriptor()) {
        envelope.set_allocated_threepairmsg(static_cast<ThreePairMessage*>(area));
    } else if (type == MiniGameMessage::descriptor()) {
        envelope.set_allocated_minigamemsg(static_cast<MiniGameMessage*>(area));
    } else if (type == ChatMessage::descriptor()) {
        envelope.set_allocated_chatmsg(static_cast<ChatMessage*>(area));
    } else if (type == FreeCoinMessage::descriptor()) {
        envelope.set_allocated_freecoinmsg(static_cast<FreeCoinMessage*>(area));
    } else {
        return false;
    }
    return true;
}

}  // namespace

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

void NetworkController::closeSocket() {
    engine::Log::write("NetworkController::closeSocket()");
    connected_.store(false);
    connecting_.store(false);
    host::HostLink::closeSocket();
}

void NetworkController::sendMessageNew(google::protobuf::Message* area, DravoCommand msgType) {
    std::unique_ptr<google::protobuf::Message> owned(area);
    if (!isConnected()) return;
    DravoMessage envelope;
    envelope.set_msgtype(msgType);
    if (owned) {
        if (!attachArea(envelope, owned.get())) {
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
    const size_t size = envelope->ByteSizeLong();
    if (size > static_cast<size_t>(INT_MAX)) {
        engine::Log::format("NetworkController::sendNew: envelope of %zu bytes is too big; dropped", size);
        return;
    }
    const auto count = static_cast<uint32_t>(size);
    const size_t frameLength = CodedOutputStream::VarintSize32(count) + size;
    std::unique_ptr<unsigned char[]> frame(new unsigned char[frameLength]);
    unsigned char* body = CodedOutputStream::WriteVarint32ToArray(count, frame.get());
    envelope->SerializeWithCachedSizesToArray(body);
    sendBytes(frame.get(), static_cast<int>(frameLength));
}

void NetworkController::onConnectOk() {
    MessageDelegate* delegate = delegate_.load();
    if (delegate == nullptr) return;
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
    if (length < 0 || (bytes == nullptr && length > 0)) {
        engine::Log::format("NetworkController::onReceivedByte: no bytes (length %d); dropped", length);
        return;
    }
    std::unique_ptr<DravoMessage> envelope = spares_.take(static_cast<size_t>(length));
    // Partial parse and our own completeness check, so a bad frame is logged on the engine's log
    // instead of the protocol library's.
    if (!envelope->ParsePartialFromArray(bytes, length) || !envelope->IsInitialized()) {
        engine::Log::format("NetworkController::onReceivedByte: %d bytes are not one whole envelope; dropped",
                            length);
        return;
    }
    MessageDelegate* delegate = delegate_.load();
    if (delegate == nullptr) return;
    if (static_cast<size_t>(length) > EnvelopeSpares::kLargestKeptFrame) spares_.markLarge(envelope.get());
    delegate->onMessage(envelope.release());
}
