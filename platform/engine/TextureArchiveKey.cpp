/*
 * Holds the key parts in one process-wide state, created on first use and guarded by a mutex. Each
 * accessor checks the index before it takes the lock, so a bad index never reaches the arrays.
 */
#include "engine/TextureArchiveKey.h"

#include <array>
#include <mutex>

#include "engine/Log.h"

namespace engine {

namespace {
struct KeyState {
    std::mutex mutex;
    std::array<uint32_t, TextureArchiveKey::PART_COUNT> parts{};
    // Kept apart from the values, because an unset part also reads as 0; isComplete therefore
    // counts a part deliberately set to 0 as set.
    std::array<bool, TextureArchiveKey::PART_COUNT> set{};
};

KeyState& state() {
    static KeyState s;
    return s;
}

bool valid(int index) { return index >= 0 && index < TextureArchiveKey::PART_COUNT; }
}  // namespace

void TextureArchiveKey::setPart(int index, uint32_t value) {
    if (!valid(index)) {
        Log::format("TextureArchiveKey: no key part %d; ignored", index);
        return;
    }
    std::lock_guard<std::mutex> lock(state().mutex);
    state().parts[static_cast<size_t>(index)] = value;
    state().set[static_cast<size_t>(index)] = true;
}

uint32_t TextureArchiveKey::getPart(int index) {
    if (!valid(index)) return 0;
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().parts[static_cast<size_t>(index)];
}

bool TextureArchiveKey::isComplete() {
    std::lock_guard<std::mutex> lock(state().mutex);
    for (bool part : state().set) {
        if (!part) return false;
    }
    return true;
}

}  // namespace engine
