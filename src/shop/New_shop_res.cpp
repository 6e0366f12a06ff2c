/*
 * Defines the names of the shop sheet's frames and passes them on to SpriteSheet, which loads and
 * unloads the sheet and makes the sprites. Each create method hands over exactly one key and
 * returns what SpriteSheet gives back. The sheet is meant to be added before sprites are made from
 * it, and a key has to match its entry in the property list letter for letter, with the ".png"
 * ending.
 */
#include "shop/New_shop_res.h"

#include "ui/SpriteSheet.h"

namespace TexturePacker {

// Adding and removing both use this one string, so they always concern the same sheet.
const std::string New_shop_res::kPlist = "Shop/NewShop.plist";
// The payment dialogs spell some of these keys again as literals of their own: this one in
// DialogWap.cpp and PackageTileDialog.cpp, the separator in PaymentPanelDialog.cpp. A frame
// renamed in the sheet has to be changed there too.
const std::string New_shop_res::back_frame = "back_frame.png";
const std::string New_shop_res::back_frame_separatedLine = "back_frame_separatedLine.png";
const std::string New_shop_res::button_napthe = "button_napthe.png";
// Each pressed picture has a key of its own; nothing here derives the name from the plain one by
// adding "_tap", so a new pair needs two entries.
const std::string New_shop_res::button_napthe_tap = "button_napthe_tap.png";
// The price pictures are listed by name here, so 19_99 comes before 2_99. The order by tile
// position is a separate table in PackageTileDialog::getFileNameWithIndex, which a new price
// picture must also join.
const std::string New_shop_res::iap_0_99 = "iap_0_99.png";
const std::string New_shop_res::iap_19_99 = "iap_19_99.png";
const std::string New_shop_res::iap_2_99 = "iap_2_99.png";
const std::string New_shop_res::iap_49_99 = "iap_49_99.png";
const std::string New_shop_res::iap_4_99 = "iap_4_99.png";
const std::string New_shop_res::iap_99_99 = "iap_99_99.png";
const std::string New_shop_res::iap_9_99 = "iap_9_99.png";
const std::string New_shop_res::icon_Mcoin_shop = "icon_Mcoin_shop.png";
// PackageTileDialog draws its promotion badge from the frame with this name.
const std::string New_shop_res::icon_khuyenmai_inapp = "icon_khuyenmai_inapp.png";
const std::string New_shop_res::icon_khuyenmai_nhamang = "icon_khuyenmai_nhamang.png";
const std::string New_shop_res::icon_khuyenmai_thecao = "icon_khuyenmai_thecao.png";
// PaymentPanelDialog uses the frame with this name for the badge on a drop-down row.
const std::string New_shop_res::icon_khuyenmai_thecao2 = "icon_khuyenmai_thecao2.png";
const std::string New_shop_res::icon_khuyenmai_topbar = "icon_khuyenmai_topbar.png";
const std::string New_shop_res::inapp_itemFrame = "inapp_itemFrame.png";
const std::string New_shop_res::inapp_itemFrame_tap = "inapp_itemFrame_tap.png";
const std::string New_shop_res::shop_blur_ground = "shop_blur_ground.png";
const std::string New_shop_res::sms_itemFrame = "sms_itemFrame.png";
const std::string New_shop_res::sms_itemFrame_tap = "sms_itemFrame_tap.png";
const std::string New_shop_res::tab_bar = "tab_bar.png";
const std::string New_shop_res::tab_bar_separatedLine = "tab_bar_separatedLine.png";
// PaymentPanelDialog uses the frame with this name as the background of its entry boxes, stretched
// to their size.
const std::string New_shop_res::textbox_thecao = "textbox_thecao.png";
const std::string New_shop_res::textbox_thecao_tap = "textbox_thecao_tap.png";

// Needed before the create methods below, and also before dialogs that look the frames up by name
// without going through this class.
void New_shop_res::addSpriteFramesToCache() { SpriteSheet::addToCache(kPlist); }

// Takes out the sheet that addSpriteFramesToCache put in; dialogs that still look up its frames by
// name have to be finished with them first.
void New_shop_res::removeSpriteFramesFromCache() { SpriteSheet::removeFromCache(kPlist); }

// The sprite is returned without a parent or position; placing it is the caller's work, as with
// every create method below.
engine::Sprite* New_shop_res::createBack_frameSprite() { return SpriteSheet::createSprite(back_frame); }

engine::Sprite* New_shop_res::createBack_frame_separatedLineSprite() {
    return SpriteSheet::createSprite(back_frame_separatedLine);
}

engine::Sprite* New_shop_res::createButton_naptheSprite() { return SpriteSheet::createSprite(button_napthe); }

engine::Sprite* New_shop_res::createButton_napthe_tapSprite() { return SpriteSheet::createSprite(button_napthe_tap); }

engine::Sprite* New_shop_res::createIap_0_99Sprite() { return SpriteSheet::createSprite(iap_0_99); }

engine::Sprite* New_shop_res::createIap_19_99Sprite() { return SpriteSheet::createSprite(iap_19_99); }

engine::Sprite* New_shop_res::createIap_2_99Sprite() { return SpriteSheet::createSprite(iap_2_99); }

engine::Sprite* New_shop_res::createIap_49_99Sprite() { return SpriteSheet::createSprite(iap_49_99); }

engine::Sprite* New_shop_res::createIap_4_99Sprite() { return SpriteSheet::createSprite(iap_4_99); }

engine::Sprite* New_shop_res::createIap_99_99Sprite() { return SpriteSheet::createSprite(iap_99_99); }

engine::Sprite* New_shop_res::createIap_9_99Sprite() { return SpriteSheet::createSprite(iap_9_99); }

engine::Sprite* New_shop_res::createIcon_Mcoin_shopSprite() { return SpriteSheet::createSprite(icon_Mcoin_shop); }

engine::Sprite* New_shop_res::createIcon_khuyenmai_inappSprite() {
    return SpriteSheet::createSprite(icon_khuyenmai_inapp);
}

engine::Sprite* New_shop_res::createIcon_khuyenmai_nhamangSprite() {
    return SpriteSheet::createSprite(icon_khuyenmai_nhamang);
}

engine::Sprite* New_shop_res::createIcon_khuyenmai_thecaoSprite() {
    return SpriteSheet::createSprite(icon_khuyenmai_thecao);
}

engine::Sprite* New_shop_res::createIcon_khuyenmai_thecao2Sprite() {
    return SpriteSheet::createSprite(icon_khuyenmai_thecao2);
}

engine::Sprite* New_shop_res::createIcon_khuyenmai_topbarSprite() {
    return SpriteSheet::createSprite(icon_khuyenmai_topbar);
}

engine::Sprite* New_shop_res::createInapp_itemFrameSprite() { return SpriteSheet::createSprite(inapp_itemFrame); }

engine::Sprite* New_shop_res::createInapp_itemFrame_tapSprite() {
    return SpriteSheet::createSprite(inapp_itemFrame_tap);
}

engine::Sprite* New_shop_res::createShop_blur_groundSprite() { return SpriteSheet::createSprite(shop_blur_ground); }

engine::Sprite* New_shop_res::createSms_itemFrameSprite() { return SpriteSheet::createSprite(sms_itemFrame); }

engine::Sprite* New_shop_res::createSms_itemFrame_tapSprite() { return SpriteSheet::createSprite(sms_itemFrame_tap); }

engine::Sprite* New_shop_res::createTab_barSprite() { return SpriteSheet::createSprite(tab_bar); }

engine::Sprite* New_shop_res::createTab_bar_separatedLineSprite() {
    return SpriteSheet::createSprite(tab_bar_separatedLine);
}

engine::Sprite* New_shop_res::createTextbox_thecaoSprite() { return SpriteSheet::createSprite(textbox_thecao); }

engine::Sprite* New_shop_res::createTextbox_thecao_tapSprite() { return SpriteSheet::createSprite(textbox_thecao_tap); }

}  // namespace TexturePacker
