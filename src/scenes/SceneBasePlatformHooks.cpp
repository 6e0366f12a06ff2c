/*
 * Connects a scene to the platform's services: Facebook log-in, queries and sharing, local
 * notifications, and an embedded web view. The Facebook methods start work on the shared plugin
 * and return no result to their caller. Notifications are identified by number, which is how the
 * log-in reminders can be cancelled without touching the default tag. The web view must be created
 * before it is shown or hidden, since both of those calls do nothing without it.
 */
#include "scenes/SceneBase.h"

#include <string>
#include <utility>
#include <vector>

#include "Utils/LocalNotification.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "social/FacebookPlugin.h"
#include "ui/LayoutWebView.h"

namespace {

// The local-notification tags of the log-in reminders, and the default one.
constexpr int kReminderTagFirst = 4;
constexpr int kReminderTagSecond = 5;
// Kept apart from the two reminder tags, so cancelPushLocalNotification does not cancel
// notifications sent without an explicit tag.
constexpr int kNotificationTagDefault = 2;

constexpr const char* kDefaultShareTitle = "Mavru";
constexpr const char* kDefaultShareText =
    "Mavru là trò chơi đánh bài trực tuyến và cài đặt hoàn toàn MIỄN PHÍ trên thiết bị di động.";

std::string settingText(const char* key) { return engine::Settings::getInstance()->getString(key, ""); }

}  // namespace

void SceneBase::onLoginClick() {
    engine::Log::write("SceneBase::onLoginClick");
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    // With a session already open, the profile is requested at once and no log-in is started.
    // Otherwise this call starts the log-in and does not request the profile itself.
    if (facebook.isLoggedIn()) {
        engine::Log::write("Auto login facebook");
        onGetMyInfo();
        return;
    }
    facebook.login();
    engine::Log::write("SceneBase::onLoginClick, LOGIN");
}

void SceneBase::onGetMyInfo() {
    social::FacebookPlugin::shared().api("/me", "GET", {{"fields", "id,name,email,first_name,last_name,gender"}}, "me");
}

void SceneBase::onGetMyFriends() { social::FacebookPlugin::shared().fetchFriends(); }

// The friends query goes out right after the invitation is started, without waiting for its
// outcome. The link and image are read from the settings at each call, so a changed setting
// applies to the next invitation.
void SceneBase::onInviteFriends() {
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    facebook.inviteFriends(settingText(kFacebookInviteLinkKey), settingText(kFacebookInviteImageKey));
    facebook.api("me/friends", "GET", {}, "me/friends");
}

void SceneBase::onDialogLink(std::string link, std::string title, std::string /*third*/, std::string /*fourth*/,
                             std::string text, std::string image) {
    // An empty title selects the whole default set: text and image are replaced as well, even if
    // the caller supplied them, while the link is kept. An empty title with the text "Hi"
    // therefore shares the default text. With a title present, text and image go out as given.
    if (title.empty()) {
        title = kDefaultShareTitle;
        text = kDefaultShareText;
        image = settingText(kFacebookShareImageKey);
    }
    social::FacebookPlugin::shared().shareLink(link, title, text, image);
}

void SceneBase::onCheckStatus() {
    social::FacebookPlugin& facebook = social::FacebookPlugin::shared();
    for (const std::string& permission : facebook.getPermissionList()) {
        engine::Log::format("SceneBase::onCheckStatus permission %s", permission.c_str());
    }
    engine::Log::format("SceneBase::onCheckStatus user id: %s", facebook.getUserID().c_str());
    engine::Log::format("SceneBase::onCheckStatus FBSDK version: %s", facebook.getSDKVersion().c_str());
}

void SceneBase::onCaptureScreen() {}
void SceneBase::onShareLink() {}
void SceneBase::onSharePhoto() {}
void SceneBase::onDialogPhoto() {}
void SceneBase::onRequestReadPermission() {}
void SceneBase::onRequestPublishPermission() {}

void SceneBase::onLogin(bool /*isLogin*/, const std::string& /*error*/) {}
void SceneBase::onSharedSuccess(const std::string& /*message*/) {}
void SceneBase::onSharedFailed(const std::string& /*message*/) {}
void SceneBase::onSharedCancel() {}
void SceneBase::onAPI(const std::string& /*tag*/, const std::string& /*json*/) {}
void SceneBase::onPermission(bool /*isLogin*/, const std::string& /*error*/) {}
void SceneBase::onFetchFriends(bool /*ok*/, const std::string& /*message*/) {}
void SceneBase::onRequestInvitableFriends(const std::vector<social::InvitableFriend>& /*friends*/) {}
void SceneBase::onInviteFriendsWithInviteIdsResult(bool /*ok*/, const std::string& /*message*/) {}
void SceneBase::onInviteFriendsResult(bool /*ok*/, const std::string& /*message*/) {}
void SceneBase::onGetUserInfo(const social::FacebookUser& /*user*/) {}

// The delay is narrowed to int for LocalNotification::show, so callers must keep it within int
// range. The log line prints the full value.
void SceneBase::pushLocalNotification(std::string message, long long delay, int tag) {
    LocalNotification::show(message, static_cast<int>(delay), tag);
    engine::Log::format("SceneBase::pushLocalNotification , time delay : %lld , message_push : %s", delay,
                        message.c_str());
}

void SceneBase::pushLocalNotification(std::string message, long long delay) {
    pushLocalNotification(std::move(message), delay, kNotificationTagDefault);
}

// Cancels tags 4 and 5. A notification pushed under another tag, including the default 2, stays
// scheduled.
void SceneBase::cancelPushLocalNotification() {
    engine::Log::write("SceneBase::cancelPushLocalNotificaiton");
    LocalNotification::cancel(kReminderTagFirst);
    LocalNotification::cancel(kReminderTagSecond);
}

void SceneBase::createLayoutWebView() {
    LayoutWebView* web = LayoutWebView::create();
    if (web == nullptr) return;
    web->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(web, kZOrderDialog);
    // The pointer is stored after the view has joined the scene; visibleWebView and inviWebView
    // work through it and do nothing while it is null.
    layoutWebView = web;
}

void SceneBase::visibleWebView(std::string url) {
    if (layoutWebView != nullptr) layoutWebView->visible(url);
}

void SceneBase::inviWebView() {
    if (layoutWebView != nullptr) layoutWebView->invi();
}
