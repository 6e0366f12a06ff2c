/*
 * Ties the splash sheet's plist to its two frames: loading and dropping go by the plist name,
 * sprite creation by the frame name alone, all through SpriteSheet.
 */
#include "scenes/lobby/Splash_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

const std::string Splash_res::kPlist = "splash_res.plist";
const std::string Splash_res::bg = "bg.png";
const std::string Splash_res::logo = "logo.png";

void Splash_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void Splash_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

engine::Sprite* Splash_res::createBgSprite() { return SpriteSheet::createSprite(bg); }

engine::Sprite* Splash_res::createLogoSprite() { return SpriteSheet::createSprite(logo); }

}  // namespace TexturePacker
