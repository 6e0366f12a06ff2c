#pragma once

#include <string>
#include <vector>

#include "Controller/MyObj.h"

// A server text: the same words once per interface language, indexed by the protocol's language
// numbers (0 Vietnamese, 1 Khmer, 2 English). The entry shown is picked when the text is shown, so a
// text kept across a language switch comes out in the new language.
class LanguageObj : public MyObj {
public:
    // From a protocol Language message: every entry, in order.
    static LanguageObj* create(google::protobuf::Message* message);
    // The translation of the source text `key` in each language (Vietnamese, Khmer, English).
    static LanguageObj* create(const char* key);
    static LanguageObj* create(const std::string& vn, const std::string& kh, const std::string& en);
    // As create(key), each translation's one "%s" filled with `param`.
    static LanguageObj* createWithParamString(const char* key, const std::string& param);
    // The same text in every language.
    static LanguageObj* createWithTextGlobal(const std::string& text);

    void addLanguageText(const std::string& text);
    // The current language's entry; "" for an empty text. A text with fewer entries than the current
    // language's index (a server text in one language only) gives its first entry.
    std::string getString() const;

    virtual std::vector<std::string> getLanguageText() const { return languageText_; }
    virtual void setLanguageText(const std::vector<std::string>& list) { languageText_ = list; }

    void printClassName() override;
    void parse(google::protobuf::Message* message) override;
    void print() override;

protected:
    LanguageObj() = default;

private:
    std::vector<std::string> languageText_;
};
