/*
 * Declares the names and sprite makers of one image sheet, all static, so no object is involved. A
 * frame constant and its maker go together: bg_btn_chip_nor is made by
 * createBg_btn_chip_norSprite, the constant's name with a capital first letter between create and
 * Sprite. A new frame needs both here and both definitions in the .cpp.
 */
#pragma once

#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace TexturePacker {

// The room list's sheet. The sheet-class pattern of SpriteSheet.
class New_boardlist_scene_res {
public:
    New_boardlist_scene_res() = delete;

    // These strings are constructed at run time in the .cpp, so a static initializer in another
    // file may run before them and must not read them.
    static const std::string kPlist;
    static const std::string bg_boardlist;
    static const std::string bg_btn_chip_nor;
    static const std::string bg_btn_chip_press;
    static const std::string bg_btn_gold_nor;
    static const std::string bg_btn_gold_press;
    static const std::string bg_btn_play_nor;
    static const std::string bg_btn_play_press;
    static const std::string bg_list_room_private;
    static const std::string boardlist_icon_online;
    static const std::string boardlist_icon_room;
    static const std::string btn_back_boardlist;
    static const std::string panel_list_room;

    // Keeps no count of users here: each call goes straight to SpriteSheet.
    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

    static engine::Sprite* createBg_boardlistSprite();
    static engine::Sprite* createBg_btn_chip_norSprite();
    static engine::Sprite* createBg_btn_chip_pressSprite();
    static engine::Sprite* createBg_btn_gold_norSprite();
    static engine::Sprite* createBg_btn_gold_pressSprite();
    static engine::Sprite* createBg_btn_play_norSprite();
    static engine::Sprite* createBg_btn_play_pressSprite();
    static engine::Sprite* createBg_list_room_privateSprite();
    static engine::Sprite* createBoardlist_icon_onlineSprite();
    static engine::Sprite* createBoardlist_icon_roomSprite();
    static engine::Sprite* createBtn_back_boardlistSprite();
    static engine::Sprite* createPanel_list_roomSprite();
};

}  // namespace TexturePacker
