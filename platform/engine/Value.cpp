/*
 * Holds one value whose type can change: type_ says whether the scalar union, text_, vector_ or
 * map_ carries it, and the conversions switch on type_ before reading a scalar. Const readers
 * convert without altering the value, while the non-const list and map readers turn it into that
 * type and drop what it held. Copies are deep, and copy assignment goes through the copy
 * constructor and then move assignment. Wherever the type becomes Vector or Map the matching
 * pointer is set too, because the non-const readers dereference it unchecked.
 */
#include "engine/Value.h"

#include <cstdlib>
#include <sstream>

namespace engine {

const Value Value::Null;

namespace {
// Gives the const readers something to return by reference when there is no list. The static lives
// on after the call, so the reference stays valid.
const ValueVector& emptyVector() {
    static const ValueVector empty;
    return empty;
}
const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}
// Precision counts significant digits, not decimals, and trailing zeros are dropped: 2.50 gives
// "2.5" and 3.0 gives "3". Very large or small numbers come out in exponent form.
template <class T>
std::string formatNumber(T value, int precision) {
    std::ostringstream out;
    out.precision(precision);
    out << value;
    return out.str();
}
}  // namespace

Value::Value() = default;
Value::Value(bool v) : type_(Type::Boolean) { scalar_.boolean = v; }
Value::Value(int v) : type_(Type::Integer) { scalar_.integer = v; }
Value::Value(int64_t v) : type_(Type::Int64) { scalar_.int64 = v; }
Value::Value(float v) : type_(Type::Float) { scalar_.real = v; }
Value::Value(double v) : type_(Type::Double) { scalar_.precise = v; }
// A null pointer gives an empty text of type String, not a null value, so isNull() is false for
// it.
Value::Value(const char* v) : type_(Type::String), text_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::String), text_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept
    : type_(other.type_),
      scalar_(other.scalar_),
      text_(std::move(other.text_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)) {
    // The source must become None: its list or map pointer is now null, and a type still saying
    // Vector would make the non-const asValueVector() dereference it.
    other.type_ = Type::None;
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is finished before anything here is released, so assigning an element of this
        // value's own list to the value works although the old list is destroyed on the way.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        type_ = other.type_;
        scalar_ = other.scalar_;
        text_ = std::move(other.text_);
        vector_ = std::move(other.vector_);
        map_ = std::move(other.map_);
        other.type_ = Type::None;
    }
    return *this;
}

// Leaves vector_ and map_ alone when the source has none, so it must run on a fresh object, as it
// does in the copy constructor.
void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    scalar_ = other.scalar_;
    text_ = other.text_;
    if (other.vector_) vector_ = std::make_unique<ValueVector>(*other.vector_);
    if (other.map_) map_ = std::make_unique<ValueMap>(*other.map_);
}

// Clears all storage but allocates nothing. A caller passing Vector or Map has to create the
// container right after.
void Value::reset(Type type) {
    type_ = type;
    scalar_ = {};
    text_.clear();
    vector_.reset();
    map_.reset();
}

bool Value::asBool() const {
    switch (type_) {
        case Type::Boolean:
            return scalar_.boolean;
        case Type::Integer:
            return scalar_.integer != 0;
        case Type::Int64:
            return scalar_.int64 != 0;
        case Type::Float:
            return scalar_.real != 0.0f;
        case Type::Double:
            return scalar_.precise != 0.0;
        case Type::String:
            // Only these exact texts count as false; "0.0" and "False" are true.
            return !text_.empty() && text_ != "0" && text_ != "false";
        // None, lists and maps read as false, even when the list or map has elements.
        default:
            return false;
    }
}

int Value::asInt() const { return static_cast<int>(asInt64()); }

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::Boolean:
            return scalar_.boolean ? 1 : 0;
        case Type::Integer:
            return scalar_.integer;
        case Type::Int64:
            return scalar_.int64;
        case Type::Float:
            // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
            return static_cast<int64_t>(scalar_.real);
        case Type::Double:
            return static_cast<int64_t>(scalar_.precise);
        case Type::String:
            // Reads the leading decimal number and ignores the rest: "12px" gives 12, "1.9" gives
            // 1, and text with no leading number gives 0.
            return std::strtoll(text_.c_str(), nullptr, 10);
        default:
            return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (type_) {
        case Type::Boolean:
            return scalar_.boolean ? 1.0 : 0.0;
        case Type::Integer:
            return scalar_.integer;
        case Type::Int64:
            return static_cast<double>(scalar_.int64);
        case Type::Float:
            return scalar_.real;
        case Type::Double:
            return scalar_.precise;
        case Type::String:
            return std::strtod(text_.c_str(), nullptr);
        default:
            return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Boolean:
            return scalar_.boolean ? "true" : "false";
        case Type::Integer:
            return std::to_string(scalar_.integer);
        case Type::Int64:
            return std::to_string(scalar_.int64);
        case Type::Float:
            return formatNumber(scalar_.real, 7);
        case Type::Double:
            return formatNumber(scalar_.precise, 15);
        case Type::String:
            return text_;
        default:
            return "";
    }
}

const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : emptyVector(); }

const ValueMap& Value::asValueMap() const { return map_ ? *map_ : emptyMap(); }

// Calling this on a non-const value that holds something else discards it: an Integer 5 becomes an
// empty list, not a list holding 5. Use the const overload just to look.
ValueVector& Value::asValueVector() {
    if (type_ != Type::Vector) {
        reset(Type::Vector);
        vector_ = std::make_unique<ValueVector>();
    }
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::Map) {
        reset(Type::Map);
        map_ = std::make_unique<ValueMap>();
    }
    return *map_;
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place, so Integer 1 differs from both Int64 1 and Boolean true.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::None:
            return true;
        case Type::Boolean:
            return scalar_.boolean == other.scalar_.boolean;
        case Type::Integer:
            return scalar_.integer == other.scalar_.integer;
        case Type::Int64:
            return scalar_.int64 == other.scalar_.int64;
        case Type::Float:
            return scalar_.real == other.scalar_.real;
        case Type::Double:
            return scalar_.precise == other.scalar_.precise;
        case Type::String:
            return text_ == other.text_;
        case Type::Vector:
            // Both operands are const here, so these calls pick the overloads that change nothing.
            // Elements are compared with this same operator, to any depth.
            return asValueVector() == other.asValueVector();
        case Type::Map:
            return asValueMap() == other.asValueMap();
    }
    return false;
}

}  // namespace engine
