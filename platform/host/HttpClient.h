#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "host/HttpResponse.h"

namespace host {

// GET requests run by libcurl on one worker thread, one after another in the order sent; each
// answer is handed to its callback on the engine's thread, during a frame, so answers arrive in
// the order sent too. Only http and https addresses are fetched (others fail at once, logged); a
// request fails when it takes longer than the time-out, when the body would exceed kMaxBodyBytes
// or when the status is not 2xx. Requests not finished when the client goes get no callback.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse& response)>;
    // Queues a function for the engine's thread (the scheduler's queue by default).
    using EngineThreadPost = std::function<void(std::function<void()>)>;

    static constexpr size_t kMaxBodyBytes = 4u * 1024u * 1024u;
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    // The client of the running program, answering through the engine's scheduler.
    static HttpClient& shared();

    explicit HttpClient(EngineThreadPost post, std::chrono::milliseconds timeout = kDefaultTimeout);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void get(const std::string& address, Callback callback);
    // Sends `body` with the given Content-Type, queued and answered like get. The address is left
    // out of the log, since a posting address may carry a key.
    void post(const std::string& address, const std::string& contentType, const std::string& body, Callback callback);

private:
    struct Request {
        std::string address;
        Callback callback;
        bool isPost = false;
        std::string contentType;
        std::string body;
    };

    void run();
    void enqueue(Request request);
    HttpResponse fetch(const Request& request) const;
    void deliver(Callback callback, HttpResponse response) const;

    const EngineThreadPost post_;
    const std::chrono::milliseconds timeout_;
    std::mutex mutex_;  // guards queue_
    std::condition_variable wake_;
    std::deque<Request> queue_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace host
