#pragma once

// Ends the "reconnected" mark of a reconnect, so that a later disconnect is handled again: once a
// connection is made (which a log-in needs too), or once the session's owner hears that the wait is
// over while no connection is up (a failed connection ends in that notice). It watches the
// connection flag every frame, whatever screen is running, so neither road of the host's
// connection events nor a change of screen can leave the mark set.
//
// Engine's thread only.
class ReconnectWatch {
public:
    ReconnectWatch() = delete;

    // Called when a silent reconnect starts (the mark has just been set).
    static void start();
    // A wait was told to end (11115).
    static void onWaitingEnded();
    static bool isWatching();

private:
    static void stop();
    static void check();
};
