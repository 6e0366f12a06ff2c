/*
 * Holds the frame keys of one sprite sheet and turns each into a sprite on request. Everything is
 * static and passes straight to SpriteSheet: the plist path goes to the add and remove calls, a
 * frame key to each create function. No state is kept here beyond the constant strings, so whether
 * the sheet is loaded is known only to SpriteSheet. The sheet has to be added before sprites are
 * asked for by key.
 */
#include "ui/Main_scene_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

// These strings are built at program start, in an order that is unspecified relative to globals in
// other source files, so a global initialiser elsewhere must not read them. This one is a path
// with a folder; the frame keys below have none.
const std::string Main_scene_res::kPlist = "New_Main_Scene/main_scene.plist";
// A key has to match the plist entry exactly, extension included. The compiler can't check that,
// so a misspelt key shows up only when the sprite is requested. Each member is named after its key
// without ".png".
const std::string Main_scene_res::bg_bottom = "bg_bottom.png";
const std::string Main_scene_res::bg_btn_on_off = "bg_btn_on_off.png";
const std::string Main_scene_res::bg_coin = "bg_coin.png";
const std::string Main_scene_res::bg_sl = "bg_sl.png";
// The plain and highlight pictures are separate frames. Nothing here links or switches them; the
// caller asks for both and decides which one shows.
const std::string Main_scene_res::btn_chips = "btn_chips.png";
const std::string Main_scene_res::btn_chips_highlight = "btn_chips_highlight.png";
const std::string Main_scene_res::btn_gold = "btn_gold.png";
const std::string Main_scene_res::btn_gold_highlight = "btn_gold_highlight.png";
// The off and on pictures are two keys as well, so a change of state means a change of frame or
// sprite by the caller.
const std::string Main_scene_res::dot_btn_off = "dot_btn_off.png";
const std::string Main_scene_res::dot_btn_on = "dot_btn_on.png";
const std::string Main_scene_res::ic_email = "ic_email.png";
const std::string Main_scene_res::ic_fb = "ic_fb.png";
const std::string Main_scene_res::ic_logout = "ic_logout.png";
const std::string Main_scene_res::ic_notification = "ic_notification.png";
// This key and the next differ by a suffix alone. All keys share one type, so mixing them up
// compiles and simply draws the wrong picture.
const std::string Main_scene_res::ic_sound = "ic_sound.png";
const std::string Main_scene_res::ic_sound_bg = "ic_sound_bg.png";
const std::string Main_scene_res::ic_support = "ic_support.png";
const std::string Main_scene_res::ic_viberate = "ic_viberate.png";
const std::string Main_scene_res::icon_chart = "icon_chart.png";
const std::string Main_scene_res::icon_coin = "icon_coin.png";
const std::string Main_scene_res::icon_event = "icon_event.png";
const std::string Main_scene_res::icon_friend = "icon_friend.png";
const std::string Main_scene_res::icon_mua_coin = "icon_mua_coin.png";
const std::string Main_scene_res::icon_ngonngu = "icon_ngonngu.png";
const std::string Main_scene_res::icon_notify = "icon_notify.png";
const std::string Main_scene_res::icon_online_new = "icon_online_new.png";
const std::string Main_scene_res::icon_setting = "icon_setting.png";
const std::string Main_scene_res::icon_sl_phong = "icon_sl_phong.png";
// Short keys such as this one don't name their sheet. Another sheet with the same key in the same
// cache would clash with it.
const std::string Main_scene_res::line = "line.png";
const std::string Main_scene_res::line_sl = "line_sl.png";
const std::string Main_scene_res::logo_game = "logo_game.png";
const std::string Main_scene_res::main_btn_next = "main_btn_next.png";
const std::string Main_scene_res::main_btn_previous = "main_btn_previous.png";
const std::string Main_scene_res::mainbg = "mainbg.png";
const std::string Main_scene_res::mask_left = "mask_left.png";
const std::string Main_scene_res::mask_right = "mask_right.png";
// A different frame from icon_coin above; the two keys are not interchangeable.
const std::string Main_scene_res::new_icon_coin = "new_icon_coin.png";
const std::string Main_scene_res::new_icon_gold = "new_icon_gold.png";
const std::string Main_scene_res::txt_off = "txt_off.png";
const std::string Main_scene_res::txt_on = "txt_on.png";

// Adding and removing use the same constant, so both act on the same sheet.
void Main_scene_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

// Affects every user of the sheet, not just the caller: afterwards a screen that still asks for
// these frames by key can no longer count on finding them.
void Main_scene_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

// The pattern for all the create functions below: pass one key on and return what SpriteSheet
// gives back, with no check here. No sprite is remembered, so repeated calls make repeated
// requests.
engine::Sprite* Main_scene_res::createBg_bottomSprite() { return SpriteSheet::createSprite(bg_bottom); }

engine::Sprite* Main_scene_res::createBg_btn_on_offSprite() { return SpriteSheet::createSprite(bg_btn_on_off); }

engine::Sprite* Main_scene_res::createBg_coinSprite() { return SpriteSheet::createSprite(bg_coin); }

engine::Sprite* Main_scene_res::createBg_slSprite() { return SpriteSheet::createSprite(bg_sl); }

engine::Sprite* Main_scene_res::createBtn_chipsSprite() { return SpriteSheet::createSprite(btn_chips); }

// The highlight picture comes as its own sprite, independent of the one from
// createBtn_chipsSprite.
engine::Sprite* Main_scene_res::createBtn_chips_highlightSprite() {
    return SpriteSheet::createSprite(btn_chips_highlight);
}

engine::Sprite* Main_scene_res::createBtn_goldSprite() { return SpriteSheet::createSprite(btn_gold); }

engine::Sprite* Main_scene_res::createBtn_gold_highlightSprite() {
    return SpriteSheet::createSprite(btn_gold_highlight);
}

engine::Sprite* Main_scene_res::createDot_btn_offSprite() { return SpriteSheet::createSprite(dot_btn_off); }

engine::Sprite* Main_scene_res::createDot_btn_onSprite() { return SpriteSheet::createSprite(dot_btn_on); }

engine::Sprite* Main_scene_res::createIc_emailSprite() { return SpriteSheet::createSprite(ic_email); }

engine::Sprite* Main_scene_res::createIc_fbSprite() { return SpriteSheet::createSprite(ic_fb); }

engine::Sprite* Main_scene_res::createIc_logoutSprite() { return SpriteSheet::createSprite(ic_logout); }

engine::Sprite* Main_scene_res::createIc_notificationSprite() { return SpriteSheet::createSprite(ic_notification); }

// Gives the ic_sound picture alone; its ic_sound_bg companion has to be requested and placed
// separately.
engine::Sprite* Main_scene_res::createIc_soundSprite() { return SpriteSheet::createSprite(ic_sound); }

engine::Sprite* Main_scene_res::createIc_sound_bgSprite() { return SpriteSheet::createSprite(ic_sound_bg); }

engine::Sprite* Main_scene_res::createIc_supportSprite() { return SpriteSheet::createSprite(ic_support); }

engine::Sprite* Main_scene_res::createIc_viberateSprite() { return SpriteSheet::createSprite(ic_viberate); }

engine::Sprite* Main_scene_res::createIcon_chartSprite() { return SpriteSheet::createSprite(icon_chart); }

engine::Sprite* Main_scene_res::createIcon_coinSprite() { return SpriteSheet::createSprite(icon_coin); }

engine::Sprite* Main_scene_res::createIcon_eventSprite() { return SpriteSheet::createSprite(icon_event); }

engine::Sprite* Main_scene_res::createIcon_friendSprite() { return SpriteSheet::createSprite(icon_friend); }

engine::Sprite* Main_scene_res::createIcon_mua_coinSprite() { return SpriteSheet::createSprite(icon_mua_coin); }

engine::Sprite* Main_scene_res::createIcon_ngonnguSprite() { return SpriteSheet::createSprite(icon_ngonngu); }

engine::Sprite* Main_scene_res::createIcon_notifySprite() { return SpriteSheet::createSprite(icon_notify); }

engine::Sprite* Main_scene_res::createIcon_online_newSprite() { return SpriteSheet::createSprite(icon_online_new); }

engine::Sprite* Main_scene_res::createIcon_settingSprite() { return SpriteSheet::createSprite(icon_setting); }

engine::Sprite* Main_scene_res::createIcon_sl_phongSprite() { return SpriteSheet::createSprite(icon_sl_phong); }

// Returned as SpriteSheet made it: position, size and parent are left to the caller, here as in
// the other create functions.
engine::Sprite* Main_scene_res::createLineSprite() { return SpriteSheet::createSprite(line); }

engine::Sprite* Main_scene_res::createLine_slSprite() { return SpriteSheet::createSprite(line_sl); }

engine::Sprite* Main_scene_res::createLogo_gameSprite() { return SpriteSheet::createSprite(logo_game); }

engine::Sprite* Main_scene_res::createMain_btn_nextSprite() { return SpriteSheet::createSprite(main_btn_next); }

engine::Sprite* Main_scene_res::createMain_btn_previousSprite() { return SpriteSheet::createSprite(main_btn_previous); }

// The key is named through its constant, not repeated as text, so renaming a frame in the sheet
// changes one definition above.
engine::Sprite* Main_scene_res::createMainbgSprite() { return SpriteSheet::createSprite(mainbg); }

engine::Sprite* Main_scene_res::createMask_leftSprite() { return SpriteSheet::createSprite(mask_left); }

engine::Sprite* Main_scene_res::createMask_rightSprite() { return SpriteSheet::createSprite(mask_right); }

engine::Sprite* Main_scene_res::createNew_icon_coinSprite() { return SpriteSheet::createSprite(new_icon_coin); }

engine::Sprite* Main_scene_res::createNew_icon_goldSprite() { return SpriteSheet::createSprite(new_icon_gold); }

engine::Sprite* Main_scene_res::createTxt_offSprite() { return SpriteSheet::createSprite(txt_off); }

engine::Sprite* Main_scene_res::createTxt_onSprite() { return SpriteSheet::createSprite(txt_on); }

}  // namespace TexturePacker
