#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable class names for observation output.
class TypeNames {
public:
    // The demangled name without its namespace ("MoveTo").
    static std::string of(const std::type_info& type);
};

}  // namespace engine
