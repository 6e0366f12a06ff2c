#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Network/SocketAdapter/EnvelopeSpares.h"
#include "Network/SocketAdapter/SocketListener.h"
#include "dravo.pb.h"

class MessageDelegate;

// The client's side of the host-owned socket: asks the host to connect or close, keeps the
// connection flags, frames outgoing envelopes and parses incoming ones.
//
// The SocketListener operations and setNetworkDevice run on the host's thread; everything else on
// the engine's. The flags and the delegate are atomic because both threads touch them.
class NetworkController : public SocketListener {
public:
    static NetworkController* sharedNetworkController();

    // Not owned. Set only on the engine's thread.
    void setMessageDelegate(MessageDelegate* delegate);
    MessageDelegate* getMessageDelegate() const;

    // Asks the host to connect; the answer comes as one of the connection callbacks.
    bool connect(const std::string& host, int port);
    // Asks the host to close. The connection counts as gone from here on, so nothing is sent
    // into a socket that is going away and a later log-in starts from "not connected".
    void closeSocket();

    bool isConnected() const { return connected_.load(); }
    bool isConnecting() const { return connecting_.load(); }
    void setIsConnecting(bool connecting) { connecting_.store(connecting); }
    bool isNetworkDevice() const { return networkDevice_.load(); }
    void setNetworkDevice(bool available) { networkDevice_.store(available); }
    const std::string& getServerHost() const { return serverHost_; }
    int getServerPort() const { return serverPort_; }

    // Sends one request: `area` (owned from here on, may be null for the ping) goes into the
    // envelope field of its class under `msgType`. Dropped when not connected.
    void sendMessageNew(google::protobuf::Message* area, DravoCommand msgType);
    // Frames one envelope (varint32 count, then the encoded envelope, in one buffer) and hands it
    // to the host. The envelope stays the caller's.
    void sendNew(const google::protobuf::Message* envelope);

    void onConnectOk() override;
    void onErrorConectSocket() override;
    void onDisconnect() override;
    void onReceivedByte(const unsigned char* bytes, int length) override;

    // Engine's thread: delivered envelopes are kept to parse into again (see EnvelopeSpares).
    void recycle(std::vector<std::unique_ptr<DravoMessage>>& delivered) { spares_.giveBack(delivered); }
    const EnvelopeSpares& spares() const { return spares_; }

    // No delegate, no server and the flags of a fresh process; the connection is already gone.
    void resetToStart();

private:
    NetworkController() = default;

    std::atomic<MessageDelegate*> delegate_{nullptr};
    std::atomic<bool> connected_{false};
    std::atomic<bool> networkDevice_{true};
    std::atomic<bool> connecting_{false};
    EnvelopeSpares spares_;
    std::string serverHost_;
    int serverPort_ = 0;
};
