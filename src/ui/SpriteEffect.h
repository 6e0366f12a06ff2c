#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Sprite.h"

// A status badge: zooms and fades in at a position, then bursts into particles beside it with a
// sound. It stays afterwards; its owner removes it.
class SpriteEffect : public engine::Sprite {
public:
    static constexpr float kZoomSeconds = 0.7f;
    static constexpr float kFadeSeconds = 0.5f;

    static SpriteEffect* createWithPathAtPos(const std::string& frameName, const engine::Vec2& position);
    // The burst and the sound at the end of the zoom.
    void gucTungEffectCallBack();

    std::string getTypeName() const override { return "SpriteEffect"; }

private:
    SpriteEffect() = default;
};
