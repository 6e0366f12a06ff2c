/*
 * Relays calls between client and host through two process-wide pointers, one for each direction.
 * A relay fetches its pointer with bridgeFor or entryPointsFor, which log when nothing is
 * installed, and then makes the call directly on the caller's thread, with no queue between. Named
 * messages are turned into JSON text by ChannelMessage on the way. The installed objects are not
 * owned here, so they must outlive the calls made through them.
 */
#include "host/HostLink.h"

#include <atomic>

#include "engine/Log.h"
#include "host/ChannelMessage.h"
#include "host/HostBridge.h"
#include "host/HostEntryPoints.h"

namespace host {

namespace {

// A static inside a function is set up on first use, so it works even during another file's static
// initialisation. The atomic protects the pointer, not the lifetime of the object behind it.
std::atomic<HostBridge*>& installedBridge() {
    static std::atomic<HostBridge*> bridge{nullptr};
    return bridge;
}

std::atomic<HostEntryPoints*>& installedEntryPoints() {
    static std::atomic<HostEntryPoints*> entryPoints{nullptr};
    return entryPoints;
}

// Loads the pointer once, so the null check and the caller's use see the same value even if
// setBridge runs in between. The method name serves only the log line; nothing is looked up by it.
HostBridge* bridgeFor(const char* method) {
    HostBridge* bridge = installedBridge().load();
    if (bridge == nullptr) engine::Log::format("HostLink: no host method \"%s\"; the call is lost", method);
    return bridge;
}

HostEntryPoints* entryPointsFor(const char* entryPoint) {
    HostEntryPoints* entryPoints = installedEntryPoints().load();
    if (entryPoints == nullptr) engine::Log::format("HostLink: no client entry point for %s; dropped", entryPoint);
    return entryPoints;
}

}  // namespace

void HostLink::setBridge(HostBridge* bridge) { installedBridge().store(bridge); }

HostBridge* HostLink::bridge() { return installedBridge().load(); }

void HostLink::setEntryPoints(HostEntryPoints* entryPoints) { installedEntryPoints().store(entryPoints); }

HostEntryPoints* HostLink::entryPoints() { return installedEntryPoints().load(); }

void HostLink::sendCommand(int command, const std::string& first, const std::string& second) {
    if (HostBridge* bridge = bridgeFor("receiveCMD")) bridge->sendCommand(command, first, second);
}

void HostLink::sendBytes(const unsigned char* bytes, size_t length) {
    if (HostBridge* bridge = bridgeFor("sendBytes")) bridge->sendBytes(bytes, length);
}

void HostLink::showLocalNotification(const std::string& message, int delaySeconds, int id) {
    if (HostBridge* bridge = bridgeFor("showLocalNotification"))
        bridge->showLocalNotification(message, delaySeconds, id);
}

void HostLink::cancelLocalNotification(int id) {
    if (HostBridge* bridge = bridgeFor("cancelLocalNotification")) bridge->cancelLocalNotification(id);
}

// The bridge is checked before the JSON is built, so without one that work is skipped and the log
// names the lost message. An empty text from toJson is not sent.
void HostLink::sendChannelMessage(const std::string& name, const ChannelParams& params) {
    HostBridge* bridge = bridgeFor(name.c_str());
    if (bridge == nullptr) return;
    const std::string json = ChannelMessage(name, params).toJson();
    if (!json.empty()) bridge->sendChannelMessage(json);
}

// Travels as an ordinary channel message, so a bridge receives it in sendChannelMessage and has to
// pick it out by name.
void HostLink::connect(const std::string& hostName, int port) {
    sendChannelMessage(kConnectMessage, ChannelParams().add(kConnectHostKey, hostName).add(kConnectPortKey, port));
}

void HostLink::closeSocket() { sendChannelMessage(kCloseSocketMessage, ChannelParams()); }

void HostLink::receiveEnvelope(const unsigned char* bytes, size_t length) {
    if (HostEntryPoints* entryPoints = entryPointsFor("a received envelope"))
        entryPoints->receiveEnvelope(bytes, length);
}

void HostLink::receiveCommand(int command, const std::string& text) {
    if (HostEntryPoints* entryPoints = entryPointsFor("a host command")) entryPoints->receiveCommand(command, text);
}

void HostLink::connected() {
    if (HostEntryPoints* entryPoints = entryPointsFor("connected")) entryPoints->connected();
}

void HostLink::connectionFailed() {
    if (HostEntryPoints* entryPoints = entryPointsFor("connection failed")) entryPoints->connectionFailed();
}

void HostLink::disconnected() {
    if (HostEntryPoints* entryPoints = entryPointsFor("disconnected")) entryPoints->disconnected();
}

void HostLink::networkStatus(bool available) {
    if (HostEntryPoints* entryPoints = entryPointsFor("network status")) entryPoints->networkStatus(available);
}

void HostLink::receiveChannelMessage(const std::string& json) {
    if (HostEntryPoints* entryPoints = entryPointsFor("a channel answer")) entryPoints->receiveChannelMessage(json);
}

// The other overload does the lookup and the logging, so here the text is built even when no entry
// points are installed.
void HostLink::receiveChannelMessage(const std::string& selector, const ChannelParams& params) {
    const std::string json = ChannelMessage(selector, params).toJson();
    if (!json.empty()) receiveChannelMessage(json);
}

}  // namespace host
