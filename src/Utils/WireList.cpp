/*
 * Turns a received list size into the part a reader may walk, logging only when entries are cut.
 */
#include "Utils/WireList.h"

#include "engine/Log.h"

int WireList::kept(int size, int bound, const char* what) {
    if (size <= bound) return size;
    engine::Log::format("%s: %d entries, only the first %d read", what, size, bound);
    return bound;
}

int WireList::tailStart(int size, int bound, const char* what) {
    if (size <= bound) return 0;
    engine::Log::format("%s: %d entries, only the last %d read", what, size, bound);
    // With 120 entries and a bound of 100, reading starts at index 20.
    return size - bound;
}
