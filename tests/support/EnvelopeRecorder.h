#pragma once

#include <vector>

#include "Network/SocketAdapter/MessageDelegate.h"

// A bare listener (not a MessageHandler): records the msgType of every envelope offered to it and
// the connection events as -1 (made), -2 (failed), -3 (lost). Unregisters itself when destroyed.
class EnvelopeRecorder : public MessageDelegate {
public:
    ~EnvelopeRecorder() override;

    void onMessage(google::protobuf::Message* message) override;
    void onConnectionFail() override { seen_.push_back(-2); }
    void onDisconnected() override { seen_.push_back(-3); }
    void onConnectOK() override { seen_.push_back(-1); }

    const std::vector<int>& seen() const { return seen_; }
    void clear() { seen_.clear(); }

private:
    std::vector<int> seen_;
};
