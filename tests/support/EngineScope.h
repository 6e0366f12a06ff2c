#pragma once

// Gives a test a clean engine: on destruction every scene is left and released, every schedule and
// action dropped and the pool drained, so the next test in the same process starts fresh.
class EngineScope {
public:
    EngineScope() = default;
    ~EngineScope();
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;
};
