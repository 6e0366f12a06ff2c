/*
 * Builds one small scene of a panel, a text node inside it and a hidden sibling, then checks what
 * tree searches and the text dump return for it. The fixture creates the tree before each test,
 * and the tests read it without changing its structure. Searches and dump share one order of
 * traversal: a parent comes before its children, and siblings go by ascending z.
 */
#include <gtest/gtest.h>

#include "engine/LayerColor.h"
#include "engine/NodeQuery.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "support/EngineScope.h"

using namespace engine;

namespace {

// Stands in for a label: dumps show its text through describe().
class Caption : public Node {
public:
    // Autoreleased, so the caller must hand it to a parent or retain it before the pool is
    // drained.
    static Caption* create(const std::string& text) {
        auto* caption = new Caption();
        caption->text_ = text;
        caption->autorelease();
        return caption;
    }
    std::string describe() const override { return "text=\"" + text_ + "\""; }

private:
    std::string text_;
};

class QueryDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = Scene::create();
        // The fixture's own reference keeps the tree behind the raw pointers alive until TearDown
        // gives it back.
        root->retain();
        panel = LayerColor::create(Color4B::BLACK, 200, 100);
        panel->setName("panel");
        // z 1 and tag 10: the panel is added before the hidden node but drawn after it.
        root->addChild(panel, 1, 10);
        caption = Caption::create("+1.000");
        // -3.333 makes the dump round: it prints -3.33, and 12.5 without trailing zeros.
        caption->setPosition(12.5f, -3.333f);
        caption->setContentSize(Size(30, 12));
        caption->setTag(99);
        panel->addChild(caption);
        hidden = Node::create();
        hidden->setVisible(false);
        hidden->setTag(99);
        root->addChild(hidden, 0);
    }
    void TearDown() override { root->release(); }
    EngineScope scope;
    Scene* root = nullptr;
    LayerColor* panel = nullptr;
    Caption* caption = nullptr;
    Node* hidden = nullptr;
};

TEST_F(QueryDumpTest, FindsByTagNameAndTypeDepthFirstInDrawingOrder) {
    EXPECT_EQ(NodeQuery::findByTag(root, 99), hidden);  // z 0 is drawn before the panel's z 1
    EXPECT_EQ(NodeQuery::findAllByTag(root, 99), (std::vector<Node*>{hidden, caption}));
    EXPECT_EQ(NodeQuery::findByName(root, "panel"), panel);
    EXPECT_EQ(NodeQuery::findByName(root, "absent"), nullptr);
    EXPECT_EQ(NodeQuery::findByType<Caption>(root), caption);
    // The panel is found through its base class, so the search accepts derived types.
    EXPECT_EQ(NodeQuery::findAllByType<Layer>(root).size(), 1u);
    // Root, hidden, panel and caption: the starting node counts too, and hidden nodes are not left
    // out.
    EXPECT_EQ(NodeQuery::collectAll(root).size(), 4u);
    EXPECT_EQ(NodeQuery::findByTag(nullptr, 1), nullptr);
}

TEST_F(QueryDumpTest, DumpIsIndentedTextWithTheVisibleProperties) {
    root->setContentSize(Size(960, 640));
    EXPECT_EQ(SceneDump::dump(root),
              "Scene pos=(0,0) size=(960,640)\n"
              "  Node tag=99 pos=(0,0) size=(0,0) hidden\n"
              "  LayerColor name=\"panel\" tag=10 pos=(0,0) size=(200,100)\n"
              "    Caption tag=99 pos=(12.5,-3.33) size=(30,12) text=\"+1.000\"\n");
}

}  // namespace
