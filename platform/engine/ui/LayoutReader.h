#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

// Builds a node tree from an editor layout description shipped with the assets. The description is
// JSON (whatever the file's extension): one object per node with its "type" and optional
// properties, children under "children":
//
//   common    name, tag, zOrder, position [x, y], anchor [x, y], size [w, h], scale, scaleX, scaleY,
//             rotation, visible, opacity, color [r, g, b], touchEnabled
//   Layout, ScrollView, ListView, PageView
//             backgroundColor [r, g, b], backgroundOpacity, backgroundImage, clipping;
//             direction "vertical" | "horizontal" | "both", innerSize [w, h], bounce (scroll views);
//             itemsMargin, gravity "left" | "right" | "centerHorizontal" | "top" | "bottom" |
//             "centerVertical" (lists; their widget children become items)
//   Text      text, font, fontSize, textColor [r, g, b, a], areaSize [w, h], hAlign, vAlign
//             ("left" | "center" | "right", "top" | "center" | "bottom")
//   ImageView image, scale9, capInsets [x, y, w, h]
//   Sprite    image (a file) or frame (a sprite frame)
//   Button    normal, pressed, disabled, scale9, title, titleFont, titleFontSize, titleColor [r, g, b]
//   Slider    bar, progressBar, ball, ballPressed, ballDisabled, percent
//   CheckBox  background, cross, selected
//   Node      nothing more
// Picture names are files unless "plist": true makes them sprite frames.
//
// A missing or malformed file is logged once and gives an empty node; an unknown type is logged
// and read as a plain node; a bad property is ignored.
class LayoutReader {
public:
    static Node* createNodeFromFile(const std::string& file);
    // The same from the description's text; `source` names it in log lines.
    static Node* createNodeFromString(const std::string& description, const std::string& source);
};

}  // namespace engine::ui
