/*
 * Serves emoticon stills and animations from frames in the engine's sprite frame cache. The shared
 * instance is used as a table: it holds the frames of each emoticon, filled when it is made and
 * completed on a later request if frames were missing. Sprites from create are separate objects
 * that look up their first frame directly and leave the table alone. Sprites count emoticons from
 * 1 and the table from 0, so callers must not mix the two.
 */
#include "ui/Emoticon.h"

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace {

bool isEmoticonNumber(int n) { return n >= 1 && n <= Emoticon::kCount; }

// Both numbers are one-based: frameName(3, 1) gives "emoticon3_ani1.png".
std::string frameName(int n, int k) { return "emoticon" + std::to_string(n) + "_ani" + std::to_string(k) + ".png"; }

}  // namespace

Emoticon* Emoticon::s_instance = nullptr;

Emoticon* Emoticon::shareInstance() {
    if (s_instance == nullptr) {
        s_instance = new Emoticon();
        s_instance->init();
        for (int i = 0; i < kCount; ++i) s_instance->fillEntry(i);
    }
    return s_instance;
}

void Emoticon::destroyInstance() {
    Emoticon* instance = s_instance;
    s_instance = nullptr;
    if (instance != nullptr) instance->release();
}

void Emoticon::fillEntry(int index) {
    engine::RefVector<engine::SpriteFrame>& entry = frames_[static_cast<size_t>(index)];
    // A complete entry costs no lookup. A partial one is emptied and read afresh, so late frames
    // land in playing order and none is added twice.
    if (entry.size() == static_cast<size_t>(kFramesEach)) return;
    entry.clear();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int k = 1; k <= kFramesEach; ++k) {
        const std::string name = frameName(index + 1, k);
        // A missing frame is skipped, which leaves the entry shorter and open to another try.
        if (cache->hasSpriteFrame(name)) entry.pushBack(cache->getSpriteFrameByName(name));
    }
}

Emoticon* Emoticon::create(EmoType n) {
    if (!isEmoticonNumber(n)) {
        engine::Log::format("Emoticon: no emoticon %d", n);
        return nullptr;
    }
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(getPath(n));
    if (frame == nullptr) return nullptr;
    auto* emoticon = new Emoticon();
    if (!emoticon->initWithSpriteFrame(frame)) {
        // Not yet autoreleased at this point, so the failed sprite is deleted directly.
        delete emoticon;
        return nullptr;
    }
    emoticon->autorelease();
    return emoticon;
}

engine::Animation* Emoticon::getEmoticonAni(EmoType index) {
    if (index < 0 || index >= kCount) {
        engine::Log::format("Emoticon: no animation %d", index);
        return nullptr;
    }
    // Tries again for frames that were not cached at the last look; an entry still partial plays
    // with the frames it has.
    fillEntry(index);
    const engine::RefVector<engine::SpriteFrame>& entry = frames_[static_cast<size_t>(index)];
    if (entry.empty()) {
        engine::Log::format("Emoticon: the frames of emoticon %d are not loaded", index + 1);
        return nullptr;
    }
    return engine::Animation::createWithSpriteFrames(entry, kFrameSeconds, 1);
}

std::string Emoticon::getPath(EmoType n) { return frameName(n, 1); }
