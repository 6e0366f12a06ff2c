/*
 * Gives callers checked names for the frames of one sprite sheet, along with calls to load and
 * drop the sheet and to make sprites or an animation from it. The usual order is to add the sheet,
 * create what is needed, and remove the sheet when its frames are no longer wanted.
 */
#pragma once

#include <string>

#include "engine/RefVector.h"

namespace engine {
// Forward declarations are enough because these types appear only as pointers or as a template
// argument in a declaration. Code that works with the returned frames includes
// engine/SpriteFrame.h, as the source file does.
class Animate;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace TexturePacker {

// The main screen's own layout sheet. The main screen adds it and removes it when it goes; the QR-code
// and Tài Xỉu chart dialogs add it too.
class New_main_scene_res {
public:
    // All members are static, so there is nothing to construct.
    New_main_scene_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
    static const std::string bg_elip_avatar;
    static const std::string bg_main;
    static const std::string btn_next;
    static const std::string btn_next_disable;
    static const std::string btn_prev;
    static const std::string btn_prev_disable;
    static const std::string button_freecoin;
    // The e1 and e2 frames are the ones the animation plays, in that order.
    static const std::string button_freecoin_e1;
    static const std::string button_freecoin_e2;
    static const std::string button_freecoin_f;
    static const std::string button_freecoin_light;
    static const std::string button_freecoin_off;
    static const std::string button_freecoin_r;
    static const std::string button_freecoin_tap;
    static const std::string header_left;
    static const std::string header_right;
    static const std::string icon_number_room;
    static const std::string icon_online_new;
    static const std::string new_icon_chart;
    static const std::string new_icon_event;
    static const std::string new_icon_friend;
    static const std::string new_icon_setting;
    static const std::string panel_avatar;

    // Both act on the whole sheet, not on single frames.
    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

    // Each function pairs with the string of the same name: create, the name with a capital first
    // letter, then Sprite.
    static engine::Sprite* createBg_elip_avatarSprite();
    static engine::Sprite* createBg_mainSprite();
    static engine::Sprite* createBtn_nextSprite();
    static engine::Sprite* createBtn_next_disableSprite();
    static engine::Sprite* createBtn_prevSprite();
    static engine::Sprite* createBtn_prev_disableSprite();
    static engine::Sprite* createButton_freecoinSprite();
    static engine::Sprite* createButton_freecoin_e1Sprite();
    static engine::Sprite* createButton_freecoin_e2Sprite();
    static engine::Sprite* createButton_freecoin_fSprite();
    static engine::Sprite* createButton_freecoin_lightSprite();
    static engine::Sprite* createButton_freecoin_offSprite();
    static engine::Sprite* createButton_freecoin_rSprite();
    static engine::Sprite* createButton_freecoin_tapSprite();
    static engine::Sprite* createHeader_leftSprite();
    static engine::Sprite* createHeader_rightSprite();
    static engine::Sprite* createIcon_number_roomSprite();
    static engine::Sprite* createIcon_online_newSprite();
    static engine::Sprite* createNew_icon_chartSprite();
    static engine::Sprite* createNew_icon_eventSprite();
    static engine::Sprite* createNew_icon_friendSprite();
    static engine::Sprite* createNew_icon_settingSprite();
    static engine::Sprite* createPanel_avatarSprite();

    // The frames of the BUTTON_FREECOIN_E animation found in the sprite-frame cache, in order.
    static engine::RefVector<engine::SpriteFrame> getBUTTON_FREECOIN_EAnimationFrames();
    // Uses the frames cached at the time of the call, so add the sheet first.
    static engine::Animate* createBUTTON_FREECOIN_EAnimateAction(float delay, unsigned loops);
};

}  // namespace TexturePacker
