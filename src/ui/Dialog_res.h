#pragma once

#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace TexturePacker {

// The shared dialog sheet: the frame of every dialog and the buttons of both dialog frames. Added once
// at start-up, before any dialog is built.
class Dialog_res {
public:
    Dialog_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
    static const std::string bg_btn_no_normal;
    static const std::string bg_btn_no_press;
    static const std::string bg_btn_xanh_normal;
    static const std::string bg_btn_xanh_press;
    static const std::string bg_btn_yes_normal;
    static const std::string bg_btn_yes_press;
    static const std::string bg_dialog;
    static const std::string bg_textbox;

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

    static engine::Sprite* createBg_btn_no_normalSprite();
    static engine::Sprite* createBg_btn_no_pressSprite();
    static engine::Sprite* createBg_btn_xanh_normalSprite();
    static engine::Sprite* createBg_btn_xanh_pressSprite();
    static engine::Sprite* createBg_btn_yes_normalSprite();
    static engine::Sprite* createBg_btn_yes_pressSprite();
    static engine::Sprite* createBg_dialogSprite();
    static engine::Sprite* createBg_textboxSprite();
};

}  // namespace TexturePacker
