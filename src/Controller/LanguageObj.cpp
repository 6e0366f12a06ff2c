/*
 * Holds one text per language and hands out the one for the language in use. Each create function
 * fills the list in language order, because getString() uses the current language code as the
 * index. Texts come from the language tables, from the caller or from a protocol message, and the
 * choice is made at each reading, so a later language switch shows in the next getString().
 */
#include "Controller/LanguageObj.h"

#include "Utils/LanguageHelper.h"
#include "Utils/TextFormat.h"
#include "data.pb.h"
#include "engine/Log.h"

namespace {
constexpr int kLanguageCount = 3;  // Vietnamese, Khmer, English
}

LanguageObj* LanguageObj::create(google::protobuf::Message* message) {
    auto* text = new LanguageObj();
    text->convert(message);
    return text;
}

LanguageObj* LanguageObj::create(const char* key) {
    auto* text = new LanguageObj();
    LanguageHelper* helper = LanguageHelper::getInstance();
    // The position in the list is the language number, so the loop must run upwards from 0 and
    // skip none.
    for (int lang = 0; lang < kLanguageCount; ++lang) text->addLanguageText(helper->getStringWithLanguage(lang, key));
    return text;
}

LanguageObj* LanguageObj::create(const std::string& vn, const std::string& kh, const std::string& en) {
    auto* text = new LanguageObj();
    text->addLanguageText(vn);
    text->addLanguageText(kh);
    text->addLanguageText(en);
    return text;
}

LanguageObj* LanguageObj::createWithParamString(const char* key, const std::string& param) {
    auto* text = new LanguageObj();
    LanguageHelper* helper = LanguageHelper::getInstance();
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        // The parameter goes into each language's own pattern, so its place in the sentence may
        // differ between them.
        text->addLanguageText(TextFormat::format(helper->getStringWithLanguage(lang, key), {param}));
    }
    return text;
}

// The same text fills all three places, so the language in use makes no difference.
LanguageObj* LanguageObj::createWithTextGlobal(const std::string& text) { return create(text, text, text); }

void LanguageObj::addLanguageText(const std::string& text) { languageText_.push_back(text); }

std::string LanguageObj::getString() const {
    engine::Log::format("size list language_text : %zd", languageText_.size());
    if (languageText_.empty()) return "";
    const size_t index = static_cast<size_t>(LanguageHelper::getInstance()->getLanguageCode());
    // A list shorter than the language code falls back to its first text: with two texts and code
    // 2 the result is text 0. A negative code becomes a huge index through the cast and ends there
    // too.
    return index < languageText_.size() ? languageText_[index] : languageText_.front();
}

void LanguageObj::printClassName() {
    setClassName("LanguageObj");
    MyObj::printClassName();
}

void LanguageObj::parse(google::protobuf::Message* message) {
    auto* language = dynamic_cast<Language*>(message);
    if (!language) {
        engine::Log::write("LanguageObj::parse: not a Language message, text left empty");
        return;
    }
    // Takes as many texts as the message carries, in its order; the count need not be three, which
    // is why getString() checks the index.
    for (const std::string& text : language->lang()) addLanguageText(text);
}

void LanguageObj::print() {
    for (size_t i = 0; i < languageText_.size(); ++i) {
        engine::Log::format("Language[%d] : %s", static_cast<int>(i), languageText_[i].c_str());
    }
}
