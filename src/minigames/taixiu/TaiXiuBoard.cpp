#include "minigames/taixiu/TaiXiuBoard.h"

#include "engine/SpriteFrameCache.h"

bool TaiXiuBoard::isLoaded = false;

void TaiXiuBoard::loadResource() {
    if (isLoaded) return;
    isLoaded = true;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"TaiXiu/tai_xiu.plist", "Buttons/Buttton.plist", "LuckyWheel/LuckyWheel_small.plist",
                              "New_Icon_Money/new_icon_money.plist"}) {
        cache->addSpriteFramesWithFile(sheet);
    }
}
