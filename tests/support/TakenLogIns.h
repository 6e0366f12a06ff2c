#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "Network/SocketAdapter/MessageHandler.h"

// The log-ins the client took, heard as its controllers hear them, each with the number of
// requests the server had read by then. A log-in request is not one: its answer may come when no
// log-in awaits it any more, and then logs nobody in; nor is an answer taken once its line is
// lost, for nothing sent on it arrives.
class TakenLogIns : public MessageHandler {
public:
    TakenLogIns(std::function<size_t()> requestsRead, std::function<bool()> lineUp);
    ~TakenLogIns() override;
    TakenLogIns(const TakenLogIns&) = delete;
    TakenLogIns& operator=(const TakenLogIns&) = delete;

    // Lists the listener again when the client has dropped it.
    void keepListening();
    void onLogInTaken(const LoggedInPlayer& player) override;

    // (requests read, user id), oldest first.
    const std::vector<std::pair<size_t, int>>& taken() const { return taken_; }

private:
    std::function<size_t()> requestsRead_;
    std::function<bool()> lineUp_;
    std::vector<std::pair<size_t, int>> taken_;
};
