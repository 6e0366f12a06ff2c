/*
 * Feeds inputs to the Utility helpers for money, time, text, digests, game names, hand captions
 * and screen scaling, and compares each result with a fixed expectation. Table-driven tests stream
 * the input into the failure message, so a failing row can be told apart. Tests that create
 * sprites or nodes open an EngineScope as their first statement, so it outlives the rest of the
 * test. The clock and the language tables are shared by the process; the time test returns to real
 * time when it ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "Utils/Utility.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/WallClock.h"
#include "support/EngineScope.h"
#include "support/LanguageTables.h"

TEST(UtilityMoneyTest, GroupsDigitsWithDotsAndHandlesTheSign) {
    // Dropping the sign changes nothing else: -1000 gives "-1.000" or "1.000". LLONG_MIN has no
    // positive counterpart in long long, so its rows would catch a plain negation in that type.
    struct Case {
        long long amount;
        bool dropSign;
        const char* expected;
    } cases[] = {
        {0, false, "0"},
        {999, false, "999"},
        {1000, false, "1.000"},
        {1234567, false, "1.234.567"},
        {-1000, false, "-1.000"},
        {-1000, true, "1.000"},
        {-1234, false, "-1.234"},
        {LLONG_MAX, false, "9.223.372.036.854.775.807"},
        {LLONG_MIN, false, "-9.223.372.036.854.775.808"},
        {LLONG_MIN, true, "9.223.372.036.854.775.808"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::convertGold(c.amount, c.dropSign), c.expected) << c.amount;
}

TEST(UtilityMoneyTest, ShortFormsCutAtTheirThresholds) {
    // Amounts are cut, not rounded: 1999 / 1000 gives "1K". The K form shortens only from 1000
    // upward and writes negatives in full without their sign. The M form goes by magnitude, also
    // dropping the sign: -2500000000 / 1000000 gives "2.500M", while exactly 1000000000 is still
    // written out.
    struct Case {
        const char* form;
        long long amount;
        const char* expected;
    } cases[] = {
        {"K", 999, "999"},
        {"K", 1000, "1K"},
        {"K", 1999, "1K"},
        {"K", 1234567, "1.234K"},
        {"K", -5000, "5.000"},
        {"K", -2000000, "2.000.000"},
        {"K", LLONG_MIN, "9.223.372.036.854.775.808"},
        {"KM", -1234, "1.234"},
        {"KM", LLONG_MIN, "9.223.372.036.854.775.808"},
        {"M", 1000000000LL, "1.000.000.000"},  // not above the threshold
        {"M", 1500000000LL, "1.500M"},
        {"M", -2500000000LL, "2.500M"},
        {"M", LLONG_MIN, "9.223.372.036.854M"},
    };
    for (const Case& c : cases) {
        // The form is compared as std::string because comparing two char pointers would compare
        // addresses. A form other than K or KM goes to convertUnitGold().
        std::string text = c.form == std::string("K")    ? Utility::convertGoldToK(c.amount)
                           : c.form == std::string("KM") ? Utility::convertGoldToKM(c.amount, false)
                                                         : Utility::convertUnitGold(c.amount);
        EXPECT_EQ(text, c.expected) << c.form << " " << c.amount;
    }
}

TEST(UtilityTimeTest, TellsHowLongAgoInMinutesHoursOrDays) {
    const long long now = 1700000000000LL;
    // A fixed present makes each age exact, so the rows can sit right on the edges between units.
    engine::WallClock::set(now);
    const long long minute = 60 * 1000LL;
    // Timestamps are in milliseconds, despite the function's name. Partial units are cut, so 59
    // minutes 59 seconds is still 59 minutes. A timestamp of 0 is a case of its own: counted as an
    // age it would be over 19000 days, but it gives 0 minutes.
    struct Case {
        long long timestamp;
        const char* expected;
    } cases[] = {
        {now - 59 * minute - 59 * 1000, "59 phút"},
        {now - 60 * minute, "1 giờ"},
        {now - (23 * 60 + 59) * minute, "23 giờ"},
        {now - 24 * 60 * minute, "1 ngày"},
        {now + 2 * 60 * minute, "2 giờ"},  // the future counts like the past
        {0, "0 phút"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::convertSecondsToString(c.timestamp), c.expected) << c.timestamp;
    engine::WallClock::useRealTime();
}

TEST(UtilityTextTest, ShortensNamesWithoutSplittingACharacter) {
    // The limit counts the characters kept, and the two dots come on top, so a shortened name can
    // be 12 characters long.
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {"abcdefghij", "abcdefghij"},                // 10 characters: unchanged
        {"abcdefghijk", "abcdefghij.."},             // 11 characters: 10 and ".."
        {"Đặng Văn A", "Đặng Văn A"},                // 10 characters in 14 bytes: unchanged
        {"Nguyễn Thị Hoa", "Nguyễn Thị.."},          // counted in characters, not bytes
        {"abcdefghiệx", "abcdefghiệ.."},             // a 3-byte character is kept whole
        {"abcdefghi\xE1\xBB", "abcdefghi\xE1\xBB"},  // a cut-off character counts once
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::convertName(c.name, 10), c.expected) << c.name;
}

TEST(UtilityTextTest, ReplacesEveryOccurrenceOnce) {
    std::string text = "a %s b %s";
    Utility::find_and_replace(text, "%s", "");
    EXPECT_EQ(text, "a  b ");

    text = "aa";
    // The search must go on behind the inserted text; starting again inside it would find "a"
    // forever.
    Utility::find_and_replace(text, "a", "aa");  // the replacement holds the searched text
    EXPECT_EQ(text, "aaaa");

    text = "abc";
    Utility::find_and_replace(text, "", "x");
    EXPECT_EQ(text, "abc");
}

TEST(UtilityTextTest, DigestsTextsAsLowerCaseMd5) {
    // The test suite of the MD5 definition.
    struct Case {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        // The digest is an array the caller owns, and unique_ptr<char[]> frees it with delete[].
        std::unique_ptr<char[]> digest(Utility::str2md5(c.text));
        // Compares the characters up to the terminating zero, so the digest must be terminated as
        // well as correct.
        EXPECT_STREQ(digest.get(), c.digest) << c.text;
    }
}

TEST(UtilityGameTest, NamesAndIconsByGameId) {
    // The names come from the loaded language table, so one must be in place before the first
    // lookup.
    LanguageTables::useShipped(2);
    EXPECT_EQ(Utility::getGameName_NEW(7), "Southern Tien Len");
    EXPECT_EQ(Utility::getGameName_NEW(17), "Three Pairs");
    EXPECT_EQ(Utility::getGameName_NEW(14), "");
    // Switching the table midway shows that a later lookup uses the new language.
    LanguageTables::useShipped(0);
    EXPECT_EQ(Utility::getGameName_NEW(9), "Tiến Lên Đếm Lá (NAT)");

    EXPECT_EQ(Utility::getGameName(19), "TLMN Đếm Lá");
    // An id without a name gives an empty string, as in getGameName_NEW() above, and not an error.
    EXPECT_EQ(Utility::getGameName(6), "");

    EXPECT_EQ(Utility::getGamePath(101), "ic_game_maubinh.png");
    EXPECT_EQ(Utility::getGamePath(16), "ic_game_mini_poker.png");
    EXPECT_EQ(Utility::getGamePath(13), "ic_game_catte.png");
    // Ids 12 and 13 share one picture.
    EXPECT_EQ(Utility::getGamePath(12), "ic_game_catte.png");
}

TEST(UtilityGameTest, MauBinhCaptionsExistOnlyForTheirHandTypes) {
    EngineScope scope;
    // Registering the frame gives the caption a known width of 80; the captions checked further
    // down are compared by frame name only.
    engine::SpriteFrameCache::getInstance()->registerFrame("text_tu_quy.png", engine::Size(80, 30));

    engine::Sprite* row = Utility::createTextTypeChi_NEW(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSpriteFrameName(), "text_tu_quy.png");
    EXPECT_EQ(row->getContentSize().width, 80);

    // 21 is the type here that both functions accept, and both give it the same picture.
    ASSERT_NE(Utility::createTextTypeChi_NEW(21), nullptr);
    EXPECT_EQ(Utility::createTextTypeChi_NEW(21)->getSpriteFrameName(), "text_binh_lung.png");
    EXPECT_EQ(Utility::createTextTypeMauBinh_NEW(21)->getSpriteFrameName(), "text_binh_lung.png");
    EXPECT_EQ(Utility::createTextTypeMauBinh_NEW(12)->getSpriteFrameName(), "dongmau_12la.png");

    EXPECT_EQ(Utility::createTextTypeChi_NEW(9), nullptr);  // a whole-hand special has no row caption
    // Type 7 has a caption as a row but none as a whole hand, so callers must check for null
    // before using the result.
    EXPECT_EQ(Utility::createTextTypeMauBinh_NEW(7), nullptr);
    EXPECT_EQ(Utility::createTextTypeMauBinh_NEW(19), nullptr);
}

TEST(UtilityGameTest, OnlyTheStrongestHandsCaptionsSparkle) {
    EngineScope scope;
    engine::SpriteFrameCache::getInstance()->registerFrame("text_tu_quy.png", engine::Size(80, 30));
    // Caption kind ("row" or "hand"), hand type, whether it sparkles.
    const struct {
        const char* kind;
        int type;
        bool sparkles;
    } cases[] = {
        {"row", 6, false},  {"row", 7, true},    {"row", 8, true},    {"row", 18, false},
        {"row", 21, false}, {"hand", 9, false},  {"hand", 10, true},  {"hand", 13, true},
        {"hand", 17, true}, {"hand", 20, false}, {"hand", 21, false},
    };
    for (const auto& c : cases) {
        engine::Sprite* caption = c.kind == std::string("row") ? Utility::createTextTypeChi_NEW(c.type)
                                                               : Utility::createTextTypeMauBinh_NEW(c.type);
        // Stops the test on null, because the loop below goes through the caption's children.
        ASSERT_NE(caption, nullptr) << c.kind << " " << c.type;
        std::vector<engine::ParticleSystem*> sparkles;
        // Sparkles are picked out by type, so other children of a caption would not disturb the
        // count.
        for (engine::Node* child : caption->getChildren()) {
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) sparkles.push_back(system);
        }
        ASSERT_EQ(sparkles.size(), c.sparkles ? 1u : 0u) << c.kind << " " << c.type;
        // The checks below read sparkles[0], which does not exist for a plain caption.
        if (!c.sparkles) continue;
        EXPECT_EQ(sparkles[0]->getSourceFile(), "Particle/SpacePort.plist");
        EXPECT_EQ(sparkles[0]->getLocalZOrder(), 100);
        // The centre is relative to the caption's own size: (40, 15) for the 80 by 30 frame
        // registered above.
        const engine::Vec2 centre(caption->getContentSize().width / 2, caption->getContentSize().height / 2);
        EXPECT_EQ(sparkles[0]->getPosition(), centre) << c.kind << " " << c.type;
    }
}

TEST(UtilityScaleTest, ScalesNodesAgainstTheBaseScreen) {
    EngineScope scope;
    engine::Director* director = engine::Director::getInstance();
    // NoBorder takes the larger ratio of frame to design size: 1920 / 960 = 2 against 1080 / 640 =
    // 1.6875. Dividing the frame by 2 leaves 540 of the 640 design units visible in height.
    director->setFrameSize(engine::Size(1920, 1080));
    director->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
    const engine::Size visible = director->getVisibleSize();  // 960 x 540

    engine::Node* node = engine::Node::create();
    Utility::setNodeScale(node, 1.0f);
    // The scale is base over visible size, giving 1 across and 640 / 540, about 1.185, upward.
    EXPECT_FLOAT_EQ(node->getScaleX(), 960.0f / visible.width);
    EXPECT_FLOAT_EQ(node->getScaleY(), 640.0f / visible.height);

    // This call takes visible over base height and divides by its argument: 540 / 640 / 2 =
    // 0.421875. The X scale keeps the value set before.
    Utility::setNodeScaleY(node, 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), (visible.height / 640.0f) / 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 960.0f / visible.width);

    EXPECT_FLOAT_EQ(Utility::sharedUtility()->getScaleX(), 1.0f);
    EXPECT_FALSE(Utility::sharedUtility()->getGameBattle());
}
