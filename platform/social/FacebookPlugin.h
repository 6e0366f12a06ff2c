#pragma once

#include <map>
#include <string>
#include <vector>

namespace social {

class FacebookListener;

// Stand-in for the Facebook plugin: records every call the client makes and lets a test play the
// plugin's part (logged-in state, user id, permissions) and deliver its answers to the listener.
// Used on the engine's thread only.
class FacebookPlugin {
public:
    // One recorded call: its name and its arguments as texts, in order.
    struct Call {
        std::string name;
        std::vector<std::string> arguments;
    };

    static FacebookPlugin& shared();

    void init();
    // The newest screen makes itself the listener; a screen that goes clears it if it is still held.
    void setListener(FacebookListener* listener) { listener_ = listener; }
    FacebookListener* getListener() const { return listener_; }

    void login();
    void logout();
    bool isInitialised() const { return initialised_; }
    bool isLoggedIn() const { return loggedIn_; }
    std::string getUserID() const { return userId_; }
    std::vector<std::string> getPermissionList() const { return permissions_; }
    std::string getSDKVersion() const { return sdkVersion_; }

    // A Graph request; the answer comes back through onAPI with the same tag.
    void api(const std::string& path, const std::string& method, const std::map<std::string, std::string>& params,
             const std::string& tag);
    void fetchFriends();
    void requestInvitableFriends();
    void inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& title,
                                    const std::string& message);
    void inviteFriends(const std::string& appLink, const std::string& previewImageUrl);
    // The share dialog of kind link.
    void shareLink(const std::string& link, const std::string& title, const std::string& text,
                   const std::string& imageUrl);

    // For tests: the plugin's state and its recorded calls.
    void setLoggedIn(bool loggedIn, const std::string& userId);
    void setPermissions(std::vector<std::string> permissions) { permissions_ = std::move(permissions); }
    void setSDKVersion(std::string version) { sdkVersion_ = std::move(version); }
    const std::vector<Call>& calls() const { return calls_; }
    // Calls of one name, in order.
    std::vector<Call> callsNamed(const std::string& name) const;
    void clearCalls() { calls_.clear(); }
    // Delivers an answer: runs `deliver` with the listener when one is set.
    template <typename Deliver>
    void notify(Deliver deliver) {
        if (listener_ != nullptr) deliver(*listener_);
    }

private:
    void record(std::string name, std::vector<std::string> arguments = {});

    FacebookListener* listener_ = nullptr;
    bool initialised_ = false;
    bool loggedIn_ = false;
    std::string userId_;
    std::vector<std::string> permissions_;
    std::string sdkVersion_ = "stand-in";
    std::vector<Call> calls_;
};

}  // namespace social
