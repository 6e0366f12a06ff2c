/*
 * Maps the stored language index to everything that varies by language: strings, fonts, sprite
 * sheets and frame names. File and frame choices go through getLanguageCode, mostly by way of
 * byLanguage, so they follow a changed index at once. Strings come from rootMap_, which holds the
 * table read at the last load, so a language switch needs the index stored first and
 * loadLanguageMap called after it. Screens that hold texts or sheets already must fetch them
 * again.
 */
#include "Utils/LanguageHelper.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// These numbers are also positions in the sheet arrays below, and getLanguageCode takes the first
// and last as its range limits. A new language needs a number, a wider range check, a case in
// byLanguage and an entry in each array.
constexpr int kVietnamese = 0;
constexpr int kKhmer = 1;
constexpr int kEnglish = 2;
// Khmer script needs taller lines than the Latin fonts give it.
constexpr float kKhmerLineHeightFactor = 1.6f;
constexpr const char* kKhmerSystemFont = "Arial";
constexpr const char* kKhmerButtonFont = "arial";

// Sheets by language index: Vietnamese, Khmer, English.
using SheetFiles = const char* const[3];
constexpr SheetFiles kCatteSheets{"Catte/vn/catte_vn.plist", "Catte/kh/catte_kh.plist", "Catte/en/catte_en.plist"};
constexpr SheetFiles kMauBinhSheets{"MauBinh/vn/maubinh_vn.plist", "MauBinh/kh/maubinh_kh.plist",
                                    "MauBinh/en/maubinh_en.plist"};
constexpr SheetFiles kTienLenSheets{"TLMN/vn/tienlen_vn.plist", "TLMN/kh/tienlen_kh.plist", "TLMN/en/tienlen_en.plist"};
constexpr SheetFiles kGlobalTextSheets{"Global/vn/text_vn.plist", "Global/kh/text_kh.plist", "Global/en/text_en.plist"};
constexpr SheetFiles kIconSheets{"New_Icon_Game/vn/icon_game_vn.plist", "New_Icon_Game/kh/icon_game_kh.plist",
                                 "New_Icon_Game/en/icon_game_en.plist"};

// A missing text shows up with its key instead of as a blank: key "abc" gives "_stringID *abc*
// undefined_".
std::string placeholder(const std::string& key) { return "_stringID *" + key + "* undefined_"; }

void addSheet(const char* file) { engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file); }
void removeSheet(const char* file) { engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(file); }

}  // namespace

LanguageHelper* LanguageHelper::s_instance = nullptr;

LanguageHelper* LanguageHelper::getInstance() {
    if (s_instance == nullptr) {
        // The pointer is set before the table is loaded, so a getInstance call made during loading
        // gets this object instead of starting a second one.
        s_instance = new LanguageHelper();
        s_instance->initLanguageHelper();
    }
    return s_instance;
}

void LanguageHelper::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

// Returns true whatever the load gave; a table that lacks the language shows only later, as
// placeholders from getString.
bool LanguageHelper::initLanguageHelper() {
    loadLanguageMap();
    return true;
}

void LanguageHelper::loadLanguageMap() {
    const char* file = byLanguage("languages/localizedStrings_vn.plist", "languages/localizedStrings_kh.plist",
                                  "languages/localizedStrings_en.plist");
    // Assigning the map invalidates pointers obtained from currentDictionary, which is why callers
    // use them within a single call and do not keep them.
    rootMap_ = engine::FileUtils::getInstance()->getValueMapFromFile(file);
}

int LanguageHelper::getLanguageCode() const {
    const int index = engine::Settings::getInstance()->getInteger(kLanguageIndexKey, kEnglish);
    // A stored 7 or -1 reads as 2, so the result can index the sheet arrays without another check.
    // The stored value itself is left uncorrected.
    return index >= kVietnamese && index <= kEnglish ? index : kEnglish;
}

std::string LanguageHelper::getLanguageName() const { return byLanguage("Tiếng Việt", "Khmer", "English"); }

// Returns one of the caller's own pointers, so the arguments must outlive the use of the result;
// the callers here pass literals.
const char* LanguageHelper::byLanguage(const char* vn, const char* kh, const char* en) const {
    switch (getLanguageCode()) {
        case kVietnamese:
            return vn;
        case kKhmer:
            return kh;
        default:
            return en;
    }
}

const engine::ValueMap* LanguageHelper::currentDictionary() const {
    // The table has two levels: language code, then key. If the index goes from 0 to 1 without a
    // reload, "kh" is looked up in the table loaded for Vietnamese; unless that has such an entry,
    // the result is null and getString gives placeholders.
    auto entry = rootMap_.find(byLanguage("vn", "kh", "en"));
    // The type is checked first because asValueMap is meant for a value that holds a map.
    if (entry == rootMap_.end() || entry->second.getType() != engine::Value::Type::Map) return nullptr;
    return &entry->second.asValueMap();
}

std::string LanguageHelper::getString(const std::string& key) const {
    const engine::ValueMap* dictionary = currentDictionary();
    if (!dictionary) return placeholder(key);
    auto entry = dictionary->find(key);
    return entry == dictionary->end() ? placeholder(key) : entry->second.asString();
}

std::string LanguageHelper::getStringWithLanguage(int lang, const std::string& key) const {
    // Another language ends here with an empty text and no log line; a missing key in the current
    // language gives the placeholder instead.
    if (lang != getLanguageCode()) return "";
    const engine::ValueMap* dictionary = currentDictionary();
    engine::Log::format("getStringWithLanguage , ret : %s , strMapSize : %d", placeholder(key).c_str(),
                        dictionary ? static_cast<int>(dictionary->size()) : 0);
    return getString(key);
}

std::string LanguageHelper::getFontNormal() const {
    return byLanguage("fonts/Roboto-Regular.ttf", "fonts/KhmerOS.ttf", "fonts/Roboto-Regular.ttf");
}

std::string LanguageHelper::getFontBold() const {
    return byLanguage("fonts/Roboto-Bold.ttf", "fonts/KhmerUI-Bold.ttf", "fonts/Roboto-Bold.ttf");
}

// Number fonts do not depend on the language: Khmer gets Roboto here too, although its normal and
// bold texts use Khmer fonts.
std::string LanguageHelper::getFontNumber() const { return "fonts/Roboto-Regular.ttf"; }

std::string LanguageHelper::getFontNumberBold() const { return "fonts/Roboto-Bold.ttf"; }

void LanguageHelper::convertLabelKhmer(engine::Label* label) const {
    if (!label || !isLanguageKhmer()) return;
    label->setSystemFontName(kKhmerSystemFont);
    label->setString(label->getString());
    const float size = label->getTTFConfig().fontSize;
    label->setSystemFontSize(size);
    // At font size 20 the height becomes 20 * 1.6 = 32; the width is passed as 0.
    label->setDimensions(0.0f, size * kKhmerLineHeightFactor);
}

void LanguageHelper::convertUITextKhmer(engine::ui::Text* text) const {
    if (!text || !isLanguageKhmer()) return;
    text->setFontName(kKhmerSystemFont);
    const float size = text->getFontSize();
    text->setFontSize(size);
    text->setTextAreaSize(engine::Size(0.0f, size * kKhmerLineHeightFactor));
}

void LanguageHelper::convertButtonKhmer(engine::ui::Button* button) const {
    if (!button || !isLanguageKhmer()) return;
    button->setTitleFontName(kKhmerButtonFont);
    engine::Label* title = button->getTitleRenderer();
    // Without a title label there is nothing to size, but the font name has already been set on
    // the button.
    if (!title) return;
    const float size = title->getTTFConfig().fontSize;
    title->setSystemFontSize(size);
    title->setDimensions(0.0f, size * kKhmerLineHeightFactor);
}

// The sheet is picked at the moment of the call. Load and unload name the same file only while the
// index stays the same, so unload before storing a new language; this holds for the other game and
// global text pairs too.
void LanguageHelper::loadTextImage_GameCatte() const { addSheet(kCatteSheets[getLanguageCode()]); }

void LanguageHelper::unloadTextImage_GameCatte() const { removeSheet(kCatteSheets[getLanguageCode()]); }

void LanguageHelper::loadTextImage_GameMauBinh() const { addSheet(kMauBinhSheets[getLanguageCode()]); }

void LanguageHelper::unloadTextImage_GameMauBinh() const { removeSheet(kMauBinhSheets[getLanguageCode()]); }

void LanguageHelper::loadTextImage_GameTienLen() const { addSheet(kTienLenSheets[getLanguageCode()]); }

void LanguageHelper::unloadTextImage_GameTienLen() const { removeSheet(kTienLenSheets[getLanguageCode()]); }

void LanguageHelper::loadTextImage_GameGlobalText() const { addSheet(kGlobalTextSheets[getLanguageCode()]); }

void LanguageHelper::unloadTextImage_GameGlobalText() const { removeSheet(kGlobalTextSheets[getLanguageCode()]); }

void LanguageHelper::load_IconGame() const { addSheet(kIconSheets[getLanguageCode()]); }

void LanguageHelper::unload_IconGame() const {
    // Going through the whole array removes the right icon sheet even if the language changed
    // after load_IconGame.
    for (const char* file : kIconSheets) removeSheet(file);
}

// Gives only a frame name and loads nothing. Khmer frames are marked "_cam", not "kh" as in the
// sheet paths.
std::string LanguageHelper::getTextImage_TAI() const {
    return byLanguage("tx_Tai.png", "tx_Tai_cam.png", "tx_Tai_en.png");
}

std::string LanguageHelper::getTextImage_XIU() const {
    return byLanguage("tx_Xiu.png", "tx_Xiu_cam.png", "tx_Xiu_en.png");
}

// The "_tap" ending follows the language mark: "tx_Tai_en_tap.png", not "tx_Tai_tap_en.png".
std::string LanguageHelper::getTextImage_TAI_TAP() const {
    return byLanguage("tx_Tai_tap.png", "tx_Tai_cam_tap.png", "tx_Tai_en_tap.png");
}

std::string LanguageHelper::getTextImage_XIU_TAP() const {
    return byLanguage("tx_Xiu_tap.png", "tx_Xiu_cam_tap.png", "tx_Xiu_en_tap.png");
}
