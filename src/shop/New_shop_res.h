/*
 * Gives the shop's sprite sheet one place for its frame names, its loading and unloading, and a
 * ready-made sprite for each frame. Everything is static and no object can exist, so the class
 * keeps no record of whether the sheet is loaded. Callers have to keep the order themselves: add
 * the sheet, make sprites, remove the sheet.
 */
#pragma once

#include <string>

namespace engine {
// A forward declaration is enough here because the class only returns pointers; code that uses a
// sprite's members includes the sprite's own header.
class Sprite;
}  // namespace engine

namespace TexturePacker {

// The shop's sheet: the shop adds it when it opens and removes it when it closes; the payment
// dialogs draw their frames from it while the shop is up.
class New_shop_res {
public:
    // With only static members there is nothing to construct, and deleting the constructor turns
    // an attempt into a compile error.
    New_shop_res() = delete;

    // The property-list file; each frame string below is the frame's key in it.
    static const std::string kPlist;
    // These are objects filled at program start in the .cpp file, not compile-time constants. A
    // static initialiser in another source file must not read them, since the order between files
    // is not fixed.
    static const std::string back_frame;
    static const std::string back_frame_separatedLine;
    static const std::string button_napthe;
    static const std::string button_napthe_tap;
    static const std::string iap_0_99;
    static const std::string iap_19_99;
    static const std::string iap_2_99;
    static const std::string iap_49_99;
    static const std::string iap_4_99;
    static const std::string iap_99_99;
    static const std::string iap_9_99;
    static const std::string icon_Mcoin_shop;
    static const std::string icon_khuyenmai_inapp;
    static const std::string icon_khuyenmai_nhamang;
    static const std::string icon_khuyenmai_thecao;
    static const std::string icon_khuyenmai_thecao2;
    static const std::string icon_khuyenmai_topbar;
    static const std::string inapp_itemFrame;
    static const std::string inapp_itemFrame_tap;
    static const std::string shop_blur_ground;
    static const std::string sms_itemFrame;
    static const std::string sms_itemFrame_tap;
    static const std::string tab_bar;
    static const std::string tab_bar_separatedLine;
    static const std::string textbox_thecao;
    static const std::string textbox_thecao_tap;

    // Call the two as a pair; this class does not count how many users the sheet has.
    static void addSpriteFramesToCache();
    static void removeSpriteFramesFromCache();

    // Each method belongs to the key of the same name above, so a new frame needs a key, its
    // definition and a create method.
    static engine::Sprite* createBack_frameSprite();
    static engine::Sprite* createBack_frame_separatedLineSprite();
    static engine::Sprite* createButton_naptheSprite();
    static engine::Sprite* createButton_napthe_tapSprite();
    static engine::Sprite* createIap_0_99Sprite();
    static engine::Sprite* createIap_19_99Sprite();
    static engine::Sprite* createIap_2_99Sprite();
    static engine::Sprite* createIap_49_99Sprite();
    static engine::Sprite* createIap_4_99Sprite();
    static engine::Sprite* createIap_99_99Sprite();
    static engine::Sprite* createIap_9_99Sprite();
    static engine::Sprite* createIcon_Mcoin_shopSprite();
    static engine::Sprite* createIcon_khuyenmai_inappSprite();
    static engine::Sprite* createIcon_khuyenmai_nhamangSprite();
    static engine::Sprite* createIcon_khuyenmai_thecaoSprite();
    static engine::Sprite* createIcon_khuyenmai_thecao2Sprite();
    static engine::Sprite* createIcon_khuyenmai_topbarSprite();
    static engine::Sprite* createInapp_itemFrameSprite();
    static engine::Sprite* createInapp_itemFrame_tapSprite();
    static engine::Sprite* createShop_blur_groundSprite();
    static engine::Sprite* createSms_itemFrameSprite();
    static engine::Sprite* createSms_itemFrame_tapSprite();
    static engine::Sprite* createTab_barSprite();
    static engine::Sprite* createTab_bar_separatedLineSprite();
    static engine::Sprite* createTextbox_thecaoSprite();
    static engine::Sprite* createTextbox_thecao_tapSprite();
};

}  // namespace TexturePacker
