/*
 * Drives the audio engine through its public calls and checks the record it keeps of plays, states
 * and volumes. Effects are addressed by the id that each play returns, while music is one current
 * track with its own pause and loop state. The finish calls stand for a sound reaching its end, so
 * no test has to wait for one. Sounds are looked up in a temporary folder, which lets a test
 * decide whether a file exists by writing it.
 */
#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "support/EngineScope.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::AudioEngine;
using State = engine::AudioEngine::PlaybackState;

namespace {
class AudioTest : public ::testing::Test {
protected:
    // A sound that was not written to this folder counts as missing, but playing it is still
    // recorded, so tests about states and parameters need no files.
    void SetUp() override { engine::FileUtils::getInstance()->setResourceRoot(folder.path()); }
    EngineScope scope;
    TempFolder folder;
    AudioEngine* audio = AudioEngine::getInstance();
};
}  // namespace

TEST_F(AudioTest, EffectsAreRecordedWithTheirParametersAndDistinctIds) {
    unsigned tap = audio->playEffect("Sound/general/button_tap.mp3");
    unsigned coin = audio->playEffect("TaiXiu/coinwave.wav", true, 1.5f, -0.5f, 0.25f);

    EXPECT_NE(tap, 0u);
    EXPECT_NE(tap, coin);
    ASSERT_EQ(audio->plays().size(), 2u);
    const AudioEngine::Play& second = audio->plays()[1];
    EXPECT_EQ(second.kind, AudioEngine::PlayKind::Effect);
    EXPECT_EQ(second.file, "TaiXiu/coinwave.wav");
    EXPECT_TRUE(second.loop);
    EXPECT_FLOAT_EQ(second.pitch, 1.5f);
    EXPECT_FLOAT_EQ(second.pan, -0.5f);
    EXPECT_FLOAT_EQ(second.gain, 0.25f);
    EXPECT_EQ(audio->playingEffects(), (std::vector<unsigned>{tap, coin}));

    audio->pauseAllEffects();
    EXPECT_EQ(audio->effectState(coin), State::Paused);
    audio->resumeEffect(coin);
    // The list holds only effects that are playing now. The tap is still paused, so it is left out
    // although it has not ended.
    EXPECT_EQ(audio->playingEffects(), std::vector<unsigned>{coin});
    audio->finishEffect(coin);  // a looping effect does not end by itself
    // The tap is paused at this point, and finishing still takes it to Stopped because it does not
    // loop.
    audio->finishEffect(tap);
    EXPECT_EQ(audio->effectState(coin), State::Playing);
    EXPECT_EQ(audio->effectState(tap), State::Stopped);
    audio->stopAllEffects();
    EXPECT_TRUE(audio->playingEffects().empty());
    // Counted from the record of plays, which stopping does not erase.
    EXPECT_EQ(audio->countPlays("Sound/general/button_tap.mp3"), 1u);
}

TEST_F(AudioTest, MusicPausesResumesAndEndsUnlessLooping) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("Sound/music/background.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->isMusicLooping());

    audio->pauseBackgroundMusic();
    EXPECT_TRUE(audio->isMusicPaused());
    // Started while the music is paused, so it must neither be held back by that pause nor
    // disturbed by the resume.
    unsigned effect = audio->playEffect("fx.mp3");
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_EQ(audio->effectState(effect), State::Playing);  // pausing music leaves effects alone

    audio->finishBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic("loop.mp3", true);
    audio->finishBackgroundMusic();
    // A looping track goes on after reaching its end, so it takes the explicit stop below to
    // silence it.
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The name of the last track is kept after the stop, so it does not tell whether music is
    // playing.
    EXPECT_EQ(audio->currentMusic(), "loop.mp3");
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    // Values inside the range and both of its ends are kept as asked. Those outside move to the
    // nearer end: -0.2 becomes 0 and 3 becomes 1.
    struct Case {
        float asked;
        float kept;
    } cases[] = {{0.4f, 0.4f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.2f, 0.0f}, {3.0f, 1.0f}};
    for (const Case& c : cases) {
        audio->setBackgroundMusicVolume(c.asked);
        audio->setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.kept) << c.asked;
    }
}

TEST_F(AudioTest, PreloadAndUnloadAreRecordedAndUnloadStopsThatSound) {
    folder.write("Sound/general/chiabai.mp3", "x");
    audio->preloadEffect("Sound/general/chiabai.mp3");
    EXPECT_TRUE(audio->isPreloaded("Sound/general/chiabai.mp3"));
    unsigned deal = audio->playEffect("Sound/general/chiabai.mp3", true);
    // Both effects loop, so neither can end by itself. This one shows that unloading stops only
    // the plays of the unloaded file.
    unsigned other = audio->playEffect("other.mp3", true);

    audio->unloadEffect("Sound/general/chiabai.mp3");
    EXPECT_FALSE(audio->isPreloaded("Sound/general/chiabai.mp3"));
    EXPECT_EQ(audio->unloads(), std::vector<std::string>{"Sound/general/chiabai.mp3"});
    EXPECT_EQ(audio->effectState(deal), State::Stopped);
    EXPECT_EQ(audio->effectState(other), State::Playing);
}

TEST_F(AudioTest, AMissingSoundIsLoggedOnceAndStillRecorded) {
    folder.write("present.mp3", "x");
    LogCapture log;
    audio->playEffect("missing.mp3");
    audio->playEffect("missing.mp3");
    audio->playBackgroundMusic("missing.mp3");
    audio->playEffect("present.mp3");
    // Two effect plays and one music play of the same missing file share a single log line, so the
    // once-only rule goes by file name and not by kind of sound.
    EXPECT_EQ(log.countContaining("missing.mp3"), 1u);
    EXPECT_FALSE(log.anyContains("present.mp3"));
    // Three plays of the missing file and one of the present file.
    EXPECT_EQ(audio->plays().size(), 4u);
}
