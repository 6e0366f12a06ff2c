/*
 * Sends lines to the sink or standard error, with one mutex guarding both the sink and the keys of
 * once(). format() goes through formatV() to write(), where the line leaves.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

namespace engine {

namespace {
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
std::set<std::string>& onceKeys() {
    static std::set<std::string> keys;
    return keys;
}
}  // namespace

void Log::write(const std::string& line) {
    // The sink runs while this lock is held, so it must not call Log itself: the mutex is not
    // recursive.
    std::lock_guard<std::mutex> lock(logMutex());
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void Log::formatV(const char* fmt, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and args stays fresh for
    // the second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) return;
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    write(std::string(buf.data(), static_cast<size_t>(n)));
}

void Log::format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    formatV(fmt, args);
    va_end(args);
}

void Log::once(const std::string& key, const std::string& line) {
    {
        // This scope ends before write(), which takes the same mutex.
        std::lock_guard<std::mutex> lock(logMutex());
        if (!onceKeys().insert(key).second) return;
    }
    write(line);
}

Log::Sink Log::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(logMutex());
    Sink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void Log::resetOnce() {
    std::lock_guard<std::mutex> lock(logMutex());
    onceKeys().clear();
}

}  // namespace engine
