/*
 * Holds the parameters as a list of pairs searched from the front. All adding ends in put(), which
 * keeps each key unique, so a lookup can stop at its first match.
 */
#include "host/ChannelParams.h"

namespace host {

ChannelParams& ChannelParams::put(const std::string& key, Value value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(key, std::move(value));
    return *this;
}

ChannelParams& ChannelParams::add(const std::string& key, const std::string& text) { return put(key, Value(text)); }

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and ranks above building a std::string.
ChannelParams& ChannelParams::add(const std::string& key, const char* text) { return add(key, std::string(text)); }

ChannelParams& ChannelParams::add(const std::string& key, bool flag) { return put(key, Value(flag)); }

ChannelParams& ChannelParams::add(const std::string& key, int64_t number) { return put(key, Value(number)); }

bool ChannelParams::has(const std::string& key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return true;
    }
    return false;
}

std::string ChannelParams::text(const std::string& key) const {
    for (const auto& entry : entries_) {
        if (entry.first != key) continue;
        if (const auto* s = std::get_if<std::string>(&entry.second)) return *s;
        if (const auto* b = std::get_if<bool>(&entry.second)) return *b ? "true" : "false";
        // Only the integer alternative is left here, so std::get cannot throw; 42 reads as "42".
        return std::to_string(std::get<int64_t>(entry.second));
    }
    return "";
}

}  // namespace host
