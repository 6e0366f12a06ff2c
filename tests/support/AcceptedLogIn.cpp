/*
 * Builds a log-in response with result 0 and a player's id and name, which chained setters then
 * adjust before it is read or wrapped in an envelope.
 */
#include "support/AcceptedLogIn.h"

#include "support/ServerMessages.h"

AcceptedLogIn::AcceptedLogIn(int userId) {
    message_.set_command(LOGIN_RESPONSE);
    LoginResponse* response = message_.mutable_msgloginresponse();
    response->set_result(0);
    response->mutable_playerinfo()->set_userid(userId);
    response->mutable_playerinfo()->set_username("Lan");
}

// Replaces only the inner command; envelope() still wraps the message as LOGIN_CMD.
AcceptedLogIn& AcceptedLogIn::command(LoginCommand command) {
    message_.set_command(command);
    return *this;
}

AcceptedLogIn& AcceptedLogIn::result(int result) {
    message_.mutable_msgloginresponse()->set_result(result);
    return *this;
}

// The mutable accessors return the player info already filled in, so the id and name stay.
AcceptedLogIn& AcceptedLogIn::freeMoney(long long amount) {
    message_.mutable_msgloginresponse()->mutable_playerinfo()->set_free_money(amount);
    return *this;
}

AcceptedLogIn& AcceptedLogIn::paidMoney(long long amount) {
    message_.mutable_msgloginresponse()->mutable_playerinfo()->set_paid_money(amount);
    return *this;
}

std::string AcceptedLogIn::envelope() const { return ServerMessages::envelope(LOGIN_CMD, message_); }
