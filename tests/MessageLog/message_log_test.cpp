/*
 * Tests the message log from the events it hears to the lines it keeps, saves and posts. The
 * fixture fixes the clock so that stamps can be compared as text, and lines go in through the
 * dispatcher as they would in the running game. In memory the newest line comes first, while the
 * saved list and the posted text run oldest first, so the expected order flips between the tests.
 * A real local webhook receives the post in the last one.
 */
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

#include "MessageLog/MessageLog.h"
#include "MessageLog/WebhookReceiver.h"
#include "engine/BoxedString.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "support/EngineScope.h"
#include "support/LogCapture.h"

namespace {

class MessageLogTest : public ::testing::Test {
protected:
    // The log exists from its first use on; only then does it hear the events.
    void SetUp() override { engine::WallClock::setLocal(2024, 3, 9, 14, 5, 7); }
    // The clock setting is static and would otherwise carry over into whichever test runs next.
    void TearDown() override { engine::WallClock::useRealTime(); }

    static void post(const std::string& text) {
        engine::BoxedString* boxed = engine::BoxedString::create(text);
        engine::EventDispatcher::getInstance()->dispatchCustomEvent(MessageLog::kEventMessage, boxed);
    }
    // Reads the setting directly rather than through the log, so the stored order is what gets
    // checked. If the text does not parse, json_loads gives null, which jansson counts as an array
    // of size 0, and the result is empty. The strings belong to the JSON tree and are copied
    // before it is released.
    static std::vector<std::string> savedLines() {
        const std::string saved = engine::Settings::getInstance()->getString(MessageLog::kLinesSetting);
        json_error_t error;
        json_t* list = json_loads(saved.c_str(), 0, &error);
        std::vector<std::string> lines;
        for (size_t i = 0; i < json_array_size(list); ++i) lines.push_back(json_string_value(json_array_get(list, i)));
        json_decref(list);
        return lines;
    }

    EngineScope engineScope;
};

// The time set in SetUp, with two-digit month, day, hour, minute and second; 22 characters in all.
const char* const kStamp = "2024-03-09.14:05:07 - ";

TEST_F(MessageLogTest, KeepsTheFiftyNewestLinesNewestFirstAndAnnouncesEach) {
    MessageLog* log = MessageLog::getInstance();
    int updates = 0;
    auto* counter = engine::EventDispatcher::getInstance()->addCustomEventListener(
        MessageLog::kEventUpdated, [&](engine::EventCustom*) { ++updates; });
    for (int i = 1; i <= 52; ++i) post("line " + std::to_string(i));
    // The listener holds updates by reference, so it is removed before that variable goes out of
    // scope.
    engine::EventDispatcher::getInstance()->removeEventListener(counter);

    const std::vector<std::string> lines = log->getLines();
    ASSERT_EQ(lines.size(), MessageLog::kMaxLines);
    EXPECT_EQ(lines.front(), std::string(kStamp) + "line 52");
    EXPECT_EQ(lines.back(), std::string(kStamp) + "line 3");
    EXPECT_EQ(updates, 52);
}

TEST_F(MessageLogTest, OnlyRoomListAndLeaveTextsAreCutAtThreeHundredCharacters) {
    MessageLog::getInstance();
    const std::string vietnamese = "Tiến Lên ";  // several characters of two and three bytes
    std::string roomList = "GET_LIST_ROOM ";
    while (roomList.size() < 2000) roomList += vietnamese;
    std::string other = "JOIN_ROOM ";
    while (other.size() < 2000) other += vietnamese;

    post(roomList);
    // The marker stands after other text here, so it has to be found anywhere and not just at the
    // start. These characters are one byte each, so 300 characters are 300 bytes, with the stamp
    // not counted.
    post("x LEAVE_ROOM " + std::string(400, 'a'));
    post(other);

    const std::vector<std::string> lines = MessageLog::getInstance()->getLines();
    // The room list was posted first of the three and is therefore at index 2. The limit counts
    // characters, so the kept text may be longer than 300 bytes; the size comparison below proves
    // that something was cut.
    const std::string kept = lines[2].substr(std::string(kStamp).size());
    EXPECT_EQ(kept, MessageLog::cutToCharacters(roomList, 300));
    EXPECT_LT(kept.size(), roomList.size());
    EXPECT_EQ(lines[1].size(), std::string(kStamp).size() + 300);
    EXPECT_EQ(lines[0], kStamp + other);
}

TEST_F(MessageLogTest, CutsAtCharactersNeverInsideOne) {
    // Each of these letters takes two bytes in UTF-8, so two characters are four bytes. A limit
    // counted in bytes would leave only the first letter.
    EXPECT_EQ(MessageLog::cutToCharacters("ăâđ", 2), "ăâ");
    EXPECT_EQ(MessageLog::cutToCharacters("ab", 5), "ab");
    EXPECT_EQ(MessageLog::cutToCharacters("ab", 0), "");
}

TEST_F(MessageLogTest, SavesOldestFirstWhenGoingToTheBackground) {
    MessageLog::getInstance();
    post("first");
    post("second");
    // Posting alone writes nothing to the settings; the background event does.
    EXPECT_FALSE(engine::Settings::getInstance()->hasKey(MessageLog::kLinesSetting));

    engine::EventDispatcher::getInstance()->dispatchCustomEvent(MessageLog::kEventBackground);

    EXPECT_EQ(savedLines(), (std::vector<std::string>{std::string(kStamp) + "first", std::string(kStamp) + "second"}));
}

TEST_F(MessageLogTest, ReadsTheSavedLinesBackWhenCreated) {
    // Has to be set before the first getInstance(), because the saved lines are read when the log
    // is created. The saved list ends with the newest line, so it comes back reversed.
    engine::Settings::getInstance()->setString(MessageLog::kLinesSetting, R"(["old", "newer", "newest"])");

    EXPECT_EQ(MessageLog::getInstance()->getLines(), (std::vector<std::string>{"newest", "newer", "old"}));
}

TEST_F(MessageLogTest, SavedLinesThatAreNoListStartAnEmptyLog) {
    engine::Settings::getInstance()->setString(MessageLog::kLinesSetting, "not json");
    // Starts capturing before the log is created, since the warning is written during creation.
    LogCapture capture;

    EXPECT_TRUE(MessageLog::getInstance()->getLines().empty());
    EXPECT_TRUE(capture.anyContains("starting empty"));
}

TEST_F(MessageLogTest, SecretsAreMaskedBeforeALineIsKept) {
    MessageLog::getInstance();
    // The rows cover spaced pairs, JSON, form data and quoted values. In each the mask must end
    // where the value ends: the version after the password survives, quotes and ampersands stay,
    // and accountType keeps its 4 while account_number loses its value.
    const std::pair<const char*, const char*> cases[] = {
        {"LOGIN_REQUEST openid : guest-1 pass : hunter2 version : 1.0", "pass : <redacted> version"},
        {R"({"WingID":"W-31337","phone":"0987654321"})", R"({"WingID":"<redacted>","phone":"<redacted>"})"},
        {"otp=246810&serial=SR998877&cardCode=123412341234", "otp=<redacted>&serial=<redacted>&cardCode=<redacted>"},
        {"transactionReceipt: 'MIIabc' DeviceToken: tok-9", "transactionReceipt: '<redacted>' DeviceToken: <redacted>"},
        {"accountType : 4 account_number : 556677", "accountType : 4 account_number : <redacted>"},
    };
    for (const auto& [text, masked] : cases) {
        post(text);
        const std::string kept = MessageLog::getInstance()->getLines().front();
        EXPECT_NE(kept.find(masked), std::string::npos) << kept;
    }
    // Looks for every secret in every kept line. Five posts are far below the limit of 50, so none
    // has been dropped before this check.
    for (const std::string& line : MessageLog::getInstance()->getLines()) {
        for (const char* secret :
             {"hunter2", "W-31337", "0987654321", "246810", "SR998877", "123412341234", "MIIabc", "tok-9", "556677"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(MessageLogTest, NothingIsPostedWhileNoWebhookIsConfigured) {
    MessageLog::getInstance();
    LogCapture capture;
    post("a line");

    engine::EventDispatcher::getInstance()->dispatchCustomEvent(MessageLog::kEventSend);

    // A send without an address must not create the setting as a side effect.
    EXPECT_FALSE(engine::Settings::getInstance()->hasKey(MessageLog::kWebhookSetting));
    EXPECT_TRUE(capture.anyContains("no webhook address configured"));
}

TEST_F(MessageLogTest, PostsEveryLineOldestFirstOncePerRun) {
    MessageLog::getInstance();
    WebhookReceiver webhook;
    // The log already exists at this point, so the address has to be read when sending and not at
    // creation.
    engine::Settings::getInstance()->setString(MessageLog::kWebhookSetting, webhook.url());
    post("first");
    post("pass : hunter2");
    LogCapture capture;

    engine::EventDispatcher::getInstance()->dispatchCustomEvent(MessageLog::kEventSend);
    // The first send came through the event and this one is a direct call; the limit of one post
    // per run holds across both.
    MessageLog::getInstance()->sendToWebhook();
    EXPECT_TRUE(capture.anyContains("posted once in this run already"));

    // The request is recorded on the receiver's thread, so the test waits for it; without one,
    // front() below would have nothing to read.
    ASSERT_TRUE(webhook.waitForRequests(1));
    const std::string request = webhook.requests().front();
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(request.rfind("POST /hook HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nContent-Type: application/json; charset=utf-8\r\n"), std::string::npos);
    const std::string body = request.substr(request.find("\r\n\r\n") + 4);
    json_error_t error;
    json_t* json = json_loads(body.c_str(), 0, &error);
    ASSERT_NE(json, nullptr) << body;
    // The lines travel as one string under "text", each ended by a newline, with the password
    // already masked.
    EXPECT_EQ(std::string(json_string_value(json_object_get(json, "text"))),
              std::string(kStamp) + "first\n" + kStamp + "pass : <redacted>\n");
    json_decref(json);
}

}  // namespace
