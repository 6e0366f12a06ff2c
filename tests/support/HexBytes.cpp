/*
 * Converts between raw bytes and spaced hex text, so that tests can state and compare protocol
 * bytes readably.
 */
#include "support/HexBytes.h"

#include <gtest/gtest.h>
#include <cctype>

std::string HexBytes::toHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 3);
    // The unsigned type keeps the shift from going negative for bytes of 0x80 and above.
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += kDigits[c >> 4];
        out += kDigits[c & 0x0f];
    }
    return out;
}

static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool HexBytes::fromHex(const std::string& hex, std::string* bytes) {
    bytes->clear();
    // Holds the first digit of a pair, or -1 between pairs. For "08", 0 is kept, then (0 << 4) | 8
    // gives the byte 8.
    int high = -1;
    for (char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        int v = hexValue(c);
        if (v < 0) return false;
        if (high < 0) {
            high = v;
        } else {
            bytes->push_back(static_cast<char>((high << 4) | v));
            high = -1;
        }
    }
    // A digit still waiting for its partner means an odd count. On failure the output keeps the
    // bytes decoded up to then.
    return high < 0;
}

std::string HexBytes::parse(const std::string& hex) {
    std::string bytes;
    EXPECT_TRUE(fromHex(hex, &bytes)) << "malformed hex: " << hex;
    return bytes;
}
