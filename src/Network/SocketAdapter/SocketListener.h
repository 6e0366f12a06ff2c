#pragma once

// How the host's connection callbacks reach the client. Called on a thread of the host's.
class SocketListener {
public:
    virtual ~SocketListener() = default;

    virtual void onConnectOk() = 0;
    virtual void onErrorConectSocket() = 0;
    virtual void onDisconnect() = 0;
    // One whole encoded envelope without its count prefix; the bytes stay the caller's.
    virtual void onReceivedByte(const unsigned char* bytes, int length) = 0;
};
