/*
 * Presses, drags and releases a button through injected touches and checks the phases and clicks
 * it reports, the picture, scale and size it shows, and what keeps a tap from landing. The fixture
 * puts the button into a running scene, and its listeners record into `phases` and `clicks`, which
 * tests read after a touch sequence. Some tests move the button under a layout or a scroll view to
 * see how a parent affects its touches. The last test uses no scene and covers how a text widget
 * takes its size.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Label.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::ui::Button;
using engine::ui::Widget;

namespace {

// Both listeners capture the fixture and write to its members. Nothing resets `phases` or `clicks`
// between touches, so a test with several sequences clears them itself or expects the running
// total.
class ButtonTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        // The frames go into the cache before the button is created, because with the Plist type
        // the button takes its pictures by frame name. Their 100 x 40 size is what the touch
        // points in the tests are worked out from.
        frame("btn.png", 100, 40);
        frame("btn_tap.png", 100, 40);
        frame("btn_off.png", 100, 40);
        button = Button::create("btn.png", "btn_tap.png", "btn_off.png", Widget::TextureResType::Plist);
        button->setPosition(200, 100);  // centred: covers (150..250, 80..120)
        button->addTouchEventListener([this](Ref*, Widget::TouchEventType type) { phases.push_back(type); });
        button->addClickEventListener([this](Ref*) { ++clicks; });
        scene->addChild(button);
    }

    // The parent node keeps the button alive, not this pointer, so a test that changes its parent
    // has to hold a reference meanwhile.
    Button* button = nullptr;
    std::vector<Widget::TouchEventType> phases;
    int clicks = 0;
};

using Phase = Widget::TouchEventType;

// Only the first and the last phase are compared, so the number of phases reported in between does
// not matter.
TEST_F(ButtonTest, OnlyAReleaseOverTheButtonEndsATap) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;
        Vec2 release;
        Phase last;
        int clicks;
    };
    // The button ends at x 250, so 300 is outside and 210 is inside again. The point (250, 120) is
    // its exact corner, 200 + 50 and 100 + 20, which shows that the bounds are inclusive.
    const std::vector<Case> cases = {
        {"tap", {}, {200, 100}, Phase::Ended, 1},
        {"released outside", {{300, 100}}, {300, 100}, Phase::Canceled, 0},
        {"out and back in", {{300, 100}, {210, 105}}, {210, 105}, Phase::Ended, 1},
        {"on the edge", {}, {250, 120}, Phase::Ended, 1},
    };
    for (const Case& c : cases) {
        // Without this reset the third case would read 2 clicks, as the first one already left 1.
        phases.clear();
        clicks = 0;
        ASSERT_TRUE(TouchInjector::touchDown({200, 100})) << c.name;
        EXPECT_TRUE(button->isHighlighted()) << c.name;
        for (const Vec2& point : c.moves) {
            TouchInjector::touchMove(point);
        }
        TouchInjector::touchUp(c.release);
        // Stops the test here if nothing was reported, since front() and back() on an empty vector
        // are undefined.
        ASSERT_FALSE(phases.empty()) << c.name;
        EXPECT_EQ(phases.front(), Phase::Began) << c.name;
        EXPECT_EQ(phases.back(), c.last) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FALSE(button->isHighlighted()) << c.name;
    }
}

TEST_F(ButtonTest, AHiddenOrDisabledButtonCannotBeTapped) {
    ui::Layout* parent = ui::Layout::create();
    scene->addChild(parent);
    // Leaving the old parent drops that parent's reference, which could be the last one. The extra
    // reference keeps the button alive until the layout holds its own, and is then given back.
    button->retain();
    button->removeFromParent();
    parent->addChild(button);
    button->release();

    struct Case {
        const char* name;
        bool visible, parentVisible, enabled, touchEnabled;
    };
    // Each row turns off exactly one flag, so a failure names the flag that did not block the tap.
    const std::vector<Case> cases = {
        {"hidden", false, true, true, true},
        {"parent hidden", true, false, true, true},
        {"disabled", true, true, false, true},
        {"touch off", true, true, true, false},
    };
    for (const Case& c : cases) {
        button->setVisible(c.visible);
        parent->setVisible(c.parentVisible);
        button->setEnabled(c.enabled);
        button->setTouchEnabled(c.touchEnabled);
        EXPECT_FALSE(TouchInjector::tap(Vec2(200, 100))) << c.name;
        EXPECT_TRUE(phases.empty()) << c.name;
        EXPECT_EQ(clicks, 0) << c.name;
    }
    // With all four flags on again the same point must hit. This shows that the flags stopped the
    // earlier taps, not the move to another parent.
    button->setVisible(true);
    parent->setVisible(true);
    button->setEnabled(true);
    button->setTouchEnabled(true);
    EXPECT_TRUE(TouchInjector::tap(Vec2(200, 100)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ShowsThePictureOfItsStateAndZoomsWhilePressed) {
    EXPECT_EQ(button->getShownPictureName(), "btn.png");
    button->setPressedActionEnabled(true);
    // The zoom scale is added to the normal scale of 1, so a press shows the picture at 1 + 0.05 =
    // 1.05.
    button->setZoomScale(0.05f);
    TouchInjector::touchDown({200, 100});
    EXPECT_EQ(button->getLook(), Button::Look::Pressed);
    EXPECT_EQ(button->getShownPictureName(), "btn_tap.png");
    EXPECT_FLOAT_EQ(button->getRendererScale(), 1.05f);
    // The finger is still down but at x 400, past the right edge at 250, so both picture and zoom
    // go back before the release.
    TouchInjector::touchMove({400, 100});
    EXPECT_EQ(button->getShownPictureName(), "btn.png");
    EXPECT_FLOAT_EQ(button->getRendererScale(), 1.0f);
    TouchInjector::touchUp();

    button->setEnabled(false);
    EXPECT_EQ(button->getShownPictureName(), "btn_off.png");
    button->setEnabled(true);
    // Brightness changes only the look, while setEnabled changes the look and also blocks touches.
    // Both use the same disabled picture.
    button->setBright(false);
    EXPECT_EQ(button->getShownPictureName(), "btn_off.png");
    EXPECT_TRUE(TouchInjector::tap(Vec2(200, 100))) << "bright off still takes touches";

    // Without a pressed picture the normal one shows while pressed.
    button->loadTexturePressed("");
    // Takes back the setBright(false) from above, so that the press starts from the normal look.
    button->setBright(true);
    TouchInjector::touchDown({200, 100});
    EXPECT_EQ(button->getShownPictureName(), "btn.png");
    TouchInjector::touchUp();
}

TEST_F(ButtonTest, AdaptsToItsPictureUnlessNineSliceOrToldNotTo) {
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    button->setContentSize(Size(300, 60));
    EXPECT_EQ(button->getContentSize(), Size(100, 40)) << "adapting buttons ignore a size";

    // Had the width of 300 been taken, the button would reach x 350 and this tap would hit.
    EXPECT_FALSE(TouchInjector::tap(Vec2(305, 100)));

    button->setScale9Enabled(true);
    EXPECT_EQ(button->getContentSize(), Size(100, 40)) << "keeps its size until given one";
    // A width of 220 around x 200 covers 90..310, so the point at 305 that missed before is now
    // inside.
    button->setContentSize(Size(220, 52));
    EXPECT_EQ(button->getContentSize(), Size(220, 52));
    EXPECT_EQ(button->getNormalPicture().getSize(), Size(220, 52));
    EXPECT_TRUE(TouchInjector::tap(Vec2(305, 100))) << "the larger size takes touches";
}

TEST_F(ButtonTest, TitleKeepsItsTextFontAndColour) {
    button->setTitleText("Chọn");
    button->setTitleFontName("fonts/Roboto-Bold.ttf");
    button->setTitleFontSize(25);
    button->setTitleColor(Color3B(135, 135, 135));
    EXPECT_EQ(button->getTitleText(), "Chọn");
    EXPECT_EQ(button->getTitleFontName(), "fonts/Roboto-Bold.ttf");
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), 25);
    EXPECT_EQ(button->getTitleColor(), Color3B(135, 135, 135));

    // A system font name switches the title off TrueType, keeping the size.
    button->setTitleFontName("arial");
    EXPECT_EQ(button->getTitleRenderer()->getKind(), Label::Kind::SystemFont);
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), 25);
}

TEST_F(ButtonTest, ACallbackMayRemoveTheButton) {
    // This listener replaces the one from the fixture. If both were called, the single tap would
    // count 2 clicks instead of 1.
    button->addClickEventListener([this](Ref*) {
        ++clicks;
        button->removeFromParent();
    });
    EXPECT_TRUE(TouchInjector::tap(Vec2(200, 100)));
    frames.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(TouchInjector::tap(Vec2(200, 100)));
}

TEST_F(ButtonTest, AScrollViewBeneathTakesThePressAwayWhenTheFingerDrags) {
    ui::ScrollView* view = ui::ScrollView::create();
    view->setContentSize(Size(400, 200));
    view->setInnerContainerSize(Size(400, 600));
    scene->addChild(view);
    button->retain();
    button->removeFromParent();
    view->addChild(button);
    button->release();
    button->setPosition(200, 500);  // in the inner container; the view shows its top (y 400..600)
    // The point (50, 20) is the middle of the picture. At the top the content offset is 200 - 600
    // = -400, so the inner y of 500 lies 100 above the bottom of the view.
    const Vec2 onButton = button->convertToWorldSpace(Vec2(50, 20));

    ASSERT_TRUE(TouchInjector::touchDown(onButton));
    TouchInjector::touchMove(onButton + Vec2(0, -5));
    EXPECT_TRUE(button->isHighlighted()) << "a small wobble keeps the press";
    // Once the view takes the drag over, the button must lose its highlight and report Canceled,
    // so the later release is no click.
    TouchInjector::touchMove(onButton + Vec2(0, -60));
    EXPECT_FALSE(button->isHighlighted());
    TouchInjector::touchUp();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(phases.back(), Phase::Canceled);
    // The drag went down by 60, which would give -460, but the offset stops at the top limit of
    // -400.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400.0f) << "without bounce the top stays in range";

    TouchInjector::touchDown(button->convertToWorldSpace(Vec2(50, 20)));
    // An upward drag has room to scroll: -400 + 100 = -300.
    TouchInjector::touchMove(button->convertToWorldSpace(Vec2(50, 20)) + Vec2(0, 100));
    TouchInjector::touchUp();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -300.0f) << "once it scrolls the content follows the finger";
}

TEST_F(ButtonTest, ItemsScrolledOutOfAClippingViewCannotBeTapped) {
    ui::ScrollView* view = ui::ScrollView::create();
    view->setContentSize(Size(400, 200));
    view->setInnerContainerSize(Size(400, 600));
    scene->addChild(view);
    button->retain();
    button->removeFromParent();
    view->addChild(button);
    button->release();
    button->setPosition(200, 100);  // near the bottom of the inner container: out of view

    EXPECT_FALSE(TouchInjector::tap(button->convertToWorldSpace(Vec2(50, 20))));
    // Before the jump the button lies at 100 - 400 = -300, below the view. At the bottom the
    // offset is 0, which puts it at 100 and inside. Its world position is worked out again because
    // the jump moved it.
    view->jumpToBottom();
    EXPECT_TRUE(TouchInjector::tap(button->convertToWorldSpace(Vec2(50, 20))));
    EXPECT_EQ(clicks, 1);
}

TEST(TextWidgetTest, TakesTheMeasuredSizeOrItsTextArea) {
    EngineScope scope;
    ui::Text* text = ui::Text::create("abcd", "fonts/Roboto-Bold.ttf", 20);
    // The measured width is 10 for each of the four characters at font size 20, and one line is 25
    // high.
    EXPECT_EQ(text->getContentSize(), Size(40, 25));
    // A height of 0 leaves the height open. Three characters fit into a width of 30, so the text
    // takes two lines, 2 x 25 = 50.
    text->setTextAreaSize(Size(30, 0));
    EXPECT_EQ(text->getContentSize(), Size(30, 50)) << "wraps at the width and grows downwards";
    // Adapting has to be switched off first for the explicit size to hold. The width of 100 then
    // has room for all 40 of the text, so it is one line again.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(100, 60));
    EXPECT_EQ(text->getContentSize(), Size(100, 60));
    EXPECT_EQ(text->getVirtualRenderer()->getLines(), (std::vector<std::string>{"abcd"})) << "laid out in the area";
    text->setFontName("Arial");
    EXPECT_EQ(text->getVirtualRenderer()->getKind(), Label::Kind::SystemFont);
    EXPECT_FLOAT_EQ(text->getFontSize(), 20);
}

}  // namespace
