#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// The named sprite frames of the loaded sheets.
//
// A sheet is a property list whose "frames" dictionary maps each frame name to its place in the
// sheet's image: "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated", "sourceSize" "{w,h}" (and the
// older and newer spellings of the same facts). The image is the "textureFileName" of its "metadata",
// next to the property list, or else the property list's name with ".png".
//
// Adding a sheet that is already loaded does nothing, so a sheet's frames are held once however many
// objects add it. A frame name already known (from another sheet, or registered) keeps its first
// frame. Removing a sheet removes the frames it brought; sprites made from them keep their pictures.
// A missing sheet or frame is logged once; a missing frame looks up as null.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void removeSpriteFramesFromFile(const std::string& plist);

    // Adds or replaces one frame under `name`; it belongs to no sheet.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Registers a frame of the given size (on a texture of that size), for tests and the demo.
    SpriteFrame* registerFrame(const std::string& name, const Size& size);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

    // Null (logged once per name) when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Whether a frame of that name is cached; logs nothing.
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) > 0; }
    size_t getSpriteFrameCount() const { return frames_.size(); }
    std::vector<std::string> getSpriteFrameNames() const;

private:
    SpriteFrameCache() = default;
    void addSheet(const std::string& plist, const ValueMap& sheet, Texture2D* texture);
    void insertFrame(const std::string& name, SpriteFrame* frame);
    void eraseFrame(const std::string& name);

    std::map<std::string, SpriteFrame*> frames_;
    // Sheet file -> the frame names it brought.
    std::map<std::string, std::set<std::string>> sheets_;
};

}  // namespace engine
