#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The audio engine for background music and sound effects. It makes no sound: it records what would
// play, so a test can see every play, volume change, pause and unload. A sound file that cannot be
// found is logged once and plays as silence (it is still recorded).
class AudioEngine {
public:
    enum class PlaybackState { Playing, Paused, Stopped };
    enum class PlayKind { Music, Effect };

    struct Play {
        PlayKind kind;
        std::string file;
        bool loop;
        unsigned effectId;  // 0 for music
        float pitch;
        float pan;
        float gain;
    };

    static AudioEngine* getInstance();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while a track is loaded and neither stopped nor finished (a paused track counts, as its
    // player still holds it).
    bool isBackgroundMusicPlaying() const { return musicState_ != PlaybackState::Stopped; }
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    // Returns the new effect's id (never 0).
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void pauseEffect(unsigned effectId);
    void pauseAllEffects();
    void resumeEffect(unsigned effectId);
    void resumeAllEffects();
    void stopEffect(unsigned effectId);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    // Observation for tests.
    const std::vector<Play>& plays() const { return plays_; }
    size_t countPlays(const std::string& file) const;
    const std::string& currentMusic() const { return musicFile_; }
    bool isMusicLooping() const { return musicLoop_; }
    bool isMusicPaused() const { return musicState_ == PlaybackState::Paused; }
    PlaybackState effectState(unsigned effectId) const;
    std::vector<unsigned> playingEffects() const;
    bool isPreloaded(const std::string& file) const { return preloaded_.count(file) > 0; }
    const std::vector<std::string>& unloads() const { return unloads_; }
    // Ends the current track as if it had played to its end (a looping track never ends by itself).
    void finishBackgroundMusic();
    // Ends a non-looping effect as if it had played to its end.
    void finishEffect(unsigned effectId);
    void clearRecord();

private:
    AudioEngine() = default;
    void noteMissing(const std::string& file) const;

    std::vector<Play> plays_;
    std::string musicFile_;
    bool musicLoop_ = false;
    PlaybackState musicState_ = PlaybackState::Stopped;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextEffectId_ = 1;
    std::map<unsigned, PlaybackState> effects_;
    std::set<std::string> preloaded_;
    std::vector<std::string> unloads_;
};

}  // namespace engine
