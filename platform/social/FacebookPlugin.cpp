/*
 * Turns each request into an entry of one ordered list, a name with its arguments as texts, and
 * sends nothing out. Login state changes only through logout() and setLoggedIn(); answers reach
 * the listener only when notify() is called.
 */
#include "social/FacebookPlugin.h"

namespace social {

FacebookPlugin& FacebookPlugin::shared() {
    static FacebookPlugin plugin;
    return plugin;
}

void FacebookPlugin::record(std::string name, std::vector<std::string> arguments) {
    calls_.push_back(Call{std::move(name), std::move(arguments)});
}

void FacebookPlugin::init() {
    initialised_ = true;
    record("init");
}

// Leaves loggedIn_ as it is: a request to log in is not yet a login.
void FacebookPlugin::login() { record("login"); }

void FacebookPlugin::logout() {
    loggedIn_ = false;
    userId_.clear();
    record("logout");
}

void FacebookPlugin::api(const std::string& path, const std::string& method,
                         const std::map<std::string, std::string>& params, const std::string& tag) {
    std::vector<std::string> arguments{path, method};
    // The map yields its parameters sorted by key, so the order is stable. Path "me", method
    // "GET", {limit: 5, fields: id} and tag "t" record as "me", "GET", "fields=id", "limit=5",
    // "t"; the tag is the last argument whatever the number of parameters.
    for (const auto& param : params) arguments.push_back(param.first + "=" + param.second);
    arguments.push_back(tag);
    record("api", std::move(arguments));
}

void FacebookPlugin::fetchFriends() { record("fetchFriends"); }

void FacebookPlugin::requestInvitableFriends() { record("requestInvitableFriends"); }

void FacebookPlugin::inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& title,
                                                const std::string& message) {
    std::string joined;
    // Ids "7" and "9" become the single argument "7,9"; no ids give an empty text.
    for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
    record("inviteFriendsWithInviteIds", {joined, title, message});
}

void FacebookPlugin::inviteFriends(const std::string& appLink, const std::string& previewImageUrl) {
    record("inviteFriends", {appLink, previewImageUrl});
}

void FacebookPlugin::shareLink(const std::string& link, const std::string& title, const std::string& text,
                               const std::string& imageUrl) {
    record("shareLink", {link, title, text, imageUrl});
}

void FacebookPlugin::setLoggedIn(bool loggedIn, const std::string& userId) {
    loggedIn_ = loggedIn;
    // A logged-out state keeps no user id, whatever the caller passed.
    userId_ = loggedIn ? userId : "";
}

std::vector<FacebookPlugin::Call> FacebookPlugin::callsNamed(const std::string& name) const {
    std::vector<Call> found;
    for (const auto& call : calls_) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

}  // namespace social
