#pragma once

#include <mutex>
#include <string>
#include <vector>

// Collects every engine log line while alive (thread-safe), e.g. to prove a secret never reaches the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    size_t countContaining(const std::string& fragment) const;
    bool anyContains(const std::string& fragment) const { return countContaining(fragment) > 0; }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};
