#pragma once

#include <string>

// Bytes written and compared as spaced lower-case hex ("08 04"), as protocol examples are given.
class HexBytes {
public:
    static std::string toHex(const std::string& bytes);
    // Accepts upper or lower case, with or without spaces; returns false on an odd or non-hex digit.
    static bool fromHex(const std::string& hex, std::string* bytes);
    // Like fromHex, but fails the running test on malformed input.
    static std::string parse(const std::string& hex);
};
