/*
 * Binds the main screen's frame names to the SpriteSheet helper. A user first adds the sheet to
 * the cache by its list name, then asks for single sprites or for the two-frame animation by frame
 * name. The functions are stateless: whether a frame can be found depends on the shared cache, not
 * on anything remembered here.
 */
#include "ui/New_main_scene_res.h"

#include "engine/SpriteFrame.h"
#include "ui/SpriteSheet.h"

namespace TexturePacker {

// These strings are built during static initialisation, whose order between source files is not
// fixed. Another file's static object must therefore not read them while it is being constructed.
const std::string New_main_scene_res::kPlist = "new_main_scene_res.plist";
const std::string New_main_scene_res::bg_elip_avatar = "bg_elip_avatar.png";
const std::string New_main_scene_res::bg_main = "bg_main.png";
const std::string New_main_scene_res::btn_next = "btn_next.png";
const std::string New_main_scene_res::btn_next_disable = "btn_next_disable.png";
const std::string New_main_scene_res::btn_prev = "btn_prev.png";
const std::string New_main_scene_res::btn_prev_disable = "btn_prev_disable.png";
const std::string New_main_scene_res::button_freecoin = "button_freecoin.png";
// This frame and the next make up the animation below; the other button_freecoin pictures are not
// part of it.
const std::string New_main_scene_res::button_freecoin_e1 = "button_freecoin_e1.png";
const std::string New_main_scene_res::button_freecoin_e2 = "button_freecoin_e2.png";
const std::string New_main_scene_res::button_freecoin_f = "button_freecoin_f.png";
const std::string New_main_scene_res::button_freecoin_light = "button_freecoin_light.png";
const std::string New_main_scene_res::button_freecoin_off = "button_freecoin_off.png";
const std::string New_main_scene_res::button_freecoin_r = "button_freecoin_r.png";
const std::string New_main_scene_res::button_freecoin_tap = "button_freecoin_tap.png";
const std::string New_main_scene_res::header_left = "header_left.png";
const std::string New_main_scene_res::header_right = "header_right.png";
const std::string New_main_scene_res::icon_number_room = "icon_number_room.png";
const std::string New_main_scene_res::icon_online_new = "icon_online_new.png";
const std::string New_main_scene_res::new_icon_chart = "new_icon_chart.png";
const std::string New_main_scene_res::new_icon_event = "new_icon_event.png";
const std::string New_main_scene_res::new_icon_friend = "new_icon_friend.png";
const std::string New_main_scene_res::new_icon_setting = "new_icon_setting.png";
const std::string New_main_scene_res::panel_avatar = "panel_avatar.png";

// Adding and removing use the same kPlist string, so both calls address the same sheet.
void New_main_scene_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

// No count of users is kept in this class. As several screens add this sheet, whoever removes it
// has to consider that another one may still want its frames.
void New_main_scene_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

// Like the other sprite functions, it hands over a frame name without naming the sheet, so adding
// the sheet is a separate step for the caller.
engine::Sprite* New_main_scene_res::createBg_elip_avatarSprite() { return SpriteSheet::createSprite(bg_elip_avatar); }

engine::Sprite* New_main_scene_res::createBg_mainSprite() { return SpriteSheet::createSprite(bg_main); }

engine::Sprite* New_main_scene_res::createBtn_nextSprite() { return SpriteSheet::createSprite(btn_next); }

// The disabled look is a picture of its own. This makes a separate sprite and does not change one
// made by createBtn_nextSprite.
engine::Sprite* New_main_scene_res::createBtn_next_disableSprite() {
    return SpriteSheet::createSprite(btn_next_disable);
}

engine::Sprite* New_main_scene_res::createBtn_prevSprite() { return SpriteSheet::createSprite(btn_prev); }

// Works as for the next button: a second picture, not a state of the first.
engine::Sprite* New_main_scene_res::createBtn_prev_disableSprite() {
    return SpriteSheet::createSprite(btn_prev_disable);
}

engine::Sprite* New_main_scene_res::createButton_freecoinSprite() { return SpriteSheet::createSprite(button_freecoin); }

// A still sprite of the animation's first frame; nothing plays until an action is run on a sprite.
engine::Sprite* New_main_scene_res::createButton_freecoin_e1Sprite() {
    return SpriteSheet::createSprite(button_freecoin_e1);
}

engine::Sprite* New_main_scene_res::createButton_freecoin_e2Sprite() {
    return SpriteSheet::createSprite(button_freecoin_e2);
}

engine::Sprite* New_main_scene_res::createButton_freecoin_fSprite() {
    return SpriteSheet::createSprite(button_freecoin_f);
}

engine::Sprite* New_main_scene_res::createButton_freecoin_lightSprite() {
    return SpriteSheet::createSprite(button_freecoin_light);
}

engine::Sprite* New_main_scene_res::createButton_freecoin_offSprite() {
    return SpriteSheet::createSprite(button_freecoin_off);
}

engine::Sprite* New_main_scene_res::createButton_freecoin_rSprite() {
    return SpriteSheet::createSprite(button_freecoin_r);
}

engine::Sprite* New_main_scene_res::createButton_freecoin_tapSprite() {
    return SpriteSheet::createSprite(button_freecoin_tap);
}

engine::Sprite* New_main_scene_res::createHeader_leftSprite() { return SpriteSheet::createSprite(header_left); }

engine::Sprite* New_main_scene_res::createHeader_rightSprite() { return SpriteSheet::createSprite(header_right); }

engine::Sprite* New_main_scene_res::createIcon_number_roomSprite() {
    return SpriteSheet::createSprite(icon_number_room);
}

engine::Sprite* New_main_scene_res::createIcon_online_newSprite() { return SpriteSheet::createSprite(icon_online_new); }

engine::Sprite* New_main_scene_res::createNew_icon_chartSprite() { return SpriteSheet::createSprite(new_icon_chart); }

engine::Sprite* New_main_scene_res::createNew_icon_eventSprite() { return SpriteSheet::createSprite(new_icon_event); }

engine::Sprite* New_main_scene_res::createNew_icon_friendSprite() { return SpriteSheet::createSprite(new_icon_friend); }

engine::Sprite* New_main_scene_res::createNew_icon_settingSprite() {
    return SpriteSheet::createSprite(new_icon_setting);
}

engine::Sprite* New_main_scene_res::createPanel_avatarSprite() { return SpriteSheet::createSprite(panel_avatar); }

// The order in the list is the playing order. Frames are looked up by name at each call and only
// those in the cache are returned, so the result may hold fewer than two. A new animation frame
// needs its constant and also an entry here.
engine::RefVector<engine::SpriteFrame> New_main_scene_res::getBUTTON_FREECOIN_EAnimationFrames() {
    return SpriteSheet::getFrames({button_freecoin_e1, button_freecoin_e2});
}

// Collects the frames at the moment of the call, so the sheet has to be in the cache before the
// action is made, not just before it runs. The delay and loop count go to SpriteSheet unchanged.
engine::Animate* New_main_scene_res::createBUTTON_FREECOIN_EAnimateAction(float delay, unsigned loops) {
    return SpriteSheet::createAnimate(getBUTTON_FREECOIN_EAnimationFrames(), delay, loops);
}

}  // namespace TexturePacker
