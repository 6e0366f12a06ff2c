/*
 * Declares a purely static holder of sheet and frame names, with functions that load the sheet,
 * drop it and build its sprites.
 */
#pragma once

#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace TexturePacker {

// The registration form's sheet. The sheet-class pattern of SpriteSheet.
class New_resgister_res {
public:
    // Deleted because everything here is static; there is no per-object state to construct.
    New_resgister_res() = delete;

    static const std::string kPlist;
    // Frame names inside the sheet, not paths of separate image files.
    static const std::string btn_register_close;
    static const std::string btn_register_now;
    static const std::string register_input;
    static const std::string register_title;

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

    static engine::Sprite* createBtn_register_closeSprite();
    static engine::Sprite* createBtn_register_nowSprite();
    static engine::Sprite* createRegister_inputSprite();
    static engine::Sprite* createRegister_titleSprite();
};

}  // namespace TexturePacker
