#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace host {

class FrameSplitter;

// The far end of the client's wire on 127.0.0.1 (ephemeral port), for the demo server and the
// tests: accepts one client at a time (a new one replaces the old), splits what it sends into
// varint32-prefixed frames and hands each envelope over; it sends bytes and drops the client on
// request. All socket work happens on its own thread, which also runs every callback.
class LoopbackFrameServer {
public:
    struct Callbacks {
        std::function<void()> connected;
        // One whole frame's envelope. reply() may be called from here.
        std::function<void(const std::string& envelope)> frame;
        std::function<void()> clientGone;
        // The client's bytes were no valid frame; its connection is closed next.
        std::function<void()> malformedFrame;
        // A send or a drop was asked for while no client is connected.
        std::function<void(bool drop)> noClient;
    };

    explicit LoopbackFrameServer(Callbacks callbacks);
    ~LoopbackFrameServer();
    LoopbackFrameServer(const LoopbackFrameServer&) = delete;
    LoopbackFrameServer& operator=(const LoopbackFrameServer&) = delete;

    // Listens and starts the thread; false (logged) when the sockets cannot be made.
    bool start();
    // The listening port; 0 before start.
    int port() const { return port_; }

    // Any thread: these bytes to the client, written `chunk` bytes per write, on the server's thread.
    void send(std::string bytes, size_t chunk = SIZE_MAX);
    // Any thread: closes the client's connection on the server's thread.
    void dropClient();
    // Server thread only (from a callback): writes the bytes now; false when they could not go.
    bool reply(const std::string& bytes);

private:
    struct Order {
        bool drop;
        std::string bytes;
        size_t chunk;
    };

    void run();
    void takeOrders();
    void carryOut(const Order& order);
    void acceptClient();
    void readClient();
    void closeClient();
    void wake();

    Callbacks callbacks_;
    int listener_ = -1;
    int wake_ = -1;
    int port_ = 0;
    // Server thread only, like the splitter of the client's bytes.
    int client_ = -1;
    std::unique_ptr<FrameSplitter> splitter_;
    std::mutex ordersLock_;
    std::deque<Order> orders_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace host
