/*
 * Ties the money-icon names to the shared SpriteSheet helper: the sheet's name goes to the two
 * cache calls, a frame's name to each sprite call. The class keeps no state besides these constant
 * strings.
 */
#include "ui/New_icon_money_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

const std::string New_icon_money_res::kPlist = "New_Icon_Money/new_icon_money.plist";
// Each string must match a frame key in the property list exactly, so a renamed picture needs its
// string changed too.
const std::string New_icon_money_res::bg_chip = "bg_chip.png";
const std::string New_icon_money_res::bg_gold = "bg_gold.png";
const std::string New_icon_money_res::btn_add_money = "btn_add_money.png";
const std::string New_icon_money_res::icon_chip_new = "icon_chip_new.png";
const std::string New_icon_money_res::icon_gold_new = "icon_gold_new.png";

void New_icon_money_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void New_icon_money_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

// Passes only the frame name; nothing in this class adds the sheet on demand.
engine::Sprite* New_icon_money_res::createBg_chipSprite() { return SpriteSheet::createSprite(bg_chip); }

engine::Sprite* New_icon_money_res::createBg_goldSprite() { return SpriteSheet::createSprite(bg_gold); }

engine::Sprite* New_icon_money_res::createBtn_add_moneySprite() { return SpriteSheet::createSprite(btn_add_money); }

engine::Sprite* New_icon_money_res::createIcon_chip_newSprite() { return SpriteSheet::createSprite(icon_chip_new); }

engine::Sprite* New_icon_money_res::createIcon_gold_newSprite() { return SpriteSheet::createSprite(icon_gold_new); }

}  // namespace TexturePacker
