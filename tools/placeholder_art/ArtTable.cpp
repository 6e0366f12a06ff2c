/*
 * Turns tab-separated text into a table of sheets, frames and loose pictures, collecting messages
 * about bad rows instead of stopping at the first. parse() feeds the lines in order to a Parser,
 * which checks the columns, converts them and adds the picture unless its name is already known in
 * that sheet. Clashes between loose pictures and sheet textures are looked for after the last
 * line, because either side may come first in the text. A row with a bad field adds no picture, so
 * a table with reported errors may be incomplete.
 */
#include "ArtTable.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "SheetPacker.h"

namespace placeholder_art {

namespace {

constexpr const char* kNone = "-";

// Empty fields are kept, so n tabs always give n + 1 fields: "a\t\tb" gives "a", "" and "b". The
// column count in readLine() depends on this.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A file name inside the resource folder: relative, no "." or ".." part, no empty part, no backslash,
// so no row can write outside the folder the generator is given.
bool isSafeRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::istringstream parts(path);
    std::string part;
    size_t seen = 0;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == "." || part == "..") return false;
        // Counts each part with one slash. "a/b" gives 2 + 2 = 4, which is its size plus 1; "a/"
        // gives 2 where 3 is needed, and is refused.
        seen += part.size() + 1;
    }
    return seen == path.size() + 1;  // a trailing '/' leaves an empty last part that getline skips
}

bool parseSide(const std::string& text, int* side) {
    // strtol would also take leading spaces, a sign or trailing text, so anything but digits is
    // refused first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || value < 1 || value > kMaxTextureSide) return false;
    *side = static_cast<int>(value);
    return true;
}

bool parseColour(const std::string& text, Colour* colour) {
    const bool hex =
        text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) return false;
    // Six hex digits make at most 24 bits, so this cannot overflow. "#FF8000" becomes 0xFF8000;
    // the shifts and the narrowing to 8 bits then give 0xFF, 0x80 and 0x00.
    const unsigned long value = std::strtoul(text.c_str() + 1, nullptr, 16);
    colour->red = static_cast<uint8_t>(value >> 16);
    colour->green = static_cast<uint8_t>(value >> 8);
    colour->blue = static_cast<uint8_t>(value);
    return true;
}

// Leaves out the name, which add() has already matched, and the line, which differs between
// repeated rows.
bool samePicture(const Picture& a, const Picture& b) {
    return a.width == b.width && a.height == b.height && a.colour.red == b.colour.red &&
           a.colour.green == b.colour.green && a.colour.blue == b.colour.blue;
}

}  // namespace

// Cuts the 6 characters of ".plist", so "ui/a.plist" gives "ui/a.png". The name must end in
// ".plist"; readLine() checks that for each sheet it stores.
std::string ArtTable::textureOf(const std::string& sheet) { return sheet.substr(0, sheet.size() - 6) + ".png"; }

// Reads the rows one by one into the table, reporting each bad row with its line.
class ArtTable::Parser {
public:
    Parser(ArtTable* table, std::string source, std::vector<std::string>* errors)
        : table_(table), source_(std::move(source)), errors_(errors) {}

    void readLine(const std::string& line) {
        // Counted before blank and comment lines are skipped, so messages give the line's place in
        // the text.
        ++line_;
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') return;
        const std::vector<std::string> fields = splitTabs(line);
        if (fields.size() != 5) {
            fail("a row has 5 tab-separated columns (sheet, frame, width, height, colour), this one has " +
                 std::to_string(fields.size()));
            return;
        }
        const std::string& sheet = fields[0];
        const bool loose = sheet == kNone;
        if (!loose && (!isSafeRelativePath(sheet) || !endsWith(sheet, ".plist") || sheet.size() == 6)) {
            fail("the sheet \"" + sheet + "\" must be a relative file name ending in .plist, or \"-\"");
            return;
        }
        // Counts each row whose column count and sheet name are good, including repeated rows and
        // rows whose picture is then refused.
        ++table_->rows_;
        // A sheet the client loads before any of its own screens names a frame from it.
        if (!loose && fields[1] == kNone && fields[2] == kNone && fields[3] == kNone && fields[4] == kNone) {
            // The lookup alone creates the sheet with no frames; a sheet that already has frames
            // keeps them.
            table_->sheets_[sheet];
            return;
        }
        Picture picture;
        if (readPicture(fields, loose, &picture)) add(loose ? "" : sheet, picture);
    }

    // A loose picture may not stand where a sheet's texture goes.
    void checkTextures() {
        for (const Picture& picture : table_->loose_) {
            for (const auto& [sheet, frames] : table_->sheets_) {
                if (textureOf(sheet) != picture.name) continue;
                // Sets the line back to the picture's own, since fail() reports line_. This has to
                // come after all reading, which counts with the same field.
                line_ = picture.line;
                fail("the loose picture \"" + picture.name + "\" is the texture of the sheet " + sheet);
            }
        }
    }

private:
    void fail(const std::string& message) const {
        errors_->push_back(source_ + ":" + std::to_string(line_) + ": " + message);
    }

    // The row's picture, or false (reported) when a field is bad.
    bool readPicture(const std::vector<std::string>& fields, bool loose, Picture* picture) const {
        picture->name = fields[1];
        picture->line = line_;
        // The checks go on after a failure, so one row can give up to three messages: name, size
        // and colour.
        bool good = true;
        if (loose && (!isSafeRelativePath(fields[1]) || !endsWith(fields[1], ".png"))) {
            fail("the loose picture \"" + fields[1] + "\" must be a relative file name ending in .png");
            good = false;
        }
        if (!loose && (fields[1].empty() || fields[1] == kNone)) {
            fail("the frame name is missing");
            good = false;
        }
        if (!parseSide(fields[2], &picture->width) || !parseSide(fields[3], &picture->height)) {
            fail("width and height must be whole numbers from 1 to " + std::to_string(kMaxTextureSide) + ", not \"" +
                 fields[2] + "\" and \"" + fields[3] + "\"");
            good = false;
        }
        if (!parseColour(fields[4], &picture->colour)) {
            fail("the colour must be #RRGGBB, not \"" + fields[4] + "\"");
            good = false;
        }
        return good;
    }

    // `sheet` is "" for a loose picture. The same row twice (from two sections) is one picture.
    void add(const std::string& sheet, const Picture& picture) {
        // Names are kept apart by sheet, so two sheets may each have a frame of the same name.
        std::map<std::string, Picture>& known = known_[sheet];
        auto found = known.find(picture.name);
        if (found != known.end()) {
            // The first row wins. An identical repeat is dropped silently; a differing one is
            // reported with the first row's line and dropped too.
            if (!samePicture(found->second, picture)) {
                fail("\"" + picture.name + "\"" + (sheet.empty() ? "" : " of " + sheet) + " is already given on line " +
                     std::to_string(found->second.line) + " with another size or colour");
            }
            return;
        }
        known.emplace(picture.name, picture);
        if (sheet.empty()) {
            table_->loose_.push_back(picture);
        } else {
            table_->sheets_[sheet].push_back(picture);
        }
    }

    ArtTable* table_;
    std::string source_;
    std::vector<std::string>* errors_;
    int line_ = 0;
    // Sheet ("" for the loose pictures) -> the pictures by name.
    std::map<std::string, std::map<std::string, Picture>> known_;
};

ArtTable ArtTable::parse(const std::string& text, const std::string& source, std::vector<std::string>* errors) {
    ArtTable table;
    Parser parser(&table, source, errors);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Text with CRLF line ends leaves a '\r' on the last column, which would make "#FF8000" 8
        // characters long and get the colour refused.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        parser.readLine(line);
    }
    parser.checkTextures();
    return table;
}

}  // namespace placeholder_art
