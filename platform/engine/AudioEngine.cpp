/*
 * Simulates playback by bookkeeping alone. Each play is appended to a record, while the present
 * state lives apart: one state for the music and a map from id to state for the effects. An effect
 * missing from that map counts as stopped, so stopping or finishing one means erasing it. Nothing
 * advances by itself; the finish methods stand in for a sound reaching its end.
 */
#include "engine/AudioEngine.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
float clampVolume(float volume) {
    // The negated test also catches NaN, for which every comparison is false. So -0.2 and NaN give
    // 0, and 1.7 gives 1.
    if (!(volume >= 0.0f)) return 0.0f;
    return std::min(volume, 1.0f);
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

void AudioEngine::noteMissing(const std::string& file) const {
    if (FileUtils::getInstance()->isFileExist(file)) return;
    Log::once("sound:" + file, "AudioEngine: sound file not found, playing silence: " + file);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    noteMissing(file);
    preloaded_.insert(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    noteMissing(file);
    // Music has no effect id and takes no tuning, so it is recorded with id 0, pitch 1, pan 0 and
    // gain 1.
    plays_.push_back({PlayKind::Music, file, loop, 0, 1.0f, 0.0f, 1.0f});
    musicFile_ = file;
    musicLoop_ = loop;
    musicState_ = PlaybackState::Playing;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    musicState_ = PlaybackState::Stopped;
    // Without a release the file name stays, so currentMusic still reports the stopped track.
    if (releaseData) {
        preloaded_.erase(musicFile_);
        musicFile_.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    // Only a playing track can be paused; otherwise a pause followed by a resume would bring a
    // stopped track back to life.
    if (musicState_ == PlaybackState::Playing) musicState_ = PlaybackState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    if (musicState_ == PlaybackState::Paused) musicState_ = PlaybackState::Playing;
}

void AudioEngine::setBackgroundMusicVolume(float volume) { musicVolume_ = clampVolume(volume); }

void AudioEngine::setEffectsVolume(float volume) { effectsVolume_ = clampVolume(volume); }

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    noteMissing(file);
    unsigned id = nextEffectId_++;
    // Unsigned ids wrap to 0 after the largest value, and 0 is kept for music, so counting
    // restarts at 1.
    if (nextEffectId_ == 0) nextEffectId_ = 1;
    plays_.push_back({PlayKind::Effect, file, loop, id, pitch, pan, gain});
    effects_[id] = PlaybackState::Playing;
    return id;
}

void AudioEngine::pauseEffect(unsigned effectId) {
    auto found = effects_.find(effectId);
    if (found != effects_.end() && found->second == PlaybackState::Playing) found->second = PlaybackState::Paused;
}

void AudioEngine::pauseAllEffects() {
    // Pausing changes a state in place and neither adds nor erases entries, so the loop's iterator
    // stays valid.
    for (auto& [id, state] : effects_) pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned effectId) {
    auto found = effects_.find(effectId);
    if (found != effects_.end() && found->second == PlaybackState::Paused) found->second = PlaybackState::Playing;
}

void AudioEngine::resumeAllEffects() {
    for (auto& [id, state] : effects_) resumeEffect(id);
}

void AudioEngine::stopEffect(unsigned effectId) { effects_.erase(effectId); }

void AudioEngine::stopAllEffects() { effects_.clear(); }

void AudioEngine::preloadEffect(const std::string& file) {
    noteMissing(file);
    preloaded_.insert(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    preloaded_.erase(file);
    unloads_.push_back(file);
    // The play record links a file to the ids it was played under, so every recorded effect of
    // this file is stopped. Erasing an id that has already ended does nothing.
    for (const Play& play : plays_) {
        if (play.kind == PlayKind::Effect && play.file == file) effects_.erase(play.effectId);
    }
}

size_t AudioEngine::countPlays(const std::string& file) const {
    return static_cast<size_t>(
        std::count_if(plays_.begin(), plays_.end(), [&](const Play& p) { return p.file == file; }));
}

AudioEngine::PlaybackState AudioEngine::effectState(unsigned effectId) const {
    auto found = effects_.find(effectId);
    return found == effects_.end() ? PlaybackState::Stopped : found->second;
}

std::vector<unsigned> AudioEngine::playingEffects() const {
    std::vector<unsigned> ids;
    // The map is ordered by id, so the result is in ascending id order.
    for (const auto& [id, state] : effects_) {
        if (state == PlaybackState::Playing) ids.push_back(id);
    }
    return ids;
}

void AudioEngine::finishBackgroundMusic() {
    if (!musicLoop_) musicState_ = PlaybackState::Stopped;
}

void AudioEngine::finishEffect(unsigned effectId) {
    for (const Play& play : plays_) {
        // The loop flag is kept only in the play record, so the id is looked up there before the
        // effect is ended.
        if (play.kind == PlayKind::Effect && play.effectId == effectId && !play.loop) effects_.erase(effectId);
    }
}

void AudioEngine::clearRecord() {
    plays_.clear();
    unloads_.clear();
}

}  // namespace engine
