/*
 * Sorts the frames by height, derives one shelf width from their total area, then places them in a
 * single pass with a cursor that drops to a new shelf when the next frame would overrun.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <cmath>

namespace placeholder_art {

namespace {
// Keeps neighbouring frames apart, so filtering at a frame's edge never picks up its neighbour.
constexpr int kGap = 2;
}  // namespace

PackedSheet packSheet(const std::vector<Picture>& frames) {
    PackedSheet sheet;
    // No frames gives a 1 by 1 sheet, from the struct's defaults.
    if (frames.empty()) return sheet;
    std::vector<Picture> order = frames;
    // Equal heights keep their input order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [](const Picture& a, const Picture& b) { return a.height > b.height; });
    double area = 0;
    int widest = 0;
    for (const Picture& frame : order) {
        area += static_cast<double>(frame.width + kGap) * (frame.height + kGap);
        widest = std::max(widest, frame.width);
    }
    // Four 10x10 frames give an area of 4 * 144 = 576 and a width of 24: two per shelf, 22x22 in
    // all.
    const int shelfWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    for (const Picture& frame : order) {
        if (x > 0 && x + frame.width > shelfWidth) {
            x = 0;
            y += shelfHeight + kGap;
            shelfHeight = 0;
        }
        sheet.frames.push_back({frame, x, y});
        // Measured before the gap is added, so no gap trails at the right edge.
        sheet.width = std::max(sheet.width, x + frame.width);
        sheet.height = std::max(sheet.height, y + frame.height);
        shelfHeight = std::max(shelfHeight, frame.height);
        x += frame.width + kGap;
    }
    return sheet;
}

}  // namespace placeholder_art
