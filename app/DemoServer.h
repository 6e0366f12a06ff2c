#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "DemoReplies.h"
#include "DemoSession.h"
#include "host/LoopbackFrameServer.h"

// A scripted game server on 127.0.0.1 for running the client without a real one: it accepts one
// client at a time (a new one replaces the old), answers every log-in request with a successful
// log-in of a demo player and the log-out with its answer, the lobby's game-list, server-figure,
// balance and feature requests, the friend list, the rankings, the profile's results, the events,
// the free-coin tabs, the gift code and the shop's data and verifications, plays one Tài Xỉu round
// whenever one is asked for and takes its stakes, gives the slot machine and Mini Poker their data,
// jackpots and histories and answers their spins and the slot machine's bonus game, gives Tài Xỉu
// its stakes history and chart, answers the chat boxes, seats the player at a
// table of every card game and lets it leave, plays one short hand of Tiến Lên Miền Nam against
// three computer players, and logs the requests it has no answer for. Its socket work happens on
// its own thread.
class DemoServer {
public:
    DemoServer();
    DemoServer(const DemoServer&) = delete;
    DemoServer& operator=(const DemoServer&) = delete;

    // False (logged) when the listening socket cannot be made.
    bool start();
    // The listening port; 0 before start.
    int port() const { return frames_.port(); }

    // What has gone over the wire so far, for a test that waits until every request is answered.
    struct Traffic {
        size_t connections = 0;
        // Requests read and answered.
        size_t requests = 0;
        // Answers written to the client.
        size_t envelopes = 0;
    };
    Traffic traffic() const;
    // True once `count` requests have been read and answered, within `timeout`.
    bool awaitRequests(size_t count, std::chrono::milliseconds timeout) const;
    // Every request read so far, in order.
    std::vector<DravoMessage> requests() const;
    // Any thread: closes the client's connection, as a lost network would.
    void dropClient();

private:
    void connected();
    void answer(const std::string& envelope);
    Replies repliesTo(const DravoMessage& request);
    bool send(const DravoMessage& message);

    // Server thread only.
    DemoSession session_;
    mutable std::mutex trafficLock_;
    mutable std::condition_variable trafficChanged_;
    Traffic traffic_;
    std::vector<DravoMessage> requests_;
    // Last: its thread, which calls back into the members above, stops first.
    host::LoopbackFrameServer frames_;
};
