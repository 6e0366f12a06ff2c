/*
 * Names the frames of one sprite sheet and builds sprites from them through SpriteSheet. The
 * sheet's frames have to be put into the cache by addSpriteFramesToCache() before a sprite is made
 * by frame name, and stay there until removeSpriteFramesFromCache() is called with the same sheet
 * name.
 */
#include "scenes/lobby/Login_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

// These strings are constructed at program start, in no fixed order relative to the globals of
// other source files, so the constructor of a global elsewhere must not read them. A frame name
// has to match the name inside the sheet exactly, extension included.
const std::string Login_res::kPlist = "login.plist";
const std::string Login_res::bg_login = "bg_login.png";
const std::string Login_res::btn_fb_normal = "btn_fb_normal.png";
const std::string Login_res::btn_guest_normal = "btn_guest_normal.png";
const std::string Login_res::btn_help_normal = "btn_help_normal.png";
const std::string Login_res::btn_login = "btn_login.png";
const std::string Login_res::et_pass = "et_pass.png";
const std::string Login_res::et_username = "et_username.png";
const std::string Login_res::logo_login = "logo_login.png";
const std::string Login_res::title = "title.png";

void Login_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void Login_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

engine::Sprite* Login_res::createBg_loginSprite() { return SpriteSheet::createSprite(bg_login); }

engine::Sprite* Login_res::createBtn_fb_normalSprite() { return SpriteSheet::createSprite(btn_fb_normal); }

engine::Sprite* Login_res::createBtn_guest_normalSprite() { return SpriteSheet::createSprite(btn_guest_normal); }

engine::Sprite* Login_res::createBtn_help_normalSprite() { return SpriteSheet::createSprite(btn_help_normal); }

engine::Sprite* Login_res::createBtn_loginSprite() { return SpriteSheet::createSprite(btn_login); }

engine::Sprite* Login_res::createEt_passSprite() { return SpriteSheet::createSprite(et_pass); }

engine::Sprite* Login_res::createEt_usernameSprite() { return SpriteSheet::createSprite(et_username); }

engine::Sprite* Login_res::createLogo_loginSprite() { return SpriteSheet::createSprite(logo_login); }

engine::Sprite* Login_res::createTitleSprite() { return SpriteSheet::createSprite(title); }

}  // namespace TexturePacker
