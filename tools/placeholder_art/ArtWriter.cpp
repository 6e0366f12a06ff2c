/*
 * Writes a checked art table to disk as PNG textures and XML property lists. writeAll() packs all
 * the sheets and checks their sizes first, then writes each sheet and finally the loose pictures,
 * stopping at the first failure. A loose picture goes the same way as a sheet, as a sheet with one
 * frame that fills it. All output ends in writeFile(), which writes under a temporary name and
 * then renames. Each step returns false with its reason in `error`.
 */
#include "ArtWriter.h"

#include <png.h>
#include <tinyxml2.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

namespace placeholder_art {

namespace {

std::string braces(int a, int b) { return "{" + std::to_string(a) + "," + std::to_string(b) + "}"; }

// A property list dict is a flat run of keys, each followed by its value, so the two elements must
// go in together and in this order.
void addString(tinyxml2::XMLElement* dict, const char* key, const std::string& value) {
    dict->InsertNewChildElement("key")->SetText(key);
    dict->InsertNewChildElement("string")->SetText(value.c_str());
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ArtWriter::ArtWriter(std::string folder) : folder_(std::move(folder)) {
    // An empty folder gets no slash, because a slash alone would make every path start at the root
    // of the file system.
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

bool ArtWriter::writeAll(const ArtTable& table, std::string* error) const {
    std::vector<std::pair<std::string, PackedSheet>> packed;
    for (const auto& [plist, frames] : table.sheets()) {
        packed.emplace_back(plist, packSheet(frames));
        // This reference holds only until the next emplace_back, which may move the elements, so
        // it stays inside the loop body.
        const PackedSheet& sheet = packed.back().second;
        if (sheet.width > kMaxTextureSide || sheet.height > kMaxTextureSide) {
            *error = "the frames of " + plist + " need a texture of " + std::to_string(sheet.width) + " x " +
                     std::to_string(sheet.height) + ", more than " + std::to_string(kMaxTextureSide) +
                     " on a side: split the sheet";
            return false;
        }
    }
    // Nothing is written until every sheet has passed the size check, so a sheet that is too large
    // leaves the folder untouched. A write that fails later leaves the files already written in
    // place.
    for (const auto& [plist, sheet] : packed) {
        if (!writeSheet(plist, sheet, error)) return false;
    }
    for (const Picture& picture : table.loosePictures()) {
        if (!writeLoosePicture(picture, error)) return false;
    }
    return true;
}

bool ArtWriter::writeSheet(const std::string& plist, const PackedSheet& sheet, std::string* error) const {
    const std::string texture = ArtTable::textureOf(plist);
    const std::string text = sheetPlist(sheet, baseName(texture));
    // The texture goes first, and && skips the property list when that fails, so no new list is
    // written for a texture that could not be. The list names the texture without its folder, as
    // both lie side by side.
    return writePng(texture, sheet, error) && writeFile(plist, text.data(), text.size(), error);
}

bool ArtWriter::writeLoosePicture(const Picture& picture, std::string* error) const {
    // A sheet of the picture's own size with its one frame at 0,0 has no gaps, so the whole image
    // is filled.
    PackedSheet whole;
    whole.width = picture.width;
    whole.height = picture.height;
    whole.frames.push_back({picture, 0, 0});
    return writePng(picture.name, whole, error);
}

std::string ArtWriter::sheetPlist(const PackedSheet& sheet, const std::string& textureFile) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    doc.InsertEndChild(doc.NewUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""));
    tinyxml2::XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    tinyxml2::XMLElement* root = plist->InsertNewChildElement("dict");
    root->InsertNewChildElement("key")->SetText("frames");
    tinyxml2::XMLElement* frames = root->InsertNewChildElement("dict");
    for (const PlacedFrame& placed : sheet.frames) {
        const Picture& picture = placed.picture;
        frames->InsertNewChildElement("key")->SetText(picture.name.c_str());
        tinyxml2::XMLElement* entry = frames->InsertNewChildElement("dict");
        // A frame of 30 x 10 placed at 2,4 gives "{{2,4},{30,10}}".
        addString(entry, "frame", "{" + braces(placed.x, placed.y) + "," + braces(picture.width, picture.height) + "}");
        addString(entry, "offset", braces(0, 0));
        entry->InsertNewChildElement("key")->SetText("rotated");
        entry->InsertNewChildElement("false");
        // Frames are placed whole and untrimmed, so the source rectangle starts at 0,0 and has the
        // frame's full size, as sourceSize does.
        addString(entry, "sourceColorRect", "{" + braces(0, 0) + "," + braces(picture.width, picture.height) + "}");
        addString(entry, "sourceSize", braces(picture.width, picture.height));
    }
    root->InsertNewChildElement("key")->SetText("metadata");
    tinyxml2::XMLElement* metadata = root->InsertNewChildElement("dict");
    metadata->InsertNewChildElement("key")->SetText("format");
    metadata->InsertNewChildElement("integer")->SetText(2);
    addString(metadata, "realTextureFileName", textureFile);
    addString(metadata, "size", braces(sheet.width, sheet.height));
    addString(metadata, "textureFileName", textureFile);
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // The text belongs to the printer, so it is copied into the returned string before the printer
    // goes.
    return printer.CStr();
}

// Each frame a flat fill of its colour; the gaps between frames stay transparent.
bool ArtWriter::writePng(const std::string& file, const PackedSheet& sheet, std::string* error) const {
    // Four bytes a pixel, widened before multiplying so that the product is not computed in int.
    const size_t stride = static_cast<size_t>(sheet.width) * 4;
    std::vector<png_byte> pixels(stride * static_cast<size_t>(sheet.height), 0);
    for (const PlacedFrame& placed : sheet.frames) {
        const Colour& colour = placed.picture.colour;
        for (int row = placed.y; row < placed.y + placed.picture.height; ++row) {
            // In a sheet 64 wide the stride is 256, so a frame at 2,3 starts at byte 3 * 256 + 2 *
            // 4 = 776. The index is not checked here: each frame must lie inside the sheet.
            png_byte* pixel = &pixels[row * stride + static_cast<size_t>(placed.x) * 4];
            for (int column = 0; column < placed.picture.width; ++column, pixel += 4) {
                pixel[0] = colour.red;
                pixel[1] = colour.green;
                pixel[2] = colour.blue;
                pixel[3] = 255;
            }
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(sheet.width);
    image.height = static_cast<png_uint_32>(sheet.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, libpng only works out how many bytes the image needs; the second call
    // does the writing. A row stride of 0 means rows packed without padding, as `pixels` is laid
    // out.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        *error = "cannot encode " + file + ": " + image.message;
        return false;
    }
    std::vector<png_byte> encoded(size);
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, pixels.data(), 0, nullptr)) {
        *error = "cannot encode " + file + ": " + image.message;
        return false;
    }
    // Uses `size`, which the second call sets to the bytes really written, and not the size of the
    // buffer.
    return writeFile(file, encoded.data(), size, error);
}

bool ArtWriter::writeFile(const std::string& file, const void* data, size_t size, std::string* error) const {
    const std::filesystem::path path = folder_ + file;
    // Writing beside the target and renaming at the end means a failed write does not leave a
    // half-written file under the real name.
    const std::filesystem::path temporary = path.string() + ".part";
    std::error_code failure;
    std::filesystem::create_directories(path.parent_path(), failure);
    if (!failure) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Closed before the check, because buffered bytes may fail to reach the disk only now. A
        // file that could not be opened shows up in the same check.
        out.close();
        if (!out) failure = std::make_error_code(std::errc::io_error);
    }
    if (!failure) std::filesystem::rename(temporary, path, failure);
    if (failure) {
        // Clears away the partial file. This overwrites `failure`, which is no longer needed: the
        // branch is taken and the result is false either way.
        std::filesystem::remove(temporary, failure);
        *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace placeholder_art
