#pragma once

#include <string>

#include "ArtTable.h"
#include "SheetPacker.h"

namespace placeholder_art {

// Writes the table's pictures under a folder, each file at the name the client asks for: a sheet
// as its property list (the frames dictionary and metadata that sheet tools write) beside its PNG
// texture, a loose picture as a PNG. Every file is written under a temporary name and renamed.
class ArtWriter {
public:
    explicit ArtWriter(std::string folder);

    // False with `error` set when a file cannot be written.
    bool writeAll(const ArtTable& table, std::string* error) const;
    bool writeSheet(const std::string& plist, const PackedSheet& sheet, std::string* error) const;
    bool writeLoosePicture(const Picture& picture, std::string* error) const;

    // The property-list text of a packed sheet whose texture file is `textureFile`.
    static std::string sheetPlist(const PackedSheet& sheet, const std::string& textureFile);

private:
    bool writePng(const std::string& file, const PackedSheet& sheet, std::string* error) const;
    bool writeFile(const std::string& file, const void* data, size_t size, std::string* error) const;

    std::string folder_;
};

}  // namespace placeholder_art
