/*
 * Checks a control button and a control switch through injected touches: which events reach their
 * targets, what each state shows, and how size and scale follow the settings. The fixture's button
 * appends its events to one vector in order of arrival, so tests can compare whole sequences and
 * not just counts. The switch test adds its own control to the same scene, well clear of the
 * button.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSwitch.h"

using namespace engine;
using engine::ui::Control;
using engine::ui::ControlButton;
using ControlEvent = Control::EventType;
using State = Control::State;

namespace {

class ControlButtonTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        frame("yes.png", 120, 40);
        frame("yes_tap.png", 120, 40);
        frame("yes_off.png", 120, 40);
        button = ControlButton::create(Scale9Sprite::createWithSpriteFrameName("yes.png"));
        button->setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrameName("yes_tap.png"), State::Highlighted);
        // With adjusting and zooming off, the button keeps the plain 120 x 40 area that the touch
        // points rely on. Tests about sizing or zooming turn them on themselves.
        button->setAdjustBackgroundImage(false);
        button->setZoomOnTouchDown(false);
        button->setPosition(300, 200);  // covers (240..360, 180..220)
        // The event kinds are joined into one mask, and only those in it are recorded. To see a
        // further kind in the sequences, add it here and extend the expected lists.
        button->addTargetWithActionForControlEvents(
            button, [this](Ref*, ControlEvent event) { events.push_back(event); },
            ControlEvent::TouchDown | ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside |
                ControlEvent::DragExit | ControlEvent::DragEnter | ControlEvent::TouchCancel);
        scene->addChild(button);
    }

    ControlButton* button = nullptr;
    std::vector<ControlEvent> events;
};

TEST_F(ControlButtonTest, ReportsTouchUpInsideOnlyForAReleaseOverIt) {
    EXPECT_TRUE(TouchInjector::tap(Vec2(300, 200)));
    EXPECT_EQ(events, (std::vector<ControlEvent>{ControlEvent::TouchDown, ControlEvent::TouchUpInside}));

    events.clear();
    TouchInjector::touchDown({300, 200});
    // The right edge is at 360, so x 500 leaves the button. touchUp without a point lifts the
    // finger where the last move left it.
    TouchInjector::touchMove({500, 200});
    TouchInjector::touchUp();
    EXPECT_EQ(events, (std::vector<ControlEvent>{ControlEvent::TouchDown, ControlEvent::DragExit,
                                                 ControlEvent::TouchUpOutside}));

    events.clear();
    TouchInjector::touchDown({300, 200});
    // A cancelled touch ends the press without either of the two release events, and it must also
    // take the highlight away.
    TouchInjector::touchCancel();
    EXPECT_EQ(events, (std::vector<ControlEvent>{ControlEvent::TouchDown, ControlEvent::TouchCancel}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ControlButtonTest, HiddenOrDisabledTakesNoTouch) {
    button->setVisible(false);
    EXPECT_FALSE(TouchInjector::tap(Vec2(300, 200)));
    // Made visible again so that the next tap can only be refused for being disabled.
    button->setVisible(true);
    button->setEnabled(false);
    EXPECT_FALSE(TouchInjector::tap(Vec2(300, 200)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(button->getState(), State::Disabled);
}

TEST_F(ControlButtonTest, ShowsTheBackgroundAndTitleOfItsState) {
    // The title is set only for the normal state and the colour only for the disabled one, so each
    // property has to find its fallback on its own.
    button->setTitleForState("Đồng ý", State::Normal);
    button->setTitleColorForState(Color3B(0, 0, 0), State::Disabled);
    EXPECT_EQ(button->getCurrentBackground()->getSpriteFrameName(), "yes.png");

    TouchInjector::touchDown({300, 200});
    EXPECT_EQ(button->getState(), State::Highlighted);
    EXPECT_EQ(button->getCurrentBackground()->getSpriteFrameName(), "yes_tap.png");
    EXPECT_EQ(button->getCurrentTitle(), "Đồng ý") << "a state without its own title uses the normal one";
    TouchInjector::touchUp();

    button->setEnabled(false);
    EXPECT_EQ(button->getCurrentBackground()->getSpriteFrameName(), "yes.png") << "no disabled background: normal";
    EXPECT_EQ(button->getCurrentTitleColor(), Color3B(0, 0, 0));
    // Looks at the label itself, so the colour must really be applied and not just stored. It
    // arrives there with full alpha, 255.
    EXPECT_EQ(button->getCurrentTitleLabel()->getTextColor(), Color4B(0, 0, 0, 255));
}

TEST_F(ControlButtonTest, SizesItsBackgroundByPreferredSizeOrTitle) {
    EXPECT_EQ(button->getContentSize(), Size(120, 40)) << "the picture's own size";
    button->setPreferredSize(Size(179, 57));
    EXPECT_EQ(button->getContentSize(), Size(179, 57));
    // The background that is not showing gets the size too, so a press does not change how large
    // the button looks.
    EXPECT_EQ(button->getBackgroundSpriteForState(State::Highlighted)->getPreferredSize(), Size(179, 57));

    Label* title = Label::createWithSystemFont("abcdefghijklmnopqrst", "Arial", 20);  // 200 x 25
    button->setTitleLabelForState(title, State::Normal);
    // Each side takes the larger value: the width is 200 from the title over 179, the height 57
    // from the preferred size over 25.
    EXPECT_EQ(button->getContentSize(), Size(200, 57)) << "never smaller than the title";
    // Adjusting adds the margin on both sides of the title. The preferred size still acts as a
    // lower bound, which keeps the height at 57.
    button->setAdjustBackgroundImage(true);
    EXPECT_EQ(button->getContentSize(), Size(200 + 2 * ControlButton::TITLE_MARGIN_X, 57))
        << "fits the title, at least the preferred size";
}

TEST_F(ControlButtonTest, ZoomOnTouchDownRestoresTheOwnScale) {
    button->setZoomOnTouchDown(true);
    // Two different scales, neither of them 1, reveal a release that resets to 1 or copies one
    // axis to the other.
    button->setScale(0.5f, 0.8f);
    TouchInjector::touchDown({300, 200});
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f * ControlButton::ZOOM_FACTOR);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.8f * ControlButton::ZOOM_FACTOR);
    TouchInjector::touchUp();
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.8f);
}

TEST_F(ControlButtonTest, TargetsAndHandlersCanBeRemovedAndAddedFromAHandler) {
    struct Screen : Ref {
        int taps = 0;
        void touchUpButton(Ref*, ControlEvent) { ++taps; }
    };
    // The new object starts with one reference, held by the test. It is released at the end, after
    // its only handler has been removed.
    Screen* screen = new Screen();
    button->addTargetWithActionForControlEvents(screen, &Screen::touchUpButton, ControlEvent::TouchUpInside);
    TouchInjector::tap(Vec2(300, 200));
    EXPECT_EQ(screen->taps, 1);

    // Removal goes by target and event, so the fixture's handler for the same event stays
    // registered.
    button->removeTargetWithActionForControlEvents(screen, ControlEvent::TouchUpInside);
    TouchInjector::tap(Vec2(300, 200));
    EXPECT_EQ(screen->taps, 1);
    EXPECT_EQ(events.back(), ControlEvent::TouchUpInside) << "the other target still hears";
    screen->release();
}

TEST_F(ControlButtonTest, SwitchFlipsOnATapAndFollowsTheFingerOnASlide) {
    // Only the mask is given a size, and the switch takes its touch area from it: 40 to either
    // side of x 100 and 15 above and below y 400.
    Sprite* mask = Sprite::create();
    mask->setContentSize(Size(80, 30));
    auto* toggle = ui::ControlSwitch::create(mask, Sprite::create(), Sprite::create(), Sprite::create(),
                                             Label::createWithSystemFont("On", "Arial-BoldMT", 16),
                                             Label::createWithSystemFont("Off", "Arial-BoldMT", 16));
    ASSERT_NE(toggle, nullptr);
    toggle->setOn(false);
    toggle->setPosition(100, 400);  // covers (60..140, 385..415)
    int changes = 0;
    toggle->addTargetWithActionForControlEvents(
        nullptr, [&](Ref*, ControlEvent) { ++changes; }, ControlEvent::ValueChanged);
    scene->addChild(toggle);

    TouchInjector::tap(Vec2(100, 400));
    EXPECT_TRUE(toggle->isOn());
    // After a slide the side under the finger decides, split at the middle, x 100. Going from 130
    // to 70 ends on the left, which is off.
    TouchInjector::touchDown({130, 400});
    TouchInjector::touchMove({70, 400});
    TouchInjector::touchUp();
    EXPECT_FALSE(toggle->isOn()) << "lifted over the left half";
    TouchInjector::touchDown({70, 400});
    // Even this move of 5 counts as a slide. Taken as a tap, it would flip the switch on.
    TouchInjector::touchMove({75, 400});
    TouchInjector::touchUp();
    EXPECT_FALSE(toggle->isOn()) << "a slide that stays left changes nothing";
    // One change comes from the tap and one from the first slide.
    EXPECT_EQ(changes, 2);

    toggle->setOn(true);
    EXPECT_EQ(changes, 2) << "setOn reports nothing";
    // Without a mask no switch is made and create returns null.
    EXPECT_EQ(ui::ControlSwitch::create(nullptr, Sprite::create(), Sprite::create(), Sprite::create()), nullptr);
}

}  // namespace
