#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The engine's uniform random source. Every draw is derived from one unit draw in [0, 1), so a test
// can either seed the generator or queue the exact unit values the next draws use.
class Random {
public:
    static void seed(uint32_t value);
    // A real number in [0, 1).
    static double unit();
    // A whole number from `low` to `high`, both included (the bounds may come in either order).
    static int intBetween(int low, int high);
    // A real number in [low, high).
    static double realBetween(double low, double high);
    // A non-negative whole number below 2^31, the range of the C library's lrand48().
    static int64_t nonNegative();

    // The next unit draws return these values (each clamped into [0, 1)) before the generator resumes.
    static void queueUnitValues(const std::vector<double>& values);
};

}  // namespace engine
