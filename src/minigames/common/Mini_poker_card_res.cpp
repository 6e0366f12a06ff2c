/*
 * Defines the frame names of one card sprite sheet, a sprite maker for each, and two animations
 * built from them. The frame list macro from the header is expanded twice, once for the strings
 * and once for the makers, so both stay in step. The sheet must be in the cache before sprites or
 * animations are made.
 */
#include "minigames/common/Mini_poker_card_res.h"

#include "engine/Animate.h"
#include "engine/SpriteFrame.h"
#include "ui/SpriteSheet.h"

namespace TexturePacker {

const std::string Mini_poker_card_res::kPlist = "New_MiniPoker/mini_poker_card_res.plist";
// The # operator quotes the member and the adjacent literals join, so mp_0 becomes "mp_0.png".
#define MINI_POKER_CARD_RES_FRAMES_DEFINE(member, Member) \
    const std::string Mini_poker_card_res::member = #member ".png";
MINI_POKER_CARD_RES_FRAMES(MINI_POKER_CARD_RES_FRAMES_DEFINE)
#undef MINI_POKER_CARD_RES_FRAMES_DEFINE

void Mini_poker_card_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void Mini_poker_card_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

// The ## operator pastes the capitalised name into the method's: Mp_0 gives createMp_0Sprite,
// which passes mp_0.
#define MINI_POKER_CARD_RES_FRAMES_MAKER(member, Member) \
    engine::Sprite* Mini_poker_card_res::create##Member##Sprite() { return SpriteSheet::createSprite(member); }
MINI_POKER_CARD_RES_FRAMES(MINI_POKER_CARD_RES_FRAMES_MAKER)
#undef MINI_POKER_CARD_RES_FRAMES_MAKER

engine::RefVector<engine::SpriteFrame> Mini_poker_card_res::getMPAnimationFrames() {
    return SpriteSheet::getFrames({mp_0,  mp_1,  mp_2,  mp_3,  mp_4,  mp_5,  mp_6,  mp_7,  mp_8,  mp_9,  mp_10,
                                   mp_11, mp_12, mp_13, mp_14, mp_15, mp_16, mp_17, mp_18, mp_19, mp_20, mp_21,
                                   mp_22, mp_23, mp_24, mp_25, mp_26, mp_27, mp_28, mp_29, mp_30, mp_31, mp_32,
                                   mp_33, mp_34, mp_35, mp_36, mp_37, mp_38, mp_39, mp_40, mp_41, mp_42, mp_43,
                                   mp_44, mp_45, mp_46, mp_47, mp_48, mp_49, mp_50, mp_51});
}

// Looks the frames up on each call, so an animation made before addSpriteFramesToCache would lack
// them.
engine::Animate* Mini_poker_card_res::createMPAnimateAction(float delay, unsigned loops) {
    return SpriteSheet::createAnimate(getMPAnimationFrames(), delay, loops);
}

engine::RefVector<engine::SpriteFrame> Mini_poker_card_res::getBORDER_XAnimationFrames() {
    return SpriteSheet::getFrames({border_x2, border_x3});
}

engine::Animate* Mini_poker_card_res::createBORDER_XAnimateAction(float delay, unsigned loops) {
    return SpriteSheet::createAnimate(getBORDER_XAnimationFrames(), delay, loops);
}

}  // namespace TexturePacker
