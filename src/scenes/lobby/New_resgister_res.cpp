/*
 * Names the frames of the registration form's sheet and turns each into a sprite. The sheet is
 * loaded and dropped by its plist name, while the create functions pass SpriteSheet just a frame
 * name.
 */
#include "scenes/lobby/New_resgister_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

// These strings are set up during static initialisation, whose order across source files C++ does
// not fix, so another file's static initialiser must not read them.
const std::string New_resgister_res::kPlist = "New_Register/new_register_res.plist";
const std::string New_resgister_res::btn_register_close = "btn_register_close.png";
const std::string New_resgister_res::btn_register_now = "btn_register_now.png";
const std::string New_resgister_res::register_input = "register_input.png";
const std::string New_resgister_res::register_title = "register_title.png";

void New_resgister_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void New_resgister_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

engine::Sprite* New_resgister_res::createBtn_register_closeSprite() {
    return SpriteSheet::createSprite(btn_register_close);
}

engine::Sprite* New_resgister_res::createBtn_register_nowSprite() {
    return SpriteSheet::createSprite(btn_register_now);
}

engine::Sprite* New_resgister_res::createRegister_inputSprite() { return SpriteSheet::createSprite(register_input); }

engine::Sprite* New_resgister_res::createRegister_titleSprite() { return SpriteSheet::createSprite(register_title); }

}  // namespace TexturePacker
