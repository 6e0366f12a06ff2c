#pragma once

#include <string>

#include "host/ChannelParams.h"

namespace host {

// One message of the host bridge's message channel, in either direction. On the wire it is the
// JSON text {"calling_method_name": name, "calling_method_params": {...}}.
class ChannelMessage {
public:
    static constexpr const char* kNameKey = "calling_method_name";
    static constexpr const char* kParamsKey = "calling_method_params";

    ChannelMessage() = default;
    ChannelMessage(std::string name, ChannelParams params);

    const std::string& name() const { return name_; }
    const ChannelParams& params() const { return params_; }
    // False when the parameters were absent or not a JSON object (the receiver then ignores them).
    bool paramsAreDictionary() const { return paramsAreDictionary_; }

    // The compact JSON text; empty (and logged) when a text is not valid UTF-8.
    std::string toJson() const;
    // Reads a message; false (logged) when the text is not an object with a string name.
    // Parameter values that are neither texts, booleans nor integers are kept as their JSON text
    // (null as ""), because the client reads every answer value as a text.
    static bool fromJson(const std::string& json, ChannelMessage* message);

private:
    std::string name_;
    ChannelParams params_;
    bool paramsAreDictionary_ = true;
};

}  // namespace host
