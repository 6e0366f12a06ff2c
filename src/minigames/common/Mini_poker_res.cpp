/*
 * Defines the frame names and sprite makers of a Mini Poker sheet by expanding the header's frame
 * list twice, so a new frame needs just one new line there.
 */
#include "minigames/common/Mini_poker_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

const std::string Mini_poker_res::kPlist = "New_MiniPoker/mini_poker_res.plist";
// For btn_help this defines the string "btn_help.png".
#define MINI_POKER_RES_FRAMES_DEFINE(member, Member) const std::string Mini_poker_res::member = #member ".png";
MINI_POKER_RES_FRAMES(MINI_POKER_RES_FRAMES_DEFINE)
#undef MINI_POKER_RES_FRAMES_DEFINE

void Mini_poker_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void Mini_poker_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

#define MINI_POKER_RES_FRAMES_MAKER(member, Member) \
    engine::Sprite* Mini_poker_res::create##Member##Sprite() { return SpriteSheet::createSprite(member); }
MINI_POKER_RES_FRAMES(MINI_POKER_RES_FRAMES_MAKER)
#undef MINI_POKER_RES_FRAMES_MAKER

}  // namespace TexturePacker
