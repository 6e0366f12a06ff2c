#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "social/FacebookListener.h"
#include "social/FacebookPlugin.h"

namespace {

using social::FacebookPlugin;

// Writes each callback it hears as one line, so a test compares the whole conversation at once.
class ListenerLog : public social::FacebookListener {
public:
    // Results with a success flag go through add(), which writes "ok" or "failed" between name and
    // text. The space after it stays even when the text is empty, hence "login ok " with a
    // trailing space below.
    void onLogin(bool isLogin, const std::string& error) override { add("login", isLogin, error); }
    void onAPI(const std::string& tag, const std::string& json) override { heard.push_back("api " + tag + " " + json); }
    void onRequestInvitableFriends(const std::vector<social::InvitableFriend>& friends) override {
        // Each friend adds a space and then name/userId, so one friend reads "invitable Lan/t1"
        // and an empty list leaves just "invitable".
        std::string names;
        for (const auto& person : friends) names += " " + person.name + "/" + person.userId;
        heard.push_back("invitable" + names);
    }
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override {
        add("inviteIds", ok, message);
    }
    void onInviteFriendsResult(bool ok, const std::string& message) override { add("invite", ok, message); }
    void onSharedSuccess(const std::string& message) override { heard.push_back("shared " + message); }
    void onSharedFailed(const std::string& message) override { heard.push_back("shareFailed " + message); }
    void onSharedCancel() override { heard.push_back("shareCancelled"); }

    std::vector<std::string> heard;

private:
    void add(const std::string& name, bool ok, const std::string& text) {
        heard.push_back(name + (ok ? " ok " : " failed ") + text);
    }
};

using Arguments = std::vector<std::string>;

// Gives one argument list for each recorded call of that name, so comparing the result checks the
// number of calls as well as their contents.
std::vector<Arguments> argumentsOf(const std::string& name) {
    std::vector<Arguments> all;
    for (const auto& call : FacebookPlugin::shared().callsNamed(name)) all.push_back(call.arguments);
    return all;
}

}  // namespace

TEST(FacebookStandIn, LogInIsAnsweredByTheTestAndLogOutForgetsTheUser) {
    FacebookPlugin& facebook = FacebookPlugin::shared();
    ListenerLog screen;
    facebook.init();
    facebook.setListener(&screen);

    facebook.login();
    // login() only records the request. The state changes when the test says so, which lets a test
    // look at the time between request and answer.
    EXPECT_FALSE(facebook.isLoggedIn()) << "the log-in waits for the plugin's answer";
    EXPECT_TRUE(screen.heard.empty());

    // State and callback are two separate steps: setLoggedIn() changes what the plugin reports
    // about itself, and notify() tells the listener. A test that needs both must do both.
    facebook.setLoggedIn(true, "100042");
    facebook.notify([](social::FacebookListener& listener) { listener.onLogin(true, ""); });
    EXPECT_TRUE(facebook.isLoggedIn());
    EXPECT_EQ(facebook.getUserID(), "100042");
    EXPECT_EQ(screen.heard, std::vector<std::string>{"login ok "});

    facebook.logout();
    EXPECT_FALSE(facebook.isLoggedIn());
    EXPECT_EQ(facebook.getUserID(), "");
    // The id is passed on purpose together with false: it must be ignored, so that a user ID never
    // appears without a log-in.
    facebook.setLoggedIn(false, "100042");
    EXPECT_EQ(facebook.getUserID(), "") << "a logged-out plugin has no user";

    std::vector<std::string> names;
    for (const auto& call : facebook.calls()) names.push_back(call.name);
    // Only the requests are recorded. Setting the listener, the test's own controls and the state
    // queries leave no entry.
    EXPECT_EQ(names, (std::vector<std::string>{"init", "login", "logout"}));
}

TEST(FacebookStandIn, GraphRequestsKeepPathMethodParametersAndTagAndAnswersReachTheNewestListener) {
    FacebookPlugin& facebook = FacebookPlugin::shared();
    ListenerLog older;
    ListenerLog newest;
    facebook.setListener(&older);
    // There is one listener at a time, and setting another replaces it, so the older one hears
    // nothing from here on.
    facebook.setListener(&newest);

    facebook.api("/me", "GET", {{"fields", "id,name,email,first_name,last_name,gender"}}, "me");
    facebook.api("me/friends", "GET", {}, "me/friends");
    // The request parameters become one "key=value" argument between method and tag. Without
    // parameters that argument is left out, so the second call has three arguments and its tag
    // moves up to third place.
    EXPECT_EQ(argumentsOf("api"),
              (std::vector<Arguments>{{"/me", "GET", "fields=id,name,email,first_name,last_name,gender", "me"},
                                      {"me/friends", "GET", "me/friends"}}));

    facebook.notify([](social::FacebookListener& listener) { listener.onAPI("me", R"({"id":"7","name":"An"})"); });
    facebook.notify([](social::FacebookListener& listener) { listener.onAPI("me/friends", R"({"data":[]})"); });
    EXPECT_TRUE(older.heard.empty());
    EXPECT_EQ(newest.heard,
              (std::vector<std::string>{R"(api me {"id":"7","name":"An"})", R"(api me/friends {"data":[]})"}));

    // Null removes the listener. notify() then does not run its function, which takes a reference
    // and couldn't be given one.
    facebook.setListener(nullptr);
    facebook.notify([](social::FacebookListener& listener) { listener.onAPI("me", "{}"); });
    EXPECT_EQ(newest.heard.size(), 2u) << "with no listener an answer goes nowhere";
}

TEST(FacebookStandIn, InvitationsAndLinkSharingRecordWhatWasAskedAndCarryTheirResults) {
    FacebookPlugin& facebook = FacebookPlugin::shared();
    ListenerLog screen;
    facebook.setListener(&screen);

    facebook.requestInvitableFriends();
    facebook.inviteFriendsWithInviteIds({"t1", "t2", "t3"}, "Mời bạn", "Chơi cùng nhé");
    facebook.inviteFriendsWithInviteIds({}, "title", "message");
    facebook.inviteFriends("https://example.test/app", "https://example.test/preview.png");
    facebook.shareLink("https://example.test/post", "Title", "Text", "https://example.test/share.png");

    EXPECT_EQ(facebook.callsNamed("requestInvitableFriends").size(), 1u);
    // The ids are joined with commas into one argument. An empty list still leaves an empty text
    // in first place, unlike the parameters of api(), so title and message keep their positions.
    // The accented texts must come through unchanged.
    EXPECT_EQ(argumentsOf("inviteFriendsWithInviteIds"),
              (std::vector<Arguments>{{"t1,t2,t3", "Mời bạn", "Chơi cùng nhé"}, {"", "title", "message"}}));
    EXPECT_EQ(argumentsOf("inviteFriends"),
              (std::vector<Arguments>{{"https://example.test/app", "https://example.test/preview.png"}}));
    EXPECT_EQ(
        argumentsOf("shareLink"),
        (std::vector<Arguments>{{"https://example.test/post", "Title", "Text", "https://example.test/share.png"}}));

    // One notify() may make several callbacks. Each uses a different text, so a result that
    // reached the wrong method would show in the log.
    facebook.notify([](social::FacebookListener& listener) {
        social::InvitableFriend lan;
        lan.name = "Lan";
        lan.userId = "t1";
        listener.onRequestInvitableFriends({lan});
        listener.onInviteFriendsWithInviteIdsResult(true, "sent");
        listener.onInviteFriendsResult(false, "cancelled");
        listener.onSharedSuccess("post-1");
        listener.onSharedFailed("offline");
        listener.onSharedCancel();
    });
    EXPECT_EQ(screen.heard,
              (std::vector<std::string>{"invitable Lan/t1", "inviteIds ok sent", "invite failed cancelled",
                                        "shared post-1", "shareFailed offline", "shareCancelled"}));

    // Forgets the recorded calls of every name, so later comparisons start from an empty list.
    facebook.clearCalls();
    EXPECT_TRUE(facebook.calls().empty());
}
