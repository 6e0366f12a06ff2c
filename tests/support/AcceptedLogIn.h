#pragma once

#include <string>

#include "dravo.pb.h"

// The server's acceptance of Lan's log-in: the one answer every log-in test starts from. Each
// setter fills what a test needs beyond the player's id and name.
class AcceptedLogIn {
public:
    explicit AcceptedLogIn(int userId);

    AcceptedLogIn& command(LoginCommand command);
    // The server also accepts with results above 0; tests that meet one keep it.
    AcceptedLogIn& result(int result);
    AcceptedLogIn& freeMoney(long long amount);
    AcceptedLogIn& paidMoney(long long amount);

    const LoginMessage& message() const { return message_; }
    // The answer as the server sends it, in its envelope.
    std::string envelope() const;

private:
    LoginMessage message_;
};
