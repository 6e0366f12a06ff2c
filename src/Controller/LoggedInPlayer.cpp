/*
 * Turns a log-in or reconnect answer into its player's id and name, or nothing.
 */
#include "Controller/LoggedInPlayer.h"

#include "Controller/NewLoginController/LoginResponeObj.h"
#include "login.pb.h"

std::optional<LoggedInPlayer> LoggedInPlayer::of(const LoginMessage& message) {
    const bool isLogIn = message.command() == LOGIN_RESPONSE || message.command() == RECONNECT_GAME;
    if (!isLogIn || !message.has_msgloginresponse()) return std::nullopt;
    const LoginResponse& answer = message.msgloginresponse();
    // Protobuf getters return a default instance for an unset field, so without has_playerinfo() a
    // made-up player would come back.
    if (answer.result() == LoginResponeObj::kResultRefused || !answer.has_playerinfo()) return std::nullopt;
    return LoggedInPlayer{answer.playerinfo().userid(), answer.playerinfo().username()};
}
