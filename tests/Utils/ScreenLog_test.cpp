/*
 * Drives an on-screen log under a fixed clock and hand-stepped frames, then reads back its entries
 * and their labels. Logging records a text at once, while a label first appears when a frame is
 * stepped, so the tests step between writing a line and looking at its label. The fixture builds a
 * fresh log for each test and releases it afterwards. The last test also points the global
 * g_screenLog at that log, which is where ScopeLog writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/ScopeLog.h"
#include "Utils/ScreenLog.h"
#include "Utils/screenLogMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/WallClock.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"

namespace {

constexpr float kWindowHeight = 640.0f;
constexpr float kLineHeight = kWindowHeight / 32 - 1;  // 19
constexpr float kBaseY = 0.2f * kWindowHeight;         // 128

class ScreenLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame and design sizes are equal, so one design unit is one window pixel and no scaling
        // enters the expected positions.
        engine::Director::getInstance()->setFrameSize(engine::Size(960, kWindowHeight));
        engine::Director::getInstance()->setDesignResolutionSize(960, kWindowHeight,
                                                                 engine::ResolutionPolicy::NoBorder);
        engine::WallClock::set(1000000);  // small enough to be exact in the log's float milliseconds
        screenLog = new ScreenLog();
        // 63 sets the six bits 1 to 32, so level 64 is the first single bit outside the mask.
        screenLog->setLevelMask(63);
        screenLog->setFontFile("fonts/Roboto-Regular.ttf");
        screenLog->setTimeoutSeconds(15);
    }
    void TearDown() override {
        screenLog->release();
        // The clock is global, so a fixed time left behind would carry over into later tests in
        // the process.
        engine::WallClock::useRealTime();
    }

    // Copies the texts in the log's own order, oldest line first.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (screenLogMessage* entry : screenLog->getEntries()) out.push_back(entry->getText());
        return out;
    }

    // Members are destroyed in reverse order after TearDown() has run, so the log is released
    // while the engine scope still exists, and the scope goes last.
    EngineScope scope;
    FrameStepper frames;
    ScreenLog* screenLog = nullptr;
};

}  // namespace

TEST_F(ScreenLogTest, RecordsOnlyLevelsThatShareABitWithTheMask) {
    // 12 combines bits 8 and 4 and passes as well: one shared bit is enough.
    for (int level : {1, 2, 4, 8, 16, 32, 12}) EXPECT_NE(screenLog->log(level, "level %d", level), nullptr) << level;
    EXPECT_EQ(screenLog->log(64, "level 64"), nullptr);
    // Level 8 passes the mask, so it is the null format that is refused here.
    EXPECT_EQ(screenLog->log(8, nullptr), nullptr);

    screenLog->setLevelMask(0);
    EXPECT_EQ(screenLog->log(8, "masked"), nullptr);
    // Seven lines came from the loop; the three refused calls left no entry behind.
    EXPECT_EQ(screenLog->getEntries().size(), 7u);
}

TEST_F(ScreenLogTest, TheNextFrameLabelsLinesInTheirLevelColourStackedUpward) {
    screenLog->log(8, "first %s", "trace");
    screenLog->log(12, "second");
    screenLog->log(4, "third");
    EXPECT_EQ(screenLog->getEntries()[0]->getLabel(), nullptr);

    frames.step();
    std::vector<screenLogMessage*> entries = screenLog->getEntries();
    ASSERT_EQ(entries.size(), 3u);
    // The newest line sits on the base and each older one is a line higher, giving y values of
    // 166, 147 and 128 from first to third.
    struct Expected {
        const char* text;
        engine::Color3B colour;
        float y;
    } expected[] = {
        {"first trace", engine::Color3B(32, 255, 32), kBaseY + 2 * kLineHeight},
        {"second", engine::Color3B(255, 32, 32), kBaseY + kLineHeight},  // 12 is none of the named levels
        {"third", engine::Color3B(255, 127, 32), kBaseY},
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        engine::Label* label = entries[i]->getLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getParent(), screenLog);
        EXPECT_EQ(label->getString(), expected[i].text);
        EXPECT_EQ(label->getColor(), expected[i].colour) << i;
        EXPECT_FLOAT_EQ(label->getPositionX(), 2.0f);
        EXPECT_FLOAT_EQ(label->getPositionY(), expected[i].y) << i;
        EXPECT_FLOAT_EQ(label->getFontSize(), kLineHeight);
        EXPECT_EQ(label->getFontName(), "fonts/Roboto-Regular.ttf");
    }
}

TEST_F(ScreenLogTest, KeepsTheNewest65Lines) {
    for (int i = 0; i < 100; ++i) screenLog->log(8, "line %d", i);
    frames.step();
    std::vector<std::string> kept = texts();
    ASSERT_EQ(kept.size(), 65u);
    EXPECT_EQ(kept.front(), "line 35");
    EXPECT_EQ(kept.back(), "line 99");
    EXPECT_EQ(screenLog->getChildrenCount(), 65u);  // the dropped lines' labels went with them
    EXPECT_FLOAT_EQ(screenLog->getEntries().front()->getLabel()->getPositionY(),
                    kBaseY + 64 * kLineHeight);  // 64 newer lines below it
}

TEST_F(ScreenLogTest, DropsALineOnceItsAgeExceedsTheTimeOut) {
    screenLog->log(8, "old");
    frames.step();
    engine::WallClock::advance(15000);
    frames.step();
    EXPECT_EQ(texts(), std::vector<std::string>{"old"});  // an age equal to the time-out keeps it

    // One millisecond later the old line is 15001 ms of age, past the 15000 allowed, while the new
    // one is only 1 ms old.
    screenLog->log(8, "new");
    engine::WallClock::advance(1);
    frames.step();
    EXPECT_EQ(texts(), std::vector<std::string>{"new"});
    EXPECT_EQ(screenLog->getChildrenCount(), 1u);
}

TEST_F(ScreenLogTest, CutsLongLines) {
    const std::string longText(9000, 'x');
    // The long text comes in through an argument, so the cut applies to the formatted result and
    // not just to the format string.
    screenLog->log(8, "%s", longText.c_str());
    EXPECT_EQ(texts().front(), std::string(8190, 'x'));
}

TEST_F(ScreenLogTest, ASecretWrittenAfterItsNameIsMaskedInNewAndReplacedTexts) {
    screenLog->log(8, "login user : %s , pass : %s", "lan", "hunter2");
    EXPECT_EQ(texts(), std::vector<std::string>{"login user : lan , pass : <redacted>"});
    screenLogMessage* entry = screenLog->getEntries().front();
    // Replacing a text goes through the same masking as logging one. The value is hidden whether
    // it is a string or a number, and after "=" as well as after ":".
    screenLog->setMessageText(entry, "token=%s", "fcm-77aa");
    screenLog->log(8, "otp: %d", 482913);
    EXPECT_EQ(texts(), (std::vector<std::string>{"token=<redacted>", "otp: <redacted>"}));
}

TEST_F(ScreenLogTest, ANewTextRebuildsTheLabelInPlace) {
    screenLog->log(8, "one");
    screenLog->log(8, "two");
    frames.step();
    screenLogMessage* first = screenLog->getEntries().front();
    // The height is copied now because the label may be a different object after the rebuild.
    const float y = first->getLabel()->getPositionY();

    screenLog->setMessageText(first, "one %d", 1);
    frames.step();
    EXPECT_EQ(first->getLabel()->getString(), "one 1");
    EXPECT_FLOAT_EQ(first->getLabel()->getPositionY(), y);
    EXPECT_EQ(screenLog->getChildrenCount(), 2u);

    // Clearing takes the labels away immediately; no frame is stepped before the checks.
    screenLog->clearEntries();
    EXPECT_TRUE(screenLog->getEntries().empty());
    EXPECT_EQ(screenLog->getChildrenCount(), 0u);
}

namespace {
// The trace object lives until the function is left, so the exit line is written by its destructor
// on either return path.
int tracedFunction(bool returnEarly) {
    ScopeLog trace("int tracedFunction(bool)");
    if (returnEarly) return 1;
    return 2;
}
}  // namespace

TEST_F(ScreenLogTest, ScopeLogFramesABlockEvenOnAnEarlyReturn) {
    g_screenLog = screenLog;
    tracedFunction(true);
    // The global must stop pointing at the log before TearDown() releases it.
    g_screenLog = nullptr;
    tracedFunction(false);  // without a log nothing is written and nothing breaks
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Entered int tracedFunction(bool)", "Exiting int tracedFunction(bool)"}));
    EXPECT_EQ(screenLog->getEntries()[0]->getLevel(), 32);
}
