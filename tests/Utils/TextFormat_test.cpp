#include <gtest/gtest.h>

#include <climits>

#include "Utils/TextFormat.h"

TEST(TextFormatTest, FillsOnlyTheSpecifiersItHasArgumentsFor) {
    struct Case {
        const char* text;
        std::string expected;
    };
    const Case withFive[] = {
        {"Room %d", "Room 5"},
        {"%03d", "005"},
        {"%s seconds", "5 seconds"},  // a number given to %s
        {"100%% sure %d", "100% sure 5"},
        {"%d and %d", "5 and %d"},  // one argument, the second specifier stays
        {"%n%d", "%n5"},            // %n is never a specifier
        {"%99999d", "%99999d"},     // an absurd width is not one either
        {"no specifier", "no specifier"},
        {"ends with %", "ends with %"},
        {"%.2f", "5.00"},
    };
    for (const Case& c : withFive) EXPECT_EQ(TextFormat::format(c.text, {5}), c.expected) << c.text;
}

TEST(TextFormatTest, TakesArgumentsInOrderWhateverTheirKind) {
    EXPECT_EQ(TextFormat::format("Buy '%s' gold for '%s' chips?", {"1.000", std::string("20")}),
              "Buy '1.000' gold for '20' chips?");
    EXPECT_EQ(TextFormat::format("#%s , %s ( %d - %d - %d )", {"12", "Big", 1, 2, 3}), "#12 , Big ( 1 - 2 - 3 )");
    EXPECT_EQ(TextFormat::format("%lld", {LLONG_MIN}), "-9223372036854775808");
    EXPECT_EQ(TextFormat::format("%d", {"text"}), "text");  // a text given to %d is written as it is
    EXPECT_EQ(TextFormat::format("%5s|", {"ab"}), "   ab|");
    EXPECT_EQ(TextFormat::format("%s %s", {"%d", "x"}), "%d x");  // arguments are never formats
}
