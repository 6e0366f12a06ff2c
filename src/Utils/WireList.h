#pragma once

#include <cstddef>

// Reads a list whose length the server decides only up to a bound no real table reaches, so a
// damaged list costs no more than a full room would.
class WireList {
public:
    // Everyone a room can hold, players and watchers together; also bounds a stop's entries.
    static constexpr int kRoomPeople = 64;
    // A whole deck: no hand, pile or board holds more.
    static constexpr int kDeckCards = 52;

    // How many of `size` entries to read: all of them up to `bound`; the rest are logged under
    // `what` and left unread.
    static int kept(int size, int bound, const char* what);
};
