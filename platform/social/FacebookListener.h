#pragma once

#include <string>
#include <vector>

#include "social/FacebookUser.h"
#include "social/InvitableFriend.h"

namespace social {

// The plugin's answers, delivered on the engine's thread to the one listener the plugin holds.
// Every callback does nothing unless overridden.
class FacebookListener {
public:
    virtual ~FacebookListener() = default;

    virtual void onLogin(bool isLogin, const std::string& error) {}
    virtual void onSharedSuccess(const std::string& message) {}
    virtual void onSharedFailed(const std::string& message) {}
    virtual void onSharedCancel() {}
    // A Graph request's answer: the request's tag and the JSON text.
    virtual void onAPI(const std::string& tag, const std::string& json) {}
    virtual void onPermission(bool isLogin, const std::string& error) {}
    virtual void onFetchFriends(bool ok, const std::string& message) {}
    virtual void onRequestInvitableFriends(const std::vector<InvitableFriend>& friends) {}
    virtual void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) {}
    virtual void onInviteFriendsResult(bool ok, const std::string& message) {}
    virtual void onGetUserInfo(const FacebookUser& user) {}
};

}  // namespace social
