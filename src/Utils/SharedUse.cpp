/*
 * Keeps a count per name in one table, where a name without users has no entry.
 */
#include "Utils/SharedUse.h"

#include <map>

namespace {

std::map<std::string, int>& counts() {
    static std::map<std::string, int> table;
    return table;
}

}  // namespace

// A name not seen before is inserted with 0, so its first acquire makes 1.
bool SharedUse::acquire(const std::string& name) { return ++counts()[name] == 1; }

bool SharedUse::release(const std::string& name) {
    auto found = counts().find(name);
    if (found == counts().end()) return false;
    // Only the step from 1 to 0 goes on to erase the entry and return true.
    if (--found->second > 0) return false;
    counts().erase(found);
    return true;
}

void SharedUse::forgetAll() { counts().clear(); }

int SharedUse::users(const std::string& name) {
    auto found = counts().find(name);
    return found == counts().end() ? 0 : found->second;
}
