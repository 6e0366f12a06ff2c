#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/AdsHelper.h"
#include "firebase/App.h"
#include "firebase/Messaging.h"
#include "firebase/MessagingListener.h"
#include "support/EntryPointRecorder.h"

namespace {

class TokenListener : public firebase::MessagingListener {
public:
    void OnMessage(const firebase::PushMessage& message) override { messages.push_back(message.from); }
    void OnTokenReceived(const char* token) override {
        // The text is copied into a string, so it outlasts the pointer. There is no lock: the test
        // reads these fields only after deliverToken has returned.
        tokens.push_back(token);
        thread = std::this_thread::get_id();
    }

    std::vector<std::string> tokens;
    std::vector<std::string> messages;
    std::thread::id thread;
};

}  // namespace

TEST(MessagingStandIn, DeliversTheTokenOnTheLibrarysOwnThreadToTheLatestListener) {
    firebase::Messaging& messaging = firebase::Messaging::shared();
    // This has to come before initialize(), while there is no listener to deliver to.
    EXPECT_FALSE(messaging.deliverToken("early")) << "no listener yet";
    TokenListener first;
    TokenListener second;
    messaging.initialize(*firebase::App::create(), &first);
    messaging.initialize(*firebase::App::create(), &second);
    ASSERT_TRUE(messaging.deliverToken("token-1"));
    ASSERT_TRUE(messaging.deliverMessage(firebase::PushMessage{"sender", {}}));
    EXPECT_TRUE(first.tokens.empty());
    EXPECT_EQ(second.tokens, std::vector<std::string>{"token-1"});
    EXPECT_EQ(second.messages, std::vector<std::string>{"sender"});
    EXPECT_NE(second.thread, std::this_thread::get_id());
    EXPECT_EQ(messaging.initializations(), 2);
    EXPECT_EQ(firebase::App::create(), firebase::App::getInstance()) << "one default app";
}

TEST(AdsStandIn, AWatchedVideoAdReachesTheClientAsTheChannelsAnswer) {
    // The recorder is in place before the ad completes, so it can catch the message.
    EntryPointRecorder client;
    ads::AdsHelper::shared().setDispatchInterval(1);
    ads::AdsHelper::shared().preloadVideoAd();
    ads::AdsHelper::shared().completeVideoAd();
    EXPECT_EQ(ads::AdsHelper::shared().dispatchInterval(), 1);
    EXPECT_EQ(ads::AdsHelper::shared().preloadCount(), 1);
    // Comparing the whole list also shows that setting the interval and preloading sent no message
    // of their own.
    EXPECT_EQ(client.channelMessages(),
              std::vector<std::string>{R"({"calling_method_name":"videoAdsCompleted","calling_method_params":{}})"});
}
