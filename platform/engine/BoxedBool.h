#pragma once

#include "engine/Ref.h"

namespace engine {

// A boolean held as an engine object, so it can travel in containers of engine objects.
class BoxedBool : public Ref {
public:
    static BoxedBool* create(bool value);

    bool getValue() const { return value_; }
    void setValue(bool value) { value_ = value; }

private:
    explicit BoxedBool(bool value) : value_(value) {}
    bool value_;
};

}  // namespace engine
