/*
 * Runs the countdown strip of a game table on stepped frames and checks its text, dots, tick sound
 * and visibility. Each test starts the strip with a message and a number of seconds, advances time
 * and reads the labels. What the strip does also depends on the room: how many players are listed,
 * and whether the local player is in a running hand. The fixture therefore seats two players
 * before the strip is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "Controller/NewGameCoreController/PlayerInfoObj.h"
#include "Utils/Utility.h"
#include "data.pb.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/UIAutoStart.h"
#include "support/LanguageTables.h"
#include "support/LogCapture.h"
#include "support/TestGameController.h"
#include "ui/UiTest.h"

namespace {

constexpr const char* kStarts = "The game starts in";
constexpr const char* kWaiting = "Please wait for more players";

// The strip on a running table of the test game, in English, with two players seated.
class AutoStartTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LanguageTables::useShipped(2);
        Utility::setHeightRatio(1.25f);
        room = TestGameController::create();
        // A count needs both players: with one left, the strip goes over to the waiting text.
        seat(1, true);
        seat(2, false);
        strip = new UIAutoStart();
        ASSERT_TRUE(strip->init());
        strip->autorelease();
        scene->addChild(strip);
        frames.step();
        // Drops sounds recorded during the setup, which ticks() would otherwise be able to count.
        engine::AudioEngine::getInstance()->clearRecord();
    }
    void TearDown() override {
        // The room and the height ratio are global, so both are put back for the next test.
        NewGameCoreController::setInstance(nullptr);
        Utility::setHeightRatio(1.0f);
    }

    void seat(int userId, bool local) {
        PlayerInfo record;
        record.set_userid(userId);
        record.set_username("p" + std::to_string(userId));
        PlayerInfoObj* player = PlayerInfoObj::create(&record);
        // This is a local list: the room sees the new player only once setListPlayers hands it
        // back.
        engine::RefVector<PlayerInfoObj> players = room->getListPlayers();
        players.pushBack(player);
        room->setListPlayers(players);
        if (local) room->setMyPlayerInfoObj(player);
        // Gives up the reference from create, once the list holds the player.
        player->release();
    }
    // A playing status alone leaves the strip up, so the local player is marked as in the hand as
    // well.
    void handStartsWithMe() {
        room->getMyPlayerInfoObj()->setIsInGame(true);
        room->setStatusGame(NewGameCoreController::kStatusPlaying);
    }
    std::string text() const { return strip->getTextLabel()->getString(); }
    static size_t ticks() { return engine::AudioEngine::getInstance()->countPlays(UIAutoStart::kTickSound); }

    TestGameController* room = nullptr;
    UIAutoStart* strip = nullptr;
};

}  // namespace

TEST_F(AutoStartTest, TheStripIsCentredAndHiddenUntilShown) {
    EXPECT_FALSE(strip->isVisible());
    // The height follows the ratio from SetUp: 57 * 1.25 = 71.25.
    EXPECT_EQ(strip->getContentSize(), engine::Size(595, 57 * 1.25f));
    EXPECT_EQ(strip->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(strip->getBackground()->getFileName(), "Global/blurred_layer_mid.png");
}

TEST_F(AutoStartTest, ACountShowsEverySecondWithTheTickSoundAndHidesAtZero) {
    strip->show(kStarts, 3);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(text(), "The game starts in 3 seconds");
    const engine::Label* label = strip->getTextLabel();
    // Position plus half the width is the right edge of a centred label, so the dots follow the
    // text directly.
    EXPECT_FLOAT_EQ(strip->getDotsLabel()->getPositionX(), label->getPositionX() + label->getContentSize().width / 2);

    frames.advance(1.0f);
    EXPECT_EQ(text(), "The game starts in 2 seconds");
    EXPECT_EQ(ticks(), 1u);
    frames.advance(1.0f);
    EXPECT_EQ(text(), "The game starts in 1 seconds");
    EXPECT_EQ(ticks(), 2u);
    frames.advance(1.0f);
    // The last second sets the text to 0 and hides the strip without a sound, so a count from 3
    // ticks at 2 and 1 only.
    EXPECT_EQ(text(), "The game starts in 0 seconds");
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(ticks(), 2u);
    frames.advance(2.0f);
    EXPECT_EQ(text(), "The game starts in 0 seconds") << "no tick runs after the count";
}

TEST_F(AutoStartTest, OnlyTheLastFiveCountsTick) {
    strip->show(kStarts, 7);
    frames.advance(2.0f);
    // Two seconds take the count from 7 through 6 to 5, and only the 5 makes a sound.
    EXPECT_EQ(text(), "The game starts in 5 seconds");
    EXPECT_EQ(ticks(), 1u);
}

TEST_F(AutoStartTest, TheWaitingTextAnimatesItsDotsUntilAHandStartsWithTheLocalPlayer) {
    strip->show(kWaiting, 0);
    EXPECT_EQ(text(), kWaiting);
    std::string dots;
    // One step per half second: the dots grow to three and start again at one, with no empty label
    // in between.
    for (int i = 0; i < 4; ++i) {
        frames.advance(0.5f);
        dots += strip->getDotsLabel()->getString() + "|";
    }
    EXPECT_EQ(dots, ".|..|...|.|");
    frames.advance(30.0f);
    EXPECT_TRUE(strip->isVisible());

    room->setStatusGame(NewGameCoreController::kStatusPlaying);
    frames.advance(0.5f);
    EXPECT_TRUE(strip->isVisible()) << "a hand without the local player in it";
    handStartsWithMe();
    frames.advance(0.5f);
    EXPECT_FALSE(strip->isVisible());
}

TEST_F(AutoStartTest, ACountStopsWhenTheLocalPlayersHandStarts) {
    strip->show(kStarts, 10);
    frames.advance(0.1f);
    handStartsWithMe();
    // Together with the 0.1 above this makes 0.55 seconds, so the strip hides before the count has
    // completed its first second.
    frames.advance(0.45f);
    EXPECT_FALSE(strip->isVisible());
}

TEST_F(AutoStartTest, ACountTurnsToTheWaitingTextWhenOnePlayerIsLeft) {
    strip->show(kStarts, 5);
    frames.advance(0.2f);
    engine::RefVector<PlayerInfoObj> players = room->getListPlayers();
    // Index 1 is the player seated second, so the local one stays.
    players.erase(1);
    room->setListPlayers(players);
    // Completes the first second (0.2 + 0.8), at which the count finds a single player.
    frames.advance(0.8f);
    EXPECT_EQ(text(), kWaiting);
    EXPECT_TRUE(strip->isVisible());
    frames.advance(3.0f);
    EXPECT_EQ(text(), kWaiting) << "the count has stopped";
    // Two separate timers: the one that counts is gone, while the one behind the waiting text goes
    // on.
    EXPECT_FALSE(strip->isScheduled(UIAutoStart::kTimerKey));
    EXPECT_TRUE(strip->isScheduled(UIAutoStart::kTextKey));
}

TEST_F(AutoStartTest, ACountBelowOneShowsTheWaitingTextInsteadOfCountingBelowZero) {
    for (int seconds : {-3, 0}) {
        SCOPED_TRACE(seconds);
        LogCapture log;
        // Puts the strip back to hidden, so that the visibility checked below belongs to this
        // round.
        strip->hide();
        strip->showTextWithTimer(kStarts, seconds);
        EXPECT_EQ(text(), kWaiting);
        EXPECT_TRUE(log.anyContains("cannot run down"));
        frames.advance(2.0f);
        EXPECT_EQ(text(), kWaiting);
        EXPECT_TRUE(strip->isVisible());
    }
    strip->show(kStarts, -1);
    EXPECT_EQ(text(), kWaiting);
}

TEST_F(AutoStartTest, HideStopsEveryTick) {
    strip->show(kStarts, 4);
    strip->hide();
    EXPECT_FALSE(strip->isVisible());
    frames.advance(2.0f);
    // Hiding leaves the last text in the label, so an unchanged 4 proves that the count stood
    // still.
    EXPECT_EQ(text(), "The game starts in 4 seconds");
    EXPECT_EQ(ticks(), 0u);
}
