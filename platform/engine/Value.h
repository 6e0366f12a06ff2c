#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered by key, so walking a property list is deterministic.
using ValueMap = std::map<std::string, Value>;

// A dynamically typed value as read from property lists and settings: nothing, a boolean, a
// number, a text, a list or a dictionary. Reading it as another type converts where it makes sense
// (text "12" as 12, 1 as true) and yields zero, false or empty otherwise.
class Value {
public:
    enum class Type { None, Boolean, Integer, Int64, Float, Double, String, Vector, Map };

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(int64_t v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::None; }

    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // An empty list or dictionary when the value is of another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // Turns the value into an (empty) list or dictionary first when it is of another type.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const Value Null;

private:
    void reset(Type type);
    void copyFrom(const Value& other);

    Type type_ = Type::None;
    union {
        bool boolean;
        int integer;
        int64_t int64;
        float real;
        double precise;
    } scalar_{};
    std::string text_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
