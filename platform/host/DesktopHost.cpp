/*
 * Serves the client's requests on the desktop, with at most one current TCP connection. A connect
 * message passes through sendChannelMessage and dispatch to connect, which starts a thread in
 * runConnection; that thread opens the socket, reports the outcome through HostLink and stays in
 * readFrames until the stream ends. Both sides share the connection object by shared_ptr, and
 * mutex_ covers only the pointer, not the socket calls. A connection stopped on request ends
 * without a report, while one that ends otherwise is reported as failed or lost.
 */
#include "host/DesktopHost.h"

#include <cstdlib>
#include <vector>

#include "engine/Log.h"
#include "host/BrowserLauncher.h"
#include "host/ChannelMessage.h"
#include "host/DeviceInfo.h"
#include "host/FrameSplitter.h"
#include "host/HostLink.h"
#include "host/TcpConnection.h"
#include "host/WebAddress.h"

namespace host {

namespace {

// Size of one read, not a frame limit: FrameSplitter gathers a longer frame over several reads.
constexpr size_t kReadChunkBytes = 64 * 1024;

const char* describe(FrameSplitter::Status status) {
    return status == FrameSplitter::Status::FrameTooLarge ? "a frame above the size limit" : "a malformed count prefix";
}

bool parsePort(const std::string& text, int* port) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "8080x" leaves end on 'x' and is
    // refused. An overflowing number comes back as LONG_MAX or LONG_MIN and fails the range check.
    if (text.empty() || *end != '\0' || value <= 0 || value > 65535) return false;
    *port = static_cast<int>(value);
    return true;
}

}  // namespace

DesktopHost::DesktopHost(Settings settings)
    : settings_(std::move(settings)),
      browserOpener_([](const std::string& address) { BrowserLauncher::open(address); }) {}

// Destroying a std::thread that is still joinable ends the process, so the thread is joined first.
DesktopHost::~DesktopHost() { endConnection(); }

void DesktopHost::sendCommand(int command, const std::string&, const std::string&) {
    // The texts are a phone number and a message: kept out of the log.
    engine::Log::format("DesktopHost: command %d is not available on the desktop", command);
}

void DesktopHost::sendBytes(const unsigned char* bytes, size_t length) {
    std::shared_ptr<TcpConnection> connection;
    {
        // The copy keeps the connection alive if closeSocket drops the member meanwhile, and the
        // send below runs without holding mutex_.
        std::lock_guard<std::mutex> lock(mutex_);
        connection = connection_;
    }
    if (!connection || !connection->isOpen()) {
        engine::Log::format("DesktopHost::sendBytes: not connected; %zu bytes not sent", length);
        return;
    }
    // A failed write shuts the socket down; the loss is reported by the reader, never from here.
    connection->sendAll(bytes, length, settings_.sendTimeout);
}

void DesktopHost::showLocalNotification(const std::string&, int delaySeconds, int id) {
    engine::Log::format("DesktopHost: local notification %d in %d s is not available on the desktop", id, delaySeconds);
}

void DesktopHost::cancelLocalNotification(int id) {
    engine::Log::format("DesktopHost: no local notification %d to cancel on the desktop", id);
}

void DesktopHost::sendChannelMessage(const std::string& json) {
    ChannelMessage message;
    if (ChannelMessage::fromJson(json, &message)) dispatch(message);
}

void DesktopHost::dispatch(const ChannelMessage& message) {
    const std::string& name = message.name();
    const ChannelParams& params = message.params();
    if (name == HostLink::kConnectMessage) {
        int port = 0;
        if (!parsePort(params.text(HostLink::kConnectPortKey), &port)) {
            engine::Log::write("DesktopHost: connect without a valid port; reported as failed");
            // Reported on the caller's own thread, before connect() is reached, so an earlier
            // connection stays as it was.
            HostLink::connectionFailed();
            return;
        }
        connect(params.text(HostLink::kConnectHostKey), port);
    } else if (name == HostLink::kCloseSocketMessage) {
        closeSocket();
    } else if (name == "openBrowser") {
        openBrowser(params.text("url"));
    } else if (name == "getClientInfor") {
        answerClientInformation();
    } else {
        engine::Log::format("DesktopHost: no host method \"%s\"; ignored", name.c_str());
    }
}

// Answers from inside the request: the client's entry point is called before sendChannelMessage
// returns.
void DesktopHost::answerClientInformation() const {
    ChannelParams info;
    info.add("deviceid", DeviceInfo::deviceId())
        .add("version", settings_.version)
        .add("model", DeviceInfo::model())
        .add("os", DeviceInfo::osName())
        .add("osversion", DeviceInfo::osVersion())
        .add("bundleID", settings_.packageId)
        .add("modelDevice", DeviceInfo::model())
        .add("softwareVersion", settings_.version)
        .add("mediaSource", "")
        .add("campaign", "");
    HostLink::receiveChannelMessage("receiveClientInfor", info);
}

void DesktopHost::connect(const std::string& hostName, int port) {
    // An entry point that runs on the connection's thread could lead here, and endConnection would
    // then make that thread join itself.
    if (connectionThread_.get_id() == std::this_thread::get_id()) {
        engine::Log::write("DesktopHost::connect: called on the connection's own thread; ignored");
        return;
    }
    // Must come before the assignment to connectionThread_ below, because assigning over a
    // joinable std::thread ends the process.
    endConnection();
    auto connection = std::make_shared<TcpConnection>();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connection_ = connection;
    }
    // connection_ is already set at this point, so a closeSocket during the opening finds it. The
    // thread gets its own copies of the arguments and uses no member of this object.
    connectionThread_ = std::thread(&DesktopHost::runConnection, connection, hostName, port, settings_.connectTimeout);
}

// Swapping the pointer out makes a second call a no-op. The thread is not joined here; the next
// connect or the destructor does that.
void DesktopHost::closeSocket() {
    std::shared_ptr<TcpConnection> connection;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connection.swap(connection_);
    }
    if (connection) connection->stop();
}

bool DesktopHost::isConnected() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The pointer alone is not enough: it is set while the connection is still opening and stays
    // set after a loss.
    return connection_ && connection_->isOpen();
}

void DesktopHost::openBrowser(const std::string& address) {
    std::string checked;
    if (!WebAddress::isHttpOrHttps(address, &checked)) {
        engine::Log::write("DesktopHost::openBrowser: refused an address that is not http or https");
        return;
    }
    browserOpener_(checked);
}

void DesktopHost::setBrowserOpener(BrowserOpener opener) { browserOpener_ = std::move(opener); }

void DesktopHost::endConnection() {
    closeSocket();
    // Comes after the stop, or the join could wait for as long as the server keeps the connection
    // open. Before the first connect there is nothing to join.
    if (connectionThread_.joinable()) connectionThread_.join();
}

void DesktopHost::runConnection(std::shared_ptr<TcpConnection> connection, std::string hostName, int port,
                                std::chrono::milliseconds timeout) {
    if (!connection->open(hostName, port, timeout)) {
        // Tells a close requested during the opening from a real failure; only the failure is
        // reported.
        if (connection->stopped()) return;
        engine::Log::format("DesktopHost: connecting to %s:%d failed", hostName.c_str(), port);
        HostLink::connectionFailed();
        return;
    }
    // Called before the first read on the same thread, so the client hears of the connection
    // before any of its envelopes.
    HostLink::connected();
    readFrames(*connection);
}

void DesktopHost::readFrames(TcpConnection& connection) {
    FrameSplitter splitter;
    std::vector<unsigned char> buffer(kReadChunkBytes);
    while (true) {
        const ssize_t n = connection.receive(buffer.data(), buffer.size());
        if (n <= 0) break;
        const FrameSplitter::Status status = splitter.feed(buffer.data(), static_cast<size_t>(n),
                                                           [&connection](const unsigned char* frame, size_t length) {
                                                               // Checked for each frame, because one read can
                                                               // complete several and a close may arrive between
                                                               // two of them.
                                                               if (!connection.stopped())
                                                                   HostLink::receiveEnvelope(frame, length);
                                                           });
        if (status != FrameSplitter::Status::Ok) {
            engine::Log::format("DesktopHost: the server sent %s; closing the connection", describe(status));
            break;
        }
    }
    // Also reached after a framing error, when the socket may still be open.
    connection.shutDown();
    if (connection.stopped()) return;
    engine::Log::write("DesktopHost: connection lost");
    HostLink::disconnected();
}

}  // namespace host
