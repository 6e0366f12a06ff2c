#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace placeholder_art {

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

// One picture of the table: a frame of a sheet, or a loose picture file.
struct Picture {
    std::string name;  // the frame name, or the loose picture's file name
    int width = 0;
    int height = 0;
    Colour colour;
    int line = 0;  // where the table gives it, for messages
};

// The table of placeholder pictures, checked: every sheet with its frames (a sheet may have none of
// its own yet), and the loose pictures, each name once.
class ArtTable {
public:
    // Reads the table's text; `source` names it in messages ("res/placeholder_art.tsv:12: ...").
    // Every bad row is reported, not only the first; the table is usable only when `errors` is empty.
    static ArtTable parse(const std::string& text, const std::string& source, std::vector<std::string>* errors);

    // Sheet property list -> its frames, in the order the table first gives them.
    const std::map<std::string, std::vector<Picture>>& sheets() const { return sheets_; }
    const std::vector<Picture>& loosePictures() const { return loose_; }
    size_t rowCount() const { return rows_; }

    // The texture file the sheet's property list names: the list's own name with ".png".
    static std::string textureOf(const std::string& sheet);

private:
    class Parser;

    std::map<std::string, std::vector<Picture>> sheets_;
    std::vector<Picture> loose_;
    size_t rows_ = 0;
};

}  // namespace placeholder_art
