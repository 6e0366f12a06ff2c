/*
 * Keeps the sound, vibration and volume choices in fields and writes each change straight through
 * to the engine's settings. The first shareInstance call loads the stored values and applies the
 * sound choice to the audio engine.
 */
#include "Utils/Configure.h"

#include "engine/AudioEngine.h"
#include "engine/Settings.h"

namespace {
constexpr int kFullPercent = 100;
}

Configure* Configure::s_instance = nullptr;

Configure* Configure::shareInstance() {
    if (s_instance == nullptr) s_instance = new Configure();
    return s_instance;
}

void Configure::destroyInstance() {
    Configure* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

Configure::Configure() {
    engine::Settings* settings = engine::Settings::getInstance();
    sound_ = settings->getBool(kSoundKey, true);
    volume_ = settings->getFloat(kVolumeKey, 1.0f);
    vibrate_ = settings->getBool(kVibrateKey, true);
    // The setters run once the fields are loaded. On a first run they store the default true, and
    // setSound also brings the audio engine in line; the volume is read but not written back.
    setSound(sound_);
    setVibrate(vibrate_);
}

void Configure::setSound(bool on) {
    sound_ = on;
    engine::Settings* settings = engine::Settings::getInstance();
    const int musicPercent = settings->getInteger(kMusicPercentKey, kFullPercent);
    const int effectPercent = settings->getInteger(kEffectPercentKey, kFullPercent);
    settings->setBool(kSoundKey, on);

    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    if (on) {
        // The cast comes before the division: 50 of 100 gives 0.5, where integer division would
        // give 0.
        audio->setEffectsVolume(static_cast<float>(effectPercent) / kFullPercent);
        audio->setBackgroundMusicVolume(static_cast<float>(musicPercent) / kFullPercent);
    } else {
        audio->setBackgroundMusicVolume(0.0f);
        audio->setEffectsVolume(0.0f);
        audio->stopAllEffects();
    }
}

void Configure::setVibrate(bool on) {
    vibrate_ = on;
    engine::Settings::getInstance()->setBool(kVibrateKey, on);
}

void Configure::setVolume(float volume) {
    volume_ = volume;
    engine::Settings::getInstance()->setFloat(kVolumeKey, volume);
}
