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
#define MINIPOKER_HISTORY_RES_FRAMES(FRAME)                       \
    FRAME(minipoker_btn_close, Minipoker_btn_close)               \
    FRAME(minipoker_history_bg, Minipoker_history_bg)             \
    FRAME(minipoker_history_bg_title, Minipoker_history_bg_title) \
    FRAME(minipoker_history_title, Minipoker_history_title)

namespace TexturePacker {

// Mini Poker's play-history pictures; the play-history dialog adds and removes the sheet.
class Minipoker_history_res {
public:
    Minipoker_history_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
#define MINIPOKER_HISTORY_RES_FRAMES_MEMBER(member, Member) static const std::string member;
    MINIPOKER_HISTORY_RES_FRAMES(MINIPOKER_HISTORY_RES_FRAMES_MEMBER)
#undef MINIPOKER_HISTORY_RES_FRAMES_MEMBER

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

#define MINIPOKER_HISTORY_RES_FRAMES_MAKER(member, Member) static engine::Sprite* create##Member##Sprite();
    MINIPOKER_HISTORY_RES_FRAMES(MINIPOKER_HISTORY_RES_FRAMES_MAKER)
#undef MINIPOKER_HISTORY_RES_FRAMES_MAKER
};

}  // namespace TexturePacker
