/*
 * Names one packed image sheet and its frames, and turns the frame names into sprites. Each method
 * is a single call into SpriteSheet: two pass the sheet's path, to add its frames to the cache or
 * take them out, and the others pass one frame name. Nothing is kept between calls, and no create
 * method here asks for the sheet to be loaded, so the order of loading, creating and unloading
 * rests with the caller.
 */
#include "games/New_boardlist_scene_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

// A path with its folder, unlike the bare frame names below. The file part is spelled boarlist, so
// it can't be formed from the class name.
const std::string New_boardlist_scene_res::kPlist = "New_BoardList_Scene/new_boarlist_scene_res.plist";
const std::string New_boardlist_scene_res::bg_boardlist = "bg_boardlist.png";
// The button frames come in pairs that differ only in the ending, nor or press; chip, gold and
// play each have both.
const std::string New_boardlist_scene_res::bg_btn_chip_nor = "bg_btn_chip_nor.png";
const std::string New_boardlist_scene_res::bg_btn_chip_press = "bg_btn_chip_press.png";
const std::string New_boardlist_scene_res::bg_btn_gold_nor = "bg_btn_gold_nor.png";
const std::string New_boardlist_scene_res::bg_btn_gold_press = "bg_btn_gold_press.png";
const std::string New_boardlist_scene_res::bg_btn_play_nor = "bg_btn_play_nor.png";
const std::string New_boardlist_scene_res::bg_btn_play_press = "bg_btn_play_press.png";
const std::string New_boardlist_scene_res::bg_list_room_private = "bg_list_room_private.png";
const std::string New_boardlist_scene_res::boardlist_icon_online = "boardlist_icon_online.png";
const std::string New_boardlist_scene_res::boardlist_icon_room = "boardlist_icon_room.png";
const std::string New_boardlist_scene_res::btn_back_boardlist = "btn_back_boardlist.png";
const std::string New_boardlist_scene_res::panel_list_room = "panel_list_room.png";

void New_boardlist_scene_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void New_boardlist_scene_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

// Passes the frame name alone, without kPlist, and returns SpriteSheet's result as it is; the
// create methods below do the same.
engine::Sprite* New_boardlist_scene_res::createBg_boardlistSprite() { return SpriteSheet::createSprite(bg_boardlist); }

engine::Sprite* New_boardlist_scene_res::createBg_btn_chip_norSprite() {
    return SpriteSheet::createSprite(bg_btn_chip_nor);
}

engine::Sprite* New_boardlist_scene_res::createBg_btn_chip_pressSprite() {
    return SpriteSheet::createSprite(bg_btn_chip_press);
}

engine::Sprite* New_boardlist_scene_res::createBg_btn_gold_norSprite() {
    return SpriteSheet::createSprite(bg_btn_gold_nor);
}

engine::Sprite* New_boardlist_scene_res::createBg_btn_gold_pressSprite() {
    return SpriteSheet::createSprite(bg_btn_gold_press);
}

engine::Sprite* New_boardlist_scene_res::createBg_btn_play_norSprite() {
    return SpriteSheet::createSprite(bg_btn_play_nor);
}

engine::Sprite* New_boardlist_scene_res::createBg_btn_play_pressSprite() {
    return SpriteSheet::createSprite(bg_btn_play_press);
}

engine::Sprite* New_boardlist_scene_res::createBg_list_room_privateSprite() {
    return SpriteSheet::createSprite(bg_list_room_private);
}

engine::Sprite* New_boardlist_scene_res::createBoardlist_icon_onlineSprite() {
    return SpriteSheet::createSprite(boardlist_icon_online);
}

engine::Sprite* New_boardlist_scene_res::createBoardlist_icon_roomSprite() {
    return SpriteSheet::createSprite(boardlist_icon_room);
}

engine::Sprite* New_boardlist_scene_res::createBtn_back_boardlistSprite() {
    return SpriteSheet::createSprite(btn_back_boardlist);
}

engine::Sprite* New_boardlist_scene_res::createPanel_list_roomSprite() {
    return SpriteSheet::createSprite(panel_list_room);
}

}  // namespace TexturePacker
