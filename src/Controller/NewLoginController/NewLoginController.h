#pragma once

#include <cstdint>
#include <string>

#include "Controller/Controller.h"
#include "Controller/NewLoginController/WaitingRequest.h"
#include "Network/SocketAdapter/MessageHandler.h"
#include "data.pb.h"
#include "engine/RefPtr.h"

class ClientInfoObj;
class CreateProfileRequest;
class DailyRewardInfoObj;
class DeviceInfo;
class LoginRequest;
class LoginResponeObj;
class PlayerInfoObj;

// The controller of the log-in area: who the player is (account type, open id, credentials, push
// token, device information), the log-in, create-profile and log-out requests and their answers,
// the cached log-in data, and the logged-in player's balances.
//
// Engine's thread only, except setDeviceToken. The cached password lives in the protected store,
// never in the plain settings, and no log line carries it.
class NewLoginController : public MessageHandler, public Controller {
public:
    // The six entries of the log-in cache. The password's entry is kept in the protected store.
    static constexpr const char* kCacheAccountTypeKey = "CACHE_ACCOUNT_TYPE";
    static constexpr const char* kCacheAvatarKey = "CACHE_AVATAR_LINK";
    static constexpr const char* kCacheOpenIdKey = "CACHE_OPEN_ID";
    static constexpr const char* kCacheIsLoginedKey = "CACHE_IS_LOGINED";
    static constexpr const char* kCacheUserNameKey = "CACHE_USER_NAME";
    static constexpr const char* kCachePasswordKey = "CACHE_PASSWORD";

    // Made on first use (on the engine's thread); never destroyed. It does not register itself for
    // message delivery: GlobalService::ConnectServer does.
    static NewLoginController* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void onConnectOK() override;
    void onConnectionFail() override;
    void onDisconnected() override;
    void onLoginMessage(LoginMessage* message) override;

    // A new LoginMessage with `subCommand` as its command and the payload (a LoginRequest or a
    // CreateProfileRequest) in its field; null for a command outside LoginCommand.
    google::protobuf::Message* createMessage(int subCommand, google::protobuf::Message* payload) override;

    // The object setters retain what they are given and release what they held.
    // The logged-in player; null before the first log-in answer.
    virtual PlayerInfoObj* getMyPlayerInfoObj() const { return myPlayerInfoObj_; }
    virtual void setMyPlayerInfoObj(PlayerInfoObj* player);
    // The daily reward of the last log-in answer; null before it.
    virtual DailyRewardInfoObj* getDailyRewardInfoObj() const { return dailyRewardInfoObj_; }
    virtual void setDailyRewardInfoObj(DailyRewardInfoObj* reward);
    // The host's device and client information. Until the host answers, a stand-in with empty
    // texts, version "1.0.0" and OS type Android, so every request can be built; never null.
    virtual ClientInfoObj* getClientInfoObj() const { return clientInfoObj_; }
    virtual void setClientInfoObj(ClientInfoObj* info);
    // Whether the host has reported the client information (the stand-in is held until then). Until
    // it has, a log-in or create-profile request waits, the newest in place of an older one, and
    // goes as soon as the information arrives; a lost connection or a reset forgets it.
    bool hasClientInfoFromHost() const { return hasHostClientInfo_; }
    virtual AccountType getAccountType() const { return accountType_; }
    // Choosing another account type forgets the password held for the previous one.
    virtual void setAccountType(AccountType type);
    virtual std::string getAvatar() const { return avatar_; }
    virtual void setAvatar(const std::string& avatar) { avatar_ = avatar; }
    virtual std::string getOpenID() const { return openID_; }
    virtual void setOpenID(const std::string& openID) { openID_ = openID; }
    // The cached "logged in" flag: an account the log-in screen logs in again by itself.
    virtual bool getIsLoginged() const { return isLoginged_; }
    virtual void setIsLoginged(bool loggedIn) { isLoginged_ = loggedIn; }
    virtual std::string getDeviceToken() const { return deviceToken_; }
    // Any thread (the push-messaging listener calls it on its own): the token is handed to the
    // engine's thread and takes effect at the start of the next frame.
    virtual void setDeviceToken(const std::string& token);
    virtual std::string getMyUserName() const { return myUserName_; }
    virtual void setMyUserName(const std::string& userName) { myUserName_ = userName; }
    virtual std::string getMyPassword() const { return myPassword_; }
    virtual void setMyPassword(const std::string& password) { myPassword_ = password; }
    virtual bool getIsRegisterAccount() const { return isRegisterAccount_; }
    virtual void setIsRegisterAccount(bool pending) { isRegisterAccount_ = pending; }

    // The open id the server knows the account by: the device id for a guest, the user name for a
    // user-name account, the stored open id otherwise.
    std::string getMyOpenID() const;

    // Keeps both in memory only.
    void saveLocalUserAndPassword(const std::string& userName, const std::string& password);
    // For a user-name account only: keeps both and marks that the next connection creates the
    // profile instead of logging in. Any other account type changes nothing.
    void request_RegisterAccount(const std::string& userName, const std::string& password);
    void request_LoginDravo();
    void request_CreateProfilePlayer(const std::string& userName);
    // The stored "logged in" flag is cleared at once, so no road to the log-in screen logs the
    // account in by itself; the rest waits for the server's LOGOUT answer.
    void request_Logout();
    // The player pressed log-out and the log-in screen has not arrived since.
    bool isLogOutPressed() const { return logOutPressed_; }
    // The log-in screen has arrived: the press has had its effect.
    void forgetLogOutPress() { logOutPressed_ = false; }

    // Where the log-in of this connection stands. Awaited from the moment a log-in is asked for
    // (sent, or held for the host's client information) until its answer, the connection's end or a
    // reset; only an answer that one awaits is taken, since with no request id a second answer to
    // one request is a repeat that would land an older total over a newer one.
    enum class LogInState { None, Awaited, LoggedIn };
    LogInState getLogInState() const { return logInState_; }
    bool isLoggedInOnThisConnection() const { return logInState_ == LogInState::LoggedIn; }

    void getCacheAllLoginData();
    void cacheAllLoginData();
    void loginSuccess();
    // Signs out of the social log-in in use, then reset().
    void logOut();
    // Forgets the account (the cache too), closes the socket and detaches every message listener
    // after the current delivery pass. The push token, client information, player and daily
    // reward stay.
    void reset();

    // The logged-in player's chip balance for PAID_MONEY (any non-zero type), gold otherwise;
    // 0 (and logged) before any log-in answer.
    int64_t getUserMoney(MoneyType type) const;
    void setUserMoney(MoneyType type, int64_t amount);
    // Adds the signed delta to that balance, a credit of the client's own: no total is stated by it.
    void setUserBonusMoney(MoneyType type, int64_t delta);
    // When the server last stated that balance (PlayerInfoObj::getTotalStatedMark); 0 before any log-in.
    uint64_t getTotalStatedMark(MoneyType type) const;

private:
    NewLoginController();
    ~NewLoginController() override;

    DeviceInfo* createDeviceInfo(DeviceOSType osType) const;
    // True (and `send` kept for later) while the host's client information has not arrived.
    bool waitsForClientInfo(const char* operation, WaitingRequest::Send send);
    static bool lacksLoginResponse(const LoginMessage* message, const char* command);
    // An accepted answer without its player is dropped: it would log in user 0 with no name.
    static bool lacksAcceptedPlayer(const LoginMessage* message, const char* command);
    // True when the answer is a usable one (item present, accepted with its player or refused) that
    // a log-in awaits; anything else is dropped and logged.
    bool takesLogInAnswer(const LoginMessage* message, const char* command);
    // Tells every controller of the player the taken answer logged in.
    static void announceTakenLogIn(const LoginMessage& message);
    void onLoginResponse(LoginMessage* message);
    void onCreateProfileResponse(LoginMessage* message);
    void onReconnectGame(LoginMessage* message);
    // 11115, then 11116 with the text.
    void postRefusal(const std::string& text);
    PlayerInfoObj* requirePlayer(const char* operation) const;

    engine::RefPtr<PlayerInfoObj> myPlayerInfoObj_;
    engine::RefPtr<DailyRewardInfoObj> dailyRewardInfoObj_;
    engine::RefPtr<ClientInfoObj> clientInfoObj_;
    AccountType accountType_ = FACEBOOK;
    std::string avatar_;
    std::string openID_;
    bool isLoginged_ = false;
    std::string deviceToken_;
    std::string myUserName_;
    std::string myPassword_;
    bool isRegisterAccount_ = false;
    bool hasHostClientInfo_ = false;
    bool logOutPressed_ = false;
    LogInState logInState_ = LogInState::None;
    WaitingRequest waitingRequest_;
    static NewLoginController* s_instance;
};
