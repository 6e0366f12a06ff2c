#pragma once

#include <string>

namespace engine {
class Value;
}  // namespace engine

class loginNativeDelegate;

// The client's one object for calls to the host other than the socket: the numbered commands, the
// named messages of the message channel, and analytics. It handles the host's answers to its own
// messages (group "PhoneHelper") as they arrive, whatever screen is up; an answer for the log-in
// screen while none is its delegate is dropped and logged.
//
// Engine's thread only, except receiveCMDFormJNI.
class PhoneHelper {
public:
    static constexpr const char* kChannelGroup = "PhoneHelper";
    // The protected store's key of the host's push-notification token (host command 4).
    static constexpr const char* kDeviceTokenKey = "DeviceToken";
    // The setting that holds the support e-mail address.
    static constexpr const char* kSupportEmailKey = "SupportEmail";

    // Made on first use and kept for the run.
    static PhoneHelper* sharedInstace();
    // Drops the instance, which the program keeps for its whole run, so the next sharedInstace makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    void setLoginNativeDelegate(loginNativeDelegate* delegate) { loginDelegate_ = delegate; }
    loginNativeDelegate* getLoginNativeDelegate() const { return loginDelegate_; }

    // Numbered commands. vibrate sends nothing while vibration is switched off.
    void vibrate(const std::string& text);
    void callTo(const std::string& number);
    void smsTo(const std::string& number, const std::string& text);

    // Named messages.
    void showMailHelper();
    // The code does not reach the host.
    void showMailError(int code);
    void requestInAppPurcharse(const std::string& productId);
    // Only http and https addresses are opened; anything else is refused and logged.
    void openBrowser(const std::string& url);
    void inviteFacebook();
    void openVideoAds();
    void getClientInfor();
    void requestLoginGooglePlus();
    void requestLogoutGooglePlus();

    // Analytics: an event named by the category with one text parameter (action = label), and the
    // current screen.
    void sendEventToGA(const std::string& category, const std::string& action, const std::string& label);
    void sendSceneToGA(const std::string& name);

    // Any thread (the host's): command 4 is the push token, kept under "DeviceToken" in the
    // protected store on the engine's thread; other commands are ignored. Needs no instance.
    static void receiveCMDFormJNI(int command, const std::string& text);

    // The host's answers of group "PhoneHelper"; a value that is not a dictionary is ignored.
    void receiveWebLogin(const engine::Value& value);
    void receiveClientInfor(const engine::Value& value);
    void receiveInfoGameCenter(const engine::Value& value);
    void receiveGooglePlusInfo(const engine::Value& value);
    void receiveErrorGameCenter(const engine::Value& value);
    void receiveErrorGooglePlus(const engine::Value& value);
    void receiveAppsFlyer(const engine::Value& value);

private:
    PhoneHelper();

    void registerSelectors();
    void passErrorToDelegate(const char* source, const engine::Value& value);

    static PhoneHelper* instance;

    loginNativeDelegate* loginDelegate_ = nullptr;
};
