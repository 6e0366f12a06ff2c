#pragma once

#include <cstdint>
#include <string>

// The Tài Xỉu stake in two parts: the amount on its way to the server and what the player has
// prepared since. An answer confirms only what went out; what was prepared after the press waits
// for the next one. An unanswered amount stays on the slip, so Bet can send it again. Sums stop at
// the 64-bit limits instead of wrapping. Node-free.
class TaiXiuBetSlip {
public:
    // A typed amount: its leading digits ("-500" and "abc" give 0), the largest value when they
    // go beyond the 64-bit range.
    static int64_t readTyped(const std::string& text);

    void add(int64_t amount);
    void replacePrepared(int64_t amount) { prepared_ = amount; }
    void clearPrepared() { prepared_ = 0; }
    // Everything on the slip becomes the amount going out; returns it.
    int64_t send();
    // The server took the amount that went out: returns it and forgets it.
    int64_t confirm();
    void clear();

    // What the slip would send: the unanswered amount and the prepared one.
    int64_t total() const;

private:
    int64_t outgoing_ = 0;
    int64_t prepared_ = 0;
};
