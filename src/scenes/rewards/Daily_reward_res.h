#pragma once

#include <string>

#include "engine/RefVector.h"

namespace engine {
class Animate;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace TexturePacker {

// The daily-reward sheet: the day cell, today's highlight and the five coin pictures, the fifth
// seen only in the coin animation.
class Daily_reward_res {
public:
    Daily_reward_res() = delete;

    static const std::string kPlist;
    static const std::string active_reward;
    static const std::string bg_day;
    static const std::string icon_coin_1;
    static const std::string icon_coin_2;
    static const std::string icon_coin_3;
    static const std::string icon_coin_4;
    static const std::string icon_coin_5;

    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

    static engine::Sprite* createActive_rewardSprite();
    static engine::Sprite* createBg_daySprite();
    static engine::Sprite* createIcon_coin_1Sprite();
    static engine::Sprite* createIcon_coin_2Sprite();
    static engine::Sprite* createIcon_coin_3Sprite();
    static engine::Sprite* createIcon_coin_4Sprite();
    static engine::Sprite* createIcon_coin_5Sprite();

    // "icon_coin_1" to "icon_coin_5", in that order.
    static engine::RefVector<engine::SpriteFrame> getICON_COINAnimationFrames();
    static engine::Animate* createICON_COINAnimateAction(float delay, unsigned loops);
};

}  // namespace TexturePacker
