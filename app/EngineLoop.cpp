/*
 * Paces the engine on the calling thread: both stop conditions are checked ahead of a frame, so a
 * frame that has begun runs to its end.
 */
#include "EngineLoop.h"

#include <chrono>
#include <thread>

#include "engine/Director.h"

void EngineLoop::run(const StopRequested& stopRequested, std::optional<double> limitSeconds) {
    using Clock = std::chrono::steady_clock;
    engine::Director* director = engine::Director::getInstance();
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    Clock::time_point next = start;
    while (!stopRequested()) {
        const Clock::time_point now = Clock::now();
        if (limitSeconds && std::chrono::duration<double>(now - start).count() >= *limitSeconds) break;
        // Read anew on each pass, so a changed interval takes effect with the next frame.
        const std::chrono::duration<float> interval(director->getAnimationInterval());
        const float dt = now == start ? interval.count() : std::chrono::duration<float>(now - last).count();
        last = now;
        director->mainLoop(dt);

        // The deadline advances from the previous deadline, not from the frame's end, so the
        // frame's work shortens the sleep: 5 ms of work in a 20 ms interval leaves 15 ms.
        next += std::chrono::duration_cast<Clock::duration>(interval);
        // After a stall, start counting again from now rather than racing to catch up.
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
}
