/*
 * Declares the names through which screens reach one sprite sheet without spelling out file or
 * frame names themselves. A caller adds the sheet, then either takes a ready sprite from a create
 * function or passes a key string to code that looks frames up by name. All members are static, so
 * callers share one set of keys and there is no object to own or pass round.
 */
#pragma once

#include <string>

namespace engine {
// A forward declaration is enough because the functions only return pointers. Code that uses the
// returned sprite needs the engine's Sprite header.
class Sprite;
}  // namespace engine

namespace TexturePacker {

// The lobby's general sheet. Many screens and panels draw its frames; each adds it before it needs
// them and nothing removes it, so once added its frames stay for the life of the process.
class Main_scene_res {
public:
    // Prevents instances, which would have nothing to hold.
    Main_scene_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
    // Public so that code wanting a frame by name, such as for a button or a frame swap, can use
    // the key directly. A new frame needs a declaration here, a definition in the source file and,
    // if wanted, a create function.
    static const std::string bg_bottom;
    static const std::string bg_btn_on_off;
    static const std::string bg_coin;
    static const std::string bg_sl;
    static const std::string btn_chips;
    static const std::string btn_chips_highlight;
    static const std::string btn_gold;
    static const std::string btn_gold_highlight;
    static const std::string dot_btn_off;
    static const std::string dot_btn_on;
    static const std::string ic_email;
    static const std::string ic_fb;
    static const std::string ic_logout;
    static const std::string ic_notification;
    static const std::string ic_sound;
    static const std::string ic_sound_bg;
    static const std::string ic_support;
    static const std::string ic_viberate;
    static const std::string icon_chart;
    static const std::string icon_coin;
    static const std::string icon_event;
    static const std::string icon_friend;
    static const std::string icon_mua_coin;
    static const std::string icon_ngonngu;
    static const std::string icon_notify;
    static const std::string icon_online_new;
    static const std::string icon_setting;
    static const std::string icon_sl_phong;
    static const std::string line;
    static const std::string line_sl;
    static const std::string logo_game;
    static const std::string main_btn_next;
    static const std::string main_btn_previous;
    static const std::string mainbg;
    static const std::string mask_left;
    static const std::string mask_right;
    static const std::string new_icon_coin;
    static const std::string new_icon_gold;
    static const std::string txt_off;
    static const std::string txt_on;

    // Comes first: the keys and create functions only name frames, and none of them loads the
    // sheet.
    static void addSpriteFramesToCache();
    // Takes no account of who else added the sheet, so a call from one screen reaches them all.
    static void removeSpriteFramesFromCache();

    // Each function matches the key of the same name with a small first letter:
    // createBg_bottomSprite uses bg_bottom, createMainbgSprite uses mainbg.
    static engine::Sprite* createBg_bottomSprite();
    static engine::Sprite* createBg_btn_on_offSprite();
    static engine::Sprite* createBg_coinSprite();
    static engine::Sprite* createBg_slSprite();
    static engine::Sprite* createBtn_chipsSprite();
    static engine::Sprite* createBtn_chips_highlightSprite();
    static engine::Sprite* createBtn_goldSprite();
    static engine::Sprite* createBtn_gold_highlightSprite();
    static engine::Sprite* createDot_btn_offSprite();
    static engine::Sprite* createDot_btn_onSprite();
    static engine::Sprite* createIc_emailSprite();
    static engine::Sprite* createIc_fbSprite();
    static engine::Sprite* createIc_logoutSprite();
    static engine::Sprite* createIc_notificationSprite();
    static engine::Sprite* createIc_soundSprite();
    static engine::Sprite* createIc_sound_bgSprite();
    static engine::Sprite* createIc_supportSprite();
    static engine::Sprite* createIc_viberateSprite();
    // The icon_ and ic_ families are separate sets of frames, so check the prefix when picking a
    // function.
    static engine::Sprite* createIcon_chartSprite();
    static engine::Sprite* createIcon_coinSprite();
    static engine::Sprite* createIcon_eventSprite();
    static engine::Sprite* createIcon_friendSprite();
    static engine::Sprite* createIcon_mua_coinSprite();
    static engine::Sprite* createIcon_ngonnguSprite();
    static engine::Sprite* createIcon_notifySprite();
    static engine::Sprite* createIcon_online_newSprite();
    static engine::Sprite* createIcon_settingSprite();
    static engine::Sprite* createIcon_sl_phongSprite();
    static engine::Sprite* createLineSprite();
    static engine::Sprite* createLine_slSprite();
    static engine::Sprite* createLogo_gameSprite();
    static engine::Sprite* createMain_btn_nextSprite();
    static engine::Sprite* createMain_btn_previousSprite();
    static engine::Sprite* createMainbgSprite();
    static engine::Sprite* createMask_leftSprite();
    static engine::Sprite* createMask_rightSprite();
    // Distinct from createIcon_coinSprite, which draws another frame.
    static engine::Sprite* createNew_icon_coinSprite();
    static engine::Sprite* createNew_icon_goldSprite();
    static engine::Sprite* createTxt_offSprite();
    static engine::Sprite* createTxt_onSprite();
};

}  // namespace TexturePacker
