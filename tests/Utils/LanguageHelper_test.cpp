/*
 * Checks what LanguageHelper answers for the language whose index is in the settings, where 0 is
 * Vietnamese, 1 Khmer and 2 English. Names, fonts and image names follow the stored index at once,
 * but texts come from a table that changes only when loadLanguageMap() runs, so a test that needs
 * other texts must reload after storing an index. Further tests compare the shipped tables with
 * each other, convert a label for Khmer, and load and unload sprite sheets made up in a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "Utils/LanguageHelper.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "support/BuildFolders.h"
#include "support/EngineScope.h"
#include "support/LanguageTables.h"
#include "support/TempFolder.h"

namespace {

// The Vietnamese source text is itself the key, so it has to match the tables letter by letter,
// with no space after the comma.
const char* const kLostConnectionKey = "Không có tín hiệu mạng,bấm OK để đăng nhập lại.";

LanguageHelper* helper() { return LanguageHelper::getInstance(); }

// Changes the setting only; the loaded table of texts stays as it was until loadLanguageMap() is
// called.
void storeIndex(int index) { engine::Settings::getInstance()->setInteger(LanguageHelper::kLanguageIndexKey, index); }

engine::ValueMap shippedDictionary(const std::string& code) {
    engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(
        BuildFolders::sourceRoot() + "/res/languages/localizedStrings_" + code + ".plist");
    // The texts sit one level down, in a dictionary named after the language code.
    return root[code].asValueMap();
}

// The conversion specifiers of a text, in order ("%%" is none).
std::vector<std::string> specifiers(const std::string& text) {
    std::vector<std::string> found;
    // For example, "Còn %d giây" gives one entry, "%d", and a text without a percent sign gives an
    // empty list.
    for (size_t pos = text.find('%'); pos != std::string::npos; pos = text.find('%', pos + 1)) {
        if (pos + 1 < text.size() && text[pos + 1] == '%') {
            // Steps onto the second percent sign so that the search resumes after the pair.
            // Without this, "%%d" would be reported as "%d".
            ++pos;
            continue;
        }
        // Passes over flags, width, precision and length to the conversion letter. In "%-5.2f"
        // that is the f at offset 5, so the whole six characters are kept and a differing width
        // counts as a difference. A percent sign at the very end finds no letter and is left out.
        size_t end = text.find_first_not_of("-+ 0#0123456789.lz", pos + 1);
        if (end != std::string::npos && std::strchr("diuoxXeEfgGs", text[end]))
            found.push_back(text.substr(pos, end - pos + 1));
    }
    return found;
}

}  // namespace

TEST(LanguageHelperTest, AFreshInstallationIsEnglishThroughout) {
    LanguageTables::useShippedFreshInstall();
    EXPECT_EQ(helper()->getLanguageCode(), 2);
    EXPECT_TRUE(helper()->isLanguageEnglish());
    EXPECT_EQ(helper()->getLanguageName(), "English");
    EXPECT_EQ(helper()->getString(kLostConnectionKey), "No network signal, press OK to log in again.");
    EXPECT_EQ(helper()->getFontNormal(), "fonts/Roboto-Regular.ttf");
    EXPECT_EQ(helper()->getFontBold(), "fonts/Roboto-Bold.ttf");
    EXPECT_EQ(helper()->getTextImage_TAI(), "tx_Tai_en.png");
}

TEST(LanguageHelperTest, EachLanguageHasItsFontsNamesAndCaptions) {
    struct Case {
        int index;
        const char* name;
        const char* normal;
        const char* bold;
        const char* xiuPressed;
    } cases[] = {
        {0, "Tiếng Việt", "fonts/Roboto-Regular.ttf", "fonts/Roboto-Bold.ttf", "tx_Xiu_tap.png"},
        {1, "Khmer", "fonts/KhmerOS.ttf", "fonts/KhmerUI-Bold.ttf", "tx_Xiu_cam_tap.png"},
        {2, "English", "fonts/Roboto-Regular.ttf", "fonts/Roboto-Bold.ttf", "tx_Xiu_en_tap.png"},
        {7, "English", "fonts/Roboto-Regular.ttf", "fonts/Roboto-Bold.ttf", "tx_Xiu_en_tap.png"},  // never written
    };
    for (const Case& c : cases) {
        // No reload happens between the cases, so each answer below has to come from the index
        // just stored. Index 7 gets the English answers.
        storeIndex(c.index);
        EXPECT_EQ(helper()->getLanguageName(), c.name) << c.index;
        EXPECT_EQ(helper()->getFontNormal(), c.normal) << c.index;
        EXPECT_EQ(helper()->getFontBold(), c.bold) << c.index;
        // Numbers keep the Roboto bold font even in Khmer, so the cases have no column for it.
        EXPECT_EQ(helper()->getFontNumberBold(), "fonts/Roboto-Bold.ttf") << c.index;
        EXPECT_EQ(helper()->getTextImage_XIU_TAP(), c.xiuPressed) << c.index;
    }
}

TEST(LanguageHelperTest, TheTableFollowsANewIndexOnlyAfterReloading) {
    LanguageTables::useShipped(2);
    storeIndex(1);
    EXPECT_EQ(helper()->getFontBold(), "fonts/KhmerUI-Bold.ttf");                   // at once
    EXPECT_EQ(helper()->getString("Mức cược"), "_stringID *Mức cược* undefined_");  // "kh" is not in the English file

    helper()->loadLanguageMap();
    EXPECT_EQ(helper()->getString("Mức cược"), "Mức cược");  // Khmer carries the source text where untranslated
}

TEST(LanguageHelperTest, AMissingKeyOrTableShowsThePlaceholder) {
    LanguageTables::useShipped(0);
    EXPECT_EQ(helper()->getString("Tài Xỉu Phiên"), "Tài Xỉu Phiên");
    // This key is not in the table. The placeholder repeats it unchanged, including its %d.
    EXPECT_EQ(helper()->getString("Còn %d giây"), "_stringID *Còn %d giây* undefined_");

    TempFolder empty;
    // With no table to be found, loading must also drop the texts loaded before; otherwise the key
    // that was found above would still be answered.
    engine::FileUtils::getInstance()->setResourceRoot(empty.path());
    helper()->loadLanguageMap();
    EXPECT_EQ(helper()->getString("Tài Xỉu Phiên"), "_stringID *Tài Xỉu Phiên* undefined_");
}

TEST(LanguageHelperTest, OnlyTheCurrentLanguageAnswersByLanguage) {
    LanguageTables::useShipped(2);
    EXPECT_EQ(helper()->getStringWithLanguage(2, "Mức cược"), "Bet");
    // Another language gives an empty text, not the placeholder, which is kept for a key missing
    // from the current language.
    EXPECT_EQ(helper()->getStringWithLanguage(0, "Mức cược"), "");
    EXPECT_EQ(helper()->getStringWithLanguage(1, "Mức cược"), "");
    EXPECT_EQ(helper()->getStringWithLanguage(2, "Không có"), "_stringID *Không có* undefined_");
}

// The tables are assets: every language must hold every key, with the same specifiers in the same
// order, since callers fill them with their own arguments.
// The version label fills the text of "Phiên bản" with the client version.
const std::set<std::string>& formatKeys() {
    static const std::set<std::string> keys = {"Phiên bản"};
    return keys;
}

TEST(LanguageHelperTest, TheShippedTablesAgreeOnKeysAndSpecifiers) {
    const engine::ValueMap vn = shippedDictionary("vn");
    // An empty reference table would let the loop below pass without comparing anything.
    ASSERT_FALSE(vn.empty());
    for (const char* code : {"kh", "en"}) {
        const engine::ValueMap other = shippedDictionary(code);
        // Equal sizes, together with each Vietnamese key being found below, mean that both tables
        // hold the same keys. The size alone catches a key that only the other language has.
        EXPECT_EQ(other.size(), vn.size()) << code;
        for (const auto& [key, value] : vn) {
            // A key that the screens fill as a format although it names no argument itself.
            const bool formatOfItsOwn = formatKeys().count(key) > 0;
            if (formatOfItsOwn) {
                // So the Vietnamese text of this key is "Phiên bản %s", and the specifier check
                // below then requires one %s from the other languages as well.
                EXPECT_EQ(value.asString(), key + " %s");
            } else {
                EXPECT_EQ(value.asString(), key) << "vn maps each key to itself";
            }
            auto translated = other.find(key);
            // Has to end the test on failure, because the lines after it read through the
            // iterator.
            ASSERT_NE(translated, other.end()) << code << " lacks " << key;
            EXPECT_FALSE(translated->second.asString().empty()) << code << " " << key;
            EXPECT_EQ(specifiers(translated->second.asString()), specifiers(value.asString())) << code << " " << key;
        }
    }
    // The adjacent literals join into one key, so the only line break in it is the \n.
    const std::string gameCenterKey =
        "Đăng nhập không thành công.\nLệnh đăng nhập đã được hủy hoặc bạn chưa đăng nhập vào Game Center trên thiết "
        "bị.";
    EXPECT_EQ(vn.count(gameCenterKey), 1u) << "a key with a line break survives the property list";
}

TEST(LanguageHelperTest, KhmerSwitchesLabelsToTheSystemFont) {
    EngineScope scope;
    engine::Label* label = engine::Label::createWithTTF("Sẵn Sàng", "fonts/Roboto-Bold.ttf", 25);

    // With English current the call must leave the label as it was created, height 0 included.
    storeIndex(2);
    helper()->convertLabelKhmer(label);
    EXPECT_EQ(label->getKind(), engine::Label::Kind::TrueType);
    EXPECT_EQ(label->getDimensions().height, 0);

    // The same label is now changed in place: it keeps its text and its size of 25 but moves to a
    // system font and gets a fixed height.
    storeIndex(1);
    helper()->convertLabelKhmer(label);
    EXPECT_EQ(label->getKind(), engine::Label::Kind::SystemFont);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    EXPECT_EQ(label->getSystemFontSize(), 25);
    EXPECT_EQ(label->getString(), "Sẵn Sàng");
    EXPECT_EQ(label->getDimensions().width, 0);
    EXPECT_FLOAT_EQ(label->getDimensions().height, 40);
}

TEST(LanguageHelperTest, SheetsFollowTheCurrentLanguage) {
    EngineScope scope;
    TempFolder sheets;
    const char* sheet = R"(<plist version="1.0"><dict><key>frames</key><dict>
        <key>%s</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>
        </dict></dict></plist>)";
    // Each sheet holds a single frame named after its language, so the frames in the cache tell
    // which sheets were loaded. The text is a copy, which leaves the template's %s there for the
    // next sheet.
    auto writeSheet = [&](const std::string& path, const std::string& frame) {
        std::string text = sheet;
        text.replace(text.find("%s"), 2, frame);
        sheets.write(path, text);
    };
    for (const char* code : {"vn", "kh", "en"}) {
        writeSheet(std::string("New_Icon_Game/") + code + "/icon_game_" + code + ".plist", std::string("icon_") + code);
        writeSheet(std::string("Catte/") + code + "/catte_" + code + ".plist", std::string("catte_") + code);
    }
    engine::FileUtils::getInstance()->setResourceRoot(sheets.path());
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();

    // Loading for one language must not push out another's frames. The loop ends on index 2, so
    // English is the current language for the unloading below.
    for (int index : {0, 1, 2}) {
        storeIndex(index);
        helper()->load_IconGame();
        helper()->loadTextImage_GameCatte();
    }
    EXPECT_TRUE(cache->hasSpriteFrame("icon_vn") && cache->hasSpriteFrame("icon_kh") &&
                cache->hasSpriteFrame("icon_en"));

    helper()->unloadTextImage_GameCatte();  // English is current
    EXPECT_FALSE(cache->hasSpriteFrame("catte_en"));
    EXPECT_TRUE(cache->hasSpriteFrame("catte_vn"));
    EXPECT_TRUE(cache->hasSpriteFrame("catte_kh"));

    // Unlike the Catte sheets, where only the current language's frames go, this removes the icons
    // of all three languages.
    helper()->unload_IconGame();
    EXPECT_FALSE(cache->hasSpriteFrame("icon_vn") || cache->hasSpriteFrame("icon_kh") ||
                 cache->hasSpriteFrame("icon_en"));
}
