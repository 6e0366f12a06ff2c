/*
 * Checks two generated sprite sheet classes against tables that pair each frame name with its
 * string member and its factory. The tables serve twice: writeSheet() makes a sheet from them, and
 * the tests then compare what the cache and the factories return with the same rows. The order is
 * fixed: write the sheet, add its frames to the cache, use the factories, and remove the frames
 * before another sheet is loaded. The cache is shared, so leftover frames would upset the counts
 * and could answer for a name that both sheets use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "support/SpriteSheetTestBase.h"
#include "ui/Main_scene_res.h"
#include "ui/New_main_scene_res.h"

using TexturePacker::Main_scene_res;
using TexturePacker::New_main_scene_res;

namespace {

// Each row holds the address of the generated string, the file name expected in it, and the
// factory that should show that frame. Keeping addresses means the strings are read when a test
// runs, so the order in which static objects are constructed does not matter. The position of a
// row counts too: the test derives the expected sprite size from it, so icon_online_new, at index
// 25, is expected to measure sizeOf(25).
const std::vector<FrameCase> kMainFrames = {
    {&Main_scene_res::bg_bottom, "bg_bottom.png", &Main_scene_res::createBg_bottomSprite},
    {&Main_scene_res::bg_btn_on_off, "bg_btn_on_off.png", &Main_scene_res::createBg_btn_on_offSprite},
    {&Main_scene_res::bg_coin, "bg_coin.png", &Main_scene_res::createBg_coinSprite},
    {&Main_scene_res::bg_sl, "bg_sl.png", &Main_scene_res::createBg_slSprite},
    {&Main_scene_res::btn_chips, "btn_chips.png", &Main_scene_res::createBtn_chipsSprite},
    {&Main_scene_res::btn_chips_highlight, "btn_chips_highlight.png", &Main_scene_res::createBtn_chips_highlightSprite},
    {&Main_scene_res::btn_gold, "btn_gold.png", &Main_scene_res::createBtn_goldSprite},
    {&Main_scene_res::btn_gold_highlight, "btn_gold_highlight.png", &Main_scene_res::createBtn_gold_highlightSprite},
    {&Main_scene_res::dot_btn_off, "dot_btn_off.png", &Main_scene_res::createDot_btn_offSprite},
    {&Main_scene_res::dot_btn_on, "dot_btn_on.png", &Main_scene_res::createDot_btn_onSprite},
    {&Main_scene_res::ic_email, "ic_email.png", &Main_scene_res::createIc_emailSprite},
    {&Main_scene_res::ic_fb, "ic_fb.png", &Main_scene_res::createIc_fbSprite},
    {&Main_scene_res::ic_logout, "ic_logout.png", &Main_scene_res::createIc_logoutSprite},
    {&Main_scene_res::ic_notification, "ic_notification.png", &Main_scene_res::createIc_notificationSprite},
    {&Main_scene_res::ic_sound, "ic_sound.png", &Main_scene_res::createIc_soundSprite},
    {&Main_scene_res::ic_sound_bg, "ic_sound_bg.png", &Main_scene_res::createIc_sound_bgSprite},
    {&Main_scene_res::ic_support, "ic_support.png", &Main_scene_res::createIc_supportSprite},
    {&Main_scene_res::ic_viberate, "ic_viberate.png", &Main_scene_res::createIc_viberateSprite},
    {&Main_scene_res::icon_chart, "icon_chart.png", &Main_scene_res::createIcon_chartSprite},
    {&Main_scene_res::icon_coin, "icon_coin.png", &Main_scene_res::createIcon_coinSprite},
    {&Main_scene_res::icon_event, "icon_event.png", &Main_scene_res::createIcon_eventSprite},
    {&Main_scene_res::icon_friend, "icon_friend.png", &Main_scene_res::createIcon_friendSprite},
    {&Main_scene_res::icon_mua_coin, "icon_mua_coin.png", &Main_scene_res::createIcon_mua_coinSprite},
    {&Main_scene_res::icon_ngonngu, "icon_ngonngu.png", &Main_scene_res::createIcon_ngonnguSprite},
    {&Main_scene_res::icon_notify, "icon_notify.png", &Main_scene_res::createIcon_notifySprite},
    {&Main_scene_res::icon_online_new, "icon_online_new.png", &Main_scene_res::createIcon_online_newSprite},
    {&Main_scene_res::icon_setting, "icon_setting.png", &Main_scene_res::createIcon_settingSprite},
    {&Main_scene_res::icon_sl_phong, "icon_sl_phong.png", &Main_scene_res::createIcon_sl_phongSprite},
    {&Main_scene_res::line, "line.png", &Main_scene_res::createLineSprite},
    {&Main_scene_res::line_sl, "line_sl.png", &Main_scene_res::createLine_slSprite},
    {&Main_scene_res::logo_game, "logo_game.png", &Main_scene_res::createLogo_gameSprite},
    {&Main_scene_res::main_btn_next, "main_btn_next.png", &Main_scene_res::createMain_btn_nextSprite},
    {&Main_scene_res::main_btn_previous, "main_btn_previous.png", &Main_scene_res::createMain_btn_previousSprite},
    {&Main_scene_res::mainbg, "mainbg.png", &Main_scene_res::createMainbgSprite},
    {&Main_scene_res::mask_left, "mask_left.png", &Main_scene_res::createMask_leftSprite},
    {&Main_scene_res::mask_right, "mask_right.png", &Main_scene_res::createMask_rightSprite},
    {&Main_scene_res::new_icon_coin, "new_icon_coin.png", &Main_scene_res::createNew_icon_coinSprite},
    {&Main_scene_res::new_icon_gold, "new_icon_gold.png", &Main_scene_res::createNew_icon_goldSprite},
    {&Main_scene_res::txt_off, "txt_off.png", &Main_scene_res::createTxt_offSprite},
    {&Main_scene_res::txt_on, "txt_on.png", &Main_scene_res::createTxt_onSprite},
};

// Follows the same scheme for the second sheet, where icon_online_new has index 17 and so another
// position than in the first table. The rows button_freecoin_e1 and button_freecoin_e2 are also
// what the animation test relies on; without them the written sheet would lack the animation's
// frames.
const std::vector<FrameCase> kLayoutFrames = {
    {&New_main_scene_res::bg_elip_avatar, "bg_elip_avatar.png", &New_main_scene_res::createBg_elip_avatarSprite},
    {&New_main_scene_res::bg_main, "bg_main.png", &New_main_scene_res::createBg_mainSprite},
    {&New_main_scene_res::btn_next, "btn_next.png", &New_main_scene_res::createBtn_nextSprite},
    {&New_main_scene_res::btn_next_disable, "btn_next_disable.png", &New_main_scene_res::createBtn_next_disableSprite},
    {&New_main_scene_res::btn_prev, "btn_prev.png", &New_main_scene_res::createBtn_prevSprite},
    {&New_main_scene_res::btn_prev_disable, "btn_prev_disable.png", &New_main_scene_res::createBtn_prev_disableSprite},
    {&New_main_scene_res::button_freecoin, "button_freecoin.png", &New_main_scene_res::createButton_freecoinSprite},
    {&New_main_scene_res::button_freecoin_e1, "button_freecoin_e1.png",
     &New_main_scene_res::createButton_freecoin_e1Sprite},
    {&New_main_scene_res::button_freecoin_e2, "button_freecoin_e2.png",
     &New_main_scene_res::createButton_freecoin_e2Sprite},
    {&New_main_scene_res::button_freecoin_f, "button_freecoin_f.png",
     &New_main_scene_res::createButton_freecoin_fSprite},
    {&New_main_scene_res::button_freecoin_light, "button_freecoin_light.png",
     &New_main_scene_res::createButton_freecoin_lightSprite},
    {&New_main_scene_res::button_freecoin_off, "button_freecoin_off.png",
     &New_main_scene_res::createButton_freecoin_offSprite},
    {&New_main_scene_res::button_freecoin_r, "button_freecoin_r.png",
     &New_main_scene_res::createButton_freecoin_rSprite},
    {&New_main_scene_res::button_freecoin_tap, "button_freecoin_tap.png",
     &New_main_scene_res::createButton_freecoin_tapSprite},
    {&New_main_scene_res::header_left, "header_left.png", &New_main_scene_res::createHeader_leftSprite},
    {&New_main_scene_res::header_right, "header_right.png", &New_main_scene_res::createHeader_rightSprite},
    {&New_main_scene_res::icon_number_room, "icon_number_room.png", &New_main_scene_res::createIcon_number_roomSprite},
    {&New_main_scene_res::icon_online_new, "icon_online_new.png", &New_main_scene_res::createIcon_online_newSprite},
    {&New_main_scene_res::new_icon_chart, "new_icon_chart.png", &New_main_scene_res::createNew_icon_chartSprite},
    {&New_main_scene_res::new_icon_event, "new_icon_event.png", &New_main_scene_res::createNew_icon_eventSprite},
    {&New_main_scene_res::new_icon_friend, "new_icon_friend.png", &New_main_scene_res::createNew_icon_friendSprite},
    {&New_main_scene_res::new_icon_setting, "new_icon_setting.png", &New_main_scene_res::createNew_icon_settingSprite},
    {&New_main_scene_res::panel_avatar, "panel_avatar.png", &New_main_scene_res::createPanel_avatarSprite},
};

using LobbySheetTest = SpriteSheetTestBase;

}  // namespace

TEST_F(LobbySheetTest, EachFrameIsItsNamePlusPngAndEachFactoryShowsItsOwnFrame) {
    // Gathers what differs between the two sheets, so that one loop can run the same checks on
    // both. The plist names and tables are held by reference, which is sound because they are
    // static objects that outlive the test, and the function pointers refer to static members, so
    // no instance is needed.
    const struct {
        const std::string& plist;
        const std::vector<FrameCase>& cases;
        void (*add)();
        void (*remove)();
    } sheets[] = {{Main_scene_res::kPlist, kMainFrames, &Main_scene_res::addSpriteFramesToCache,
                   &Main_scene_res::removeSpriteFramesFromCache},
                  {New_main_scene_res::kPlist, kLayoutFrames, &New_main_scene_res::addSpriteFramesToCache,
                   &New_main_scene_res::removeSpriteFramesFromCache}};
    // The expected paths are written out as literals, because the loop below uses kPlist both to
    // write and to look up a sheet and would accept any value. Only the first path has a folder in
    // front.
    EXPECT_EQ(Main_scene_res::kPlist, "New_Main_Scene/main_scene.plist");
    EXPECT_EQ(New_main_scene_res::kPlist, "new_main_scene_res.plist");
    // The sheets are written from these same tables, so a row left out would go unnoticed by the
    // loop: its frame would be missing from the sheet and from the checks alike. The fixed counts
    // catch that, and must be raised when a frame is added to a table.
    ASSERT_EQ(kMainFrames.size(), 40u);
    ASSERT_EQ(kLayoutFrames.size(), 23u);
    // One sheet at a time: both hold a frame named "icon_online_new.png".
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.plist);
        // The sheet has to be written before add() is called, since adding takes no data of its
        // own and reads the sheet under its plist name.
        writeSheet(sheet.plist, sheet.cases);
        sheet.add();
        EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(sheet.plist));
        // Equality, not a minimum: a frame left over from the other sheet makes this fail just as
        // a missing one does. The first pass expects 40 frames and the second 23.
        EXPECT_EQ(cache->getSpriteFrameCount(), sheet.cases.size());
        for (size_t i = 0; i < sheet.cases.size(); ++i) {
            const FrameCase& frame = sheet.cases[i];
            SCOPED_TRACE(frame.key);
            // The member is dereferenced here, so this compares the text of the generated constant
            // with the literal in the table.
            EXPECT_EQ(*frame.member, frame.key);
            engine::Sprite* sprite = frame.factory();
            ASSERT_NE(sprite, nullptr);
            // Compares pointers, so the sprite must show the very frame object held in the cache
            // and not merely one that looks the same.
            EXPECT_EQ(sprite->getSpriteFrame(), cache->getSpriteFrameByName(frame.key));
            // Ties the factory to its row by size as well: the sheet was written from the table in
            // this order, so row i has to come out as sizeOf(i).
            EXPECT_EQ(sprite->getContentSize(), sizeOf(i));
        }
        sheet.remove();
        // Removal must leave nothing behind, because the next pass counts from an empty cache and
        // reuses the name icon_online_new.png.
        EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
    }
}

// No sheet is written or added here, so the factory has to cope with a name the cache does not
// know. It still returns a sprite, never null: one without a frame and with size 0 by 0, which
// keeps the requested name. Callers therefore cannot detect a sheet that was not loaded by testing
// the pointer; they would have to look at the frame.
TEST_F(LobbySheetTest, BeforeItsSheetIsAddedAFactoryGivesTheEnginesEmptySprite) {
    engine::Sprite* sprite = Main_scene_res::createIcon_notifySprite();

    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getSpriteFrameName(), "icon_notify.png");
    EXPECT_EQ(sprite->getContentSize(), engine::Size(0, 0));
}

TEST_F(LobbySheetTest, TheFreeCoinAnimationPlaysItsTwoFramesInOrder) {
    // The whole sheet of 23 frames is loaded although the animation needs two, so the animation
    // has to pick its own frames out of the rest, among them other names that begin with
    // button_freecoin.
    writeSheet(New_main_scene_res::kPlist, kLayoutFrames);
    New_main_scene_res::addSpriteFramesToCache();

    // Asked for only after the sheet is in the cache, because the frames are compared below with
    // the objects the cache holds.
    engine::RefVector<engine::SpriteFrame> frames = New_main_scene_res::getBUTTON_FREECOIN_EAnimationFrames();
    engine::Animate* animate = New_main_scene_res::createBUTTON_FREECOIN_EAnimateAction(0.25f, 3);

    // Asserted and not merely expected, since the lines below index into the list and must not run
    // past its end.
    ASSERT_EQ(frames.size(), 2u);
    // The order matters as much as the content: e1 has to be at index 0 and e2 at index 1, or the
    // animation would play backwards.
    EXPECT_EQ(frames.at(0), cache->getSpriteFrameByName("button_freecoin_e1.png"));
    EXPECT_EQ(frames.at(1), cache->getSpriteFrameByName("button_freecoin_e2.png"));
    ASSERT_NE(animate, nullptr);
    // The first argument is the time per frame and the second the number of loops: 0.25 seconds
    // for each of 2 frames, played 3 times, makes 1.5 seconds. A duration of 0.5 would mean that
    // the loops were ignored, and 0.75 that only one frame was counted.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.25f * 2 * 3);
}
