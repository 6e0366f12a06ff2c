#pragma once

#include <string>

#include "engine/RefVector.h"

namespace engine {
class Animate;
class Sprite;
class SpriteFrame;
}  // namespace engine

// The frames of the sheet, one line each: the member (the frame name less ".png") and the member with
// its first letter in upper case, from which the sprite maker's name is formed.
#define SLOTMACHINE_RES_FRAMES(FRAME)                             \
    FRAME(apple, Apple)                                           \
    FRAME(bomb, Bomb)                                             \
    FRAME(bonus, Bonus)                                           \
    FRAME(bonus_bubble, Bonus_bubble)                             \
    FRAME(bonus_effect, Bonus_effect)                             \
    FRAME(bonus_gift, Bonus_gift)                                 \
    FRAME(bonus_x1, Bonus_x1)                                     \
    FRAME(bonus_x1_blur, Bonus_x1_blur)                           \
    FRAME(bonus_x2, Bonus_x2)                                     \
    FRAME(bonus_x2_blur, Bonus_x2_blur)                           \
    FRAME(bonus_x3, Bonus_x3)                                     \
    FRAME(bonus_x3_blur, Bonus_x3_blur)                           \
    FRAME(bonus_x4, Bonus_x4)                                     \
    FRAME(bonus_x4_blur, Bonus_x4_blur)                           \
    FRAME(bonus_x5, Bonus_x5)                                     \
    FRAME(bonus_x5_blur, Bonus_x5_blur)                           \
    FRAME(cherry, Cherry)                                         \
    FRAME(grape, Grape)                                           \
    FRAME(jackpot, Jackpot)                                       \
    FRAME(orange, Orange)                                         \
    FRAME(scatter, Scatter)                                       \
    FRAME(seven, Seven)                                           \
    FRAME(slot_bg, Slot_bg)                                       \
    FRAME(slot_btn_auto_rotate, Slot_btn_auto_rotate)             \
    FRAME(slot_btn_back, Slot_btn_back)                           \
    FRAME(slot_btn_info, Slot_btn_info)                           \
    FRAME(slot_btn_next, Slot_btn_next)                           \
    FRAME(slot_btn_plus, Slot_btn_plus)                           \
    FRAME(slot_btn_previous, Slot_btn_previous)                   \
    FRAME(slot_btn_rank, Slot_btn_rank)                           \
    FRAME(slot_btn_rotate, Slot_btn_rotate)                       \
    FRAME(slot_btn_rotate_disable, Slot_btn_rotate_disable)       \
    FRAME(slot_btn_time, Slot_btn_time)                           \
    FRAME(slot_bubble, Slot_bubble)                               \
    FRAME(slot_icon_chip, Slot_icon_chip)                         \
    FRAME(slot_icon_gold, Slot_icon_gold)                         \
    FRAME(slot_money_type_off, Slot_money_type_off)               \
    FRAME(slot_money_type_off_rotate, Slot_money_type_off_rotate) \
    FRAME(slot_money_type_on, Slot_money_type_on)                 \
    FRAME(slot_money_type_on_rotate, Slot_money_type_on_rotate)   \
    FRAME(slot_panel_bet, Slot_panel_bet)                         \
    FRAME(slot_panel_hubon, Slot_panel_hubon)                     \
    FRAME(slot_panel_line, Slot_panel_line)                       \
    FRAME(slot_panel_money, Slot_panel_money)                     \
    FRAME(slot_veritical_line, Slot_veritical_line)               \
    FRAME(slotmachine_line, Slotmachine_line)                     \
    FRAME(strawberry, Strawberry)                                 \
    FRAME(text_bg, Text_bg)                                       \
    FRAME(text_bigwin, Text_bigwin)                               \
    FRAME(text_bonusgame, Text_bonusgame)                         \
    FRAME(text_congratulations, Text_congratulations)             \
    FRAME(text_jackpot, Text_jackpot)                             \
    FRAME(water_melon, Water_melon)                               \
    FRAME(wild, Wild)

namespace TexturePacker {

// The slot machine's sheet: reel symbols, bonus-game items, buttons, panels and captions. The slot
// screen and every slot panel and bonus item add it when made and remove it when destroyed.
class Slotmachine_res {
public:
    Slotmachine_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
#define SLOTMACHINE_RES_FRAMES_MEMBER(member, Member) static const std::string member;
    SLOTMACHINE_RES_FRAMES(SLOTMACHINE_RES_FRAMES_MEMBER)
#undef SLOTMACHINE_RES_FRAMES_MEMBER

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

#define SLOTMACHINE_RES_FRAMES_MAKER(member, Member) static engine::Sprite* create##Member##Sprite();
    SLOTMACHINE_RES_FRAMES(SLOTMACHINE_RES_FRAMES_MAKER)
#undef SLOTMACHINE_RES_FRAMES_MAKER

    // The 5 frames of the BONUS_X animation in order, found in the cache (missing ones are left out).
    static engine::RefVector<engine::SpriteFrame> getBONUS_XAnimationFrames();
    static engine::Animate* createBONUS_XAnimateAction(float delay, unsigned loops);
};

}  // namespace TexturePacker
