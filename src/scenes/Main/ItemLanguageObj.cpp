/*
 * Builds autoreleased language entries and compares each with the saved language, read from the
 * settings on every call, so a later change needs no update here.
 */
#include "scenes/Main/ItemLanguageObj.h"

#include "Utils/LanguageHelper.h"
#include "engine/Settings.h"

ItemLanguageObj* ItemLanguageObj::create(std::string name, Lang language, bool shown) {
    auto* item = new ItemLanguageObj();
    item->setLanguageName(std::move(name));
    item->setMyLanguage(language);
    item->setIsShow(shown);
    item->autorelease();
    return item;
}

bool ItemLanguageObj::isFocus() const {
    return engine::Settings::getInstance()->getInteger(LanguageHelper::kLanguageIndexKey, ENG) == myLanguage_;
}
