#pragma once

#include <string>
#include <utility>

#include "engine/Ref.h"

namespace engine {

// A text held as an engine object, so it can travel in containers of engine objects.
class BoxedString : public Ref {
public:
    static BoxedString* create(std::string value);

    const std::string& getValue() const { return value_; }
    void setValue(std::string value) { value_ = std::move(value); }

private:
    explicit BoxedString(std::string value) : value_(std::move(value)) {}
    std::string value_;
};

}  // namespace engine
