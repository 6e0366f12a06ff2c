#pragma once

#include <cstdint>

// 64-bit money arithmetic that stops at the limits instead of wrapping (which is undefined and
// would run a count the wrong way).
class SaturatingMoney {
public:
    static int64_t add(int64_t a, int64_t b);
    // False, with `*difference` untouched, when a - b does not fit.
    static bool subtract(int64_t a, int64_t b, int64_t* difference);
    // False, with `*product` held at the limit on the product's side, when a * b does not fit.
    static bool multiply(int64_t a, int64_t b, int64_t* product);
    // Truncated toward zero and held within the 64-bit range (a float may round past it).
    static int64_t fromFloat(float value);
};
