/*
 * Checks drawing nodes by what they record and report instead of by pixels: a DrawNode keeps its
 * primitives, a ClippingNode answers whether a world point would show, and a RenderTexture keeps
 * the pictures visited between begin and end. The tests build small node trees, change a setting
 * and read these records back. Textures come from the shared TextureCache under a key and a stated
 * size, and those keys turn up again in the key of the rendered result.
 */
#include <vector>

#include "UiTestScene.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

using namespace engine;

namespace {

class EffectsTest : public UiTestScene {};

TEST_F(EffectsTest, ASplineRunsThroughItsPointsInTheGivenSegments) {
    DrawNode* line = DrawNode::create();
    line->setLineWidth(6);
    const std::vector<Vec2> points = {{0, 0}, {100, 50}, {200, 0}, {300, 50}, {400, 0}};
    line->drawCardinalSpline(points, 5.0f, 4, Color4F(86 / 255.0f, 253 / 255.0f, 238 / 255.0f, 1));
    ASSERT_EQ(line->getPrimitives().size(), 1u);
    const DrawNode::Primitive& spline = line->getPrimitives().front();
    EXPECT_EQ(spline.kind, DrawNode::Kind::CardinalSpline);
    EXPECT_EQ(spline.width, 6.0f);
    EXPECT_EQ(spline.points, points);
    // Four segments give five samples. With five control points, sample i falls on point i, so the
    // curve must meet the points whatever the tension, up to rounding.
    ASSERT_EQ(spline.drawnPoints.size(), 5u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(spline.drawnPoints[i].fuzzyEquals(points[i], 1e-3f)) << i;
    }
    line->clear();
    EXPECT_TRUE(line->getPrimitives().empty());
}

TEST_F(EffectsTest, AClippingNodeShowsItsChildrenOnlyInsideItsStencil) {
    DrawNode* stencil = DrawNode::create();
    // The border width of 0 adds nothing to the bounds, so they equal the polygon's own 200 by
    // 150.
    stencil->drawPolygon({{0, 0}, {200, 0}, {200, 150}, {0, 150}}, Color4F(1, 1, 1, 0.5f), 0, Color4F(1, 1, 1, 1));
    EXPECT_EQ(stencil->getDrawnBounds(), Rect(0, 0, 200, 150));
    ClippingNode* window = ClippingNode::create(stencil);
    window->setPosition(100, 100);
    scene->addChild(window);
    EXPECT_TRUE(stencil->isRunning()) << "the stencil follows the clipping node into the scene";
    // The stencil lies in the window's space. With the window at (100, 100) it covers x 100 to 300
    // and y 100 to 250 in the world, so x = 150 is inside and x = 350 is not.
    EXPECT_TRUE(window->isWorldPointShown({150, 150}));
    EXPECT_FALSE(window->isWorldPointShown({350, 150}));
    window->setInverted(true);
    EXPECT_FALSE(window->isWorldPointShown({150, 150}));
    EXPECT_TRUE(window->isWorldPointShown({350, 150}));

    LayerColor* layer = LayerColor::create(Color4B::YELLOW, 200, 200);
    // The layer has to honour its anchor for this check. Centred on (100, 100), its 200 by 200
    // area covers 0 to 200 on both axes, which takes in (10, 10) and leaves out (-10, 50).
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    window->setInverted(false);
    window->setStencil(layer);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(window->isWorldPointShown({10, 10})) << "a colour layer stencil centred on the node";
    EXPECT_FALSE(window->isWorldPointShown({-10, 50}));
    window->setAlphaThreshold(0.05f);
    EXPECT_FLOAT_EQ(window->getAlphaThreshold(), 0.05f);
}

TEST_F(EffectsTest, ARenderTextureRecordsAMaskedPictureAtItsSize) {
    Texture2D* picture = TextureCache::getInstance()->addTexture("5f2b", Size(200, 100));
    RenderTexture* target = RenderTexture::create(200, 100);
    target->beginWithClear(1, 1, 0, 0);
    Sprite* photo = Sprite::createWithTexture(picture);
    photo->setScaleY(-1);
    photo->setPosition(100, 50);
    target->visitNode(photo);
    Sprite* mask =
        Sprite::createWithTexture(TextureCache::getInstance()->addTexture("Image/maskAvatar.png", Size(100, 100)));
    // These factors add no colour from the mask and multiply what is already there by one minus
    // the mask's alpha, so the photo disappears where the mask is opaque.
    mask->setBlendFunc({BlendFunc::Factor::Zero, BlendFunc::Factor::OneMinusSrcAlpha});
    target->visitNode(mask);
    target->end();
    // Visited after end(), so it must not be recorded: the count below stays at two.
    target->visitNode(photo);

    ASSERT_EQ(target->getDrawings().size(), 2u);
    EXPECT_EQ(target->getClearColor(), Color4F(1, 1, 0, 0));
    EXPECT_EQ(target->getDrawings()[0].picture, "5f2b");
    EXPECT_EQ(target->getDrawings()[0].scaleY, -1.0f);
    EXPECT_EQ(target->getDrawings()[1].blend.src, BlendFunc::Factor::Zero);
    Texture2D* result = target->getSprite()->getTexture();
    EXPECT_EQ(result->getContentSize(), Size(200, 100));
    // The key joins the recorded pictures in drawing order, so a test can tell what a rendered
    // texture is made of.
    EXPECT_EQ(result->getKey(), "render:5f2b + Image/maskAvatar.png");

    Sprite* avatar = Sprite::create();
    avatar->setTexture(result);
    EXPECT_EQ(avatar->getTexture()->getKey(), "render:5f2b + Image/maskAvatar.png");
}

}  // namespace
