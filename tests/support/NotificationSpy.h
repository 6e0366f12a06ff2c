#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenes/SceneBase.h"

class Controller;

// A screen that records every notification it receives, with the value of a boxed payload (the
// payload itself may be gone after the frame). Being a real screen, it registers with the
// controllers every screen joins; listenTo adds another one, which it leaves when destroyed, as
// screens do.
class NotificationSpy : public SceneBase {
public:
    struct Received {
        int code;
        const engine::Ref* payload;
        std::string text;  // a boxed text's value
        long long number;  // a boxed integer's value
        bool flag;         // a boxed boolean's value
    };
    struct Releaser {
        void operator()(NotificationSpy* spy) const { spy->release(); }
    };
    using Holder = std::unique_ptr<NotificationSpy, Releaser>;
    using Reaction = std::function<void(NotificationSpy& spy, int code, engine::Ref* payload)>;

    // Owned by the holder (not autoreleased), so it lives across frames.
    static Holder make(std::string name = "spy");
    ~NotificationSpy() override;

    void listenTo(Controller* controller);

    void notification(int code, engine::Ref* payload) override;

    // Runs inside notification, after recording (to act during a broadcast).
    void setReaction(Reaction reaction) { reaction_ = std::move(reaction); }
    // Asks to leave the lists once `code` arrives.
    void leaveOn(int code) { leaveCode_ = code; }

    const std::string& name() const { return name_; }
    const std::vector<Received>& received() const { return received_; }
    std::vector<int> codes() const;
    size_t count(int code) const;
    void clear() { received_.clear(); }

private:
    explicit NotificationSpy(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<Controller*> joined_;
    std::vector<Received> received_;
    Reaction reaction_;
    int leaveCode_ = 0;
};
