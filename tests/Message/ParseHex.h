#pragma once

#include <gtest/gtest.h>
#include <string>

#include "support/HexBytes.h"

// Decodes hex that must be a whole message of type M; a refusal fails the test at the caller's line.
template <typename M>
M parseHex(const std::string& hex) {
    M m;
    EXPECT_TRUE(m.ParseFromString(HexBytes::parse(hex))) << hex;
    return m;
}
