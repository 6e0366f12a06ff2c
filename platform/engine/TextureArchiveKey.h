#pragma once

#include <cstdint>

namespace engine {

// The 128-bit key of encrypted texture archives, set at start-up as four 32-bit parts (0 to 3). The
// engine reads no archives; the key is kept so the start-up can be checked. It is never logged.
class TextureArchiveKey {
public:
    static constexpr int PART_COUNT = 4;

    // An index outside 0..3 is ignored and logged.
    static void setPart(int index, uint32_t value);
    static uint32_t getPart(int index);
    // Whether all four parts have been set.
    static bool isComplete();
};

}  // namespace engine
