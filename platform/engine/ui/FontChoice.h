#pragma once

#include <string>

namespace engine {
class Label;
}

namespace engine::ui {

// How widgets pick a label's font from a name: a name ending in ".ttf" (any case) is a TrueType
// file, any other name a system font.
class FontChoice {
public:
    static bool isTrueTypeFile(const std::string& name);
    static void apply(Label* label, const std::string& name, float size);
};

}  // namespace engine::ui
