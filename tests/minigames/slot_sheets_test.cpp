/*
 * Checks five sprite sheet classes against their frame lists and the frame cache. The list macros
 * are expanded twice per sheet, once into frame names and once into sprite makers, and a single
 * loop loads each sheet, tries each maker and unloads the sheet again. Further tests cover a
 * sprite made without its sheet and the order of animation frames. Frame lookups go through the
 * shared cache, so a sheet has to be added before its frames are compared.
 */
#include "engine/Animate.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "minigames/SlotWidgetTest.h"

using namespace TexturePacker;

namespace {

// One sheet as a table row. members and makers come from the same list macro, so index i means the
// same frame in both.
struct SheetCase {
    // A reference, so the string it is bound to must outlive the row and the copies of it in the
    // vector.
    const std::string& plist;
    const char* expectedPlist;
    std::vector<std::string> members;
    std::vector<engine::Sprite* (*)()> makers;
    void (*add)();
    void (*remove)();
};

// Both helpers take the two arguments a list passes for each frame, though each uses one of them.
// For mp_10 in the card sheet they give Mini_poker_card_res::mp_10 and
// &Mini_poker_card_res::createMp_10Sprite.
#define SHEET_TEST_MEMBER(member, Member) CLASS::member,
#define SHEET_TEST_MAKER(member, Member) &CLASS::create##Member##Sprite,
// The list entries carry no class name, so CLASS must be defined as the same class wherever this
// macro is used.
#define SHEET_CASE(Class, LIST, path)                                                                             \
    SheetCase {                                                                                                   \
        Class::kPlist, path, {LIST(SHEET_TEST_MEMBER)}, {LIST(SHEET_TEST_MAKER)}, &Class::addSpriteFramesToCache, \
            &Class::removeSpriteFramesFromCache                                                                   \
    }

// The order of the rows matters: the test below pairs them by index with its array of frame
// counts.
std::vector<SheetCase> sheets() {
    std::vector<SheetCase> cases;
#define CLASS Slotmachine_res
    cases.push_back(SHEET_CASE(Slotmachine_res, SLOTMACHINE_RES_FRAMES, "New_Slot_Machine/slotmachine.plist"));
#undef CLASS
#define CLASS Mini_poker_res
    cases.push_back(SHEET_CASE(Mini_poker_res, MINI_POKER_RES_FRAMES, "New_MiniPoker/mini_poker_res.plist"));
#undef CLASS
#define CLASS Mini_poker_card_res
    cases.push_back(
        SHEET_CASE(Mini_poker_card_res, MINI_POKER_CARD_RES_FRAMES, "New_MiniPoker/mini_poker_card_res.plist"));
#undef CLASS
#define CLASS Minipoker_history_res
    cases.push_back(
        SHEET_CASE(Minipoker_history_res, MINIPOKER_HISTORY_RES_FRAMES, "New_MiniPoker/minipoker_history.plist"));
#undef CLASS
#define CLASS Slotmachine_history_res
    cases.push_back(SHEET_CASE(Slotmachine_history_res, SLOTMACHINE_HISTORY_RES_FRAMES,
                               "New_Slot_Machine/slotmachine_history.plist"));
#undef CLASS
    return cases;
}

void expectFrames(const engine::RefVector<engine::SpriteFrame>& frames, const std::vector<std::string>& names) {
    // ASSERT_EQ leaves only this helper, before at(i) could run past the end; the calling test
    // goes on.
    ASSERT_EQ(frames.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // Compares pointers, so the list must hold the very frames that the cache returns for
        // these names.
        EXPECT_EQ(frames.at(i), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(names[i])) << names[i];
    }
}

}  // namespace

TEST_F(SlotWidgetTest, EachSheetNamesItsFileAndFramesAndEachMakerShowsItsOwnFrame) {
    const size_t counts[] = {54, 44, 54, 4, 4};
    const std::vector<SheetCase> cases = sheets();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (size_t s = 0; s < cases.size(); ++s) {
        const SheetCase& sheet = cases[s];
        SCOPED_TRACE(sheet.plist);
        EXPECT_EQ(sheet.plist, sheet.expectedPlist);
        // Stops before the loop if a list has gained or lost a frame; the matching entry in counts
        // has to change with it.
        ASSERT_EQ(sheet.members.size(), counts[s]);
        sheet.add();
        for (size_t i = 0; i < sheet.members.size(); ++i) {
            engine::Sprite* sprite = sheet.makers[i]();
            // Checked first because two null pointers would pass the comparison that follows.
            ASSERT_NE(sprite->getSpriteFrame(), nullptr) << sheet.members[i];
            EXPECT_EQ(sprite->getSpriteFrame(), cache->getSpriteFrameByName(sheet.members[i]));
        }
        // Unloading before the next row keeps one sheet's frames from standing in for another's.
        sheet.remove();
        EXPECT_FALSE(loaded(sheet.plist));
    }
    // The loop takes names from the classes themselves, so these literals pin two of the strings
    // independently.
    EXPECT_EQ(Slotmachine_res::slot_veritical_line, "slot_veritical_line.png");
    EXPECT_EQ(Mini_poker_card_res::mp_10, "mp_10.png");
}

TEST_F(SlotWidgetTest, ACardFaceIsFoundOnlyWhileTheCardSheetIsLoaded) {
    Mini_poker_card_res::addSpriteFramesToCache();
    EXPECT_EQ(Mini_poker_card_res::createMp_10Sprite()->getSpriteFrameName(), "mp_10.png");
    EXPECT_NE(Mini_poker_card_res::createMp_10Sprite()->getSpriteFrame(), nullptr);

    Mini_poker_card_res::removeSpriteFramesFromCache();
    // The maker still returns a sprite when the sheet is gone; it is the sprite's frame that is
    // null.
    EXPECT_EQ(Mini_poker_card_res::createMp_10Sprite()->getSpriteFrame(), nullptr);
}

TEST_F(SlotWidgetTest, AnimationsListTheirFramesInOrder) {
    Mini_poker_card_res::addSpriteFramesToCache();
    Slotmachine_res::addSpriteFramesToCache();

    std::vector<std::string> faces;
    // The order is by number, so mp_2 comes before mp_10, which sorting the names as text would
    // reverse.
    for (int id = 0; id < 52; ++id) faces.push_back("mp_" + std::to_string(id) + ".png");
    expectFrames(Mini_poker_card_res::getMPAnimationFrames(), faces);
    expectFrames(Mini_poker_card_res::getBORDER_XAnimationFrames(), {"border_x2.png", "border_x3.png"});
    expectFrames(Slotmachine_res::getBONUS_XAnimationFrames(),
                 {"bonus_x1.png", "bonus_x2.png", "bonus_x3.png", "bonus_x4.png", "bonus_x5.png"});
    // 52 frames of 0.1 seconds, played twice, last about 10.4 seconds. EXPECT_EQ compares floats
    // exactly, so the expected value is written as the product.
    EXPECT_EQ(Mini_poker_card_res::createMPAnimateAction(0.1f, 2)->getDuration(), 52 * 0.1f * 2);
}
