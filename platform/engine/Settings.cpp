/*
 * Keeps settings as key and text pairs in memory and mirrors them to an XML file. Getters fetch
 * the text through lookup, and the typed ones parse it, falling back to the caller's default;
 * setters format their value and pass it to store, which saves the whole set when something
 * changed. Call setFilePath before setting values, because it discards what is in memory and loads
 * the new file. The mutex is taken in lookup, store, remove and the path methods, while load and
 * persist expect it to be held already.
 */
#include "engine/Settings.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr const char* kRootElement = "settings";
constexpr const char* kEntryElement = "entry";
constexpr const char* kKeyAttribute = "key";
constexpr const char* kHexAttribute = "hex";

// XML cannot carry most control characters (and folds "\r"), so such a value is stored as hex digits.
bool fitsXmlText(const std::string& text) {
    // Read as unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and pass for control
    // characters.
    for (unsigned char c : text) {
        if (c < 0x20 && c != '\n' && c != '\t') return false;
    }
    return true;
}

std::string toHex(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        // The high half comes first: byte 0x1f becomes "1f".
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

// Takes lowercase digits only, the form toHex writes; -1 marks anything else.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool fromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    // Decoded into a local string and copied out only on success, so `out` keeps its value on
    // failure and may be the same object as `hex`, as it is in load.
    std::string text;
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = hexDigit(hex[i]);
        int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        // "1f" gives 1 * 16 + 15 = 31.
        text.push_back(static_cast<char>(high * 16 + low));
    }
    out = text;
    return true;
}

bool parseInteger(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    // strtoll reports overflow through errno but does not clear it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // An unmoved end pointer means no digits were found. Text after the number is ignored, so
    // "12.5" reads as 12.
    if (errno != 0 || end == text.c_str()) return false;
    out = value;
    return true;
}

bool parseReal(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return false;
    out = value;
    return true;
}

std::string realText(double value) {
    char buffer[64];
    // 17 significant digits are enough to read back the same double; 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}
}  // namespace

Settings* Settings::getInstance() {
    // Built on the first call; the language makes sure this happens once, even with several
    // threads.
    static Settings instance;
    return &instance;
}

void Settings::setFilePath(const std::string& fullPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    filePath_ = fullPath;
    // Cleared even if the new file is missing, so values from the previous path do not mix with
    // the new ones.
    values_.clear();
    load();
}

std::string Settings::getFilePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return filePath_;
}

bool Settings::lookup(const std::string& key, std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return false;
    text = found->second;
    return true;
}

int Settings::getInteger(const std::string& key, int defaultValue) const {
    int64_t value = getInteger64(key, defaultValue);
    // A stored 3000000000 does not fit an int and gives the default instead of a cut-off number.
    if (value < INT32_MIN || value > INT32_MAX) return defaultValue;
    return static_cast<int>(value);
}

int64_t Settings::getInteger64(const std::string& key, int64_t defaultValue) const {
    std::string text;
    int64_t value = 0;
    if (lookup(key, text) && parseInteger(text, value)) return value;
    return defaultValue;
}

float Settings::getFloat(const std::string& key, float defaultValue) const {
    return static_cast<float>(getDouble(key, defaultValue));
}

double Settings::getDouble(const std::string& key, double defaultValue) const {
    std::string text;
    double value = 0;
    if (lookup(key, text) && parseReal(text, value)) return value;
    return defaultValue;
}

bool Settings::getBool(const std::string& key, bool defaultValue) const {
    std::string text;
    if (!lookup(key, text)) return defaultValue;
    // Accepts just the two spellings setBool writes; other text, such as "1", gives the default.
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) const {
    std::string text;
    return lookup(key, text) ? text : defaultValue;
}

bool Settings::hasKey(const std::string& key) const {
    std::string text;
    return lookup(key, text);
}

void Settings::setInteger(const std::string& key, int value) { store(key, std::to_string(value)); }
void Settings::setInteger64(const std::string& key, int64_t value) { store(key, std::to_string(value)); }
void Settings::setFloat(const std::string& key, float value) { store(key, realText(value)); }
void Settings::setDouble(const std::string& key, double value) { store(key, realText(value)); }
void Settings::setBool(const std::string& key, bool value) { store(key, value ? "true" : "false"); }
void Settings::setString(const std::string& key, const std::string& value) { store(key, value); }

void Settings::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Removing a key that is not there leaves the file untouched.
    if (values_.erase(key) > 0) persist();
}

void Settings::store(const std::string& key, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = values_.find(key);
    // Storing the same text again costs no file write.
    if (found != values_.end() && found->second == text) return;
    values_[key] = text;
    persist();
}

void Settings::load() {
    // A missing file is no error: the values stay empty and nothing is logged.
    if (filePath_.empty() || !FileUtils::getInstance()->isFileExist(filePath_)) return;
    std::string content = FileUtils::getInstance()->getStringFromFile(filePath_);
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = nullptr;
    if (document.Parse(content.data(), content.size()) == tinyxml2::XML_SUCCESS) {
        root = document.FirstChildElement(kRootElement);
    }
    // Null after a parse error as well as when the document has another root element.
    if (!root) {
        Log::format("Settings: %s is not a settings file; starting with no values", filePath_.c_str());
        return;
    }
    for (auto* entry = root->FirstChildElement(kEntryElement); entry;
         entry = entry->NextSiblingElement(kEntryElement)) {
        const char* key = entry->Attribute(kKeyAttribute);
        if (!key) continue;
        const char* raw = entry->GetText();
        // GetText returns null for an element without text, which is how an empty value comes
        // back.
        std::string text = raw ? raw : "";
        if (entry->BoolAttribute(kHexAttribute) && !fromHex(text, text)) {
            Log::format("Settings: the value of %s in %s is damaged; dropped", key, filePath_.c_str());
            continue;
        }
        values_[key] = text;
    }
}

void Settings::persist() const {
    // Without a path the values live in memory only.
    if (filePath_.empty()) return;
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement(kRootElement);
    document.InsertEndChild(root);
    for (const auto& [key, text] : values_) {
        tinyxml2::XMLElement* entry = document.NewElement(kEntryElement);
        entry->SetAttribute(kKeyAttribute, key.c_str());
        if (fitsXmlText(text)) {
            entry->SetText(text.c_str());
        } else {
            entry->SetAttribute(kHexAttribute, true);
            entry->SetText(toHex(text).c_str());
        }
        root->InsertEndChild(entry);
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // CStrSize counts the terminating null, which must not end up in the file, so a size of 11
    // gives 10 characters.
    std::string content(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
    // A failed save is only logged; the values stay in memory and the next change writes the full
    // set again.
    if (!FileUtils::getInstance()->writeStringToFile(content, filePath_)) {
        Log::format("Settings: could not save %s", filePath_.c_str());
    }
}

}  // namespace engine
