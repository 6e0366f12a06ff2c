/*
 * Checks the JSON form of channel messages and the static link between game code and its host. The
 * first tests turn parameters into text and back without any host. The later ones send through
 * HostLink, which reaches whatever host and client are installed at that moment: constructing a
 * TestHost or an EntryPointRecorder is enough to install it, and without them a call ends in a log
 * line. Requests run from HostLink to the TestHost, reports from the TestHost back to the
 * recorder.
 */
#include <gtest/gtest.h>

#include "host/ChannelMessage.h"
#include "host/HostLink.h"
#include "support/EntryPointRecorder.h"
#include "support/LogCapture.h"
#include "support/TestHost.h"

using host::ChannelMessage;
using host::ChannelParams;
using host::HostLink;

// The comparison is on the whole text, so the order of the keys counts, as do the bare false and
// 8001 beside the quoted text. An empty parameter list must still appear as {}.
TEST(ChannelMessage, IsTheChannelsJsonWithParametersInTheOrderBuilt) {
    const ChannelParams params =
        ChannelParams().add("productID", "pack.1").add("isUpdatePayment", false).add("myPort", 8001);
    EXPECT_EQ(ChannelMessage("requestProductID", params).toJson(),
              R"({"calling_method_name":"requestProductID","calling_method_params":)"
              R"({"productID":"pack.1","isUpdatePayment":false,"myPort":8001}})");
    EXPECT_EQ(ChannelMessage("closeSocket", ChannelParams()).toJson(),
              R"({"calling_method_name":"closeSocket","calling_method_params":{}})");
}

// Adding "a" a second time keeps its first position and changes only the value. Removing and
// appending would put "b" first and fail the comparison.
TEST(ChannelMessage, AddingAKeyAgainReplacesItsValueInPlace) {
    const ChannelParams params = ChannelParams().add("a", "1").add("b", "2").add("a", "3");
    EXPECT_EQ(ChannelMessage("m", params).toJson(),
              R"({"calling_method_name":"m","calling_method_params":{"a":"3","b":"2"}})");
}

TEST(ChannelMessage, TextThatIsNotUtf8IsNotSent) {
    LogCapture log;
    TestHost testHost;
    // The byte 0xff can't occur anywhere in UTF-8, so this text has no valid JSON form. The whole
    // message is dropped, not just the bad parameter.
    HostLink::sendChannelMessage("openBrowser", ChannelParams().add("url", "http://a/\xff"));
    EXPECT_TRUE(testHost.channelMessages().empty());
    EXPECT_TRUE(log.anyContains("not valid UTF-8"));
}

TEST(ChannelMessage, ReadsAnswersAsTexts) {
    ChannelMessage message;
    ASSERT_TRUE(
        ChannelMessage::fromJson(R"({"calling_method_name":"receiveClientInfor","calling_method_params":)"
                                 R"({"deviceid":"d1","count":3,"flag":true,"ratio":0.5,"list":[1,"x"],"none":null}})",
                                 &message));
    EXPECT_EQ(message.name(), "receiveClientInfor");
    EXPECT_TRUE(message.paramsAreDictionary());
    const ChannelParams& p = message.params();
    // text() gives every kind of value as a string: numbers and booleans in their JSON spelling, a
    // list as compact JSON. Null and a missing key both give the empty text, so a caller can't
    // tell them apart this way.
    EXPECT_EQ(p.text("deviceid"), "d1");
    EXPECT_EQ(p.text("count"), "3");
    EXPECT_EQ(p.text("flag"), "true");
    EXPECT_EQ(p.text("ratio"), "0.5");
    EXPECT_EQ(p.text("list"), R"([1,"x"])");
    EXPECT_EQ(p.text("none"), "");
    EXPECT_EQ(p.text("version"), "") << "a missing key reads as the empty text";
}

// Only a message without a usable name is refused. Missing or mistyped parameters still let it
// through, and paramsAreDictionary() then tells the caller that there was no object to read.
TEST(ChannelMessage, RefusesTextsThatAreNotChannelMessages) {
    const struct {
        const char* name;
        const char* json;
        bool accepted;
        bool dictionary;
    } cases[] = {
        {"not JSON", "{", false, false},
        {"an array", "[1]", false, false},
        {"no name", R"({"calling_method_params":{}})", false, false},
        {"name not a text", R"({"calling_method_name":5})", false, false},
        {"no parameters", R"({"calling_method_name":"m"})", true, false},
        {"parameters not an object", R"({"calling_method_name":"m","calling_method_params":"x"})", true, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        ChannelMessage message;
        EXPECT_EQ(ChannelMessage::fromJson(c.json, &message), c.accepted) << c.name;
        // A refused message has nothing to inspect, so the dictionary column counts only for
        // accepted rows.
        if (c.accepted) {
            EXPECT_EQ(message.paramsAreDictionary(), c.dictionary) << c.name;
        }
    }
}

TEST(HostLink, CallsToAMissingHostAreLostAndLogged) {
    LogCapture log;
    HostLink::sendCommand(0, "1000", "");
    // One complete frame: the length 2, then the two bytes it announces.
    const unsigned char frame[] = {0x02, 0x08, 0x04};
    HostLink::sendBytes(frame, sizeof(frame));
    HostLink::connect("game.example", 8001);
    EXPECT_TRUE(log.anyContains("no host method \"receiveCMD\""));
    EXPECT_TRUE(log.anyContains("no host method \"sendBytes\""));
    EXPECT_TRUE(log.anyContains("no host method \"connect\""));
    // This call runs the other way, from host to client, so it misses a client entry point and not
    // a host method.
    HostLink::connected();
    EXPECT_TRUE(log.anyContains("no client entry point for connected"));
}

TEST(HostLink, ReachesTheInstalledHostAndClient) {
    TestHost testHost;
    EntryPointRecorder client;
    HostLink::sendCommand(2, "0123456789", "");
    HostLink::connect("game.example", 8001);
    HostLink::closeSocket();
    HostLink::showLocalNotification("come back", 259200, 4);
    HostLink::cancelLocalNotification(4);

    ASSERT_EQ(testHost.commands().size(), 1u);
    EXPECT_EQ(testHost.commands()[0].command, 2);
    EXPECT_EQ(testHost.commands()[0].first, "0123456789");
    EXPECT_EQ(testHost.commands()[0].second, "");
    // Connecting has no method of its own on the host side here: it arrives as a channel message
    // whose parameters carry the address and port.
    const auto connects = testHost.channelMessages("connect");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].params(), ChannelParams().add("myIP", "game.example").add("myPort", 8001));
    EXPECT_EQ(testHost.channelMessages("closeSocket").size(), 1u);
    ASSERT_EQ(testHost.shownNotifications().size(), 1u);
    // The delay is in seconds: 259200 is 3 * 24 * 3600, three days.
    EXPECT_EQ(testHost.shownNotifications()[0].delaySeconds, 259200);
    EXPECT_EQ(testHost.cancelledNotifications(), std::vector<int>{4});

    // The recorder keeps all kinds of report in one list, so this also checks their order across
    // kinds. The false network status is written as 0.
    testHost.deliverNetworkStatus(false);
    testHost.deliverCommand(4, "token");
    testHost.deliverChannelMessage("videoAdsCompleted", ChannelParams());
    EXPECT_EQ(client.events(),
              (std::vector<std::string>{
                  "network 0", "command 4 token",
                  R"(channel {"calling_method_name":"videoAdsCompleted","calling_method_params":{}})"}));
}
