/*
 * Sorts font names into TrueType files and system fonts by their ending, then sets the label's
 * font through the matching calls.
 */
#include "engine/ui/FontChoice.h"

#include <algorithm>
#include <cctype>

#include "engine/Label.h"
#include "engine/TTFConfig.h"

namespace engine::ui {

bool FontChoice::isTrueTypeFile(const std::string& name) {
    static const std::string suffix = ".ttf";
    // Without this check, a name shorter than four characters would put the iterator below before
    // its beginning.
    if (name.size() < suffix.size()) {
        return false;
    }
    // Only the name's side is lowercased, so "Title.TTF" matches. The cast matters because
    // std::tolower is undefined for negative char values.
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<long>(suffix.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

void FontChoice::apply(Label* label, const std::string& name, float size) {
    if (isTrueTypeFile(name)) {
        // Starts from the label's current configuration so that its other settings are kept.
        TTFConfig config = label->getTTFConfig();
        config.fontFilePath = name;
        config.fontSize = size;
        label->setTTFConfig(config);
    } else {
        label->setSystemFontName(name);
        label->setSystemFontSize(size);
    }
}

}  // namespace engine::ui
