/*
 * Checks the reader that turns layout files and JSON text into node trees. One test loads the
 * settings layout from the source tree and looks up the rows, texts, icons and controls by name
 * and type, so a renamed or retyped node in the layout fails here. The other tests feed it
 * missing, malformed and partly wrong input and expect a usable node plus a log line instead of a
 * failure. The fixture points the shared FileUtils at the resources before a test and resets it
 * afterwards.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/FileUtils.h"
#include "engine/NodeQuery.h"
#include "engine/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/BuildFolders.h"
#include "support/LogCapture.h"

using namespace engine;
using engine::ui::LayoutReader;

namespace {

class LayoutReaderTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // The layout is given by bare file name below, so it is found through this root together
        // with the "res" search path.
        FileUtils::getInstance()->setResourceRoot(BuildFolders::sourceRoot());
        FileUtils::getInstance()->addSearchPath("res");
    }
    void TearDown() override {
        // FileUtils is one shared instance, so paths left here would carry over into later tests.
        FileUtils::getInstance()->setSearchPaths({});
        FileUtils::getInstance()->setResourceRoot("");
    }
};

// Gives null both when no node has the name and when the node found is not a T, so a single null
// check covers a missing node and one of the wrong type.
template <class T>
T* find(Node* root, const std::string& name) {
    return dynamic_cast<T*>(NodeQuery::findByName(root, name));
}

TEST_F(LayoutReaderTest, TheSettingsLayoutHoldsEveryNodeThePanelLooksUp) {
    Node* root = LayoutReader::createNodeFromFile("Layer_Settings.csb");
    ASSERT_NE(dynamic_cast<ui::Layout*>(root), nullptr);
    EXPECT_EQ(root->getContentSize(), Size(400, 640));
    // Looked up with getChildByName and not find(), because the list has to be a direct child of
    // the root and not merely somewhere below it.
    auto* list = dynamic_cast<ui::ListView*>(root->getChildByName("listview"));
    ASSERT_NE(list, nullptr) << "the root's own child";

    const std::vector<std::string> rows = {"panel_header_option", "panel_invite",   "panel_viberate",    "panel_sound",
                                           "panel_sound_bg",      "panel_language", "panel_header_help", "panel_fb",
                                           "panel_support",       "panel_email",    "panel_logout"};
    // The sizes must match before the loop, which uses the same index for both the expected names
    // and the list's items.
    ASSERT_EQ(list->getItems().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(list->getItem(static_cast<long>(i))->getName(), rows[i]) << "row order";
    }
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 640)) << "the rows fill the list";

    for (const char* text :
         {"txt_header_option", "txt_invite", "txt_viberate", "txt_sound", "txt_background_music", "txt_language",
          "txt_current_language", "txt_header_help", "txt_facebook", "txt_support", "txt_email", "txt_logout"}) {
        EXPECT_NE(find<ui::Text>(root, text), nullptr) << text;
    }
    for (const char* icon : {"ic_invite", "ic_viberate", "ic_sound", "ic_bg_music", "ic_language", "ic_fb",
                             "ic_support", "ic_email", "ic_logout"}) {
        EXPECT_NE(find<Sprite>(root, icon), nullptr) << icon;
    }
    for (const char* box : {"checkbox_invite", "checkbox_viberate", "checkbox_fb"}) {
        EXPECT_NE(find<ui::CheckBox>(root, box), nullptr) << box;
    }
    for (const char* slider : {"slider_sound", "slider_sound_bg"}) {
        ASSERT_NE(find<ui::Slider>(root, slider), nullptr) << slider;
        // A slider can be found by name and still have no width, which would leave no track to
        // drag along.
        EXPECT_GT(find<ui::Slider>(root, slider)->getContentSize().width, 0) << slider;
    }
    for (const char* area : {"panel_change_language", "panel_fb", "panel_support", "panel_email", "panel_logout"}) {
        auto* widget = find<ui::Widget>(root, area);
        ASSERT_NE(widget, nullptr) << area;
        EXPECT_TRUE(widget->isTouchEnabled()) << area;
    }
    // The text has to sit inside the touchable area itself, so that a touch on the language name
    // belongs to panel_change_language.
    EXPECT_EQ(find<ui::Text>(root, "txt_current_language")->getParent()->getName(), "panel_change_language");
    EXPECT_EQ(find<ui::Text>(root, "txt_facebook")->getString(), "Facebook Fanpage");
}

TEST_F(LayoutReaderTest, AMissingOrBrokenFileGivesAnEmptyNodeAndALogLine) {
    LogCapture log;
    Node* missing = LayoutReader::createNodeFromFile("Layer_Nothing.csb");
    // Loads the same missing file again on purpose: two loads must leave one log line, not two.
    LayoutReader::createNodeFromFile("Layer_Nothing.csb");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getChildrenCount(), 0u);
    EXPECT_EQ(log.countContaining("Layer_Nothing.csb"), 1u);

    // Three ways to be unreadable: JSON cut off in the middle, valid JSON whose top level is an
    // array instead of an object, and no text at all. Each must give an empty node and its own log
    // line, hence the count of 3 below.
    for (const char* broken : {"{\"type\": \"Layout\", ", "[1, 2]", ""}) {
        Node* node = LayoutReader::createNodeFromString(broken, std::string("broken ") + broken);
        ASSERT_NE(node, nullptr) << broken;
        EXPECT_EQ(node->getChildrenCount(), 0u) << broken;
    }
    EXPECT_EQ(log.countContaining("unreadable layout"), 3u);
}

TEST_F(LayoutReaderTest, UnknownTypesAndBadPropertiesAreSkippedNotFatal) {
    LogCapture log;
    // Mixes faults with good entries so that one bad value can be seen not to spoil its
    // neighbours: a size with a string in it, an unknown type, a bare number among the children
    // and a button whose picture does not exist.
    Node* root = LayoutReader::createNodeFromString(R"({
        "type": "Layout", "size": [100, "tall"], "position": [10, 20],
        "children": [
            {"type": "Gizmo", "name": "odd", "tag": 7},
            7,
            {"type": "Text", "name": "t", "text": "hi", "fontSize": 10, "visible": false, "zOrder": 3},
            {"type": "Button", "name": "b", "normal": "missing.png", "plist": true, "title": "OK"}
        ]})",
                                                    "test");
    // The pair is dropped as a whole: the valid width of 100 is not kept when the height is not a
    // number. The position in the same object still applies.
    EXPECT_EQ(root->getContentSize(), Size(0, 0)) << "an ill-typed size is ignored";
    EXPECT_EQ(root->getPosition(), Vec2(10, 20));
    // An unknown type still gives a node carrying the common properties such as name and tag, so
    // lookups by name keep working.
    ASSERT_NE(root->getChildByName("odd"), nullptr);
    EXPECT_EQ(root->getChildByName("odd")->getTag(), 7);
    EXPECT_TRUE(log.anyContains("unknown node type \"Gizmo\""));
    EXPECT_TRUE(log.anyContains("not an object"));
    auto* text = dynamic_cast<ui::Text*>(root->getChildByName("t"));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(text->getLocalZOrder(), 3);
    // Two characters at half the font size each make 10 wide, and the line is 1.25 times the font
    // size high: 10 * 1.25 = 12.5.
    EXPECT_EQ(text->getContentSize(), Size(10, 12.5f));
    EXPECT_NE(root->getChildByName("b"), nullptr);
}

}  // namespace
