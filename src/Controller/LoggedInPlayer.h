#pragma once

#include <optional>
#include <string>

class LoginMessage;

// A player an accepted log-in logged in, as its answer names them.
struct LoggedInPlayer {
    int userId = 0;
    std::string userName;

    // The player of an accepted LOGIN_RESPONSE or RECONNECT_GAME; none for a refusal, an answer
    // without its player (it logs in nobody) or any other message.
    static std::optional<LoggedInPlayer> of(const LoginMessage& message);
};
