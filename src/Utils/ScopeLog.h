#pragma once

#include <string>

// Frames a block in the screen log: "Entered <name>" when made, "Exiting <name>" when it goes away,
// both at level 32. Callers pass their own function's signature as the name.
class ScopeLog {
public:
    explicit ScopeLog(std::string name);
    ~ScopeLog();
    ScopeLog(const ScopeLog&) = delete;
    ScopeLog& operator=(const ScopeLog&) = delete;

private:
    std::string name_;
};
