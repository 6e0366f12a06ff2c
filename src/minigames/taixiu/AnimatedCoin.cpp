#include "minigames/taixiu/AnimatedCoin.h"

#include "engine/SpriteFrameCache.h"

bool AnimatedCoin::isload = false;

void AnimatedCoin::loadResource() {
    if (isload) return;
    isload = true;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kCoinSheet);
}
