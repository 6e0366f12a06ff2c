/*
 * Checks how the audio volumes follow the stored settings, and what going to the background and
 * coming back does to music, effects and frames. The volume cases write settings, put the engine
 * at a known volume, call loadSound and compare. The life cycle test launches the application,
 * starts music and an effect, and compares the state of the shared engine singletons around the
 * two transitions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "AppDelegate.h"
#include "Utils/Configure.h"
#include "Utils/ReconnectManager.h"
#include "app/StartUpFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Settings.h"
#include "support/FrameStepper.h"

namespace {

// An empty optional means that the key is not written at all, so the case tests the default
// instead of a stored value.
struct VolumeCase {
    std::optional<int> musicPercent;
    std::optional<int> effectPercent;
    std::optional<bool> sound;
    float music;
    float effects;
};

class LoadSoundTest : public StartUpFixture, public ::testing::WithParamInterface<VolumeCase> {};

// A file that cannot be opened gives an empty string, not an error.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string percentName(const std::optional<int>& percent) {
    return percent ? std::to_string(*percent) : std::string("Unset");
}

// Gives names such as "Music40Effects70SoundOn" or "Music0Effects100SoundUnset". GoogleTest
// accepts only letters, digits and underscores here and needs a different name for each case, so a
// new case must differ in one of these three settings.
std::string caseName(const VolumeCase& c) {
    const std::string sound = !c.sound ? "Unset" : (*c.sound ? "On" : "Off");
    return "Music" + percentName(c.musicPercent) + "Effects" + percentName(c.effectPercent) + "Sound" + sound;
}

// GoogleTest finds this overload by the argument's type and prints the name in failure messages
// instead of raw bytes.
void PrintTo(const VolumeCase& c, std::ostream* out) { *out << caseName(c); }

}  // namespace

// The settings singleton applies the same volumes when it is made, so it is made first and the
// audio engine set off before loadSound runs: what it ends with is loadSound's own doing.
TEST_P(LoadSoundTest, VolumesComeFromThePercentagesAndAreSilentWhenSoundIsOff) {
    const VolumeCase& c = GetParam();
    engine::Settings* settings = engine::Settings::getInstance();
    if (c.musicPercent) settings->setInteger(Configure::kMusicPercentKey, *c.musicPercent);
    if (c.effectPercent) settings->setInteger(Configure::kEffectPercentKey, *c.effectPercent);
    if (c.sound) settings->setBool(Configure::kSoundKey, *c.sound);
    Configure::shareInstance();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // One half is none of the expected volumes, so a loadSound that left either volume alone would
    // fail each case.
    audio->setBackgroundMusicVolume(0.5f);
    audio->setEffectsVolume(0.5f);

    loadSound();

    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.music);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.effects);
}

// A percentage is divided by 100, so 40 and 70 become 0.4 and 0.7. With sound off both volumes are
// 0 whatever the percentages say, and settings that are not written count as full volume with
// sound on.
INSTANTIATE_TEST_SUITE_P(Settings, LoadSoundTest,
                         ::testing::Values(VolumeCase{40, 70, true, 0.4f, 0.7f}, VolumeCase{40, 70, false, 0.0f, 0.0f},
                                           VolumeCase{std::nullopt, std::nullopt, std::nullopt, 1.0f, 1.0f},
                                           VolumeCase{0, 100, std::nullopt, 0.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<VolumeCase>& info) { return caseName(info.param); });

using LifeCycleTest = StartUpFixture;

TEST_F(LifeCycleTest, BackgroundPausesMusicAndFramesOnlyAndForegroundResumesThem) {
    engine::Settings* settings = engine::Settings::getInstance();
    // The settings file is placed in the test's own folder before the launch, so that whatever is
    // saved lands there and can be read back.
    settings->setFilePath(assets.path() + "settings.xml");
    settings->setInteger(Configure::kMusicPercentKey, 40);
    AppDelegate app;
    app.onLaunched();
    // Taken after the launch, so that anything the launch itself saves is not mistaken for a write
    // made on entering the background.
    const std::string persisted = fileText(settings->getFilePath());
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->playBackgroundMusic("Sound/music/background.mp3", true);
    const unsigned effect = audio->playEffect("Sound/general/button_tap.mp3");
    engine::Director* director = engine::Director::getInstance();
    FrameStepper frames;

    app.onEnterBackground();
    const unsigned long framesBefore = director->getTotalFrames();
    // Three steps are offered while the application is in the background, and the frame total must
    // ignore them.
    frames.step(3);

    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(director->getTotalFrames(), framesBefore);
    EXPECT_TRUE(audio->isMusicPaused());
    EXPECT_EQ(audio->effectState(effect), engine::AudioEngine::PlaybackState::Playing);
    EXPECT_TRUE(ReconnectManager::gI()->isAppInActive());
    EXPECT_EQ(fileText(settings->getFilePath()), persisted);

    app.onEnterForeground();
    frames.step();

    EXPECT_TRUE(director->isAnimating());
    // One step gives exactly one frame: the three ignored in the background are not made up for.
    EXPECT_EQ(director->getTotalFrames(), framesBefore + 1);
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_EQ(audio->currentMusic(), "Sound/music/background.mp3");
    EXPECT_EQ(audio->effectState(effect), engine::AudioEngine::PlaybackState::Playing);
    // The mark stays until the next disconnect handling reads and clears it.
    EXPECT_TRUE(ReconnectManager::gI()->isAppInActive());
}
