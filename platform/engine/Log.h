#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

// The engine's log: one line per call, to standard error unless a sink is set (tests capture it).
// Thread-safe: lines may come from the host's threads.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    static void write(const std::string& line);
    static void format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void formatV(const char* fmt, va_list args);
    // Logs `line` only the first time `key` is seen (missing assets are reported once).
    static void once(const std::string& key, const std::string& line);
    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink setSink(Sink sink);
    // Forgets the keys of once(), for tests that start over.
    static void resetOnce();
};

}  // namespace engine
