/*
 * Pins the hex form: lower-case pairs with spaces on output, either case on input, and refusal of
 * half a byte or a non-hex digit.
 */
#include <gtest/gtest.h>

#include "support/HexBytes.h"

TEST(HexBytesTest, WritesAndReadsSpacedHex) {
    EXPECT_EQ(HexBytes::toHex(std::string("\x08\x04", 2)), "08 04");
    EXPECT_EQ(HexBytes::toHex(std::string("\xff\x00\xAC", 3)), "ff 00 ac");
    std::string bytes;
    ASSERT_TRUE(HexBytes::fromHex("08 04 FF", &bytes));
    EXPECT_EQ(bytes, std::string("\x08\x04\xff", 3));
    EXPECT_FALSE(HexBytes::fromHex("0", &bytes));
    EXPECT_FALSE(HexBytes::fromHex("0g", &bytes));
}
