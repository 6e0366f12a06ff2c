/*
 * Logs one line when a block is entered and one when it is left, and writes nothing while there is
 * no screen log.
 */
#include "Utils/ScopeLog.h"

#include <utility>

#include "Utils/ScreenLog.h"

namespace {
constexpr int kScopeLevel = 32;
}

ScopeLog::ScopeLog(std::string name) : name_(std::move(name)) {
    if (g_screenLog) g_screenLog->log(kScopeLevel, "Entered %s", name_.c_str());
}

ScopeLog::~ScopeLog() {
    if (g_screenLog) g_screenLog->log(kScopeLevel, "Exiting %s", name_.c_str());
}
