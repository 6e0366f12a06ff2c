/*
 * Pins down how a variant value converts between scalar types and how it behaves as a nested
 * container. One test walks a table of values with their four expected readings; the other edits a
 * copy of a nested map and reads the original again.
 */
#include <gtest/gtest.h>

#include "engine/Value.h"

using namespace engine;

namespace {

struct Conversion {
    Value value;
    bool asBool;
    int64_t asInt64;
    double asDouble;
    std::string asString;
};

TEST(ValueTest, ConvertsBetweenScalarTypes) {
    // Text that is no number reads as true with the numeric value 0, as "abc" does, whereas "0"
    // and "false" read as false. -0.25 is true although it truncates to 0.
    const Conversion cases[] = {
        {Value(), false, 0, 0.0, ""},
        {Value(true), true, 1, 1.0, "true"},
        {Value(42), true, 42, 42.0, "42"},
        {Value(int64_t{9000000000}), true, 9000000000, 9000000000.0, "9000000000"},
        {Value(2.5f), true, 2, 2.5, "2.5"},
        {Value(-0.25), true, 0, -0.25, "-0.25"},
        {Value("17"), true, 17, 17.0, "17"},
        {Value("0"), false, 0, 0.0, "0"},
        {Value("false"), false, 0, 0.0, "false"},
        {Value("abc"), true, 0, 0.0, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt64(), c.asInt64);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, NestedContainersCopyDeeplyAndWrongTypesReadAsEmpty) {
    ValueMap frame;
    frame["rotated"] = Value(true);
    frame["size"] = Value(ValueVector{Value(10), Value(20)});
    Value root(ValueMap{{"frames", Value(ValueMap{{"card.png", Value(frame)}})}});

    Value copy = root;
    // The change goes three maps down, so a copy that shared an inner map with the root would
    // change the original's flag too.
    copy.asValueMap()["frames"].asValueMap()["card.png"].asValueMap()["rotated"] = Value(false);

    const Value& original = root.asValueMap().at("frames").asValueMap().at("card.png");
    EXPECT_TRUE(original.asValueMap().at("rotated").asBool());
    EXPECT_EQ(original.asValueMap().at("size").asValueVector().at(1).asInt(), 20);
    EXPECT_NE(copy, root);

    const Value text("not a list");
    EXPECT_TRUE(text.asValueVector().empty());
    EXPECT_TRUE(text.asValueMap().empty());

    Value converted("x");
    // Non-const access turns the string into an empty vector first, so one push_back gives size 1.
    converted.asValueVector().push_back(Value(1));
    EXPECT_EQ(converted.getType(), Value::Type::Vector);
    EXPECT_EQ(converted.asValueVector().size(), 1u);
}

}  // namespace
