#pragma once

#include "engine/Node.h"

namespace engine {
class EventListenerCustom;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class Sprite;
}  // namespace engine

class PopupMenuHelper;

// A developer's overlay of the message log. Its log button (top right) shows or hides, together, a
// dark layer, the log's text (oldest line first, each cut to 300 characters, a blank line between
// lines; dragging scrolls it) and a send button that posts the log to the webhook and hides
// itself. The text follows "Event_Message_Log_Updated"; on "DebugLogNodeDisconnect" the log button
// pulses five times. While the layer is shown the overlay swallows every touch.
class DebugLogNode : public engine::Node {
public:
    static constexpr const char* kEventDisconnect = "DebugLogNodeDisconnect";
    static constexpr int kMenuTouchPriority = -2;
    static constexpr int kTouchPriority = -1;

    static DebugLogNode* create();
    ~DebugLogNode() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    bool isLogShown() const { return shown_; }
    engine::Sprite* getLogButton() const { return logButton_; }
    engine::Sprite* getSendButton() const { return sendButton_; }
    engine::Label* getLogText() const { return logText_; }
    engine::LayerColor* getBackground() const { return background_; }

private:
    DebugLogNode() = default;
    void toggleLog();
    void sendLog();
    void rebuildText();
    void pulseLogButton();

    engine::LayerColor* background_ = nullptr;
    engine::Label* logText_ = nullptr;
    PopupMenuHelper* menu_ = nullptr;
    engine::Sprite* logButton_ = nullptr;
    engine::Sprite* sendButton_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    engine::EventListenerCustom* updatedListener_ = nullptr;
    engine::EventListenerCustom* disconnectListener_ = nullptr;
    bool shown_ = false;
};
