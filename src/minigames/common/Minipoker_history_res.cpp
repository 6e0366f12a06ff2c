/*
 * Defines the frame names and sprite makers of the history dialog's Mini Poker pictures from the
 * header's single frame list; the sheet must be cached before a maker is called.
 */
#include "minigames/common/Minipoker_history_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

const std::string Minipoker_history_res::kPlist = "New_MiniPoker/minipoker_history.plist";
#define MINIPOKER_HISTORY_RES_FRAMES_DEFINE(member, Member) \
    const std::string Minipoker_history_res::member = #member ".png";
MINIPOKER_HISTORY_RES_FRAMES(MINIPOKER_HISTORY_RES_FRAMES_DEFINE)
#undef MINIPOKER_HISTORY_RES_FRAMES_DEFINE

void Minipoker_history_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

void Minipoker_history_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

// Minipoker_btn_close, for example, yields createMinipoker_btn_closeSprite, which looks up
// "minipoker_btn_close.png".
#define MINIPOKER_HISTORY_RES_FRAMES_MAKER(member, Member) \
    engine::Sprite* Minipoker_history_res::create##Member##Sprite() { return SpriteSheet::createSprite(member); }
MINIPOKER_HISTORY_RES_FRAMES(MINIPOKER_HISTORY_RES_FRAMES_MAKER)
#undef MINIPOKER_HISTORY_RES_FRAMES_MAKER

}  // namespace TexturePacker
