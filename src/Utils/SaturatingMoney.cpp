/*
 * Does 64-bit sums, differences, products and float conversions that report or clamp an overflow
 * instead of wrapping.
 */
#include "Utils/SaturatingMoney.h"

#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

}  // namespace

int64_t SaturatingMoney::add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b picks the
    // limit: kMax + 1 stays kMax.
    return b > 0 ? kMax : kMin;
}

bool SaturatingMoney::subtract(int64_t a, int64_t b, int64_t* difference) {
    int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) return false;
    *difference = result;
    return true;
}

bool SaturatingMoney::multiply(int64_t a, int64_t b, int64_t* product) {
    if (!__builtin_mul_overflow(a, b, product)) return true;
    *product = (a < 0) != (b < 0) ? kMin : kMax;
    return false;
}

int64_t SaturatingMoney::fromFloat(float value) {
    // 2^63 is exactly representable; every float below it converts without overflow.
    constexpr float kLimit = 9223372036854775808.0f;
    // Only NaN differs from itself; it would pass both limit checks below and reach an undefined
    // cast.
    if (value != value) return 0;
    if (value >= kLimit) return kMax;
    // Strict, because -2^63 itself fits.
    if (value < -kLimit) return kMin;
    return static_cast<int64_t>(value);
}
