#pragma once

#include <string>

#include "engine/RefMap.h"

namespace engine {

class Animation;

// Animations kept by name.
class AnimationCache {
public:
    static AnimationCache* getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null (logged once per name) when there is none.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    size_t getAnimationCount() const;

private:
    AnimationCache() = default;
    RefMap<std::string, Animation> animations_;
};

}  // namespace engine
