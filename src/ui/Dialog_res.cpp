/*
 * Binds the frame keys of one sprite sheet to the SpriteSheet helper. Two calls load and drop the
 * sheet as a whole by its property list, and each create function passes one key on to
 * SpriteSheet::createSprite. Nothing is loaded on demand here, so the sheet has to be in the cache
 * before a sprite is created from it.
 */
#include "ui/Dialog_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

// These strings are built during static initialisation, whose order across source files is not
// fixed, so an initialiser of a static object elsewhere must not read them.
const std::string Dialog_res::kPlist = "New_Dialog/dialog.plist";
const std::string Dialog_res::bg_btn_no_normal = "bg_btn_no_normal.png";
const std::string Dialog_res::bg_btn_no_press = "bg_btn_no_press.png";
const std::string Dialog_res::bg_btn_xanh_normal = "bg_btn_xanh_normal.png";
const std::string Dialog_res::bg_btn_xanh_press = "bg_btn_xanh_press.png";
const std::string Dialog_res::bg_btn_yes_normal = "bg_btn_yes_normal.png";
const std::string Dialog_res::bg_btn_yes_press = "bg_btn_yes_press.png";
const std::string Dialog_res::bg_dialog = "bg_dialog.png";
const std::string Dialog_res::bg_textbox = "bg_textbox.png";

void Dialog_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

// Takes the same property list as the load, so the two calls work on the same set of frames.
void Dialog_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

engine::Sprite* Dialog_res::createBg_btn_no_normalSprite() { return SpriteSheet::createSprite(bg_btn_no_normal); }

engine::Sprite* Dialog_res::createBg_btn_no_pressSprite() { return SpriteSheet::createSprite(bg_btn_no_press); }

engine::Sprite* Dialog_res::createBg_btn_xanh_normalSprite() { return SpriteSheet::createSprite(bg_btn_xanh_normal); }

engine::Sprite* Dialog_res::createBg_btn_xanh_pressSprite() { return SpriteSheet::createSprite(bg_btn_xanh_press); }

engine::Sprite* Dialog_res::createBg_btn_yes_normalSprite() { return SpriteSheet::createSprite(bg_btn_yes_normal); }

engine::Sprite* Dialog_res::createBg_btn_yes_pressSprite() { return SpriteSheet::createSprite(bg_btn_yes_press); }

engine::Sprite* Dialog_res::createBg_dialogSprite() { return SpriteSheet::createSprite(bg_dialog); }

engine::Sprite* Dialog_res::createBg_textboxSprite() { return SpriteSheet::createSprite(bg_textbox); }

}  // namespace TexturePacker
