#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DemoReplies.h"
#include "DemoSession.h"
#include "host/LoopbackFrameServer.h"

// A scripted game server on 127.0.0.1 for running the client without a real one: it accepts one
// client at a time (a new one replaces the old), keeps each player's balance and the store receipts
// it has verified for the run (DemoLedger), answers every log-in request with a successful
// log-in of the guest demo player or of the user-name account it names (each its own balances)
// and the log-out with its answer, the lobby's game-list, server-figure,
// balance and feature requests, the friend list, the rankings, the profile's results, the events,
// the free-coin tabs, the gift code, a video ad watched and the shop's data and verifications, plays one Tài Xỉu round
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
    // True once a client is connected, within `timeout`.
    bool awaitClient(std::chrono::milliseconds timeout) const;
    // Every request read so far, in order.
    std::vector<DravoMessage> requests() const;
    // Any thread: closes the client's connection, as a lost network would.
    void dropClient();

    // For a test: each request's answers go to `route` (on the server's thread) instead of the
    // wire; it writes them, late, twice or never, with `write`.
    using AnswerRoute = std::function<void(const DravoMessage& request, const Replies& answers)>;
    void routeAnswersThrough(AnswerRoute route);
    // An envelope on the wire, and whether it is a repeat of one sent before.
    struct Written {
        DravoMessage envelope;
        bool repeat = false;
    };
    // Any thread: writes the envelope to the connection `connection` counts (see `traffic`) if it is
    // still the client's, and returns whether it went; from another thread it goes on the server's.
    bool write(const DravoMessage& envelope, size_t connection, bool repeat);
    // Every envelope written so far, in order.
    std::vector<Written> written() const;
    // The client's connection now: its count, or 0 while no client is connected.
    size_t currentConnection() const;

private:
    void connected();
    void clientGone();
    void answer(const std::string& envelope);
    Replies repliesTo(const DravoMessage& request);
    static std::string frameOf(const DravoMessage& message);

    // Server thread only.
    DemoSession session_;
    mutable std::mutex trafficLock_;
    mutable std::condition_variable trafficChanged_;
    Traffic traffic_;
    bool clientConnected_ = false;
    std::vector<DravoMessage> requests_;
    std::vector<Written> written_;
    AnswerRoute route_;
    std::thread::id serverThread_;
    // Last: its thread, which calls back into the members above, stops first.
    host::LoopbackFrameServer frames_;
};
