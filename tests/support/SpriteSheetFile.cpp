/*
 * Writes the frames side by side from the left edge, each with no offset, no rotation and a source
 * size equal to its frame. Sizes are cut to whole numbers.
 */
#include "support/SpriteSheetFile.h"

std::string spriteSheetPlist(const std::vector<std::pair<std::string, engine::Size>>& frames) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    int x = 0;
    for (const auto& [name, size] : frames) {
        const int width = static_cast<int>(size.width);
        const int height = static_cast<int>(size.height);
        const std::string extent = std::to_string(width) + "," + std::to_string(height);
        text += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + ",0},{" + extent +
                "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                "<key>sourceSize</key><string>{" +
                extent + "}</string></dict>";
        // The next frame starts where this one ends: widths 10 and 11 give x positions 0 and 10.
        x += width;
    }
    return text + "</dict></dict></plist>";
}
