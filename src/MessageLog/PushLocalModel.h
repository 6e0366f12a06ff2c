#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Ref.h"

// A local push message: its text, whether it is to be pushed, and its time.
class PushLocalModel : public engine::Ref {
public:
    // One reference, held by the caller (not autoreleased).
    static PushLocalModel* create(std::string message, bool isPush, int64_t time);

    virtual std::string getMessage() const { return message_; }
    virtual void setMessage(std::string message) { message_ = std::move(message); }
    virtual bool getIsPush() const { return isPush_; }
    virtual void setIsPush(bool isPush) { isPush_ = isPush; }
    virtual int64_t getTime() const { return time_; }
    virtual void setTime(int64_t time) { time_ = time; }

private:
    PushLocalModel(std::string message, bool isPush, int64_t time)
        : message_(std::move(message)), isPush_(isPush), time_(time) {}

    std::string message_;
    bool isPush_;
    int64_t time_;
};
