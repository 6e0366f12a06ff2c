#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/Log.h"

// Reads an integer from the wire into an enum only when it is one of the enum's values: loading
// any other number into the enum is undefined (and a switch over it reaches no case).
class WireEnum {
public:
    // True, with `*out` set, when `value` is one of `known`; false, `*out` untouched and the value
    // logged under `what`, otherwise.
    template <class Enum>
    static bool read(long long value, std::initializer_list<Enum> known, Enum* out, const char* what) {
        auto match = std::find_if(known.begin(), known.end(),
                                  [value](Enum candidate) { return static_cast<long long>(candidate) == value; });
        if (match == known.end()) {
            engine::Log::format("%s: %lld is no known value; ignored", what, value);
            return false;
        }
        *out = *match;
        return true;
    }

    // `value` as the enum when known, `fallback` (the default the answer's handling gives) otherwise.
    template <class Enum>
    static Enum readOr(long long value, std::initializer_list<Enum> known, Enum fallback, const char* what) {
        Enum read = fallback;
        WireEnum::read(value, known, &read, what);
        return read;
    }
};
