#pragma once

#include <cstdint>

#include "engine/Ref.h"

namespace engine {

// A 64-bit integer held as an engine object, so it can travel in containers of engine objects.
class BoxedInt64 : public Ref {
public:
    static BoxedInt64* create(int64_t value);

    int64_t getValue() const { return value_; }
    void setValue(int64_t value) { value_ = value; }

private:
    explicit BoxedInt64(int64_t value) : value_(value) {}
    int64_t value_;
};

}  // namespace engine
