#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 (ephemeral port) for tests of downloads. Each path has a scripted
// reply: an image or any body with a status, an answer held back until release() (a slow server),
// bytes that are not HTTP at all, or a body sent without a length. Unknown paths get 404.
// One thread per connection, all joined when the server goes; nothing sleeps.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string contentType = "application/octet-stream";
        std::string body;
        // Send no Content-Length; the body ends when the connection closes.
        bool withoutLength = false;
        // Hold the answer until release() or the server goes.
        bool held = false;
        // Send `body` as it is, with no status line or headers.
        bool raw = false;
    };
    static constexpr std::chrono::milliseconds kWait{5000};

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>"
    std::string url(const std::string& path) const;
    void route(const std::string& path, Reply reply);
    void release();
    std::vector<std::string> requestedPaths() const;
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout = kWait) const;

private:
    void acceptLoop();
    void serve(int fd);
    static std::string readRequestPath(int fd);
    static std::string render(const Reply& reply);

    int port_ = 0;
    int listener_ = -1;
    int wake_ = -1;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> paths_;
    bool released_ = false;
    bool stopping_ = false;
    std::vector<std::thread> connections_;  // acceptor thread only, joined at the end
    std::thread acceptor_;
};
