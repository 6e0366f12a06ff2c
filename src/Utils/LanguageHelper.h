#pragma once

#include <string>

#include "engine/Value.h"

namespace engine {
class Label;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The interface language: turns source texts (the Vietnamese wording the code writes) into the
// current language's text, names the fonts to draw them with, adapts labels to Khmer script and picks
// the per-language sprite sheets and caption frames.
//
// The language index lives in the persisted settings under "index_focus_language": 0 Vietnamese,
// 1 Khmer, 2 English (the protocol's language numbers). It is read afresh on every call; an unset or
// out-of-range index reads as English. The string table follows a new index only after
// loadLanguageMap().
class LanguageHelper {
public:
    static constexpr const char* kLanguageIndexKey = "index_focus_language";

    // The first call loads the table of the stored index.
    static LanguageHelper* getInstance();
    // Drops the instance, which the program keeps for its whole run, so the next getInstance makes a
    // fresh one: each test starts as a new process would.
    static void destroyInstance();

    bool initLanguageHelper();
    // Replaces the held table by the file of the current index ("languages/localizedStrings_xx.plist").
    void loadLanguageMap();

    // The current language index (0, 1 or 2), not a two-letter code.
    int getLanguageCode() const;
    std::string getLanguageName() const;
    bool isLanguageVN() const { return getLanguageCode() == 0; }
    bool isLanguageKhmer() const { return getLanguageCode() == 1; }
    bool isLanguageEnglish() const { return getLanguageCode() == 2; }

    // The text of `key` in the current language, or "_stringID *<key>* undefined_" when the table
    // does not hold it. Callers that fill specifiers in the result use TextFormat, never printf.
    std::string getString(const std::string& key) const;
    // As getString when `lang` is the current language; "" for any other language.
    std::string getStringWithLanguage(int lang, const std::string& key) const;

    std::string getFontNormal() const;
    std::string getFontBold() const;
    std::string getFontNumber() const;
    std::string getFontNumberBold() const;

    // In Khmer, switch a just-built label, UI text or button title to the system font; otherwise
    // they leave it as it is.
    void convertLabelKhmer(engine::Label* label) const;
    void convertUITextKhmer(engine::ui::Text* text) const;
    void convertButtonKhmer(engine::ui::Button* button) const;

    // The current language's sheet, added to or removed from the sprite-frame cache.
    void loadTextImage_GameCatte() const;
    void unloadTextImage_GameCatte() const;
    void loadTextImage_GameMauBinh() const;
    void unloadTextImage_GameMauBinh() const;
    void loadTextImage_GameTienLen() const;
    void unloadTextImage_GameTienLen() const;
    void loadTextImage_GameGlobalText() const;
    void unloadTextImage_GameGlobalText() const;
    void load_IconGame() const;
    // Removes the icon sheets of all three languages.
    void unload_IconGame() const;

    // Tài Xỉu caption frame names.
    std::string getTextImage_TAI() const;
    std::string getTextImage_XIU() const;
    std::string getTextImage_TAI_TAP() const;
    std::string getTextImage_XIU_TAP() const;

private:
    LanguageHelper() = default;
    static LanguageHelper* s_instance;
    // The language dictionary of the current language's code, or null.
    const engine::ValueMap* currentDictionary() const;
    // One of three texts by the current index.
    const char* byLanguage(const char* vn, const char* kh, const char* en) const;

    engine::ValueMap rootMap_;
};
