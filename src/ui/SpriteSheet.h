#pragma once

#include <initializer_list>
#include <string>

#include "engine/RefVector.h"

namespace engine {
class Animate;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace TexturePacker {

// What every sheet class does with its property-list file and frame names: add and remove the
// sheet, make a sprite of one frame, and gather frames into an animation.
//
// A sheet class (Dialog_res is one) has only static members: kPlist; one string per frame, named
// after the frame without its extension and holding the frame's key in the sheet; addSpriteFramesToCache
// and removeSpriteFramesFromCache; a sprite factory per frame, "create" + the member name with its
// first letter in upper case + "Sprite"; and per animation a frame list "get" + name +
// "AnimationFrames" and a factory "create" + name + "AnimateAction"(delay, loops).
class SpriteSheet {
public:
    SpriteSheet() = delete;

    // Adding a sheet that is already cached leaves its frames there once, unchanged.
    static void addToCache(const std::string& plist);
    static void removeFromCache(const std::string& plist);
    // A new autoreleased sprite of the frame; a frame missing from the cache gives what the
    // engine's factory gives for it.
    static engine::Sprite* createSprite(const std::string& frameName);
    // The cached frames of those names, in order; missing ones are left out (the cache logs them).
    static engine::RefVector<engine::SpriteFrame> getFrames(std::initializer_list<std::string> frameNames);
    // The frames shown `delay` seconds each, the whole run repeated `loops` times.
    static engine::Animate* createAnimate(const engine::RefVector<engine::SpriteFrame>& frames, float delay,
                                          unsigned loops);
};

}  // namespace TexturePacker
