#include "minigames/taixiu/XiNgau.h"

#include "engine/SpriteFrameCache.h"

void XiNgau::loadResource() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded(kDiceSheet)) cache->addSpriteFramesWithFile(kDiceSheet);
}
