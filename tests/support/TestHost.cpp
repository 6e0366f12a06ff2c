/*
 * Turns calls made through the host bridge into records and plays the host's side by forwarding to
 * HostLink. Outgoing bytes lose their count prefix, are decoded, and are stored only once both
 * steps succeed; channel JSON is parsed before storing in the same way. A single mutex guards the
 * five record lists, so client threads may send while a test reads, and each getter returns a copy
 * taken under it. The deliver calls do not hold that mutex, so the client can send from inside
 * one.
 */
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include "host/HostLink.h"
#include "support/HexBytes.h"
#include "support/WireFrame.h"

TestHost::TestHost() { host::HostLink::setBridge(this); }

TestHost::~TestHost() {
    // Clears the bridge only while it is still this object, so destroying an older host leaves a
    // newer one installed.
    if (host::HostLink::bridge() == this) host::HostLink::setBridge(nullptr);
}

void TestHost::sendCommand(int command, const std::string& first, const std::string& second) {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.push_back(Command{command, first, second});
}

void TestHost::sendBytes(const unsigned char* bytes, size_t length) {
    const std::string frame(reinterpret_cast<const char*>(bytes), length);
    std::string envelope;
    // Returns without recording when the count is wrong, so frames_ holds only whole frames and a
    // test can check that nothing was stored.
    if (!WireFrame::unframe(frame, &envelope)) {
        ADD_FAILURE() << "sent bytes are not one whole frame: " << HexBytes::toHex(frame);
        return;
    }
    DravoMessage message;
    // Parses exactly these bytes and requires every required field at every level.
    if (!message.ParseFromArray(envelope.data(), static_cast<int>(envelope.size()))) {
        ADD_FAILURE() << "sent envelope is not a whole DravoMessage (missing: " << message.InitializationErrorString()
                      << "): " << HexBytes::toHex(envelope);
        return;
    }
    // Locked only after parsing, which touches nothing but locals. The thread id is the sender's,
    // since this runs on the calling thread.
    std::lock_guard<std::mutex> lock(mutex_);
    frames_.push_back(SentFrame{frame, envelope, std::move(message), std::this_thread::get_id()});
}

void TestHost::showLocalNotification(const std::string& message, int delaySeconds, int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    shown_.push_back(Notification{message, delaySeconds, id});
}

void TestHost::cancelLocalNotification(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_.push_back(id);
}

void TestHost::sendChannelMessage(const std::string& json) {
    host::ChannelMessage message;
    if (!host::ChannelMessage::fromJson(json, &message)) {
        ADD_FAILURE() << "channel message is not the channel's JSON: " << json;
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    channelMessages_.push_back(std::move(message));
}

std::vector<TestHost::Command> TestHost::commands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

// Sends made after this call do not appear in the copy, and a reference to one of its elements
// lasts only as long as the returned vector.
std::vector<TestHost::SentFrame> TestHost::frames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
}

std::vector<std::string> TestHost::envelopes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const auto& frame : frames_) out.push_back(frame.envelope);
    return out;
}

std::vector<DravoMessage> TestHost::sentMessages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<DravoMessage> out;
    for (const auto& frame : frames_) out.push_back(frame.message);
    return out;
}

std::vector<host::ChannelMessage> TestHost::channelMessages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return channelMessages_;
}

std::vector<host::ChannelMessage> TestHost::channelMessages(const std::string& name) const {
    // Keeps the sending order; a name that was not sent gives an empty list.
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<host::ChannelMessage> out;
    for (const auto& message : channelMessages_) {
        if (message.name() == name) out.push_back(message);
    }
    return out;
}

std::vector<TestHost::Notification> TestHost::shownNotifications() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return shown_;
}

std::vector<int> TestHost::cancelledNotifications() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cancelled_;
}

// Empties the five lists under one lock, so no record can slip in between the clears. The bridge
// stays installed.
void TestHost::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.clear();
    frames_.clear();
    channelMessages_.clear();
    shown_.clear();
    cancelled_.clear();
}

// Takes the envelope without a count prefix, unlike sendBytes, which expects one.
void TestHost::deliverEnvelope(const std::string& envelope) {
    host::HostLink::receiveEnvelope(reinterpret_cast<const unsigned char*>(envelope.data()), envelope.size());
}

void TestHost::deliverMessage(const DravoMessage& message) { deliverEnvelope(message.SerializeAsString()); }

void TestHost::deliverCommand(int command, const std::string& text) { host::HostLink::receiveCommand(command, text); }

void TestHost::deliverConnected() { host::HostLink::connected(); }

void TestHost::deliverConnectionFailed() { host::HostLink::connectionFailed(); }

void TestHost::deliverDisconnected() { host::HostLink::disconnected(); }

void TestHost::deliverNetworkStatus(bool available) { host::HostLink::networkStatus(available); }

void TestHost::deliverChannelMessage(const std::string& selector, const host::ChannelParams& params) {
    host::HostLink::receiveChannelMessage(selector, params);
}

void TestHost::deliverChannelJson(const std::string& json) { host::HostLink::receiveChannelMessage(json); }

void TestHost::onHostThread(const std::function<void(TestHost&)>& calls) {
    // calls is captured by reference, which holds because the join below waits for the thread
    // before returning. An exception leaving calls would end the process, as on any std::thread.
    std::thread hostThread([this, &calls] { calls(*this); });
    hostThread.join();
}
