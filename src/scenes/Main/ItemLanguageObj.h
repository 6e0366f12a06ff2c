#pragma once

#include <string>

#include "data.pb.h"
#include "engine/Ref.h"

// One entry of the language picker: the name it shows, its language and whether it becomes a row.
class ItemLanguageObj : public engine::Ref {
public:
    static ItemLanguageObj* create(std::string name, Lang language, bool shown);

    virtual std::string getLanguageName() const { return languageName_; }
    virtual void setLanguageName(std::string name) { languageName_ = std::move(name); }
    virtual Lang getMyLanguage() const { return myLanguage_; }
    virtual void setMyLanguage(Lang language) { myLanguage_ = language; }
    virtual bool getIsShow() const { return isShow_; }
    virtual void setIsShow(bool shown) { isShow_ = shown; }

    // True when the persisted interface language (English when unset) is this entry's.
    bool isFocus() const;

private:
    ItemLanguageObj() = default;

    std::string languageName_;
    Lang myLanguage_ = ENG;
    bool isShow_ = true;
};
