/*
 * Keeps a bounded list of recent messages, newest first, for the debug overlay and for posting to
 * a webhook. Text arrives by event or by direct call, is redacted, stamped with the local time and
 * put at the front, and an update event then tells listeners to read the list again. The
 * background event saves the lines to the settings, and the constructor loads them back. Saving
 * and posting both walk the list backwards, so their output runs oldest first.
 */
#include "MessageLog/MessageLog.h"

#include <jansson.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "MessageLog/LoggedMessage.h"
#include "MessageLog/SecretRedactor.h"
#include "engine/BoxedString.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "host/HttpClient.h"

namespace {

struct JsonDeleter {
    void operator()(json_t* json) const { json_decref(json); }
};
using Json = std::unique_ptr<json_t, JsonDeleter>;

std::string dumped(const json_t* json) {
    char* text = json_dumps(json, JSON_COMPACT);
    std::string result = text ? text : "";
    // json_dumps allocates with malloc and returns null on failure. free accepts null, so both
    // cases end here.
    free(text);
    return result;
}

bool isRoomListOrLeave(const std::string& text) {
    return text.find("GET_LIST_ROOM") != std::string::npos || text.find("LEAVE_ROOM") != std::string::npos;
}

std::string localTimeStamp() {
    const std::tm now = engine::WallClock::localTime();
    char stamp[64];
    // strftime returns 0 when the result does not fit, which gives an empty stamp rather than
    // unfinished text.
    const size_t length = std::strftime(stamp, sizeof(stamp), "%Y-%m-%d.%X", &now);
    return std::string(stamp, length);
}

}  // namespace

std::string MessageLog::cutToCharacters(const std::string& text, size_t count) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Cutting "Tài" (4
        // bytes) to 2 characters counts T and the first byte of à, skips its second byte, and
        // stops at i = 3, returning the 3 bytes of "Tà" without splitting a letter.
        const bool continuesCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuesCharacter) continue;
        if (characters == count) return text.substr(0, i);
        ++characters;
    }
    return text;
}

MessageLog* MessageLog::s_instance = nullptr;

MessageLog* MessageLog::getInstance() {
    if (s_instance == nullptr) s_instance = new MessageLog();
    return s_instance;
}

void MessageLog::destroyInstance() {
    MessageLog* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

MessageLog::MessageLog() {
    // Loads before the listeners exist, so saved lines are in place before the first new message
    // goes in front of them.
    load();
    auto* dispatcher = engine::EventDispatcher::getInstance();
    dispatcher->addCustomEventListener(kEventMessage, [this](engine::EventCustom* event) { onMessageEvent(event); });
    dispatcher->addCustomEventListener(kEventBackground, [this](engine::EventCustom*) { save(); });
    dispatcher->addCustomEventListener(kEventSend, [this](engine::EventCustom*) { sendToWebhook(); });
}

void MessageLog::onMessageEvent(engine::EventCustom* event) {
    // The cast is unchecked: whoever sends this event must pass a BoxedString or null.
    const auto* text = static_cast<const engine::BoxedString*>(event->getUserData());
    if (!text) {
        engine::Log::write("MessageLog: a message event without a text; ignored");
        return;
    }
    addMessage(text->getValue());
}

void MessageLog::addMessage(const std::string& text) {
    // Redaction comes before the cut, so the redactor sees the whole text and not a secret broken
    // off at the end.
    std::string kept = SecretRedactor::redact(text);
    if (isRoomListOrLeave(kept)) kept = cutToCharacters(kept, kCutLength);
    lines_.insert(lines_.begin(), localTimeStamp() + " - " + kept);
    // The oldest lines are at the back, so shrinking the list drops those.
    if (lines_.size() > kMaxLines) lines_.resize(kMaxLines);
    engine::EventDispatcher::getInstance()->dispatchCustomEvent(kEventUpdated);
}

void MessageLog::addMessage(const google::protobuf::Message& message) { addMessage(LoggedMessage::print(message)); }

void MessageLog::save() const {
    Json list(json_array());
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        // append_new takes over the new string's reference. For text that is not valid UTF-8,
        // json_stringn returns null and the append fails, so that line alone is left out of the
        // saved list.
        json_array_append_new(list.get(), json_stringn(line->data(), line->size()));
    }
    engine::Settings::getInstance()->setString(kLinesSetting, dumped(list.get()));
}

void MessageLog::load() {
    const std::string saved = engine::Settings::getInstance()->getString(kLinesSetting);
    if (saved.empty()) return;
    json_error_t error;
    Json list(json_loadb(saved.data(), saved.size(), 0, &error));
    if (!list || !json_is_array(list.get())) {
        engine::Log::format("MessageLog: the saved lines are not a list (%s); starting empty", error.text);
        return;
    }
    // Saved oldest first; kept newest first.
    for (size_t i = json_array_size(list.get()); i-- > 0;) {
        // A borrowed reference, not to be released. The index runs down from the last entry: with
        // 3 saved lines it takes the values 2, 1, 0.
        const json_t* line = json_array_get(list.get(), i);
        if (!json_is_string(line)) continue;
        lines_.emplace_back(json_string_value(line), json_string_length(line));
        // Loading starts at the newest line, so when too many were saved it is the oldest that are
        // left behind.
        if (lines_.size() == kMaxLines) break;
    }
}

void MessageLog::sendToWebhook() {
    if (sent_) {
        engine::Log::write("MessageLog: the lines were posted once in this run already");
        return;
    }
    const std::string address = engine::Settings::getInstance()->getString(kWebhookSetting);
    if (address.empty()) {
        engine::Log::write("MessageLog: no webhook address configured; nothing posted");
        return;
    }
    std::string text;
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) text += *line + "\n";
    Json body(json_object());
    json_object_set_new(body.get(), "text", json_stringn(text.data(), text.size()));
    // Set before the answer is known, so a failed post is not tried again in this run. The return
    // for a missing address comes earlier and leaves a later attempt possible.
    sent_ = true;
    // The callback captures nothing, so it can run even after the log has been destroyed.
    host::HttpClient::shared().post(address, "application/json; charset=utf-8", dumped(body.get()),
                                    [](const host::HttpResponse& answer) {
                                        engine::Log::format("MessageLog: webhook answered %ld %s", answer.statusCode,
                                                            answer.succeeded ? "" : answer.error.c_str());
                                    });
}
