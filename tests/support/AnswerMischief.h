#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "dravo.pb.h"

// A slow, lossy and repeating network and server between a scripted server and the client, for the
// random-play test. Per answer, with shares the seed draws, the answer goes as it is, never, twice
// (in the same frame, or 1-10 s later), late (0.5-30 s of engine time), after the next answer, or
// followed by an envelope replayed from earlier traffic of another screen; after a spending request
// the connection is now and then dropped just after the request or just before its answer. Every
// envelope it sends is one the server made: only timing, repetition, omission and order change.
// With the crossing kinds too, answers of different kinds cross: an answer held until an answer of
// another kind has gone, a request's burst of answers cut by a lost connection after some of them,
// and the wire stalled for a while, then everything it held in one frame.
// Answers of one kind (one envelope type) keep their order, as one connection keeps it for them,
// and no answer crosses a log-in answer.
// The server's thread routes the answers; the test's thread tells it each frame, which releases
// what is due then, so a seed replays exactly.
class AnswerMischief {
public:
    struct Wire {
        // Writes the envelope on that connection if it is still the client's; false when it is not.
        std::function<bool(const DravoMessage& envelope, size_t connection, bool repeat)> write;
        std::function<void()> drop;
        // The client's connection now, 0 while none.
        std::function<size_t()> connection;
    };

    AnswerMischief(uint32_t seed, Wire wire, bool crossing = false);

    // Server thread: what becomes of one request's answers.
    void route(const DravoMessage& request, const std::vector<DravoMessage>& answers);
    // Test thread, before each frame: the frame about to run; writes what is due by then.
    void atFrame(long frame);
    // From now on answers go as they are; those held still land when due.
    void calmDown();
    bool holdsAny() const;
    // How many times it has dropped the connection.
    size_t drops() const;
    // The shares the seed drew and what was done, for the log.
    std::string summary() const;
    // Each answer held past another kind's, by name ("<held kind> after <kind that went>"), with
    // how many times.
    std::map<std::string, int> crossings() const;

private:
    enum class Fate { AsIs, Never, TwiceNow, TwiceLater, Late, AfterNext, WithReplay, UntilOther };
    struct Held {
        long due;
        size_t connection;
        DravoMessage envelope;
        bool repeat;
        // A repeat goes only while its original is still the latest answer of its kind.
        long original;
        // Drops the connection instead of writing.
        bool dropInstead;
        // Goes as soon as an answer of another kind has, or when due.
        bool untilOther = false;
    };

    Fate drawFate();
    long drawFrames(long from, long to);
    void handle(const DravoMessage& answer, size_t connection);
    void hold(Held held);
    void writeNow(const DravoMessage& envelope, size_t connection, bool repeat);
    void writeReplay(const DravoMessage& answer, size_t connection);
    bool mayBeReplayed(const DravoMessage& envelope) const;
    void dropNow();
    bool cutsTheBurst(const std::vector<DravoMessage>& answers, size_t connection);
    bool stallsTheWire();
    void releaseAfter(const DravoMessage& gone);

    Wire wire_;
    mutable std::mutex lock_;
    std::mt19937 draw_;
    std::map<Fate, double> shares_;
    double dropShare_ = 0;
    bool crossing_ = false;
    double cutBurstShare_ = 0;
    double stallShare_ = 0;
    // While the wire stalls, every answer is held to this frame.
    long stalledUntil_ = 0;
    size_t cutBursts_ = 0;
    size_t stalls_ = 0;
    std::map<std::string, int> crossings_;
    long frame_ = 0;
    bool calm_ = false;
    std::deque<Held> held_;
    // The last frame an answer of each kind is held to, so the next one of its kind does not pass it.
    std::map<int, long> heldUntil_;
    // Per kind, the number of the last answer written, and whether a request of it waits unanswered.
    std::map<int, long> lastWritten_;
    std::map<int, bool> awaited_;
    long written_ = 0;
    std::vector<DravoMessage> replayable_;
    size_t drops_ = 0;
    std::map<Fate, int> done_;
};
