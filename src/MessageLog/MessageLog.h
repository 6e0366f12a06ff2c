#pragma once

#include <string>
#include <vector>

namespace engine {
class EventCustom;
}
namespace google {
namespace protobuf {
class Message;
}
}  // namespace google

// A debug log of the latest messages, for a developer's overlay (DebugLogNode): it keeps the 50
// newest lines, newest first, each "<local time> - <text>" from an "Event_Message_Log" event whose
// user data is an engine::BoxedString. Secrets in a text are masked before the line is kept, so the
// saved setting, the overlay and the webhook never see them.
//
// The lines are saved, oldest first, to the setting "MessageLog" when the application goes to the
// background and read back when the log is created. A developer can post them, once per run, to
// an incoming-webhook address kept in the setting "MessageLogWebhook"; it is empty unless someone
// configures it, and then nothing is posted. Engine's thread only.
class MessageLog {
public:
    static constexpr size_t kMaxLines = 50;
    static constexpr size_t kCutLength = 300;
    static constexpr const char* kLinesSetting = "MessageLog";
    static constexpr const char* kWebhookSetting = "MessageLogWebhook";
    static constexpr const char* kEventMessage = "Event_Message_Log";
    static constexpr const char* kEventUpdated = "Event_Message_Log_Updated";
    static constexpr const char* kEventSend = "Event_Message_Log_Send_To_Slack";
    static constexpr const char* kEventBackground = "Event_App_Go_To_Background";

    static MessageLog* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();
    // The first `count` characters (code points) of a UTF-8 text.
    static std::string cutToCharacters(const std::string& text, size_t count);

    // Newest first.
    std::vector<std::string> getLines() const { return lines_; }
    // Adds one line (masked, stamped) and posts kEventUpdated.
    void addMessage(const std::string& text);
    // Adds a protocol message as one line, its secret fields masked before it is printed.
    void addMessage(const google::protobuf::Message& message);
    void save() const;
    // Posts every line, oldest first, to the configured webhook; at most once per run.
    void sendToWebhook();

private:
    MessageLog();
    void load();
    void onMessageEvent(engine::EventCustom* event);

    std::vector<std::string> lines_;
    bool sent_ = false;
    static MessageLog* s_instance;
};
