/*
 * Defines the sheet's frame names and sprite makers by expanding the header's frame list, and
 * assembles five of those frames into an animation. The names are std::string objects, so static
 * initialisers in other source files must not rely on them being ready.
 */
#include "minigames/common/Slotmachine_res.h"

#include "engine/Animate.h"
#include "engine/SpriteFrame.h"
#include "ui/SpriteSheet.h"

namespace TexturePacker {

const std::string Slotmachine_res::kPlist = "New_Slot_Machine/slotmachine.plist";
#define SLOTMACHINE_RES_FRAMES_DEFINE(member, Member) const std::string Slotmachine_res::member = #member ".png";
SLOTMACHINE_RES_FRAMES(SLOTMACHINE_RES_FRAMES_DEFINE)
#undef SLOTMACHINE_RES_FRAMES_DEFINE

void Slotmachine_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void Slotmachine_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

// The preprocessor cannot change case, hence the second column: slot_btn_plus with Slot_btn_plus
// gives createSlot_btn_plusSprite().
#define SLOTMACHINE_RES_FRAMES_MAKER(member, Member) \
    engine::Sprite* Slotmachine_res::create##Member##Sprite() { return SpriteSheet::createSprite(member); }
SLOTMACHINE_RES_FRAMES(SLOTMACHINE_RES_FRAMES_MAKER)
#undef SLOTMACHINE_RES_FRAMES_MAKER

engine::RefVector<engine::SpriteFrame> Slotmachine_res::getBONUS_XAnimationFrames() {
    // The order of this list is the order of the animation.
    return SpriteSheet::getFrames({bonus_x1, bonus_x2, bonus_x3, bonus_x4, bonus_x5});
}

engine::Animate* Slotmachine_res::createBONUS_XAnimateAction(float delay, unsigned loops) {
    return SpriteSheet::createAnimate(getBONUS_XAnimationFrames(), delay, loops);
}

}  // namespace TexturePacker
