#pragma once

#include "engine/Ref.h"

namespace engine {

// A 32-bit integer held as an engine object, so it can travel in containers of engine objects.
class BoxedInt : public Ref {
public:
    static BoxedInt* create(int value);

    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }

private:
    explicit BoxedInt(int value) : value_(value) {}
    int value_;
};

}  // namespace engine
