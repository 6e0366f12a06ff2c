/*
 * Reads sprite sheets into named frames and hands those out by name. A load finds the plist and
 * its texture, then addSheet parses the entries and stores each frame under its name and aliases.
 * Two maps work together: frames_ holds one reference per name, and sheets_ records which names
 * each plist brought in, so that unloading a sheet removes just those. insertFrame and eraseFrame
 * keep the reference counts in step with frames_.
 */
#include "engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
// The numbers of a geometry text such as "{{1,2},{3,4}}" or "{5,6}"; false unless exactly `count`.
bool parseNumbers(const std::string& text, float* out, int count) {
    // Braces become spaces and only the commas are checked, so "{{1,2},{3,4}}" is read as 1,2 ,
    // 3,4 and a text without braces passes too.
    std::string cleaned;
    for (char c : text) cleaned += (c == '{' || c == '}') ? ' ' : c;
    const char* cursor = cleaned.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(cursor, &end);
        // No progress by strtof means there is no number here, as in an empty text or after a
        // doubled comma.
        if (end == cursor) return false;
        cursor = end;
        while (*cursor == ' ') ++cursor;
        // A comma is required between numbers but not after the last one.
        if (i + 1 < count) {
            if (*cursor != ',') return false;
            ++cursor;
        }
    }
    while (*cursor == ' ') ++cursor;
    // Anything left over fails the text, so "{1,2,3}" is not accepted as a point.
    return *cursor == '\0';
}

// Parses into a local array first, so a malformed text leaves the caller's rectangle unchanged.
bool parseRect(const Value& value, Rect& rect) {
    float n[4];
    if (!parseNumbers(value.asString(), n, 4)) return false;
    rect = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool parsePoint(const Value& value, Vec2& point) {
    float n[2];
    if (!parseNumbers(value.asString(), n, 2)) return false;
    point = Vec2(n[0], n[1]);
    return true;
}

bool parseSize(const Value& value, Size& size) {
    Vec2 point;
    if (!parsePoint(value, point)) return false;
    size = Size(point.x, point.y);
    return true;
}

bool has(const ValueMap& map, const char* key) { return map.count(key) > 0; }

// The defaults stand for a frame that is neither rotated nor trimmed; readFrame overwrites what
// the entry supplies.
struct FrameFacts {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Reads a frame in any of the usual spellings: "frame"/"offset"/"rotated"/"sourceSize",
// "textureRect"/"spriteOffset"/"textureRotated"/"spriteSourceSize", or the oldest x/y/width/height.
bool readFrame(const ValueMap& entry, FrameFacts& facts) {
    const char* rectKey = has(entry, "frame") ? "frame" : has(entry, "textureRect") ? "textureRect" : nullptr;
    if (rectKey) {
        // The spelling of the rectangle key decides the other three: an entry with "frame" is not
        // searched for "spriteOffset". When both rectangle keys exist, "frame" wins.
        bool spriteStyle = std::string(rectKey) == "textureRect";
        if (!parseRect(entry.at(rectKey), facts.rect)) return false;
        const char* rotatedKey = spriteStyle ? "textureRotated" : "rotated";
        const char* offsetKey = spriteStyle ? "spriteOffset" : "offset";
        const char* sourceKey = spriteStyle ? "spriteSourceSize" : "sourceSize";
        facts.rotated = has(entry, rotatedKey) && entry.at(rotatedKey).asBool();
        // A missing offset keeps the zero default, while one that is present but malformed fails
        // the whole frame.
        if (has(entry, offsetKey) && !parsePoint(entry.at(offsetKey), facts.offset)) return false;
        // Set before the source size is looked up, so an entry without one counts as untrimmed.
        facts.originalSize = facts.rect.size;
        if (has(entry, sourceKey) && !parseSize(entry.at(sourceKey), facts.originalSize)) return false;
        return true;
    }
    // The oldest spelling needs all four values; its offset and original size are optional and
    // read as 0 when absent. It has no rotation key, so rotated stays false.
    if (!has(entry, "x") || !has(entry, "y") || !has(entry, "width") || !has(entry, "height")) return false;
    auto number = [&](const char* key) { return has(entry, key) ? entry.at(key).asFloat() : 0.0f; };
    facts.rect = Rect(number("x"), number("y"), number("width"), number("height"));
    facts.offset = Vec2(number("offsetX"), number("offsetY"));
    // The sign is dropped, so an original width of -64 counts as 64.
    facts.originalSize = Size(std::abs(number("originalWidth")), std::abs(number("originalHeight")));
    if (facts.originalSize.width == 0.0f && facts.originalSize.height == 0.0f) facts.originalSize = facts.rect.size;
    return true;
}

// Keeps the slash so that a file name can be appended: "ui/menu.plist" gives "ui/", and a bare
// name gives "".
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A dot counts as the start of an extension only after the last slash: "ui/menu.plist" gives
// "ui/menu.png", while "v1.2/menu" gives "v1.2/menu.png".
std::string defaultTextureFor(const std::string& plist) {
    size_t dot = plist.find_last_of('.');
    size_t slash = plist.find_last_of('/');
    std::string stem =
        (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? plist : plist.substr(0, dot);
    return stem + ".png";
}

std::string textureFileFor(const std::string& plist, const ValueMap& sheet) {
    auto metadata = sheet.find("metadata");
    if (metadata != sheet.end()) {
        const ValueMap& facts = metadata->second.asValueMap();
        // The order sets the priority: "realTextureFileName" is used only when "textureFileName"
        // is absent or empty. Either name is taken relative to the plist's folder.
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            auto found = facts.find(key);
            if (found != facts.end() && !found->second.asString().empty()) {
                return folderOf(plist) + found->second.asString();
            }
        }
    }
    return defaultTextureFor(plist);
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Never destroyed: frames may outlive every other static object.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // A sheet that is already loaded is left as it is, and its plist and texture are not requested
    // again.
    if (isSpriteFramesWithFileLoaded(plist)) return;
    if (!FileUtils::getInstance()->isFileExist(plist)) {
        // A missing plist is not entered in sheets_, so a later call looks for the file again.
        Log::once("sheet:" + plist, "SpriteFrameCache: sprite sheet not found: " + plist);
        return;
    }
    ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(plist);
    addSheet(plist, sheet, TextureCache::getInstance()->addImage(textureFileFor(plist, sheet)));
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    if (!FileUtils::getInstance()->isFileExist(plist)) {
        Log::once("sheet:" + plist, "SpriteFrameCache: sprite sheet not found: " + plist);
        return;
    }
    addSheet(plist, FileUtils::getInstance()->getValueMapFromFile(plist),
             TextureCache::getInstance()->addImage(textureFile));
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // For a plist already loaded, the given texture is ignored and the frames keep the one they
    // have.
    if (isSpriteFramesWithFileLoaded(plist)) return;
    if (!FileUtils::getInstance()->isFileExist(plist)) {
        Log::once("sheet:" + plist, "SpriteFrameCache: sprite sheet not found: " + plist);
        return;
    }
    addSheet(plist, FileUtils::getInstance()->getValueMapFromFile(plist), texture);
}

void SpriteFrameCache::addSheet(const std::string& plist, const ValueMap& sheet, Texture2D* texture) {
    // The entry is created before the content is checked, so a plist without frames also counts as
    // loaded. The reference stays valid because std::map does not move its elements.
    std::set<std::string>& owned = sheets_[plist];
    auto frames = sheet.find("frames");
    if (frames == sheet.end() || frames->second.getType() != Value::Type::Map) {
        Log::once("sheet:" + plist, "SpriteFrameCache: no frames in sprite sheet: " + plist);
        return;
    }
    for (const auto& [name, value] : frames->second.asValueMap()) {
        FrameFacts facts;
        if (!readFrame(value.asValueMap(), facts)) {
            Log::format("SpriteFrameCache: skipped the malformed frame %s of %s", name.c_str(), plist.c_str());
            // One bad entry costs only itself; the rest of the sheet still loads.
            continue;
        }
        std::vector<std::string> names{name};
        auto aliases = value.asValueMap().find("aliases");
        if (aliases != value.asValueMap().end()) {
            for (const Value& alias : aliases->second.asValueVector()) names.push_back(alias.asString());
        }
        SpriteFrame* frame =
            SpriteFrame::createWithTexture(texture, facts.rect, facts.rotated, facts.offset, facts.originalSize);
        // The same frame object serves the name and its aliases, and reports the main name
        // whichever of them it was found by.
        frame->setName(name);
        for (const std::string& frameName : names) {
            if (frameName.empty() || hasSpriteFrame(frameName)) continue;  // the first frame of a name stays
            insertFrame(frameName, frame);
            // Only names inserted here are owned. One that another sheet supplied first stays with
            // that sheet and survives the removal of this one.
            owned.insert(frameName);
        }
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const { return sheets_.count(plist) > 0; }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end()) return;
    // Moved out first, because erasing the entry destroys the set it holds.
    std::set<std::string> owned = std::move(sheet->second);
    sheets_.erase(sheet);
    for (const std::string& name : owned) eraseFrame(name);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) {
        Log::write("SpriteFrameCache: ignored a frame without a name or picture");
        return;
    }
    // Takes the name away from the sheet that brought it in, so unloading that sheet later does
    // not remove this replacement.
    for (auto& sheet : sheets_) sheet.second.erase(name);
    // A frame added under a second name keeps its first one.
    if (frame->getName().empty()) frame->setName(name);
    insertFrame(name, frame);
}

// Makes a frame covering a whole texture of the given size. Through addSpriteFrame it replaces a
// frame already under that name, where a sheet load would keep the existing one.
SpriteFrame* SpriteFrameCache::registerFrame(const std::string& name, const Size& size) {
    SpriteFrame* frame = SpriteFrame::createWithTexture(Texture2D::create(name, size), Rect(Vec2::ZERO, size));
    addSpriteFrame(frame, name);
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The sheet itself still counts as loaded, so loading it again does not bring the frame back
    // until removeSpriteFramesFromFile has been called for it.
    for (auto& sheet : sheets_) sheet.second.erase(name);
    eraseFrame(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    // Forgetting the sheets as well lets each of them be loaded again.
    sheets_.clear();
    std::map<std::string, SpriteFrame*> old;
    // The map is emptied before the releases, so code run by a frame's destruction finds no stale
    // pointers in it.
    old.swap(frames_);
    for (auto& entry : old) entry.second->release();
}

// The returned frame is not retained for the caller; one that must outlast its removal from the
// cache needs its own reference.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    if (found != frames_.end()) return found->second;
    Log::once("frame:" + name, "SpriteFrameCache: sprite frame not found: " + name);
    return nullptr;
}

// Aliases are listed as names of their own, and the result is sorted because std::map keeps its
// keys in order.
std::vector<std::string> SpriteFrameCache::getSpriteFrameNames() const {
    std::vector<std::string> names;
    for (const auto& entry : frames_) names.push_back(entry.first);
    return names;
}

void SpriteFrameCache::insertFrame(const std::string& name, SpriteFrame* frame) {
    // Retained before the old frame is released: adding a frame again under its own name takes its
    // count from 1 to 2 and back to 1, instead of destroying it.
    frame->retain();
    auto found = frames_.find(name);
    if (found != frames_.end()) {
        SpriteFrame* old = found->second;
        found->second = frame;
        old->release();
    } else {
        frames_.emplace(name, frame);
    }
}

void SpriteFrameCache::eraseFrame(const std::string& name) {
    auto found = frames_.find(name);
    if (found == frames_.end()) return;
    SpriteFrame* frame = found->second;
    // Unlinked before the release, so frames_ does not hold a pointer to a frame that may just
    // have been destroyed.
    frames_.erase(found);
    frame->release();
}

}  // namespace engine
