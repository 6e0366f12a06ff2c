/*
 * Gives access by name to the pictures of the daily-reward sheet. The sheet is loaded or dropped
 * as a whole through its plist path, while sprites and animation frames are looked up by the name
 * strings alone. Each call forwards to SpriteSheet and nothing is kept here between calls.
 */
#include "scenes/rewards/Daily_reward_res.h"

#include "engine/SpriteFrame.h"
#include "ui/SpriteSheet.h"

namespace TexturePacker {

// These strings are constructed during static initialisation, so static initialisers in other
// source files must not read them: the order between files is not fixed.
const std::string Daily_reward_res::kPlist = "New_Daily_Reward/daily_reward.plist";
const std::string Daily_reward_res::active_reward = "active_reward";
const std::string Daily_reward_res::bg_day = "bg_day";
const std::string Daily_reward_res::icon_coin_1 = "icon_coin_1";
const std::string Daily_reward_res::icon_coin_2 = "icon_coin_2";
const std::string Daily_reward_res::icon_coin_3 = "icon_coin_3";
const std::string Daily_reward_res::icon_coin_4 = "icon_coin_4";
const std::string Daily_reward_res::icon_coin_5 = "icon_coin_5";

void Daily_reward_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void Daily_reward_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

engine::Sprite* Daily_reward_res::createActive_rewardSprite() { return SpriteSheet::createSprite(active_reward); }

engine::Sprite* Daily_reward_res::createBg_daySprite() { return SpriteSheet::createSprite(bg_day); }

engine::Sprite* Daily_reward_res::createIcon_coin_1Sprite() { return SpriteSheet::createSprite(icon_coin_1); }

engine::Sprite* Daily_reward_res::createIcon_coin_2Sprite() { return SpriteSheet::createSprite(icon_coin_2); }

engine::Sprite* Daily_reward_res::createIcon_coin_3Sprite() { return SpriteSheet::createSprite(icon_coin_3); }

engine::Sprite* Daily_reward_res::createIcon_coin_4Sprite() { return SpriteSheet::createSprite(icon_coin_4); }

engine::Sprite* Daily_reward_res::createIcon_coin_5Sprite() { return SpriteSheet::createSprite(icon_coin_5); }

// The braces set the order in which the coin pictures play, so a new picture has to be inserted at
// its place in the sequence.
engine::RefVector<engine::SpriteFrame> Daily_reward_res::getICON_COINAnimationFrames() {
    return SpriteSheet::getFrames({icon_coin_1, icon_coin_2, icon_coin_3, icon_coin_4, icon_coin_5});
}

// The frames are gathered anew on each call, so two actions made here do not share a frame list.
engine::Animate* Daily_reward_res::createICON_COINAnimateAction(float delay, unsigned loops) {
    return SpriteSheet::createAnimate(getICON_COINAnimationFrames(), delay, loops);
}

}  // namespace TexturePacker
