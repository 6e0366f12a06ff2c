#pragma once

#include <string>

// The wire frame in tests: an unsigned varint32 byte count, then that many bytes of one envelope.
class WireFrame {
public:
    static std::string frame(const std::string& envelope);
    // Splits one whole frame; false when the prefix is malformed or the count does not match the
    // bytes that follow exactly.
    static bool unframe(const std::string& frame, std::string* envelope);
};
