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
#define MINI_POKER_RES_FRAMES(FRAME)                            \
    FRAME(btn_chip_active, Btn_chip_active)                     \
    FRAME(btn_chip_normal, Btn_chip_normal)                     \
    FRAME(btn_gold_active, Btn_gold_active)                     \
    FRAME(btn_gold_normal, Btn_gold_normal)                     \
    FRAME(btn_help, Btn_help)                                   \
    FRAME(en_btn_auto_spin, En_btn_auto_spin)                   \
    FRAME(en_btn_normal, En_btn_normal)                         \
    FRAME(en_btn_spin, En_btn_spin)                             \
    FRAME(en_btn_stop, En_btn_stop)                             \
    FRAME(kh_btn_active, Kh_btn_active)                         \
    FRAME(kh_btn_auto_spin, Kh_btn_auto_spin)                   \
    FRAME(kh_btn_normal, Kh_btn_normal)                         \
    FRAME(kh_btn_stop, Kh_btn_stop)                             \
    FRAME(mini_poker_bg_card, Mini_poker_bg_card)               \
    FRAME(mini_poker_bg_footer, Mini_poker_bg_footer)           \
    FRAME(mini_poker_bg_header, Mini_poker_bg_header)           \
    FRAME(mini_poker_bg_money, Mini_poker_bg_money)             \
    FRAME(mini_poker_bg_total_users, Mini_poker_bg_total_users) \
    FRAME(mini_poker_btn_back, Mini_poker_btn_back)             \
    FRAME(mini_poker_btn_bet_active, Mini_poker_btn_bet_active) \
    FRAME(mini_poker_btn_bet_normal, Mini_poker_btn_bet_normal) \
    FRAME(mini_poker_btn_history, Mini_poker_btn_history)       \
    FRAME(mini_poker_btn_rank, Mini_poker_btn_rank)             \
    FRAME(mini_poker_icon_money, Mini_poker_icon_money)         \
    FRAME(mini_poker_money, Mini_poker_money)                   \
    FRAME(mini_poker_panel, Mini_poker_panel)                   \
    FRAME(mini_poker_panel_active, Mini_poker_panel_active)     \
    FRAME(mini_poker_panel_normal, Mini_poker_panel_normal)     \
    FRAME(mini_poker_sum_money, Mini_poker_sum_money)           \
    FRAME(mini_poker_total_users, Mini_poker_total_users)       \
    FRAME(vn_btn_auto_spin, Vn_btn_auto_spin)                   \
    FRAME(vn_btn_spin_active, Vn_btn_spin_active)               \
    FRAME(vn_btn_spin_normal, Vn_btn_spin_normal)               \
    FRAME(vn_btn_stop, Vn_btn_stop)                             \
    FRAME(x1_jackpot, X1_jackpot)                               \
    FRAME(x1_popup, X1_popup)                                   \
    FRAME(x2_jackpot, X2_jackpot)                               \
    FRAME(x2_popup, X2_popup)                                   \
    FRAME(x3_jackpot, X3_jackpot)                               \
    FRAME(x3_popup, X3_popup)                                   \
    FRAME(x4_jackpot, X4_jackpot)                               \
    FRAME(x4_popup, X4_popup)                                   \
    FRAME(x5_jackpot, X5_jackpot)                               \
    FRAME(x5_popup, X5_popup)

namespace TexturePacker {

// Mini Poker's sheet: the screen's frames, buttons (the spin buttons once per interface language:
// vn_, kh_, en_), panels and jackpot multiplier pictures. The Mini Poker screen and its panels add it
// when made and remove it when destroyed.
class Mini_poker_res {
public:
    Mini_poker_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
#define MINI_POKER_RES_FRAMES_MEMBER(member, Member) static const std::string member;
    MINI_POKER_RES_FRAMES(MINI_POKER_RES_FRAMES_MEMBER)
#undef MINI_POKER_RES_FRAMES_MEMBER

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

#define MINI_POKER_RES_FRAMES_MAKER(member, Member) static engine::Sprite* create##Member##Sprite();
    MINI_POKER_RES_FRAMES(MINI_POKER_RES_FRAMES_MAKER)
#undef MINI_POKER_RES_FRAMES_MAKER
};

}  // namespace TexturePacker
