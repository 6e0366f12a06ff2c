#pragma once

#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace TexturePacker {

// The money-icon sheet of the money widgets. Each user adds it before it needs the frames.
class New_icon_money_res {
public:
    New_icon_money_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
    static const std::string bg_chip;
    static const std::string bg_gold;
    static const std::string btn_add_money;
    static const std::string icon_chip_new;
    static const std::string icon_gold_new;

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

    static engine::Sprite* createBg_chipSprite();
    static engine::Sprite* createBg_goldSprite();
    static engine::Sprite* createBtn_add_moneySprite();
    static engine::Sprite* createIcon_chip_newSprite();
    static engine::Sprite* createIcon_gold_newSprite();
};

}  // namespace TexturePacker
