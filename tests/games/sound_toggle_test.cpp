/*
 * Checks the toggle that steps between sound, vibrate and silent, reading the outcome from its
 * buttons, the stored switches, the audio record and the commands sent to the host. A test writes
 * the settings first and creates the toggle after that, since the toggle takes its starting state
 * from them. One test walks through a table of starting settings, the other taps once round the
 * three states. Settings, switches and audio record are shared singletons, so what a test reads
 * has to be set or cleared beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utils/Configure.h"
#include "engine/AudioEngine.h"
#include "engine/Settings.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "games/MyNewSettingSoundVibrate.h"
#include "support/ClientHarness.h"
#include "ui/UiTest.h"

namespace {

constexpr const char* kTap = "Sound/general/button_tap.mp3";

// The toggle on a running table, with a test host that records the vibrate command.
class SoundToggleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The 64 x 48 size returns in the checks: it is the toggle's expected content size, and
        // half of it, (32, 24), is where the sound button must sit.
        for (const char* name : {"button_sound.png", "button_sound_tap.png", "button_silent.png",
                                 "button_silent_tap.png", "button_vibrate.png", "button_vibrate_tap.png"}) {
            frame(name, 64, 48);
        }
    }

    // Has to run before onTable(), because a toggle created earlier has already chosen its state.
    static void settings(bool sound, bool vibrate, int musicPercent, int effectPercent) {
        engine::Settings::getInstance()->setInteger(Configure::kMusicPercentKey, musicPercent);
        engine::Settings::getInstance()->setInteger(Configure::kEffectPercentKey, effectPercent);
        Configure::shareInstance()->setSound(sound);
        Configure::shareInstance()->setVibrate(vibrate);
    }

    MyNewSettingSoundVibrate* onTable() {
        MyNewSettingSoundVibrate* toggle = MyNewSettingSoundVibrate::create();
        toggle->setPosition(engine::Vec2(100, 500));
        scene->addChild(toggle);
        frames.step();
        return toggle;
    }

    // Returns null when no button is visible. A second visible button fails the expectation, but
    // the loop goes on and the last one found is returned.
    static engine::ui::ControlButton* shownButton(MyNewSettingSoundVibrate* toggle) {
        engine::ui::ControlButton* shown = nullptr;
        for (engine::ui::ControlButton* button :
             {toggle->getSoundButton(), toggle->getVibrateButton(), toggle->getSilentButton()}) {
            if (!button->isVisible()) continue;
            EXPECT_EQ(shown, nullptr) << "one button at a time";
            shown = button;
        }
        return shown;
    }

    static void expectSwitches(bool sound, bool vibrate) {
        EXPECT_EQ(Configure::shareInstance()->getSound(), sound);
        EXPECT_EQ(Configure::shareInstance()->getVibrate(), vibrate);
        // The default handed to getBool is the opposite of the expected value, so a key that was
        // never stored fails the check. With sound expected true the default is false, and false
        // can then come only from a missing or wrong entry.
        EXPECT_EQ(engine::Settings::getInstance()->getBool(Configure::kSoundKey, !sound), sound);
        EXPECT_EQ(engine::Settings::getInstance()->getBool(Configure::kVibrateKey, !vibrate), vibrate);
    }

    ClientHarness client;
};

struct StartCase {
    bool sound;
    bool vibrate;
    int musicPercent;
    int effectPercent;
    // 0 is sound, 1 is vibrate and 2 is silent; the buttons carry the same numbers as tags.
    int state;
    bool soundAfter;
    bool vibrateAfter;
};

}  // namespace

TEST_F(SoundToggleTest, TheStartingStateComesFromTheSettingsAndIsWrittenBackAtOnce) {
    const StartCase cases[] = {
        {true, true, 100, 100, 0, true, true},
        {false, true, 100, 100, 1, false, true},
        {false, false, 100, 100, 2, false, false},
        {true, false, 100, 0, 0, true, true},  // a volume above 0 switches vibration on as well
        {true, true, 0, 0, 0, true, true},
        {true, false, 0, 0, 2, false, false},  // inaudible and still: silent, vibration stays off
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.sound) + std::to_string(c.vibrate) + " " + std::to_string(c.musicPercent) + "/" +
                     std::to_string(c.effectPercent));
        settings(c.sound, c.vibrate, c.musicPercent, c.effectPercent);
        MyNewSettingSoundVibrate* toggle = onTable();
        EXPECT_EQ(toggle->getToggleState(), c.state);
        ASSERT_NE(shownButton(toggle), nullptr);
        EXPECT_EQ(shownButton(toggle)->getTag(), c.state);
        expectSwitches(c.soundAfter, c.vibrateAfter);
        EXPECT_EQ(toggle->getContentSize(), engine::Size(64, 48));
        EXPECT_EQ(toggle->getSoundButton()->getPosition(), engine::Vec2(32, 24));
        // Takes the toggle off the scene so that the next case starts without it.
        toggle->removeFromParent();
    }
}

TEST_F(SoundToggleTest, EachTapMovesToTheNextStateAndTheTapFromSoundVibratesOnce) {
    // Sound off with vibration on starts in state 1, so three taps go 1 to 2, 2 to 0 and 0 to 1.
    settings(false, true, 100, 100);
    MyNewSettingSoundVibrate* toggle = onTable();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->clearRecord();

    engine::TouchInjector::tap(shownButton(toggle));
    EXPECT_EQ(toggle->getToggleState(), 2);
    EXPECT_EQ(shownButton(toggle), toggle->getSilentButton());
    expectSwitches(false, false);
    EXPECT_EQ(audio->countPlays(kTap), 0u) << "going silent makes no sound";

    // The button is looked up again before a tap, because the previous tap has changed which one
    // is visible.
    engine::TouchInjector::tap(shownButton(toggle));
    EXPECT_EQ(toggle->getToggleState(), 0);
    expectSwitches(true, true);
    EXPECT_EQ(audio->countPlays(kTap), 1u);
    EXPECT_TRUE(client.host().commands().empty());

    engine::TouchInjector::tap(shownButton(toggle));
    EXPECT_EQ(toggle->getToggleState(), 1);
    expectSwitches(false, true);
    EXPECT_EQ(audio->countPlays(kTap), 2u);
    // The record was not emptied between taps, so one entry after three taps means that the first
    // two sent nothing. The assertion also guards the index below.
    ASSERT_EQ(client.host().commands().size(), 1u);
    EXPECT_EQ(client.host().commands()[0].command, 0);
    EXPECT_EQ(client.host().commands()[0].first, "1");
}
