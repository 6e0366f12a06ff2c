/*
 * Routes engine log lines into a list guarded by a mutex, for as long as the object lives.
 */
#include "support/LogCapture.h"

#include "engine/Log.h"

LogCapture::LogCapture() {
    engine::Log::setSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    });
}

// The sink holds a pointer to this object, so it is removed before the members it writes to are
// destroyed.
LogCapture::~LogCapture() { engine::Log::setSink(nullptr); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

size_t LogCapture::countContaining(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const auto& l : lines_) {
        if (l.find(fragment) != std::string::npos) ++n;
    }
    return n;
}
