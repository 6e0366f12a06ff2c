/*
 * Thin static helpers over the engine's shared sprite frame cache. A sheet has to be added before
 * sprites or frame lists are made from its names, since both lookups go by frame name; getFrames()
 * then feeds createAnimate().
 */
#include "ui/SpriteSheet.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace TexturePacker {

void SpriteSheet::addToCache(const std::string& plist) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
}

void SpriteSheet::removeFromCache(const std::string& plist) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
}

engine::Sprite* SpriteSheet::createSprite(const std::string& frameName) {
    return engine::Sprite::createWithSpriteFrameName(frameName);
}

engine::RefVector<engine::SpriteFrame> SpriteSheet::getFrames(std::initializer_list<std::string> frameNames) {
    engine::RefVector<engine::SpriteFrame> frames;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const std::string& name : frameNames) {
        // The check keeps null out of the list: three names with one missing give two frames, and
        // so a shorter animation.
        if (engine::SpriteFrame* frame = cache->getSpriteFrameByName(name)) frames.pushBack(frame);
    }
    return frames;
}

// Five frames with a delay of 0.1 and 2 loops run for one second.
engine::Animate* SpriteSheet::createAnimate(const engine::RefVector<engine::SpriteFrame>& frames, float delay,
                                            unsigned loops) {
    return engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, delay, loops));
}

}  // namespace TexturePacker
