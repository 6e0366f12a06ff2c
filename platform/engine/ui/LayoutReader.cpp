/*
 * Turns JSON text into a tree of nodes by recursion. createNodeFromFile loads the text and hands
 * it to createNodeFromString, which parses it and lets TreeBuilder walk the objects from the root
 * down. For each object TreeBuilder looks up a maker by "type", the maker sets what belongs to
 * that kind, applyCommon sets what the kinds share, and then the children are built and attached.
 * A child is complete, size included, before it is attached, so lists and page views measure it as
 * described. JSON values are borrowed from the root, which must live until the tree is done.
 */
#include "engine/ui/LayoutReader.h"

#include <jansson.h>

#include <functional>
#include <map>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Readers of one property each; a missing or ill-typed property leaves `out` unchanged.
bool readNumber(json_t* object, const char* key, float& out) {
    // json_object_get gives a borrowed value, or null for an absent key, and the json_is_ checks
    // treat null as a mismatch, so one test covers both cases. Integers and reals are both
    // accepted.
    json_t* value = json_object_get(object, key);
    if (!json_is_number(value)) {
        return false;
    }
    out = static_cast<float>(json_number_value(value));
    return true;
}

// Accepts the JSON literals true and false, but not 0, 1 or "true".
bool readBool(json_t* object, const char* key, bool& out) {
    json_t* value = json_object_get(object, key);
    if (!json_is_boolean(value)) {
        return false;
    }
    out = json_is_true(value);
    return true;
}

bool readString(json_t* object, const char* key, std::string& out) {
    json_t* value = json_object_get(object, key);
    if (!json_is_string(value)) {
        return false;
    }
    // Copies the text out of the JSON value, so the result outlives the release of the root.
    out = json_string_value(value);
    return true;
}

std::string stringOr(json_t* object, const char* key, const std::string& fallback = "") {
    std::string value = fallback;
    readString(object, key, value);
    return value;
}

// Demands exactly `count` numbers, so a list that is too long is refused as well. Types are
// checked in a first pass and values written in a second: [10, "x"] leaves `out` untouched instead
// of half filled.
bool readNumbers(json_t* object, const char* key, float* out, size_t count) {
    json_t* value = json_object_get(object, key);
    if (!json_is_array(value) || json_array_size(value) != count) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!json_is_number(json_array_get(value, i))) {
            return false;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        out[i] = static_cast<float>(json_number_value(json_array_get(value, i)));
    }
    return true;
}

bool readVec2(json_t* object, const char* key, Vec2& out) {
    float v[2];
    if (!readNumbers(object, key, v, 2)) {
        return false;
    }
    out = Vec2(v[0], v[1]);
    return true;
}

bool readSize(json_t* object, const char* key, Size& out) {
    float v[2];
    if (!readNumbers(object, key, v, 2)) {
        return false;
    }
    out = Size(v[0], v[1]);
    return true;
}

// Clamps before the cast, because converting an out-of-range float to uint8_t is undefined: 300
// gives 255 and -5 gives 0. Fractions are cut, so 127.9 gives 127.
uint8_t toByte(float value) { return static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, value))); }

bool readColor3(json_t* object, const char* key, Color3B& out) {
    float v[3];
    if (!readNumbers(object, key, v, 3)) {
        return false;
    }
    out = Color3B(toByte(v[0]), toByte(v[1]), toByte(v[2]));
    return true;
}

// Tries four numbers first, then three with an opaque alpha: [255, 0, 0] becomes 255, 0, 0, 255.
// Since readNumbers insists on the exact length, the two forms cannot be confused.
bool readColor4(json_t* object, const char* key, Color4B& out) {
    float v[4];
    if (readNumbers(object, key, v, 4)) {
        out = Color4B(toByte(v[0]), toByte(v[1]), toByte(v[2]), toByte(v[3]));
        return true;
    }
    Color3B rgb;
    if (!readColor3(object, key, rgb)) {
        return false;
    }
    out = Color4B(rgb, 255);
    return true;
}

// One "plist" flag covers all the pictures of an object, so a button or slider cannot mix files
// with sprite frames.
Widget::TextureResType resType(json_t* object) {
    bool plist = false;
    readBool(object, "plist", plist);
    return plist ? Widget::TextureResType::Plist : Widget::TextureResType::Local;
}

// An absent or unknown name falls back to left, which lets makeText call the setter without a
// check of its own.
TextHAlignment hAlignment(const std::string& name) {
    if (name == "center") return TextHAlignment::Center;
    if (name == "right") return TextHAlignment::Right;
    return TextHAlignment::Left;
}

TextVAlignment vAlignment(const std::string& name) {
    if (name == "center") return TextVAlignment::Center;
    if (name == "bottom") return TextVAlignment::Bottom;
    return TextVAlignment::Top;
}

// An unknown name yields CenterVertical, the list's own default. ListView::doLayout centres items
// with it in a horizontal list and aligns them left in a vertical one.
ListView::Gravity gravity(const std::string& name) {
    static const std::map<std::string, ListView::Gravity> names = {
        {"left", ListView::Gravity::Left},
        {"right", ListView::Gravity::Right},
        {"centerHorizontal", ListView::Gravity::CenterHorizontal},
        {"top", ListView::Gravity::Top},
        {"bottom", ListView::Gravity::Bottom},
        {"centerVertical", ListView::Gravity::CenterVertical},
    };
    auto it = names.find(name);
    return it != names.end() ? it->second : ListView::Gravity::CenterVertical;
}

// The caller passes the view's present direction as `fallback`, so an absent or misspelt name
// keeps it, and a page view stays horizontal as its init set it.
ScrollView::Direction direction(const std::string& name, ScrollView::Direction fallback) {
    if (name == "vertical") return ScrollView::Direction::Vertical;
    if (name == "horizontal") return ScrollView::Direction::Horizontal;
    if (name == "both") return ScrollView::Direction::Both;
    if (name == "none") return ScrollView::Direction::None;
    return fallback;
}

// Shared by plain layouts and, through applyScrollView, by scroll, list and page views. A setter
// runs just when its property was read, so the rest keeps what create set up.
void applyLayout(Layout* layout, json_t* object) {
    Color3B colour;
    if (readColor3(object, "backgroundColor", colour)) {
        // A colour also switches the fill to Solid; without a valid backgroundColor the fill type
        // is left as it was.
        layout->setBackGroundColorType(Layout::BackGroundColorType::Solid);
        layout->setBackGroundColor(colour);
    }
    float opacity = 255.0f;
    if (readNumber(object, "backgroundOpacity", opacity)) {
        layout->setBackGroundColorOpacity(toByte(opacity));
    }
    std::string image;
    if (readString(object, "backgroundImage", image)) {
        layout->setBackGroundImage(image, resType(object));
    }
    bool clipping = false;
    if (readBool(object, "clipping", clipping)) {
        layout->setClippingEnabled(clipping);
    }
}

void applyScrollView(ScrollView* view, json_t* object) {
    applyLayout(view, object);
    // setDirection is virtual: a list or page view lays itself out again here, and a page view
    // turns "both" and "none" into horizontal.
    view->setDirection(direction(stringOr(object, "direction"), view->getDirection()));
    Size inner;
    // This size lasts in a plain scroll view. A list or page view computes the inner size again
    // from its contents whenever an item or page is added.
    if (readSize(object, "innerSize", inner)) {
        view->setInnerContainerSize(inner);
    }
    bool bounce = false;
    if (readBool(object, "bounce", bounce)) {
        view->setBounceEnabled(bounce);
    }
}

Node* makeLayout(json_t* object) {
    Layout* layout = Layout::create();
    applyLayout(layout, object);
    return layout;
}

Node* makeScrollView(json_t* object) {
    ScrollView* view = ScrollView::create();
    applyScrollView(view, object);
    return view;
}

Node* makeListView(json_t* object) {
    ListView* list = ListView::create();
    applyScrollView(list, object);
    float margin = 0.0f;
    if (readNumber(object, "itemsMargin", margin)) {
        list->setItemsMargin(margin);
    }
    std::string gravityName;
    if (readString(object, "gravity", gravityName)) {
        list->setGravity(gravity(gravityName));
    }
    return list;
}

Node* makePageView(json_t* object) {
    PageView* view = PageView::create();
    applyScrollView(view, object);
    return view;
}

// Font and size are arguments of create, so their defaults, Arial at 20, are settled first. Both
// alignments are set even when absent, as left and top.
Node* makeText(json_t* object) {
    float fontSize = 20.0f;
    readNumber(object, "fontSize", fontSize);
    Text* text = Text::create(stringOr(object, "text"), stringOr(object, "font", "Arial"), fontSize);
    Color4B colour;
    if (readColor4(object, "textColor", colour)) {
        text->setTextColor(colour);
    }
    Size area;
    if (readSize(object, "areaSize", area)) {
        text->setTextAreaSize(area);
    }
    text->setTextHorizontalAlignment(hAlignment(stringOr(object, "hAlign")));
    text->setTextVerticalAlignment(vAlignment(stringOr(object, "vAlign")));
    return text;
}

Node* makeImageView(json_t* object) {
    ImageView* image = ImageView::create();
    float insets[4];
    if (readNumbers(object, "capInsets", insets, 4)) {
        image->setCapInsets(Rect(insets[0], insets[1], insets[2], insets[3]));
    }
    image->loadTexture(stringOr(object, "image"), resType(object));
    bool scale9 = false;
    if (readBool(object, "scale9", scale9)) {
        image->setScale9Enabled(scale9);
    }
    return image;
}

// "frame" wins over "image" when both are present. The key itself says where the picture comes
// from, so "plist" is not consulted.
Node* makeSprite(json_t* object) {
    std::string name;
    if (readString(object, "frame", name)) {
        return Sprite::createWithSpriteFrameName(name);
    }
    if (readString(object, "image", name)) {
        return Sprite::create(name);
    }
    return Sprite::create();
}

Node* makeButton(json_t* object) {
    Button* button = Button::create(stringOr(object, "normal"), stringOr(object, "pressed"),
                                    stringOr(object, "disabled"), resType(object));
    bool scale9 = false;
    if (readBool(object, "scale9", scale9)) {
        button->setScale9Enabled(scale9);
    }
    std::string font;
    if (readString(object, "titleFont", font)) {
        button->setTitleFontName(font);
    }
    float fontSize = 0.0f;
    if (readNumber(object, "titleFontSize", fontSize)) {
        button->setTitleFontSize(fontSize);
    }
    Color3B colour;
    if (readColor3(object, "titleColor", colour)) {
        button->setTitleColor(colour);
    }
    button->setTitleText(stringOr(object, "title"));
    return button;
}

Node* makeSlider(json_t* object) {
    const Widget::TextureResType type = resType(object);
    Slider* slider = Slider::create();
    slider->loadBarTexture(stringOr(object, "bar"), type);
    slider->loadProgressBarTexture(stringOr(object, "progressBar"), type);
    slider->loadSlidBallTextures(stringOr(object, "ball"), stringOr(object, "ballPressed"),
                                 stringOr(object, "ballDisabled"), type);
    float percent = 0.0f;
    if (readNumber(object, "percent", percent)) {
        // The fraction is cut, not rounded: 49.9 sets 49.
        slider->setPercent(static_cast<int>(percent));
    }
    return slider;
}

Node* makeCheckBox(json_t* object) {
    CheckBox* box = CheckBox::create(stringOr(object, "background"), stringOr(object, "cross"), resType(object));
    bool selected = false;
    if (readBool(object, "selected", selected)) {
        box->setSelected(selected);
    }
    return box;
}

using Maker = std::function<Node*(json_t*)>;

// The table is built on the first call and shared afterwards. Keys must match "type" exactly, case
// included, and a new kind of node needs a maker and an entry here. "Node" ignores its object
// because applyCommon reads all that a plain node has.
const std::map<std::string, Maker>& makers() {
    static const std::map<std::string, Maker> table = {
        {"Node", [](json_t*) { return Node::create(); }},
        {"Layout", makeLayout},
        {"ScrollView", makeScrollView},
        {"ListView", makeListView},
        {"PageView", makePageView},
        {"Text", makeText},
        {"ImageView", makeImageView},
        {"Sprite", makeSprite},
        {"Button", makeButton},
        {"Slider", makeSlider},
        {"CheckBox", makeCheckBox},
    };
    return table;
}

// Runs after the maker, so these values have the last word. zOrder is absent here because it is an
// argument of addChild, and addChildren reads it. The locals are reused and may still hold an
// earlier property's value, so each one counts only when its reader returns true.
void applyCommon(Node* node, json_t* object) {
    std::string name;
    if (readString(object, "name", name)) {
        node->setName(name);
    }
    float number = 0.0f;
    if (readNumber(object, "tag", number)) {
        node->setTag(static_cast<int>(number));
    }
    Vec2 point;
    if (readVec2(object, "anchor", point)) {
        node->setAnchorPoint(point);
    }
    Size size;
    if (readSize(object, "size", size)) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            // A widget must stop taking its size from its content before the explicit size is set,
            // or the two would compete.
            widget->ignoreContentAdaptWithSize(false);
        }
        node->setContentSize(size);
    }
    if (readVec2(object, "position", point)) {
        node->setPosition(point);
    }
    // The uniform scale comes before the single axes so that they can override it: "scale": 2 with
    // "scaleY": 1 ends as 2 across and 1 up. In the opposite order the axis values would be lost.
    if (readNumber(object, "scale", number)) {
        node->setScale(number);
    }
    if (readNumber(object, "scaleX", number)) {
        node->setScaleX(number);
    }
    if (readNumber(object, "scaleY", number)) {
        node->setScaleY(number);
    }
    if (readNumber(object, "rotation", number)) {
        node->setRotation(number);
    }
    bool flag = false;
    if (readBool(object, "visible", flag)) {
        node->setVisible(flag);
    }
    if (readNumber(object, "opacity", number)) {
        node->setOpacity(toByte(number));
    }
    Color3B colour;
    if (readColor3(object, "color", colour)) {
        node->setColor(colour);
    }
    if (readBool(object, "touchEnabled", flag)) {
        // The touch switch belongs to widgets, so on a sprite or a plain node the property has no
        // effect.
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            widget->setTouchEnabled(flag);
        }
    }
}

class TreeBuilder {
public:
    explicit TreeBuilder(std::string source) : source_(std::move(source)) {}

    // Builds one object and, through addChildren, everything below it. An unknown type still gets
    // its common properties and its children, so one wrong name does not lose the branch.
    Node* build(json_t* object) {
        const std::string type = stringOr(object, "type", "Node");
        auto maker = makers().find(type);
        if (maker == makers().end()) {
            Log::write("LayoutReader: " + source_ + ": unknown node type \"" + type + "\", read as a plain node");
        }
        Node* node = maker != makers().end() ? maker->second(object) : Node::create();
        // Comes before the children so that a list or page view already has its size when they are
        // laid out, and so that addChildren can name the parent in its log line.
        applyCommon(node, object);
        addChildren(node, json_object_get(object, "children"));
        return node;
    }

private:
    void addChildren(Node* parent, json_t* children) {
        // An absent key is normal for a leaf and passes silently. A JSON null is a value rather
        // than a null pointer, so it goes on to the check below and is logged.
        if (children == nullptr) {
            return;
        }
        if (!json_is_array(children)) {
            Log::write("LayoutReader: " + source_ + ": \"children\" of \"" + parent->getName() + "\" is not a list");
            return;
        }
        // Lists and page views keep their own record of items and pages, so widgets have to enter
        // through pushBackCustomItem or addPage to be laid out. Other nodes, such as a sprite
        // inside a list, are attached with addChild.
        auto* list = dynamic_cast<ListView*>(parent);
        auto* pages = dynamic_cast<PageView*>(parent);
        for (size_t i = 0; i < json_array_size(children); ++i) {
            json_t* child = json_array_get(children, i);
            if (!json_is_object(child)) {
                Log::write("LayoutReader: " + source_ + ": skipped a child that is not an object");
                continue;
            }
            Node* node = build(child);
            float z = 0.0f;
            // Cut to an int and used by addChild alone: items and pages are placed by their order
            // in the array, and a zOrder on the root is not read.
            readNumber(child, "zOrder", z);
            auto* widget = dynamic_cast<Widget*>(node);
            if (list != nullptr && widget != nullptr) {
                list->pushBackCustomItem(widget);
            } else if (pages != nullptr && widget != nullptr) {
                pages->addPage(widget);
            } else {
                parent->addChild(node, static_cast<int>(z));
            }
        }
    }

    std::string source_;
};

}  // namespace

Node* LayoutReader::createNodeFromFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        Log::once("layout:" + file, "LayoutReader: missing layout " + file);
        return Node::create();
    }
    // The file name serves as the source too, so a missing file and an unreadable one are logged
    // under the same "layout:" key.
    return createNodeFromString(files->getStringFromFile(file), file);
}

Node* LayoutReader::createNodeFromString(const std::string& description, const std::string& source) {
    json_error_t error;
    // The length is passed, so the text needs no terminating null. A syntax error gives a null
    // root and valid JSON such as an array gives a root of the wrong kind; the check below catches
    // both.
    json_t* root = json_loadb(description.data(), description.size(), 0, &error);
    if (!json_is_object(root)) {
        Log::once("layout:" + source, "LayoutReader: unreadable layout " + source + " (line " +
                                          std::to_string(error.line) + ": " + error.text + ")");
        // json_decref accepts null, so this line serves a failed parse as well as a root of the
        // wrong kind.
        json_decref(root);
        return Node::create();
    }
    Node* node = TreeBuilder(source).build(root);
    // Frees the whole JSON tree. The nodes are finished by now, and the readers copied the numbers
    // and strings out of it.
    json_decref(root);
    return node;
}

}  // namespace engine::ui
