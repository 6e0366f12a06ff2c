#include "support/CountingBridge.h"

#include "host/ChannelMessage.h"
#include "host/HostLink.h"

namespace {

// The host message that opens the store's purchase sheet for a product.
constexpr const char* kStorePurchaseMessage = "requestProductID";
constexpr const char* kVideoAdMessage = "openVideoAds";

}  // namespace

void CountingBridge::sendCommand(int command, const std::string& first, const std::string& second) {
    desktop_.sendCommand(command, first, second);
}

// Only what goes into an open connection can reach the server; the client sends one frame a call.
void CountingBridge::sendBytes(const unsigned char* bytes, size_t length) {
    if (desktop_.isConnected()) ++framesSent_;
    desktop_.sendBytes(bytes, length);
}

void CountingBridge::showLocalNotification(const std::string& message, int delaySeconds, int id) {
    desktop_.showLocalNotification(message, delaySeconds, id);
}

void CountingBridge::cancelLocalNotification(int id) { desktop_.cancelLocalNotification(id); }

void CountingBridge::sendChannelMessage(const std::string& json) {
    host::ChannelMessage message;
    if (host::ChannelMessage::fromJson(json, &message)) {
        if (message.name() == host::HostLink::kConnectMessage) ++connectsAsked_;
        if (message.name() == kStorePurchaseMessage) ++storePurchasesAsked_;
        if (message.name() == kVideoAdMessage) ++videoAdsAsked_;
    }
    desktop_.sendChannelMessage(json);
}
