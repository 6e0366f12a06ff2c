/*
 * Checks how Configure moves the sound, vibration and volume switches between the stored settings
 * and the audio engine. A test stores values before its first shareInstance() call to see what
 * start-up does with them, or calls a setter afterwards. It then reads both sides back, because
 * some changes reach the engine and others end in the settings.
 */
#include <gtest/gtest.h>

#include "Utils/Configure.h"
#include "engine/AudioEngine.h"
#include "engine/Settings.h"

namespace {
engine::Settings* settings() { return engine::Settings::getInstance(); }
engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
}  // namespace

// Each test case runs in a process of its own, so the singleton is built afresh from the settings
// the test stores first.

TEST(ConfigureTest, FirstStartSwitchesEverythingOnAndWritesTheSwitches) {
    Configure* configure = Configure::shareInstance();
    EXPECT_TRUE(configure->getSound());
    EXPECT_TRUE(configure->getVibrate());
    EXPECT_FLOAT_EQ(configure->getVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
    ASSERT_TRUE(settings()->hasKey("iSound") && settings()->hasKey("iVibrate"));
    // The default passed is the opposite of the expected value, so a switch that was never written
    // could not pass.
    EXPECT_TRUE(settings()->getBool("iSound", false));
    EXPECT_TRUE(settings()->getBool("iVibrate", false));
}

TEST(ConfigureTest, AStoredSilenceIsAppliedAtStart) {
    settings()->setBool("iSound", false);
    settings()->setBool("iVibrate", false);
    // The stored volume is kept as 0.5 although the engine is silent: with sound off both engine
    // volumes are 0 whatever this value is.
    settings()->setFloat("Volume", 0.5f);
    Configure* configure = Configure::shareInstance();
    EXPECT_FALSE(configure->getSound());
    EXPECT_FALSE(configure->getVibrate());
    EXPECT_FLOAT_EQ(configure->getVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.0f);
}

TEST(ConfigureTest, SwitchingSoundOnAppliesThePercentagesStoredAtThatMoment) {
    Configure* configure = Configure::shareInstance();
    configure->setSound(false);
    // Stored after start-up and while sound is off, so setSound(true) has to read them itself: 30
    // becomes 0.3, and a stored 0 means silence rather than a missing value.
    settings()->setInteger("Percent_Sound_BG", 30);
    settings()->setInteger("Percent_Sound_Music", 0);
    configure->setSound(true);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.0f);
    EXPECT_TRUE(settings()->getBool("iSound", false));
}

TEST(ConfigureTest, SwitchingSoundOffSilencesMusicAndStopsEffects) {
    Configure* configure = Configure::shareInstance();
    audio()->playBackgroundMusic("Sound/bg.mp3", true);
    const unsigned effect = audio()->playEffect("Sound/general/button_tap.mp3", true);

    configure->setSound(false);
    // Music goes on playing at volume 0, whereas a running effect is stopped outright.
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio()->effectState(effect), engine::AudioEngine::PlaybackState::Stopped);
    EXPECT_FALSE(settings()->getBool("iSound", true));
}

TEST(ConfigureTest, VibrationAndVolumeAreStoredOnly) {
    Configure* configure = Configure::shareInstance();
    configure->setVibrate(false);
    configure->setVolume(0.25f);
    EXPECT_FALSE(settings()->getBool("iVibrate", true));
    EXPECT_FLOAT_EQ(settings()->getFloat("Volume", 1.0f), 0.25f);
    // The new volume of 0.25 does not reach the engine, which keeps the 1.0 from start-up.
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
}
