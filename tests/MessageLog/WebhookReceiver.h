/*
 * Runs a small HTTP server on its own thread, so that a test can post to a real socket and then
 * inspect what arrived. The thread takes one connection at a time, reads it up to the announced
 * length, answers, and appends the text to a list that the test reads under the same mutex. A
 * second descriptor wakes the thread out of its poll when the object is destroyed.
 */
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackSocket.h"

// A webhook on 127.0.0.1 that records each whole request (head and body) and answers 200.
class WebhookReceiver {
public:
    // port_ is declared before listener_, so its initial 0 is in place before listen() fills it
    // in; the other way round the 0 would overwrite the port. The thread starts in the body, once
    // the members it uses exist.
    WebhookReceiver() : listener_(LoopbackSocket::listen(&port_)), wake_(LoopbackSocket::makeWake()) {
        thread_ = std::thread([this] { run(); });
    }
    // The thread must have ended before the descriptors are closed, since it may still be polling
    // them.
    ~WebhookReceiver() {
        LoopbackSocket::signal(wake_);
        thread_.join();
        ::close(listener_);
        ::close(wake_);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/hook"; }
    // Counts requests since construction, not since the call, and returns false after five seconds
    // without enough of them.
    bool waitForRequests(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return requests_.size() >= count; });
    }
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void run() {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wake_, POLLIN, 0}};
        // The wake descriptor is tested first, so shutdown wins over a connection that is waiting
        // too.
        while (::poll(watched, 2, -1) > 0 && !(watched[1].revents & POLLIN)) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            std::string request = readRequest(connection);
            LoopbackSocket::writeAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            ::close(connection);
            // Locked only after the socket work, so a slow client cannot block requests(). The
            // client may therefore have its answer before the request is listed, which is why
            // tests call waitForRequests() first.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(std::move(request));
            arrived_.notify_all();
        }
    }
    static std::string readRequest(int connection) {
        std::string request;
        char buffer[4096];
        // The largest size_t stands for a length not yet known and keeps the loop reading until
        // the head is complete.
        size_t expected = std::string::npos;
        while (request.size() < expected) {
            const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
            const size_t headEnd = request.find("\r\n\r\n");
            const size_t length = request.find("Content-Length: ");
            if (headEnd != std::string::npos && length != std::string::npos && length < headEnd) {
                // The 4 covers the blank line and the 16 skips "Content-Length: ". With the head
                // ending at 100 and a length of 20, reading stops at 124 bytes. The header must
                // lie before headEnd, so the same words in a body do not count.
                expected = headEnd + 4 + std::stoul(request.substr(length + 16));
            } else if (headEnd != std::string::npos) {
                expected = headEnd + 4;
            }
        }
        return request;
    }

    int port_ = 0;
    int listener_;
    int wake_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
