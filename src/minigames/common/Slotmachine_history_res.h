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
#define SLOTMACHINE_HISTORY_RES_FRAMES(FRAME)           \
    FRAME(slot_btn_close, Slot_btn_close)               \
    FRAME(slot_history_bg, Slot_history_bg)             \
    FRAME(slot_history_bg_title, Slot_history_bg_title) \
    FRAME(slot_history_title, Slot_history_title)

namespace TexturePacker {

// The slot machine's play-history pictures; the play-history dialog adds and removes the sheet.
class Slotmachine_history_res {
public:
    Slotmachine_history_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
#define SLOTMACHINE_HISTORY_RES_FRAMES_MEMBER(member, Member) static const std::string member;
    SLOTMACHINE_HISTORY_RES_FRAMES(SLOTMACHINE_HISTORY_RES_FRAMES_MEMBER)
#undef SLOTMACHINE_HISTORY_RES_FRAMES_MEMBER

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

#define SLOTMACHINE_HISTORY_RES_FRAMES_MAKER(member, Member) static engine::Sprite* create##Member##Sprite();
    SLOTMACHINE_HISTORY_RES_FRAMES(SLOTMACHINE_HISTORY_RES_FRAMES_MAKER)
#undef SLOTMACHINE_HISTORY_RES_FRAMES_MAKER
};

}  // namespace TexturePacker
