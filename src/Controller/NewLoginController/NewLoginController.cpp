/*
 * Takes an account from an open connection to a logged-in player and back. onConnectOK builds a
 * log-in or create-profile request from the account fields and the client information, or parks it
 * in waitingRequest_ until setClientInfoObj brings that information. Answers arrive through
 * onLoginMessage, and logInState_ decides whether a log-in answer is taken: request_LoginDravo
 * sets Awaited, and an accepted answer turns it to LoggedIn. Taking one replaces the player
 * object, writes the cache, tells the message handlers and then posts notifications, in that
 * order. logOut and reset clear the account again and close the socket.
 */
#include "Controller/NewLoginController/NewLoginController.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "Controller/LanguageObj.h"
#include "Controller/LoggedInPlayer.h"
#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/NewLoginController/CreateProfileResponeObj.h"
#include "Controller/NewLoginController/DailyRewardInfoObj.h"
#include "Controller/NewLoginController/LoginResponeObj.h"
#include "Controller/NewPlayerController/NewPlayerController.h"
#include "Controller/NotificationCodes.h"
#include "Controller/RequestFields.h"
#include "Network/SocketAdapter/GlobalMessageHanlder.h"
#include "Network/SocketAdapter/NetworkController.h"
#include "Utils/PhoneHelper.h"
#include "Utils/ScreenLog.h"
#include "dravo.pb.h"
#include "engine/BoxedString.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "games/GameTable.h"
#include "host/ProtectedStore.h"
#include "social/FacebookPlugin.h"

namespace {

// The screen-log level of the log-in road's lines.
constexpr int kLoginLogLevel = 8;
constexpr const char* kDefaultVersion = "1.0.0";

// The cached account kind: Facebook when none is stored, none when the stored value is not one of
// the protocol's kinds (text that is no number included).
std::optional<AccountType> storedAccountType(const engine::Settings& settings) {
    // A first run has no entry and gets the same kind that reset() leaves, so it does not count as
    // an unknown value.
    if (!settings.hasKey(NewLoginController::kCacheAccountTypeKey)) return FACEBOOK;
    const int64_t type = settings.getInteger64(NewLoginController::kCacheAccountTypeKey, 0);
    // The range is checked on the 64-bit value before the cast: 4294967297 would otherwise narrow
    // to 1 and could pass for a known kind.
    if (type < INT32_MIN || type > INT32_MAX || !AccountType_IsValid(static_cast<int>(type))) return std::nullopt;
    return static_cast<AccountType>(type);
}

}  // namespace

NewLoginController* NewLoginController::s_instance = nullptr;

NewLoginController* NewLoginController::getInstance() {
    if (s_instance == nullptr) s_instance = new NewLoginController();
    return s_instance;
}

void NewLoginController::destroyInstance() {
    NewLoginController* instance = s_instance;
    // Cleared before the release, so code that runs during the release and calls getInstance gets
    // a fresh instance, not the one going away.
    s_instance = nullptr;
    if (instance != nullptr) instance->release();
}

NewLoginController::NewLoginController() {
    // Leaves hasHostClientInfo_ false: getMyOpenID and createDeviceInfo can use the object without
    // a null check, while requests still wait for the real one.
    clientInfoObj_.adopt(ClientInfoObj::create("", kDefaultVersion, "", "", "", "", "", "", "", "", OSTYPE_ANDROID));
}

// Defined here because the header only forward-declares the classes its RefPtr members hold; their
// full definitions are included above.
NewLoginController::~NewLoginController() = default;

void NewLoginController::setMyPlayerInfoObj(PlayerInfoObj* player) { myPlayerInfoObj_.reset(player); }

void NewLoginController::setDailyRewardInfoObj(DailyRewardInfoObj* reward) { dailyRewardInfoObj_.reset(reward); }

void NewLoginController::setClientInfoObj(ClientInfoObj* info) {
    if (!info) {
        engine::Log::write("NewLoginController::setClientInfoObj: no information; the current one stays");
        return;
    }
    // The information and the flag come before the release, because the waiting request runs
    // inside that call. It passes waitsForClientInfo again and reads the new device id; with the
    // flag still false it would only be held once more.
    clientInfoObj_.reset(info);
    hasHostClientInfo_ = true;
    waitingRequest_.release();
}

void NewLoginController::setAccountType(AccountType type) {
    // Compared before the assignment: choosing the same type again keeps a password already
    // entered. The user name stays in either case.
    if (type != accountType_) myPassword_.clear();
    accountType_ = type;
}

void NewLoginController::setDeviceToken(const std::string& token) {
    // The token is captured by copy, since the lambda runs after this call has returned and the
    // caller's string may be gone by then.
    engine::Director::getInstance()->getScheduler()->runOnEngineThread([this, token]() { deviceToken_ = token; });
}

// Both request builders store the result back into openID_, so for a guest or a user-name account
// it replaces the stored id. With USER_PASS and the user name "anna", openID_ becomes "anna" and
// is cached on success; for the other kinds the assignment changes nothing.
std::string NewLoginController::getMyOpenID() const {
    switch (accountType_) {
        case GUEST:
            return clientInfoObj_->getDeviceID();
        case USER_PASS:
            return myUserName_;
        default:
            return openID_;
    }
}

void NewLoginController::saveLocalUserAndPassword(const std::string& userName, const std::string& password) {
    myUserName_ = userName;
    myPassword_ = password;
}

void NewLoginController::request_RegisterAccount(const std::string& userName, const std::string& password) {
    if (accountType_ != USER_PASS) {
        engine::Log::format("NewLoginController::request_RegisterAccount: account type %d registers nothing",
                            accountType_);
        return;
    }
    saveLocalUserAndPassword(userName, password);
    // Nothing is sent here. onConnectOK uses up the flag; a failed connection leaves it set, so
    // the next one that opens still creates the profile.
    isRegisterAccount_ = true;
}

// The caller owns the result and hands it to set_allocated_deviceinfo, which makes the request its
// owner. The push id is empty until a token has reached the engine's thread.
DeviceInfo* NewLoginController::createDeviceInfo(DeviceOSType osType) const {
    auto* device = new DeviceInfo();
    device->set_pushid(deviceToken_);
    device->set_ostype(osType);
    device->set_handset(clientInfoObj_->getModel());
    device->set_deviceid(clientInfoObj_->getDeviceID());
    device->set_bundle(clientInfoObj_->getBundleID());
    return device;
}

// On true the caller must return at once: `send` calls the same method again later, and that
// second call builds the request from the fields as they are then.
bool NewLoginController::waitsForClientInfo(const char* operation, WaitingRequest::Send send) {
    if (hasHostClientInfo_) return false;
    // Sent now it would carry an empty device id, open id, bundle and handset.
    engine::Log::format("NewLoginController::%s: waits for the host's client information", operation);
    waitingRequest_.hold(std::move(send));
    return true;
}

void NewLoginController::request_LoginDravo() {
    // Asking again while LoggedIn goes back to Awaited, so isLoggedInOnThisConnection() is false
    // until the new answer is taken.
    logInState_ = LogInState::Awaited;
    if (waitsForClientInfo("request_LoginDravo", [this]() { request_LoginDravo(); })) return;
    openID_ = getMyOpenID();
    auto* request = new LoginRequest();
    request->set_accounttype(accountType_);
    request->set_openid(openID_);
    request->set_allocated_deviceinfo(createDeviceInfo(clientInfoObj_->getDeviceOSType()));
    request->set_version(clientInfoObj_->getVersion());
    if (accountType_ == USER_PASS) request->set_pass(myPassword_);

    if (g_screenLog) {
        g_screenLog->log(kLoginLogLevel,
                         "NewLoginController::request_LoginDravo , account_type : %d , open_id : %s , version : %s , "
                         "os_type : %d, device_id : %s,bundle_id : %s",
                         accountType_, openID_.c_str(), request->version().c_str(), request->deviceinfo().ostype(),
                         request->deviceinfo().deviceid().c_str(), request->deviceinfo().bundle().c_str());
    }
    // createMessage owns the payload it is given and may delete it, so the log above reads the
    // request first and nothing touches it afterwards.
    requestMessage(LOGIN_CMD, LOGIN_REQUEST, request);
}

// Does not touch logInState_: creating a profile is not yet a log-in. The name goes out as the
// profile's name, while the open id comes from the account, so the two may differ.
void NewLoginController::request_CreateProfilePlayer(const std::string& userName) {
    if (waitsForClientInfo("request_CreateProfilePlayer",
                           [this, userName]() { request_CreateProfilePlayer(userName); })) {
        return;
    }
    openID_ = getMyOpenID();
    auto* request = new CreateProfileRequest();
    request->set_username(userName);
    request->set_openid(openID_);
    request->set_accounttype(accountType_);
    request->set_avatar(avatar_);
    request->set_version(clientInfoObj_->getVersion());
    request->set_allocated_deviceinfo(createDeviceInfo(OSTYPE_ANDROID));
    // Only a user-name account sends its password; any other sends the field empty, never a
    // password left over from an earlier log-in.
    request->set_pass(accountType_ == USER_PASS ? myPassword_ : std::string());
    requestMessage(LOGIN_CMD, CREATE_PLAYER_PROFILE, request);
}

void NewLoginController::request_Logout() {
    logOutPressed_ = true;
    engine::Settings::getInstance()->setBool(kCacheIsLoginedKey, false);
    // Without a payload the message carries the command alone. The account's fields are cleared
    // later, when the LOGOUT answer reaches logOut().
    requestMessage(LOGIN_CMD, LOGOUT, nullptr);
}

google::protobuf::Message* NewLoginController::createMessage(int subCommand, google::protobuf::Message* payload) {
    // Owned from the first line, so each early return frees the payload.
    std::unique_ptr<google::protobuf::Message> owned(payload);
    if (!LoginCommand_IsValid(subCommand)) {
        engine::Log::format("NewLoginController::createMessage: %d is no log-in command; dropped", subCommand);
        return nullptr;
    }
    auto* message = new LoginMessage();
    message->set_command(static_cast<LoginCommand>(subCommand));
    if (!owned) return message;
    static const RequestFields kRequests(LoginMessage::descriptor(), {LoginMessage::kMsgLoginRequestFieldNumber,
                                                                      LoginMessage::kCreateProfileRequestFieldNumber});
    // Once placed, the payload belongs to the message, and releasing it here prevents a second
    // delete. If it has no place it is deleted on return, and the message still goes out with its
    // command.
    if (kRequests.place(*message, owned.get())) {
        owned.release();
    } else {
        engine::Log::format("NewLoginController::createMessage: %s has no place in a log-in message; left out",
                            owned->GetDescriptor()->full_name().c_str());
    }
    return message;
}

void NewLoginController::getCacheAllLoginData() {
    engine::Settings* settings = engine::Settings::getInstance();
    avatar_ = settings->getString(kCacheAvatarKey, "");
    openID_ = settings->getString(kCacheOpenIdKey, "");
    // Read before the account kind, because the unknown-kind branch below overrides it with false.
    isLoginged_ = settings->getBool(kCacheIsLoginedKey, false);
    if (const std::optional<AccountType> type = storedAccountType(*settings)) {
        accountType_ = *type;
    } else {
        // Read as any known kind it would log in with an id of another kind; the player chooses
        // again, and the stored value stays until the next accepted log-in writes the cache.
        engine::Log::format("NewLoginController: stored account kind \"%s\" is unknown; no log-in from the cache",
                            settings->getString(kCacheAccountTypeKey).c_str());
        accountType_ = FACEBOOK;
        isLoginged_ = false;
    }
    myUserName_ = settings->getString(kCacheUserNameKey, "");
    std::string password;
    // When the store reports no password, the field is emptied, so one held in memory from before
    // does not survive the load.
    myPassword_ = host::ProtectedStore::shared().get(kCachePasswordKey, &password) ? password : std::string();
}

void NewLoginController::cacheAllLoginData() {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setInteger(kCacheAccountTypeKey, accountType_);
    settings->setString(kCacheAvatarKey, avatar_);
    settings->setString(kCacheOpenIdKey, openID_);
    settings->setBool(kCacheIsLoginedKey, isLoginged_);
    settings->setString(kCacheUserNameKey, myUserName_);
    host::ProtectedStore& store = host::ProtectedStore::shared();
    // An empty password removes the entry, so an old one cannot come back with the next load. For
    // example, switching from USER_PASS to GUEST clears the field, and the next accepted log-in
    // then deletes the stored password here.
    if (myPassword_.empty()) {
        store.remove(kCachePasswordKey);
    } else {
        store.set(kCachePasswordKey, myPassword_);
    }
}

void NewLoginController::loginSuccess() {
    // Set first, because cacheAllLoginData writes the flag as it stands.
    isLoginged_ = true;
    cacheAllLoginData();
}

void NewLoginController::logOut() {
    // The social sign-out must come before reset(), which sets accountType_ back to FACEBOOK and
    // would hide which log-in was in use.
    if (accountType_ == FACEBOOK) {
        social::FacebookPlugin::shared().logout();
    } else if (accountType_ == GOOGLE_PLUS) {
        PhoneHelper::sharedInstace()->requestLogoutGooglePlus();
    }
    reset();
}

void NewLoginController::reset() {
    isLoginged_ = false;
    accountType_ = FACEBOOK;
    avatar_.clear();
    openID_.clear();
    myUserName_.clear();
    myPassword_.clear();
    waitingRequest_.drop();
    logInState_ = LogInState::None;
    // Must follow the clearing above: it writes the fields as they are now, and the empty password
    // makes it remove the protected entry.
    cacheAllLoginData();
    NetworkController* network = NetworkController::sharedNetworkController();
    network->closeSocket();
    // A LOGOUT answer leads here from inside message delivery, so the listeners are released for
    // removal after the pass and not taken away under the running loop.
    GlobalMessageHanlder::shareInstance()->allowRemoveAll();
    network->setMessageDelegate(nullptr);
}

void NewLoginController::onConnectOK() {
    engine::Log::write("NewLoginController::onConnectOK");
    if (isRegisterAccount_) {
        // Cleared before the request goes, so one registration creates one profile: if this
        // connection drops, the next one logs in with the same name and password.
        isRegisterAccount_ = false;
        request_CreateProfilePlayer(myUserName_);
    } else {
        request_LoginDravo();
    }
}

void NewLoginController::onConnectionFail() {
    engine::Log::write("NewLoginController::onConnectionFail");
    // A request held for this connection must not go out when the client information arrives
    // later; the next onConnectOK asks anew.
    waitingRequest_.drop();
    logInState_ = LogInState::None;
    postConnectionFailed();
}

void NewLoginController::onDisconnected() {
    engine::Log::write("NewLoginController::onDisconnected");
    waitingRequest_.drop();
    // Only the state of this connection ends here. The player object, the credentials and
    // isLoginged_ stay for the next connection.
    logInState_ = LogInState::None;
    postDisconnected();
}

void NewLoginController::onLoginMessage(LoginMessage* message) {
    switch (message->command()) {
        case LOGIN_RESPONSE:
            if (takesLogInAnswer(message, "LOGIN_RESPONSE")) onLoginResponse(message);
            break;
        case LOGOUT:
            // Not tied to request_Logout, so a log-out the server starts takes the same path. The
            // account is cleared before the notification, so whoever receives it sees no account.
            logOut();
            notification(kNewNotify_Logout, nullptr);
            break;
        case CREATE_PLAYER_PROFILE:
            onCreateProfileResponse(message);
            break;
        case RECONNECT_GAME:
            if (takesLogInAnswer(message, "RECONNECT_GAME")) onReconnectGame(message);
            break;
        default:
            break;
    }
}

// Read as an empty answer it would log in a player with id 0, or replace the logged-in one.
bool NewLoginController::lacksLoginResponse(const LoginMessage* message, const char* command) {
    if (message->has_msgloginresponse()) return false;
    engine::Log::format("NewLoginController: %s without its answer; dropped", command);
    return true;
}

bool NewLoginController::lacksAcceptedPlayer(const LoginMessage* message, const char* command) {
    const LoginResponse& answer = message->msgloginresponse();
    // Any result but kResultRefused counts as accepted. A result of -1 without a player passes,
    // since only its error text is used; a result of 0 without one is dropped.
    if (answer.result() == LoginResponeObj::kResultRefused || answer.has_playerinfo()) return false;
    engine::Log::format("NewLoginController: accepted %s without its player; dropped", command);
    return true;
}

bool NewLoginController::takesLogInAnswer(const LoginMessage* message, const char* command) {
    // An absent answer leaves the log-in where it stands: the real one may still come.
    if (lacksLoginResponse(message, command) || lacksAcceptedPlayer(message, command)) {
        // Posted whether or not a log-in is awaited, whereas a complete answer that nobody awaits
        // is only logged below.
        postAnswerDropped();
        return false;
    }
    // With two answers to one request, the first sets LoggedIn, and the second fails this test and
    // leaves the player untouched.
    if (logInState_ == LogInState::Awaited) return true;
    engine::Log::format("NewLoginController: %s that no log-in awaits; dropped", command);
    return false;
}

void NewLoginController::onLoginResponse(LoginMessage* message) {
    // Runs ahead of the result check, so the settings are requested after a refused log-in too.
    NewPlayerController::getInstance()->request_GetGameSetting();
    LoginResponeObj* answer = LoginResponeObj::create(message->mutable_msgloginresponse());
    if (answer->isRefused()) {
        logInState_ = LogInState::None;
        postRefusal(answer->getError()->getString());
        answer->release();
        return;
    }
    logInState_ = LogInState::LoggedIn;
    setMyPlayerInfoObj(answer->getPlayerInfoObj());
    setDailyRewardInfoObj(answer->getDailyRewardInfoObj());
    // Read before the release, after which the answer may be gone. The player and reward live on
    // because the setters above retained them.
    const bool hasDailyReward = !answer->getDailyRewardInfoObj()->getListMoneyReward().empty();
    answer->release();
    loginSuccess();
    // Reads the message, which does not depend on the released answer. It runs before the
    // notifications, so the handlers know the player by the time screens react.
    announceTakenLogIn(*message);
    notification(kNewNotify_Login_Success, nullptr);
    // An empty ladder posts only success and the end of waiting; a ladder with one entry or more
    // posts this one between them.
    if (hasDailyReward) notification(kNewNotify_DailyReward, nullptr);
    notification(kNewNotify_HideWaiting, nullptr);
}

void NewLoginController::onCreateProfileResponse(LoginMessage* message) {
    // Read as an empty answer it would confirm a profile with id 0 and log in on it.
    if (!message->has_createprofileresponse()) {
        engine::Log::write("NewLoginController: CREATE_PLAYER_PROFILE without its answer; dropped");
        postAnswerDropped();
        return;
    }
    CreateProfileResponeObj* answer = CreateProfileResponeObj::create(message->mutable_createprofileresponse());
    // The id and the text are copied out so the answer can be released once, ahead of the three
    // branches.
    const int userID = answer->getUserID();
    const std::string reason = answer->getInfo()->getString();
    answer->release();
    if (userID == CreateProfileResponeObj::kRefused) {
        notification(kNewNotify_HideWaiting, nullptr);
        notification(kNewNotify_ShowError, engine::BoxedString::create(reason));
    } else if (userID == CreateProfileResponeObj::kDisplayNameNeeded) {
        // The log-in's answer: the account has no profile, so nobody is logged in.
        if (logInState_ == LogInState::Awaited) logInState_ = LogInState::None;
        notification(kNewNotify_HideWaiting, nullptr);
        notification(kNewNotify_Login_DisplayName, nullptr);
    } else {
        // The wait goes on, with its time-out, into the log-in this profile makes: that answer ends it.
        request_LoginDravo();
    }
}

// Unlike onLoginResponse it neither replaces the daily reward nor posts the success notification;
// it leads on to the game instead.
void NewLoginController::onReconnectGame(LoginMessage* message) {
    LoginResponeObj* answer = LoginResponeObj::create(message->mutable_msgloginresponse());
    if (answer->isRefused()) {
        // A refused reconnect is a refused log-in: the player is not logged in by it.
        engine::Log::write("NewLoginController: RECONNECT_GAME refused");
        logInState_ = LogInState::None;
        postRefusal(answer->getError()->getString());
        answer->release();
        return;
    }
    logInState_ = LogInState::LoggedIn;
    setMyPlayerInfoObj(answer->getPlayerInfoObj());
    answer->release();
    loginSuccess();
    announceTakenLogIn(*message);

    const int gameId = message->reconnectinfo().gameid();
    engine::Log::format("NewLoginController: RECONNECT_GAME to game %d", gameId);
    // The player is set and announced by now, so code that prepares the room can read the balances
    // from this controller.
    GameTable::prepareRoomController(gameId);
    // The wait of the log-in that brought this answer has ended.
    notification(kNewNotify_HideWaiting, nullptr);
}

void NewLoginController::announceTakenLogIn(const LoginMessage& message) {
    const std::optional<LoggedInPlayer> player = LoggedInPlayer::of(message);
    if (!player) return;
    for (MessageDelegate* listener : GlobalMessageHanlder::shareInstance()->getListeners()) {
        // The cast is valid only for a listener that reports itself a MessageHandler; others are
        // skipped.
        if (listener->isMessageHandler()) static_cast<MessageHandler*>(listener)->onLogInTaken(*player);
    }
}

void NewLoginController::postRefusal(const std::string& text) {
    notification(kNewNotify_HideWaiting, nullptr);
    notification(kNewNotify_ShowError, engine::BoxedString::create(text));
}

// Returns null after logging, so each caller tests the result; `operation` serves the log line
// only.
PlayerInfoObj* NewLoginController::requirePlayer(const char* operation) const {
    if (!myPlayerInfoObj_) engine::Log::format("NewLoginController::%s: nobody is logged in", operation);
    return myPlayerInfoObj_;
}

int64_t NewLoginController::getUserMoney(MoneyType type) const {
    const PlayerInfoObj* player = requirePlayer("getUserMoney");
    if (!player) return 0;
    return type == FREE_MONEY ? player->getFreeMoney() : player->getPaidMoney();
}

void NewLoginController::setUserMoney(MoneyType type, int64_t amount) {
    PlayerInfoObj* player = requirePlayer("setUserMoney");
    if (!player) return;
    if (type == FREE_MONEY) {
        player->setFreeMoney(amount);
    } else {
        player->setPaidMoney(amount);
    }
}

void NewLoginController::setUserBonusMoney(MoneyType type, int64_t delta) {
    PlayerInfoObj* player = requirePlayer("setUserBonusMoney");
    // A delta, not a total: with 500 gold, -200 leaves 300, while setUserMoney with 200 leaves
    // 200.
    if (player) player->addCredit(type, delta);
}

// Does not go through requirePlayer, so asking before any log-in adds no log line.
uint64_t NewLoginController::getTotalStatedMark(MoneyType type) const {
    const PlayerInfoObj* player = myPlayerInfoObj_;
    return player ? player->getTotalStatedMark(type) : 0;
}
