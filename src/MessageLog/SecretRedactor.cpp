/*
 * Scans the text once from left to right, cutting it into identifiers and skipping everything
 * between them. When an identifier is a secret name and findValue finds a value behind it, the
 * text up to the value is copied, the mask is written and the scan resumes after the value. All
 * other text passes through unchanged.
 */
#include "MessageLog/SecretRedactor.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

const char* const kMask = "<redacted>";

// The cast matters: a negative char, as in UTF-8 text, is not a valid argument for isalnum.
bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Lower case without underscores, so "Wing_ID", "wingId" and "WINGID" read alike.
std::string folded(const std::string& identifier) {
    std::string result;
    for (char c : identifier) {
        if (c != '_') result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The parts match anywhere in the folded name, so "userPassword" and "card_number" both count.
// "pin" must be the whole name, otherwise words such as "spin" would match.
bool isSecretName(const std::string& identifier) {
    static const std::array<const char*, 10> kParts = {"pass",   "otp",      "receipt",    "token", "pushid",
                                                       "serial", "cardcode", "cardnumber", "phone", "wingid"};
    const std::string name = folded(identifier);
    if (name == "pin" || name == "pincode") return true;
    if (contains(name, "account") && !endsWith(name, "type")) return true;
    return std::any_of(kParts.begin(), kParts.end(), [&](const char* part) { return contains(name, part); });
}

// Ends an unquoted value: in "token=abc&x=1" only "abc" is masked.
bool isValueEnd(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0 || c == ',' || c == ';' || c == '&' || c == '}' ||
           c == ']' || c == ')';
}

size_t skipSpaces(const std::string& text, size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    return at;
}

// After a secret's name at `at`: the span of its value, or false when no value follows.
bool findValue(const std::string& text, size_t at, size_t* begin, size_t* end) {
    // Steps over the closing quote of a JSON name, as in "token": "abc".
    if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
    at = skipSpaces(text, at);
    if (at >= text.size() || (text[at] != ':' && text[at] != '=')) return false;
    at = skipSpaces(text, at + 1);
    if (at >= text.size()) return false;
    if (text[at] == '"' || text[at] == '\'') {
        // Without a closing quote the rest of the text counts as the value, so a cut-off text does
        // not show the start of a secret.
        const size_t close = text.find(text[at], at + 1);
        *begin = at + 1;
        *end = close == std::string::npos ? text.size() : close;
    } else {
        *begin = at;
        *end = at;
        while (*end < text.size() && !isValueEnd(text[*end])) ++*end;
    }
    // An empty value gives false, and no mask is written.
    return *end > *begin;
}

}  // namespace

std::string SecretRedactor::redact(const std::string& text) {
    std::string result;
    size_t copied = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (!isIdentifierChar(text[at])) {
            ++at;
            continue;
        }
        const size_t nameBegin = at;
        while (at < text.size() && isIdentifierChar(text[at])) ++at;
        size_t valueBegin = 0;
        size_t valueEnd = 0;
        // Here `at` is just past the name, so the scan goes on with whatever follows it.
        if (!isSecretName(text.substr(nameBegin, at - nameBegin)) || !findValue(text, at, &valueBegin, &valueEnd)) {
            continue;
        }
        // For "otp=1234, ok" the value spans 4 to 8: "otp=" is copied, the mask added, and copied
        // and at become 8. The last append adds ", ok".
        result.append(text, copied, valueBegin - copied);
        result += kMask;
        copied = valueEnd;
        at = valueEnd;
    }
    result.append(text, copied, std::string::npos);
    return result;
}
