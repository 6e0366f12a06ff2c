#pragma once

// The one asker of the server's game list for the whole run, whichever road wants it (the log-in
// screen's accepted log-in, a reconnect's, an arriving lobby still without one): it asks only on a
// connection whose log-in was accepted, never twice within its retry period on one connection, and
// asks again each period until an answer comes; any answer, even an empty list, ends the asking.
//
// Engine's thread only.
class GameListAsker {
public:
    // Far above a real server's answer time, so a slow answer is not asked for twice.
    static constexpr float kRetrySeconds = 10.0f;

    GameListAsker() = default;
    ~GameListAsker();
    GameListAsker(const GameListAsker&) = delete;
    GameListAsker& operator=(const GameListAsker&) = delete;

    // Asks now unless the list is answered, the log-in is not accepted or a request is out.
    void askUnlessAnswered();
    void answered();
    // The request out died with its line: the next accepted log-in asks at once.
    void lineLost();
    // The account is forgotten: the next session asks afresh.
    void sessionEnded();

private:
    void ask();
    void retry();
    void stopRetrying();

    // A request went out on this connection and its period has not run out.
    bool out_ = false;
    bool answered_ = false;
};
