#pragma once

#include <array>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/RefVector.h"

namespace engine {
class Action;
class ParticleSystem;
}  // namespace engine

// The kinds of effect; only the streams round a rectangle exist. The fixed underlying type makes any
// other number a valid value too (an empty node), not undefined behaviour.
enum EffectType : int { EFFECT_TYPE_RECT_STREAMS = 0 };

// Four particle streams that run clockwise round a rectangle to highlight a card or a button. The
// caller puts the effect at the rectangle's centre. Every side takes the same time whatever its
// length. Any other type is an empty node on which every operation does nothing.
class LayourEffect : public engine::Node {
public:
    static LayourEffect* createWithSize(const std::string& file, const engine::Size& size, EffectType type,
                                        float sideSeconds);
    ~LayourEffect() override;

    void start();
    void stop();
    void clear();
    void changeParticleColor(const engine::Color4F& color);
    void changeParticleCount(int count);
    void changeParticleScale(float scale);

    bool isRunningEffect() const { return running_; }
    // Bottom-left, top-right, top-left, bottom-right.
    const engine::RefVector<engine::ParticleSystem>& getSystems() const { return systems_; }

    std::string getTypeName() const override { return "LayourEffect"; }

private:
    LayourEffect() = default;
    bool initWithSize(const std::string& file, const engine::Size& size, EffectType type, float sideSeconds);
    void buildStreams(const std::string& file, const engine::Size& size);

    engine::RefVector<engine::ParticleSystem> systems_;
    std::array<engine::Vec2, 4> starts_{};
    std::array<engine::Action*, 4> loops_{};
    bool running_ = false;
    float sideSeconds_ = 0.0f;
    EffectType type_ = EFFECT_TYPE_RECT_STREAMS;
};
