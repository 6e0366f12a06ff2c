#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "dravo.pb.h"
#include "host/LoopbackFrameServer.h"

// A game server on 127.0.0.1 (ephemeral port) for tests, over the shared loopback frame server:
// accepts the client's connection (a new one replaces the old), records each request envelope and
// answers it with the envelopes of the first script rule that matches. It can also send frames or
// raw bytes of its own and drop the connection. A request that is not a valid frame holding one
// whole DravoMessage fails the test.
// All socket work happens on the server's thread; waits are bounded, nothing sleeps.
class LoopbackTestServer {
public:
    using Matcher = std::function<bool(const std::string& envelope)>;
    static constexpr std::chrono::milliseconds kWait{5000};

    LoopbackTestServer();
    ~LoopbackTestServer();
    LoopbackTestServer(const LoopbackTestServer&) = delete;
    LoopbackTestServer& operator=(const LoopbackTestServer&) = delete;

    int port() const { return frames_.port(); }

    // Every later request that `matcher` accepts (first matching rule wins) is answered with
    // `replies`, each framed, in order.
    void answer(Matcher matcher, std::vector<std::string> replies);
    static Matcher anyRequest();
    static Matcher requestEquals(const std::string& envelope);
    // Matches on the decoded request.
    static Matcher requestOfType(DravoCommand msgType);
    static Matcher request(std::function<bool(const DravoMessage&)> predicate);

    void sendEnvelope(const std::string& envelope);
    void sendMessage(const DravoMessage& message);
    // Exactly these bytes, written `chunk` bytes per write (separate segments on the wire).
    void sendRaw(const std::string& bytes, size_t chunk = SIZE_MAX);
    void dropConnection();

    bool waitForConnections(size_t count, std::chrono::milliseconds timeout = kWait) const;
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout = kWait) const;
    // True once the current connection has ended (closed by the client or dropped).
    bool waitForClientGone(std::chrono::milliseconds timeout = kWait) const;
    std::vector<std::string> requests() const;
    std::vector<DravoMessage> requestMessages() const;
    size_t connections() const;

private:
    struct Rule {
        Matcher matcher;
        std::vector<std::string> replies;
    };

    void connected();
    void clientGone();
    void handleRequest(const std::string& envelope);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Rule> rules_;
    std::vector<std::string> requests_;
    size_t connections_ = 0;
    bool clientGone_ = false;
    // Last: its thread, which calls back into the members above, stops first.
    host::LoopbackFrameServer frames_;
};
