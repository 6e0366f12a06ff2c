/*
 * Builds the server's log-in messages and the client-side set-up that the controller tests share.
 * A test usually gives the client its device facts, makes an answer with one of the builders,
 * passes it to serverSends and then looks at a spy or at sentLoginMessages. The builders return
 * plain protobuf values, so a test can change an answer further before sending it.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Controller/NewChatController/NewChatController.h"
#include "Controller/NewGameController/NewGameController.h"
#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "dravo.pb.h"
#include "support/AcceptedLogIn.h"
#include "support/ClientHarness.h"
#include "support/NotificationSpy.h"
#include "support/ServerMessages.h"

// Shared by the log-in and game-wide controller tests.
namespace login_fixtures {

// A screen that hears `controller` alone, whatever else every screen joins.
inline NotificationSpy::Holder spyOn(Controller* controller) {
    NotificationSpy::Holder spy = NotificationSpy::make();
    // The list may contain `controller` itself, so listenTo has to come after this loop; before
    // it, the loop would take away the very subscription the test needs.
    for (Controller* joined : std::initializer_list<Controller*>{
             NewTaiXiuController::getInstance(), NewChatController::getInstance(), NewGameController::getInstance(),
             NewPaymentController::getInstance(), NewPlayerController::getInstance()}) {
        joined->removeNotification(spy.get());
    }
    spy->listenTo(controller);
    return spy;
}

// Each field has a default, so a test sets just the facts it checks and leaves the rest.
struct DeviceFacts {
    std::string deviceID = "device-7f3a";
    std::string version = "2.3.4";
    std::string model = "Pixel 8";
    std::string bundleID = "com.example.cards";
};

// The host's client information as the log-in controller keeps it.
inline void giveClientInfo(const DeviceFacts& facts = DeviceFacts()) {
    ClientInfoObj* info = ClientInfoObj::create(facts.deviceID, facts.version, facts.model, "android", "14",
                                                facts.bundleID, "pixel8", "sw-1", "organic", "spring", OSTYPE_ANDROID);
    NewLoginController::getInstance()->setClientInfoObj(info);
    // Gives up the reference that create returned; from here on the object depends on the
    // controller's hold.
    info->release();
}

// The order is fixed, because a text is picked by language index: 0 is Vietnamese, 1 Khmer and 2
// English.
inline Language texts(const std::string& vn, const std::string& kh, const std::string& en) {
    Language language;
    language.add_lang(vn);
    language.add_lang(kh);
    language.add_lang(en);
    return language;
}

// The free money of 5000000000 is more than 32 bits can hold, so a narrowing anywhere on the way
// shows up in a test. Rewards {100, 200} list both amounts and report 100 as received; without
// rewards the daily reward is still present, with an empty list and 0 received.
inline LoginMessage loginAnswer(int result, std::vector<int> rewards = {}) {
    LoginMessage message = AcceptedLogIn(4242).result(result).freeMoney(5000000000LL).paidMoney(120).message();
    DailyRewardInfo* reward = message.mutable_msgloginresponse()->mutable_dailyreward();
    for (int gold : rewards) reward->add_freemoneyreward(gold);
    reward->set_freemoneyreceive(rewards.empty() ? 0 : rewards.front());
    return message;
}

// Carries the result -1 and the reason as its error, with no player data.
inline LoginMessage refusedLogin(const Language& reason) {
    LoginMessage message;
    message.set_command(LOGIN_RESPONSE);
    message.mutable_msgloginresponse()->set_result(-1);
    *message.mutable_msgloginresponse()->mutable_error() = reason;
    return message;
}

// Sets nothing but the command and the new user's id.
inline LoginMessage profileAnswer(int userID) {
    LoginMessage message;
    message.set_command(CREATE_PLAYER_PROFILE);
    message.mutable_createprofileresponse()->set_userid(userID);
    return message;
}

// A reconnect reuses the whole log-in answer, so the player's money and reward come along; the
// command is replaced afterwards, and the game's id is added in its own part.
inline LoginMessage reconnectAnswer(int result, int gameID) {
    LoginMessage message = loginAnswer(result);
    message.set_command(RECONNECT_GAME);
    message.mutable_reconnectinfo()->set_gameid(gameID);
    return message;
}

// The command alone is the message.
inline LoginMessage logoutAnswer() {
    LoginMessage message;
    message.set_command(LOGOUT);
    return message;
}

// The server's message reaches the client through the host and one frame passes.
inline void serverSends(ClientHarness& client, const LoginMessage& message) {
    // Wrapped as LOGIN_CMD, the same envelope type that sentLoginMessages looks for in the other
    // direction. Checks belong after the step, not between the two calls.
    client.host().deliverEnvelope(ServerMessages::envelope(LOGIN_CMD, message));
    client.step();
}

// The log-in messages the client has sent, in order.
inline std::vector<LoginMessage> sentLoginMessages(const ClientHarness& client) {
    // Holds copies, so a test may keep the result while the client goes on sending; envelopes of
    // other types are skipped.
    std::vector<LoginMessage> messages;
    for (const DravoMessage& envelope : client.sent().envelopes()) {
        if (envelope.msgtype() == LOGIN_CMD) messages.push_back(envelope.loginmsg());
    }
    return messages;
}

}  // namespace login_fixtures
