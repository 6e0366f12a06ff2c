#pragma once

// The player's sound switch, vibration switch and master volume, persisted in the engine's settings.
// Switching sound applies the stored music and effect percentages to the audio engine.
class Configure {
public:
    static constexpr const char* kSoundKey = "iSound";
    static constexpr const char* kVibrateKey = "iVibrate";
    static constexpr const char* kVolumeKey = "Volume";
    // Written by the lobby's settings panel, read here.
    static constexpr const char* kMusicPercentKey = "Percent_Sound_BG";
    static constexpr const char* kEffectPercentKey = "Percent_Sound_Music";

    static Configure* shareInstance();
    // Drops the instance, which the program keeps for its whole run, so the next shareInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    virtual bool getSound() const { return sound_; }
    // On: effects volume := effect percent / 100, then music volume := music percent / 100.
    // Off: both volumes 0 (the music keeps playing, silent) and every playing effect stopped.
    virtual void setSound(bool on);
    virtual bool getVibrate() const { return vibrate_; }
    virtual void setVibrate(bool on);
    virtual float getVolume() const { return volume_; }
    // Stored only; the audio engine does not see it.
    virtual void setVolume(float volume);

private:
    Configure();
    virtual ~Configure() = default;

    bool sound_ = true;
    float volume_ = 1.0f;
    bool vibrate_ = true;
    static Configure* s_instance;
};
