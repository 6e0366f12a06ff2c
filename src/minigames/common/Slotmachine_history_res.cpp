/*
 * Turns the header's frame list into definitions, once for the frame-name strings and once for the
 * sprite makers, so a new list entry needs no edit here.
 */
#include "minigames/common/Slotmachine_history_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

const std::string Slotmachine_history_res::kPlist = "New_Slot_Machine/slotmachine_history.plist";
// The frame key is formed from the member's own name: slot_btn_close becomes "slot_btn_close.png",
// so renaming a member changes the key.
#define SLOTMACHINE_HISTORY_RES_FRAMES_DEFINE(member, Member) \
    const std::string Slotmachine_history_res::member = #member ".png";
SLOTMACHINE_HISTORY_RES_FRAMES(SLOTMACHINE_HISTORY_RES_FRAMES_DEFINE)
#undef SLOTMACHINE_HISTORY_RES_FRAMES_DEFINE

void Slotmachine_history_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void Slotmachine_history_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

#define SLOTMACHINE_HISTORY_RES_FRAMES_MAKER(member, Member) \
    engine::Sprite* Slotmachine_history_res::create##Member##Sprite() { return SpriteSheet::createSprite(member); }
SLOTMACHINE_HISTORY_RES_FRAMES(SLOTMACHINE_HISTORY_RES_FRAMES_MAKER)
#undef SLOTMACHINE_HISTORY_RES_FRAMES_MAKER

}  // namespace TexturePacker
