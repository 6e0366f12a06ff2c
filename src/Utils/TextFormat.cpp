/*
 * Expands a text's conversion specifiers one at a time, so that printf is given only formats
 * rebuilt here. The main loop copies plain characters, lets readSpecifier check what follows a
 * percent sign, and has render print the next argument. render picks the length modifier and the
 * cast from the kind of the argument, not from the text, so format and value agree in type. For
 * example, "%d of %d%%" with 3 and 5 gives "3 of 5%".
 */
#include "Utils/TextFormat.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kMaxDigits = 3;  // widths and precisions beyond 999 are not specifiers

struct Specifier {
    size_t end = 0;             // one past the conversion character
    std::string flagsAndWidth;  // flags, width and precision as written
    char conversion = 0;
};

size_t skipDigits(const std::string& text, size_t pos, bool& tooLong) {
    size_t start = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    // The scan still runs to the end of the digits; the caller turns the specifier down
    // afterwards. This keeps a text from asking for a huge padded result.
    if (pos - start > kMaxDigits) tooLong = true;
    return pos;
}

// Reads the specifier that starts with the '%' at `pos`; false when there is none.
bool readSpecifier(const std::string& text, size_t pos, Specifier& found) {
    size_t p = pos + 1;
    while (p < text.size() && std::strchr("-+ 0#", text[p]) && text[p] != '\0') ++p;
    bool tooLong = false;
    p = skipDigits(text, p, tooLong);
    if (p < text.size() && text[p] == '.') p = skipDigits(text, p + 1, tooLong);
    if (tooLong) return false;
    // Up to two length letters are read but not kept, since render adds its own: "%5ld" leaves "5"
    // as the width and 'd' as the conversion.
    size_t lengthStart = p;
    while (p < text.size() && std::strchr("hlzjtL", text[p]) && text[p] != '\0' && p - lengthStart < 2) ++p;
    // strchr also finds the terminating zero of its list, so a zero character in the text has to
    // be ruled out separately. A '*' width or an 'n' conversion fails here too and stays in the
    // text.
    if (p >= text.size() || !std::strchr("diuoxXeEfgGs", text[p]) || text[p] == '\0') return false;
    found.end = p + 1;
    found.flagsAndWidth = text.substr(pos + 1, lengthStart - pos - 1);
    found.conversion = text[p];
    return true;
}

// The first call only measures, the second prints into a buffer with room for the terminator. T
// must be the type the format names, as snprintf cannot check it.
template <class T>
std::string printed(const std::string& format, T value) {
    int size = std::snprintf(nullptr, 0, format.c_str(), value);
    if (size <= 0) return "";
    std::vector<char> buffer(static_cast<size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
    return std::string(buffer.data(), static_cast<size_t>(size));
}

bool isIntegerConversion(char c) { return std::strchr("diuoxX", c) != nullptr; }

std::string render(const Specifier& specifier, const TextFormat::Arg& arg) {
    const std::string head = "%" + specifier.flagsAndWidth;
    const char c = specifier.conversion;
    switch (arg.kind()) {
        case TextFormat::Arg::Kind::Integer:
            if (c == 'd' || c == 'i') return printed(head + "ll" + c, arg.integer());
            // A negative number shows its 64-bit two's complement: -1 with %x gives sixteen f's.
            if (isIntegerConversion(c)) return printed(head + "ll" + c, static_cast<unsigned long long>(arg.integer()));
            if (c == 's') return std::to_string(arg.integer());
            // What is left is a floating-point conversion, so 3 with %.1f gives "3.0".
            return printed(head + c, static_cast<double>(arg.integer()));
        case TextFormat::Arg::Kind::Decimal:
            if (c == 'd' || c == 'i') return printed(head + "ll" + c, static_cast<long long>(arg.decimal()));
            if (isIntegerConversion(c)) return printed(head + "ll" + c, static_cast<unsigned long long>(arg.decimal()));
            if (c == 's') return printed("%g", arg.decimal());
            return printed(head + c, arg.decimal());
        case TextFormat::Arg::Kind::Text:
            if (c == 's') return printed(head + "s", arg.text().c_str());
            return arg.text();
    }
    return "";
}

}  // namespace

std::string TextFormat::format(const std::string& text, std::initializer_list<Arg> args) {
    std::string out;
    out.reserve(text.size());
    const Arg* next = args.begin();
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '%') {
            out += text[pos++];
            continue;
        }
        if (pos + 1 < text.size() && text[pos + 1] == '%') {
            out += '%';
            pos += 2;
            continue;
        }
        Specifier found;
        // With no argument left or no valid specifier, just the percent sign is copied and the
        // scan goes on behind it. "%d-%d" with the single argument 1 therefore gives "1-%d".
        if (next == args.end() || !readSpecifier(text, pos, found)) {
            out += text[pos++];
            continue;
        }
        out += render(found, *next++);
        pos = found.end;
    }
    return out;
}
