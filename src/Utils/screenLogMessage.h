#pragma once

#include <string>

namespace engine {
class Label;
}  // namespace engine

class ScreenLog;

// One line of the screen log. The log owns it and guards its text with the log's lock.
class screenLogMessage {
public:
    screenLogMessage(ScreenLog* owner, int level, const std::string& text, float timestamp);
    virtual ~screenLogMessage();
    screenLogMessage(const screenLogMessage&) = delete;
    screenLogMessage& operator=(const screenLogMessage&) = delete;

    ScreenLog* getOwner() const { return owner_; }
    int getLevel() const { return level_; }
    const std::string& getText() const { return text_; }
    float getTimestamp() const { return timestamp_; }
    engine::Label* getLabel() const { return label_; }
    bool isTextChanged() const { return textChanged_; }

    // New text and time stamp; marks the label for rebuilding.
    void setText(const std::string& text, float timestamp);
    // Holds `label` (retained) in place of the previous one, and clears the changed mark.
    void setLabel(engine::Label* label);

private:
    ScreenLog* owner_;
    int level_;
    std::string text_;
    float timestamp_;
    engine::Label* label_ = nullptr;
    bool textChanged_ = true;
};
