/*
 * Gives the log-in artwork a compile-time name for each frame, so that a misspelt frame is a build
 * error rather than a failed lookup at run time. A user loads the sheet, creates sprites or passes
 * the names on to buttons and boxes, and unloads the sheet at the end.
 */
#pragma once

#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace TexturePacker {

// The log-in screen's sheet (the Tài Xỉu board loads it too). The sheet-class pattern of SpriteSheet.
class Login_res {
public:
    // Everything here is static, so no object is ever needed.
    Login_res() = delete;

    static const std::string kPlist;
    static const std::string bg_login;
    static const std::string btn_fb_normal;
    static const std::string btn_guest_normal;
    static const std::string btn_help_normal;
    static const std::string btn_login;
    static const std::string et_pass;
    static const std::string et_username;
    static const std::string logo_login;
    static const std::string title;

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

    static engine::Sprite* createBg_loginSprite();
    static engine::Sprite* createBtn_fb_normalSprite();
    static engine::Sprite* createBtn_guest_normalSprite();
    static engine::Sprite* createBtn_help_normalSprite();
    static engine::Sprite* createBtn_loginSprite();
    static engine::Sprite* createEt_passSprite();
    static engine::Sprite* createEt_usernameSprite();
    static engine::Sprite* createLogo_loginSprite();
    static engine::Sprite* createTitleSprite();
};

}  // namespace TexturePacker
