/*
 * Links the game to the device host in both directions. Outgoing requests leave as numbered
 * commands or as named channel messages with key and value parameters, and return no answer to the
 * caller. Answers come back through the selectors that sharedInstace registers on the message
 * channel, each bound to one receive method, which first drops anything that is not a dictionary.
 * From there client facts go to the log-in controller, errors to the log-in delegate, and some
 * events to analytics. The push token takes a separate path through receiveCMDFormJNI.
 */
#include "Utils/PhoneHelper.h"

#include <functional>

#include "Controller/NewLoginController/ClientInfoObj.h"
#include "Controller/NewLoginController/NewLoginController.h"
#include "Network/SocketAdapter/GlobalService.h"
#include "Network/SocketAdapter/HostCalls.h"
#include "Utils/Configure.h"
#include "Utils/ScreenLog.h"
#include "Utils/loginNativeDelegate.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/Value.h"
#include "firebase/Analytics.h"
#include "host/ChannelParams.h"
#include "host/HostLink.h"
#include "host/MessageChannel.h"
#include "host/ProtectedStore.h"
#include "host/WebAddress.h"

namespace {

// The kCommand numbers go out to the host, while kHostCommandPushToken comes in from it. The two
// directions are numbered separately, so the 4 of an SMS and the 4 of a push token do not clash.
constexpr int kCommandVibrate = 0;
constexpr int kCommandCall = 2;
constexpr int kCommandSms = 4;
constexpr int kHostCommandPushToken = 4;
constexpr int kClientInfoLogLevel = 8;

using Answer = void (PhoneHelper::*)(const engine::Value&);

// Ties a channel name to the method that handles it; to handle another answer, add a row to the
// table below.
struct Selector {
    const char* name;
    Answer answer;
};

// The group's selectors, in the order they are registered.
const Selector kSelectors[] = {
    {"receiveWebLogin", &PhoneHelper::receiveWebLogin},
    {"receiveClientInfor", &PhoneHelper::receiveClientInfor},
    {"receiveInfoGameCenter", &PhoneHelper::receiveInfoGameCenter},
    {"receiveGooglePlusInfo", &PhoneHelper::receiveGooglePlusInfo},
    {"receiveErrorGameCenter", &PhoneHelper::receiveErrorGameCenter},
    {"receiveErrorGooglePlus", &PhoneHelper::receiveErrorGooglePlus},
    {"receiveAppsFlyer", &PhoneHelper::receiveAppsFlyer},
};

// The host's answer parameters as the client reads them: texts under keys, "" for a missing key.
class AnswerParams {
public:
    // Keeps a reference, not a copy, so the value must outlive this object. The receive methods
    // meet this by using it only within their own call.
    explicit AnswerParams(const engine::Value& value) : value_(value) {}

    bool isDictionary() const { return value_.getType() == engine::Value::Type::Map; }
    // Call only after isDictionary has returned true, since the value is read as a map without a
    // check here. A missing key and an empty text look the same to the caller.
    std::string text(const char* key) const {
        const engine::ValueMap& map = value_.asValueMap();
        const auto found = map.find(key);
        return found == map.end() ? std::string() : found->second.asString();
    }

private:
    const engine::Value& value_;
};

// The channel's one-parameter messages carry their own name as key and value.
void sendSelfNamedMessage(const char* name) {
    host::HostLink::sendChannelMessage(name, host::ChannelParams().add(name, name));
}

// True means the caller must stop. The log line names the answer but leaves out its content.
bool ignoredAsNotDictionary(const char* answer, const AnswerParams& params) {
    if (params.isDictionary()) return false;
    engine::Log::format("PhoneHelper::%s: the answer is not a dictionary; ignored", answer);
    return true;
}

}  // namespace

PhoneHelper* PhoneHelper::instance = nullptr;

PhoneHelper* PhoneHelper::sharedInstace() {
    // Selectors are registered only when the instance is first made, so host answers have no
    // handler here until something calls this method.
    if (!instance) {
        instance = new PhoneHelper();
        instance->registerSelectors();
    }
    return instance;
}

void PhoneHelper::destroyInstance() {
    PhoneHelper* helper = instance;
    instance = nullptr;
    if (helper == nullptr) return;
    // The registered handlers hold a raw pointer to the helper, so the group has to go before the
    // delete; otherwise a later answer would call into a destroyed object.
    host::MessageChannel::shared().removeGroup(kChannelGroup);
    delete helper;
}

PhoneHelper::PhoneHelper() = default;

void PhoneHelper::registerSelectors() {
    host::MessageChannel& channel = host::MessageChannel::shared();
    for (const Selector& selector : kSelectors) {
        // The handler captures its own copy of the method pointer along with this, so each
        // selector keeps its own target after the loop has moved on.
        const Answer answer = selector.answer;
        channel.addSelector(kChannelGroup, selector.name,
                            [this, answer](const engine::Value& value) { (this->*answer)(value); });
    }
}

void PhoneHelper::vibrate(const std::string& text) {
    // The player's vibration switch is checked at every call; when it is off, no command reaches
    // the host.
    if (!Configure::shareInstance()->getVibrate()) return;
    sendCMDToAndroid(kCommandVibrate, text.c_str(), "");
}

void PhoneHelper::callTo(const std::string& number) { sendCMDToAndroid(kCommandCall, number.c_str(), ""); }

void PhoneHelper::smsTo(const std::string& number, const std::string& text) {
    sendCMDToAndroid(kCommandSms, number.c_str(), text.c_str());
}

void PhoneHelper::showMailHelper() {
    // With no support address stored, "_to" goes out empty. Subject and content are always empty.
    const std::string supportAddress = engine::Settings::getInstance()->getString(kSupportEmailKey, "");
    host::HostLink::sendChannelMessage(
        "MailHelper", host::ChannelParams().add("_to", supportAddress).add("_sub", "").add("_content", ""));
}

// The code is ignored: any error simply leads to the same mail request.
void PhoneHelper::showMailError(int /*code*/) { showMailHelper(); }

// The payment flag is read from GlobalService at the time of the request and travels with the
// product id.
void PhoneHelper::requestInAppPurcharse(const std::string& productId) {
    host::HostLink::sendChannelMessage(
        "requestProductID",
        host::ChannelParams().add("productID", productId).add("isUpdatePayment", GlobalService::getUpdatePayment()));
}

void PhoneHelper::openBrowser(const std::string& url) {
    // Any other scheme stops here. The log line does not include the rejected address.
    if (!host::WebAddress::isHttpOrHttps(url)) {
        engine::Log::write("PhoneHelper::openBrowser: not an http or https address; not opened");
        return;
    }
    // The caller's text as given: the parser's rebuilt form may differ from it.
    host::HostLink::sendChannelMessage("openBrowser", host::ChannelParams().add("url", url));
}

// Message name and parameter name differ here, so sendSelfNamedMessage cannot be used.
void PhoneHelper::inviteFacebook() {
    host::HostLink::sendChannelMessage("inviteFriendFb", host::ChannelParams().add("inviteFacebook", "inviteFacebook"));
}

void PhoneHelper::openVideoAds() { sendSelfNamedMessage("openVideoAds"); }

// Returns without the data; the client facts come in separately, through receiveClientInfor.
void PhoneHelper::getClientInfor() { sendSelfNamedMessage("getClientInfor"); }

void PhoneHelper::requestLoginGooglePlus() {
    engine::Log::write("PhoneHelper::requestLoginGooglePlus()");
    sendSelfNamedMessage("requestLoginGooglePlus");
}

void PhoneHelper::requestLogoutGooglePlus() {
    engine::Log::write("PhoneHelper::requestLogoutGooglePlus()");
    sendSelfNamedMessage("requestLogoutGooglePlus");
}

void PhoneHelper::sendEventToGA(const std::string& category, const std::string& action, const std::string& label) {
    firebase::Analytics::shared().logEvent(category, action, label);
}

// The one name fills both arguments of setCurrentScreen.
void PhoneHelper::sendSceneToGA(const std::string& name) { firebase::Analytics::shared().setCurrentScreen(name, name); }

// Handles a single host command, the push token. The work is handed to the engine's thread, so the
// token may not be stored yet when this returns; the lambda captures the text by value because it
// can outlive the caller's string.
void PhoneHelper::receiveCMDFormJNI(int command, const std::string& text) {
    if (command != kHostCommandPushToken) {
        engine::Log::format("PhoneHelper::receiveCMDFormJNI: host command %d ignored", command);
        return;
    }
    // A secret: kept in the protected store, never in the plain settings, never logged. A copy an
    // earlier version left in the plain settings goes; those belong to the engine's thread.
    engine::Director::getInstance()->getScheduler()->runOnEngineThread([text]() {
        // The protected copy is written before the plain one is removed, so the token is not
        // missing from both in between.
        host::ProtectedStore::shared().set(kDeviceTokenKey, text);
        engine::Settings* settings = engine::Settings::getInstance();
        if (settings->hasKey(kDeviceTokenKey)) settings->remove(kDeviceTokenKey);
    });
}

void PhoneHelper::receiveWebLogin(const engine::Value& value) {
    const AnswerParams params(value);
    if (ignoredAsNotDictionary("receiveWebLogin", params)) return;
    // Nothing uses the code and token; being credentials, they are not logged either.
    engine::Log::write("PhoneHelper::receiveWebLogin");
}

void PhoneHelper::receiveClientInfor(const engine::Value& value) {
    const AnswerParams params(value);
    if (ignoredAsNotDictionary("receiveClientInfor", params)) return;
    // Missing facts become empty texts and do not stop the record: an answer with only "model"
    // still produces a full object with nine empty fields.
    const std::string deviceID = params.text("deviceid");
    const std::string version = params.text("version");
    const std::string model = params.text("model");
    const std::string os = params.text("os");
    const std::string osVersion = params.text("osversion");
    const std::string bundleID = params.text("bundleID");
    const std::string modelDevice = params.text("modelDevice");
    const std::string softwareVersion = params.text("softwareVersion");
    const std::string mediaSource = params.text("mediaSource");
    const std::string campaign = params.text("campaign");
    // The screen log is optional; without it only the logging is skipped.
    if (g_screenLog) {
        g_screenLog->log(kClientInfoLogLevel,
                         "PhoneHelper::receiveClientInfor deviceid : %s , version : %s , model : %s , os : %s , "
                         "osversion : %s , bundleID : %s , modelDevice : %s , softwareVersion : %s , "
                         "mediaSource : %s , campaign : %s",
                         deviceID.c_str(), version.c_str(), model.c_str(), os.c_str(), osVersion.c_str(),
                         bundleID.c_str(), modelDevice.c_str(), softwareVersion.c_str(), mediaSource.c_str(),
                         campaign.c_str());
    }
    // The last argument is fixed to Android, whatever the host's "os" text says.
    ClientInfoObj* info = ClientInfoObj::create(deviceID, version, model, os, osVersion, bundleID, modelDevice,
                                                softwareVersion, mediaSource, campaign, OSTYPE_ANDROID);
    NewLoginController::getInstance()->setClientInfoObj(info);
    // Gives up this method's reference, and only after the controller has been handed the object:
    // releasing earlier could destroy it first. Do not use info below this line.
    info->release();
}

void PhoneHelper::receiveInfoGameCenter(const engine::Value& value) {
    const AnswerParams params(value);
    if (ignoredAsNotDictionary("receiveInfoGameCenter", params)) return;
    // No log-in is made with the account's facts; they are neither kept nor logged.
    engine::Log::write("PhoneHelper::receiveInfoGameCenter");
    // Reached only for a dictionary answer, so a malformed one is not counted in analytics.
    sendEventToGA("Login Flow", "Game Center", "receive info form GameCenter");
}

void PhoneHelper::receiveGooglePlusInfo(const engine::Value& value) {
    const AnswerParams params(value);
    if (ignoredAsNotDictionary("receiveGooglePlusInfo", params)) return;
    engine::Log::write("PhoneHelper::receiveGooglePlusInfo");
    // Only the arrival is reported; none of the answer's values are read.
    sendEventToGA("Login Flow", "Goolge Plus", "receive info form G+");
}

void PhoneHelper::receiveErrorGameCenter(const engine::Value& value) {
    passErrorToDelegate("receiveErrorGameCenter", value);
}

void PhoneHelper::receiveErrorGooglePlus(const engine::Value& value) {
    passErrorToDelegate("receiveErrorGooglePlus", value);
}

// Shared by both error answers; source only names the answer in the log lines.
void PhoneHelper::passErrorToDelegate(const char* source, const engine::Value& value) {
    const AnswerParams params(value);
    if (ignoredAsNotDictionary(source, params)) return;
    // Without "err_description" the text is empty, and the delegate is still called with it.
    const std::string description = params.text("err_description");
    engine::Log::format("PhoneHelper::%s: %s", source, description.c_str());
    // The error is not queued: if no delegate is set when it arrives, one set later will not hear
    // of it.
    if (!loginDelegate_) {
        engine::Log::format("PhoneHelper::%s: no log-in screen to tell; dropped", source);
        return;
    }
    loginDelegate_->receiveErrorDesc(description);
}

// The two values are only logged here; the media source and campaign in the client record come
// from the receiveClientInfor answer.
void PhoneHelper::receiveAppsFlyer(const engine::Value& value) {
    const AnswerParams params(value);
    if (ignoredAsNotDictionary("receiveAppsFlyer", params)) return;
    engine::Log::format("PhoneHelper::receiveAppsFlyer: media source %s, campaign %s",
                        params.text("mediaSource").c_str(), params.text("campaign").c_str());
}
