#pragma once

#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace TexturePacker {

// The splash screen's sheet: its background and logo. The sheet-class pattern of SpriteSheet.
class Splash_res {
public:
    Splash_res() = delete;

    static const std::string kPlist;
    static const std::string bg;
    static const std::string logo;

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

    static engine::Sprite* createBgSprite();
    static engine::Sprite* createLogoSprite();
};

}  // namespace TexturePacker
