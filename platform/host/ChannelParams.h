#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host {

// The parameter dictionary of a named channel message, in the order it was built (adding a key
// again replaces its value in place). Texts, booleans and integers become JSON strings, booleans
// and numbers.
class ChannelParams {
public:
    using Value = std::variant<std::string, bool, int64_t>;
    using Entry = std::pair<std::string, Value>;

    ChannelParams& add(const std::string& key, const std::string& text);
    ChannelParams& add(const std::string& key, const char* text);
    ChannelParams& add(const std::string& key, bool flag);
    ChannelParams& add(const std::string& key, int64_t number);
    ChannelParams& add(const std::string& key, int number) { return add(key, static_cast<int64_t>(number)); }

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    bool has(const std::string& key) const;
    // The value read as a text, as the client reads the host's answers: a missing key gives "",
    // a boolean "true" or "false", a number its decimal digits.
    std::string text(const std::string& key) const;

    bool operator==(const ChannelParams& other) const { return entries_ == other.entries_; }

private:
    ChannelParams& put(const std::string& key, Value value);

    std::vector<Entry> entries_;
};

}  // namespace host
