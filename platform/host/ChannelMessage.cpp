/*
 * Converts a channel message to JSON text and back with jansson. Writing gives up on the whole
 * message if one text cannot be encoded, so a partial message is never returned. Reading requires
 * an object with a string name but tolerates missing or odd parameters, which it reports through a
 * flag.
 */
#include "host/ChannelMessage.h"

#include <jansson.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "host/JsonDeleter.h"

namespace host {

namespace {

// Returns null when a text is not valid UTF-8; the caller has to check for it.
json_t* toJsonValue(const ChannelParams::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return json_stringn(text->data(), text->size());
    if (const auto* flag = std::get_if<bool>(&value)) return json_boolean(*flag);
    return json_integer(static_cast<json_int_t>(std::get<int64_t>(value)));
}

std::string jsonText(const json_t* value) {
    if (json_is_null(value)) return "";
    // JSON_ENCODE_ANY lets a bare value such as a real be dumped, not just arrays and objects. An
    // array [1, 2] becomes the text "[1,2]". The result is allocated by jansson and must be freed.
    char* dumped = json_dumps(value, JSON_COMPACT | JSON_ENCODE_ANY);
    if (dumped == nullptr) return "";
    std::string text(dumped);
    free(dumped);
    return text;
}

void addParam(ChannelParams* params, const char* key, const json_t* value) {
    if (json_is_string(value)) {
        params->add(key, std::string(json_string_value(value), json_string_length(value)));
    } else if (json_is_boolean(value)) {
        params->add(key, json_is_true(value));
    } else if (json_is_integer(value)) {
        params->add(key, static_cast<int64_t>(json_integer_value(value)));
    } else {
        params->add(key, jsonText(value));
    }
}

}  // namespace

ChannelMessage::ChannelMessage(std::string name, ChannelParams params)
    : name_(std::move(name)), params_(std::move(params)) {}

std::string ChannelMessage::toJson() const {
    JsonPtr root(json_object());
    json_t* name = json_stringn(name_.data(), name_.size());
    if (name == nullptr) {
        engine::Log::write("ChannelMessage::toJson: the message name is not valid UTF-8; nothing is sent");
        return "";
    }
    json_object_set_new(root.get(), kNameKey, name);
    json_t* params = json_object();
    // The root takes over the reference to params, which stays usable for filling and is released
    // with the root on an early return.
    json_object_set_new(root.get(), kParamsKey, params);
    for (const auto& entry : params_.entries()) {
        json_t* value = toJsonValue(entry.second);
        // Catches a bad value as null and a bad key as a nonzero result. The call takes over the
        // value's reference even when it fails, so there is nothing to release here.
        if (value == nullptr || json_object_setn_new(params, entry.first.data(), entry.first.size(), value) != 0) {
            engine::Log::format("ChannelMessage::toJson: parameter of \"%s\" is not valid UTF-8; nothing is sent",
                                name_.c_str());
            return "";
        }
    }
    char* dumped = json_dumps(root.get(), JSON_COMPACT);
    if (dumped == nullptr) return "";
    std::string text(dumped);
    free(dumped);
    return text;
}

bool ChannelMessage::fromJson(const std::string& json, ChannelMessage* message) {
    json_error_t error;
    JsonPtr root(json_loadb(json.data(), json.size(), 0, &error));
    if (!root || !json_is_object(root.get())) {
        engine::Log::format("ChannelMessage::fromJson: not a JSON object (%s)", root ? "other value" : error.text);
        return false;
    }
    const json_t* name = json_object_get(root.get(), kNameKey);
    if (!json_is_string(name)) {
        engine::Log::write("ChannelMessage::fromJson: no calling_method_name");
        return false;
    }
    // Built apart from the output, so the caller's message stays untouched when reading fails.
    ChannelMessage result(std::string(json_string_value(name), json_string_length(name)), ChannelParams());
    const json_t* params = json_object_get(root.get(), kParamsKey);
    // A missing key gives null, which json_is_object() reports as false, so absent parameters need
    // no separate check.
    result.paramsAreDictionary_ = json_is_object(params);
    if (result.paramsAreDictionary_) {
        const char* key;
        json_t* value;
        json_object_foreach(const_cast<json_t*>(params), key, value) { addParam(&result.params_, key, value); }
    }
    *message = std::move(result);
    return true;
}

}  // namespace host
