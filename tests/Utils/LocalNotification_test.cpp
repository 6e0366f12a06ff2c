/*
 * Checks that LocalNotification passes its calls to the bridge set in HostLink, in order and with
 * unchanged arguments, by having the bridge write each one down as a line of text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/LocalNotification.h"
#include "host/HostBridge.h"
#include "host/HostLink.h"

namespace {

class NotificationBridge : public host::HostBridge {
public:
    void sendCommand(int, const std::string&, const std::string&) override {}
    void sendBytes(const unsigned char*, size_t) override {}
    void showLocalNotification(const std::string& message, int delaySeconds, int id) override {
        calls.push_back("show " + message + " " + std::to_string(delaySeconds) + " " + std::to_string(id));
    }
    void cancelLocalNotification(int id) override { calls.push_back("cancel " + std::to_string(id)); }
    void sendChannelMessage(const std::string&) override {}

    std::vector<std::string> calls;
};

}  // namespace

TEST(LocalNotificationTest, SchedulesAndCancelsThroughTheHost) {
    NotificationBridge bridge;
    host::HostLink::setBridge(&bridge);
    // The delay is in seconds: 259200 is three days of 86400.
    LocalNotification::show("Quay lại nhé", 259200, 4);
    LocalNotification::cancel(4);
    // The bridge lives on this test's stack, so HostLink must let go of it before the test
    // returns.
    host::HostLink::setBridge(nullptr);
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{"show Quay lại nhé 259200 4", "cancel 4"}));
}
