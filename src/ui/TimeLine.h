#pragma once

#include <string>

#include "engine/ProgressTimer.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

// A turn-timer bar: a progress timer with a particle system that travels from the bar's current
// end to its start in the time the turn has left (the room's turn time scaled by the percentage).
// Driven by a progress action, the particle stays on the end of the shrinking bar.
class TimeLine : public engine::ProgressTimer {
public:
    // A new bar (the caller's own reference, not autoreleased); null without such a frame. The
    // particle system is the creator's to add to the scene; the bar keeps a reference to it.
    static TimeLine* createTimeLineWithSpriteFrameName(const std::string& frameName, engine::ParticleSystem* particle);
    ~TimeLine() override;

    void setPercentage(float percent) override;
    void callBackRemoveEffect();

    engine::ParticleSystem* getParticle() const { return particle_; }

    std::string getTypeName() const override { return "TimeLine"; }

private:
    TimeLine() = default;

    engine::ParticleSystem* particle_ = nullptr;
};
