#pragma once

#include <functional>
#include <utility>

// One request that may not leave yet: a newer one replaces it, and it is built only when it goes,
// so it carries what was missing when it was asked for. Engine's thread only.
class WaitingRequest {
public:
    using Send = std::function<void()>;

    // Keeps `send` in place of whatever waited.
    void hold(Send send) { send_ = std::move(send); }
    bool isWaiting() const { return static_cast<bool>(send_); }
    // Sends what waits, if anything; it waits no longer.
    void release();
    void drop() { send_ = nullptr; }

private:
    Send send_;
};
