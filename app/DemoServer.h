#pragma once

#include <string>

#include "host/LoopbackFrameServer.h"

class DravoMessage;

// A scripted game server on 127.0.0.1 for running the client without a real one: it accepts one
// client at a time (a new one replaces the old), answers every log-in request with a successful
// log-in of a demo player, the lobby's game-list, server-figure and balance requests and the shop's
// data request with fixed answers, plays one Tài Xỉu round whenever one is asked for, gives the slot
// machine its data and jackpots and lets every spin win two lines, plays one short hand of Tiến Lên
// Miền Nam against three computer players, and logs the requests it has no answer for. Its socket
// work happens on its own thread.
class DemoServer {
public:
    DemoServer();
    DemoServer(const DemoServer&) = delete;
    DemoServer& operator=(const DemoServer&) = delete;

    // False (logged) when the listening socket cannot be made.
    bool start();
    // The listening port; 0 before start.
    int port() const { return frames_.port(); }

private:
    void answer(const std::string& envelope);
    void send(const DravoMessage& message);

    host::LoopbackFrameServer frames_;
};
