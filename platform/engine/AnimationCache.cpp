/*
 * Keeps animations under names in one process-wide map, so code that knows only a name can fetch a
 * shared animation.
 */
#include "engine/AnimationCache.h"

#include "engine/Animation.h"
#include "engine/Log.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
    // Never destroyed, like the other caches.
    static AnimationCache* instance = new AnimationCache();
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    animations_.insert(name, animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    Animation* animation = animations_.at(name);
    // The prefix keeps this key apart from others, such as the audio engine's sound keys, so equal
    // names are still logged separately.
    if (!animation) Log::once("animation:" + name, "AnimationCache: animation not found: " + name);
    return animation;
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

size_t AnimationCache::getAnimationCount() const { return animations_.size(); }

}  // namespace engine
