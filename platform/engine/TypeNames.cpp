/*
 * Turns a type's mangled name into a short readable one, so that engine::Node gives "Node"; if
 * demangling fails, the raw name is used.
 */
#include "engine/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeNames::of(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc, and free accepts null.
    std::free(demangled);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
