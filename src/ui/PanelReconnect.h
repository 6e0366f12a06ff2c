#pragma once

#include <string>

#include "ui/UIEmptyDialog.h"

namespace engine {
class Label;
}  // namespace engine

class PanelReconnectDelegate;

// The countdown shown while a game waits for its connection to come back: 30 s, one step a
// second, shown from the seconds the session's countdown has left. When the connection is back it
// hides itself; when the count reaches 0 the delegate hears it. It shows no button.
//
// Made with `new`, then init; the screen keeps it as a hidden child and shows it on a disconnect.
class PanelReconnect : public UIEmptyDialog {
public:
    static constexpr int kCountdownSeconds = 30;
    static constexpr const char* kIsDisconnectKey = "isDisconnect";
    static constexpr const char* kCountdownTextKey = "Đường truyền mạng của bạn không ổn định, vui lòng chờ: %d giây";

    PanelReconnect();

    using UIEmptyDialog::init;
    // The number is not used.
    bool init(int unused);
    void setDelegate(PanelReconnectDelegate* delegate) { delegate_ = delegate; }

    // Shown counting from `secondsLeft` (1 to 30).
    void enableDialog(int secondsLeft);
    void disableDialog() override;
    void endableUpdate();
    // Stops the countdown (when it runs) and sets it back to 30.
    void disableUpdate();
    void update(float dt) override;
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;

    int getCountdown() const { return countdown_; }
    bool isUpdating() const { return updating_; }
    engine::Label* getLabelContent() const { return labelContent_; }

private:
    std::string countdownText() const;

    engine::Label* labelContent_ = nullptr;
    float elapsed_ = 0.0f;
    int countdown_ = kCountdownSeconds;
    bool updating_ = false;
    PanelReconnectDelegate* delegate_ = nullptr;
};
