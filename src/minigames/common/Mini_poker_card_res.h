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
#define MINI_POKER_CARD_RES_FRAMES(FRAME) \
    FRAME(border_x2, Border_x2)           \
    FRAME(border_x3, Border_x3)           \
    FRAME(mp_0, Mp_0)                     \
    FRAME(mp_1, Mp_1)                     \
    FRAME(mp_2, Mp_2)                     \
    FRAME(mp_3, Mp_3)                     \
    FRAME(mp_4, Mp_4)                     \
    FRAME(mp_5, Mp_5)                     \
    FRAME(mp_6, Mp_6)                     \
    FRAME(mp_7, Mp_7)                     \
    FRAME(mp_8, Mp_8)                     \
    FRAME(mp_9, Mp_9)                     \
    FRAME(mp_10, Mp_10)                   \
    FRAME(mp_11, Mp_11)                   \
    FRAME(mp_12, Mp_12)                   \
    FRAME(mp_13, Mp_13)                   \
    FRAME(mp_14, Mp_14)                   \
    FRAME(mp_15, Mp_15)                   \
    FRAME(mp_16, Mp_16)                   \
    FRAME(mp_17, Mp_17)                   \
    FRAME(mp_18, Mp_18)                   \
    FRAME(mp_19, Mp_19)                   \
    FRAME(mp_20, Mp_20)                   \
    FRAME(mp_21, Mp_21)                   \
    FRAME(mp_22, Mp_22)                   \
    FRAME(mp_23, Mp_23)                   \
    FRAME(mp_24, Mp_24)                   \
    FRAME(mp_25, Mp_25)                   \
    FRAME(mp_26, Mp_26)                   \
    FRAME(mp_27, Mp_27)                   \
    FRAME(mp_28, Mp_28)                   \
    FRAME(mp_29, Mp_29)                   \
    FRAME(mp_30, Mp_30)                   \
    FRAME(mp_31, Mp_31)                   \
    FRAME(mp_32, Mp_32)                   \
    FRAME(mp_33, Mp_33)                   \
    FRAME(mp_34, Mp_34)                   \
    FRAME(mp_35, Mp_35)                   \
    FRAME(mp_36, Mp_36)                   \
    FRAME(mp_37, Mp_37)                   \
    FRAME(mp_38, Mp_38)                   \
    FRAME(mp_39, Mp_39)                   \
    FRAME(mp_40, Mp_40)                   \
    FRAME(mp_41, Mp_41)                   \
    FRAME(mp_42, Mp_42)                   \
    FRAME(mp_43, Mp_43)                   \
    FRAME(mp_44, Mp_44)                   \
    FRAME(mp_45, Mp_45)                   \
    FRAME(mp_46, Mp_46)                   \
    FRAME(mp_47, Mp_47)                   \
    FRAME(mp_48, Mp_48)                   \
    FRAME(mp_49, Mp_49)                   \
    FRAME(mp_50, Mp_50)                   \
    FRAME(mp_51, Mp_51)

namespace TexturePacker {

// Mini Poker's card sheet: the 52 faces "mp_<card id>.png" and the highlight borders. The Mini Poker
// screen adds it when made and removes it when destroyed.
class Mini_poker_card_res {
public:
    Mini_poker_card_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
#define MINI_POKER_CARD_RES_FRAMES_MEMBER(member, Member) static const std::string member;
    MINI_POKER_CARD_RES_FRAMES(MINI_POKER_CARD_RES_FRAMES_MEMBER)
#undef MINI_POKER_CARD_RES_FRAMES_MEMBER

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

#define MINI_POKER_CARD_RES_FRAMES_MAKER(member, Member) static engine::Sprite* create##Member##Sprite();
    MINI_POKER_CARD_RES_FRAMES(MINI_POKER_CARD_RES_FRAMES_MAKER)
#undef MINI_POKER_CARD_RES_FRAMES_MAKER

    // The 52 frames of the MP animation in order, found in the cache (missing ones are left out).
    static engine::RefVector<engine::SpriteFrame> getMPAnimationFrames();
    static engine::Animate* createMPAnimateAction(float delay, unsigned loops);

    // The 2 frames of the BORDER_X animation in order, found in the cache (missing ones are left out).
    static engine::RefVector<engine::SpriteFrame> getBORDER_XAnimationFrames();
    static engine::Animate* createBORDER_XAnimateAction(float delay, unsigned loops);
};

}  // namespace TexturePacker
