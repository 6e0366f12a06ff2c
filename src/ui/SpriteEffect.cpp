/*
 * Creates a badge that starts at double size and invisible, and runs a zoom and a fade on it. When
 * both are over, the sequence calls gucTungEffectCallBack(), which adds the burst to the badge's
 * parent and plays the sound. The badge must therefore have a parent by then for the burst to
 * appear.
 */
#include "ui/SpriteEffect.h"

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"

namespace {

const char* const kBurstFile = "Catte/gucTungEffect.plist";
const char* const kSound = "Sound/catte/Rescue.wav";

}  // namespace

SpriteEffect* SpriteEffect::createWithPathAtPos(const std::string& frameName, const engine::Vec2& position) {
    auto* badge = new SpriteEffect();
    if (!badge->initWithSpriteFrameName(frameName)) {
        delete badge;
        return nullptr;
    }
    badge->autorelease();
    badge->setPosition(position);
    badge->setScale(2.0f);
    badge->setOpacity(0);
    // A spawn lasts as long as its longest part, so the callback comes after the 0.7 s zoom, not
    // the 0.5 s fade.
    badge->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Ease::exponentialIn(engine::ScaleTo::create(kZoomSeconds, 1.0f)),
                              engine::Ease::exponentialIn(engine::FadeIn::create(kFadeSeconds))),
        engine::CallFunc::create([badge] { badge->gucTungEffectCallBack(); })));
    return badge;
}

void SpriteEffect::gucTungEffectCallBack() {
    // Without a parent there is nowhere to put the burst; this is logged and the sound still
    // plays.
    if (getParent() == nullptr) {
        for (int i = 0; i < 3; ++i) {
            engine::Log::write("SpriteEffect: void gucTungEffectCallBack() : -- can't find parent of this instance");
        }
    } else {
        engine::ParticleSystem* burst = engine::ParticleSystem::create(kBurstFile);
        burst->resetSystem();
        burst->setScale(0.5f);
        burst->setSpeed(250);
        burst->setLife(0.5f);
        burst->setPosVar(engine::Vec2(getContentSize().width, 10));
        burst->setAutoRemoveOnFinish(true);
        burst->setPosition(getPosition());
        // The burst is a sibling of the badge, so it uses the same coordinates; a global Z of 0
        // gives it order -1.
        getParent()->addChild(burst, static_cast<int>(getGlobalZOrder() - 1));
    }
    engine::AudioEngine::getInstance()->playEffect(kSound, false, 1.0f, 0.0f, 1.0f);
}
