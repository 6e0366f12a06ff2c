#pragma once

namespace engine {

// The end of every `create`: `fresh` (just made with new, count one) goes to the autorelease pool
// when its init succeeded; otherwise it is released, never deleted behind its count, and null
// comes back.
template <class T>
T* finishCreate(T* fresh, bool initialised) {
    if (!initialised) {
        fresh->release();
        return nullptr;
    }
    fresh->autorelease();
    return fresh;
}

}  // namespace engine
