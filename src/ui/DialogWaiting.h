#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIEmptyDialog.h"

class ActionLock;
class Controller;

namespace engine {
class Sprite;
}  // namespace engine

// The waiting spinner: the framed dialog's dim layer and touch swallowing with a "Reload.png"
// image that turns 5° a frame while shown. The frame, title and buttons stay hidden.
//
// It swallows every touch, so it never waits for good: it hides itself on the first way its wait
// ends without the caller's answer (a refusal or a dropped answer from the area it waits on, a
// server notice where the server may refuse its request by one, a lost or failed connection, its
// time-out on the engine's clock) and tells the hook what ended it; the caller hides it on its
// answer.
//
// Made with `new`, then init(title); the creator adds it to the screen and drops its reference.
class DialogWaiting : public UIEmptyDialog {
public:
    static constexpr int kDegreesPerFrame = 5;
    static constexpr int kUpdatePriority = 1;
    static constexpr const char* kSpinnerFrame = "Reload.png";
    // For a caller that names no time-out: the longest any answer of this server takes on a slow
    // link, the same as a table's action lock.
    static constexpr int kDefaultSeconds = 15;

    // Whose refusals end a wait: the controller its request went to (null: none but a failed
    // connection's), and whether the server may refuse that request by a notice (a join may be;
    // a log-in or a list is refused in its own answer). Value-initialised ({}) it names neither.
    struct Awaited {
        const Controller* area;
        bool refusableByNotice;
    };

    DialogWaiting();
    ~DialogWaiting() override;

    using UIEmptyDialog::init;
    bool init(std::string title);
    // Shows and starts turning from 0°, for at most `seconds` (kDefaultSeconds when not positive).
    // An `answerCodes` code also hides it, as an answer: a caller's answer reaching a screen that
    // no longer handles it still ends the wait.
    void enableWaitting(int seconds, std::vector<int> answerCodes = {}, Awaited awaited = {});
    // The same for a reconnect's log-in, which begins with the lost connection and so is not ended
    // by one: it hears only the log-in controller's codes.
    void enableWaittingForReconnect(int seconds, const Controller* logIn);
    // The caller's answer came: hides it, the hook not called.
    void disableWaitting();
    bool isWaiting() const;
    // Called once the spinner has hidden itself, with the code that ended the wait (an answer code,
    // a refusal, kNewNotify_AnswerDropped, kNewNotify_Disconnected) or ActionLock::kTimedOut.
    void setOnWaitEnded(std::function<void(int)> onWaitEnded) { onWaitEnded_ = std::move(onWaitEnded); }

    void update(float dt) override;
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;

    int getAngle() const { return angle_; }
    engine::Sprite* getSpinner() const { return spinner_; }

private:
    void startWait(int seconds, std::vector<int> answerCodes, Awaited awaited, bool endsOnLostConnection);
    void endWait();

    int angle_ = 0;
    engine::Sprite* spinner_ = nullptr;
    std::unique_ptr<ActionLock> wait_;
    std::function<void(int)> onWaitEnded_;
};
