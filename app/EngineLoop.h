#pragma once

#include <functional>
#include <optional>

// Runs the engine's frames in real time at the director's frame interval, each frame with the time
// measured since the one before.
class EngineLoop {
public:
    using StopRequested = std::function<bool()>;

    // Until `stopRequested` says so or `limitSeconds` have passed.
    static void run(const StopRequested& stopRequested, std::optional<double> limitSeconds);
};
