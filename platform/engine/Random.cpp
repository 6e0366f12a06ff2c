/*
 * Keeps one generator and one queue of preset values behind a mutex. The other draws scale the
 * result of unit(), which empties the queue before it turns to the generator.
 */
#include "engine/Random.h"

#include <cmath>
#include <deque>
#include <mutex>
#include <random>

namespace engine {

namespace {
struct RandomState {
    std::mutex mutex;
    std::mt19937_64 generator{std::random_device{}()};
    std::deque<double> queued;
};

RandomState& state() {
    static RandomState s;
    return s;
}

double clampToUnit(double value) {
    // Written as a negated test because each comparison with NaN is false.
    if (!(value >= 0.0)) return 0.0;  // also catches NaN
    if (value >= 1.0) return std::nextafter(1.0, 0.0);
    return value;
}
}  // namespace

void Random::seed(uint32_t value) {
    // Seeding also drops queued values, which would otherwise come out ahead of the seeded
    // sequence.
    std::lock_guard<std::mutex> lock(state().mutex);
    state().generator.seed(value);
    state().queued.clear();
}

double Random::unit() {
    RandomState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.queued.empty()) {
        double value = s.queued.front();
        s.queued.pop_front();
        return value;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(s.generator);
}

int Random::intBetween(int low, int high) {
    if (low > high) std::swap(low, high);
    // The span can reach 2^32, too wide for an int. For 1 to 6 it is 6, and a unit draw of 0.5
    // gives offset 3, so the result is 4.
    int64_t span = static_cast<int64_t>(high) - low + 1;
    int64_t offset = static_cast<int64_t>(std::floor(unit() * static_cast<double>(span)));
    if (offset >= span) offset = span - 1;
    return static_cast<int>(low + offset);
}

double Random::realBetween(double low, double high) { return low + (high - low) * unit(); }

int64_t Random::nonNegative() {
    constexpr double kRange = 2147483648.0;  // 2^31
    return static_cast<int64_t>(std::floor(unit() * kRange));
}

void Random::queueUnitValues(const std::vector<double>& values) {
    std::lock_guard<std::mutex> lock(state().mutex);
    for (double v : values) state().queued.push_back(clampToUnit(v));
}

}  // namespace engine
