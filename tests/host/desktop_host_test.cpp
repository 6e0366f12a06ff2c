/*
 * Drives a DesktopHost through the same JSON messages the game sends and checks what it does with
 * each on the calling thread. Answers and failures come back through the EntryPointRecorder,
 * opened addresses through a replaced browser opener, and refusals through the log. Nothing here
 * waits, because each expected effect must be there when the call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ChannelMessage.h"
#include "host/DesktopHost.h"
#include "host/DeviceInfo.h"
#include "host/HostLink.h"
#include "support/EntryPointRecorder.h"
#include "support/LogCapture.h"

using host::ChannelMessage;
using host::ChannelParams;
using host::DesktopHost;

namespace {

// client_ is declared before desktop_, so it is built first and outlives the host that reports to
// it. The opener only notes the address, so no test starts a browser.
class DesktopHostTest : public ::testing::Test {
protected:
    DesktopHostTest() : desktop_(DesktopHost::Settings{"1.0.9", "dravo.test"}) {
        desktop_.setBrowserOpener([this](const std::string& address) { opened_.push_back(address); });
    }

    // Goes through the JSON text instead of calling host methods directly, so the host's parsing
    // and its choice by message name are part of each test.
    void call(const std::string& name, const ChannelParams& params) {
        desktop_.sendChannelMessage(ChannelMessage(name, params).toJson());
    }

    EntryPointRecorder client_;
    DesktopHost desktop_;
    std::vector<std::string> opened_;
};

}  // namespace

TEST_F(DesktopHostTest, OpenBrowserOpensOnlyHttpAndHttpsAddresses) {
    const struct {
        const char* address;
        const char* opened;  // null: refused
    } cases[] = {
        {"https://example.com/page?x=1&y=2", "https://example.com/page?x=1&y=2"},
        {"http://example.com", "http://example.com/"},
        {"HTTP://Example.com/a", "http://Example.com/a"},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"ftp://example.com/x", nullptr},
        {"data:text/html,hi", nullptr},
        {"www.example.com", nullptr},
        {"--help", nullptr},
        {"http://", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        // Both records start empty for each row; otherwise an earlier row's "refused" line or
        // address could decide this one.
        LogCapture log;
        opened_.clear();
        call("openBrowser", ChannelParams().add("url", c.address));
        if (c.opened != nullptr) {
            EXPECT_EQ(opened_, std::vector<std::string>{c.opened}) << c.address;
        } else {
            EXPECT_TRUE(opened_.empty()) << c.address;
            EXPECT_TRUE(log.anyContains("refused")) << c.address;
        }
    }
}

TEST_F(DesktopHostTest, ClientInformationIsAnsweredThroughTheChannelWithThisMachinesFacts) {
    // Asked twice so that the two device ids can be compared.
    call("getClientInfor", ChannelParams().add("getClientInfor", "getClientInfor"));
    call("getClientInfor", ChannelParams().add("getClientInfor", "getClientInfor"));
    const auto answers = client_.channelMessages();
    ASSERT_EQ(answers.size(), 2u);
    ChannelMessage first;
    ChannelMessage second;
    ASSERT_TRUE(ChannelMessage::fromJson(answers[0], &first));
    ASSERT_TRUE(ChannelMessage::fromJson(answers[1], &second));
    EXPECT_EQ(first.name(), "receiveClientInfor");
    // The keys are gathered in message order, so a reordered answer fails as much as a missing or
    // additional key.
    std::vector<std::string> keys;
    for (const auto& entry : first.params().entries()) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"deviceid", "version", "model", "os", "osversion", "bundleID",
                                              "modelDevice", "softwareVersion", "mediaSource", "campaign"}));
    const std::string deviceId = first.params().text("deviceid");
    // 32 lower-case hexadecimal digits, which is 128 bits.
    EXPECT_EQ(deviceId.size(), 32u);
    EXPECT_EQ(deviceId.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(second.params().text("deviceid"), deviceId) << "stable";
    // Version and bundle ID come from the Settings given in the fixture. The model depends on the
    // machine running the test, so it only has to be present.
    EXPECT_EQ(first.params().text("version"), "1.0.9");
    EXPECT_EQ(first.params().text("bundleID"), "dravo.test");
    EXPECT_FALSE(first.params().text("model").empty());
}

// Each comparison changes one input and keeps the other, so an id that ignored either the machine
// text or the user number would fail.
TEST(DeviceInfo, TheDeviceIdDiffersPerUserAndMachineAndRevealsNeither) {
    const std::string id = host::DeviceInfo::deviceIdFor("0123456789abcdef0123456789abcdef", 1000);
    EXPECT_EQ(id, host::DeviceInfo::deviceIdFor("0123456789abcdef0123456789abcdef", 1000));
    EXPECT_NE(id, host::DeviceInfo::deviceIdFor("0123456789abcdef0123456789abcdef", 1001));
    EXPECT_NE(id, host::DeviceInfo::deviceIdFor("fedcba9876543210fedcba9876543210", 1000));
    // The machine text is this 16-digit run twice over, so searching for one run finds either half
    // of it inside the id.
    EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
}

TEST_F(DesktopHostTest, WhatTheDesktopCannotDoIsLoggedWithoutItsTexts) {
    LogCapture log;
    call("MailHelper", ChannelParams().add("_to", "support@example.com").add("_sub", "").add("_content", ""));
    desktop_.sendCommand(4, "0987654321", "pay 50000");
    desktop_.showLocalNotification("come back", 259200, 4);
    EXPECT_TRUE(log.anyContains("no host method \"MailHelper\""));
    EXPECT_TRUE(log.anyContains("command 4"));
    // The log has to name the call that went nowhere, but not the phone number or mail address
    // passed with it.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("0987654321"), std::string::npos) << line;
        EXPECT_EQ(line.find("support@example.com"), std::string::npos) << line;
    }
    EXPECT_TRUE(client_.events().empty());
}

// "80a" must fail as a whole; reading just its leading digits would give port 80. A missing port
// ends the same way, and both reports are made before call() returns.
TEST_F(DesktopHostTest, AConnectWithoutAValidPortFailsAtOnce) {
    call("connect", ChannelParams().add("myIP", "127.0.0.1").add("myPort", "80a"));
    call("connect", ChannelParams().add("myIP", "127.0.0.1"));
    EXPECT_EQ(client_.events(), (std::vector<std::string>{"connectionFailed", "connectionFailed"}));
}
