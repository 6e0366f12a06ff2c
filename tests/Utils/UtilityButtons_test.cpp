/*
 * Builds buttons through the Utility helpers and checks them by their properties and by injected
 * touches. The scene is the callback target: its handlers only append the received event to a
 * vector, which the tests compare after each touch. The fixture registers the button frames and
 * runs the scene before a test body starts, and a test adds its button to that scene before
 * touching it. The stored language index steers the fonts: 1 moves titles and texts to a system
 * font, while the tests under 0 and 2 see the bundled ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TouchInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Text.h"
#include "support/EngineScope.h"

using engine::ui::Control;
using engine::ui::Widget;

namespace {

class Screen : public engine::Scene {
public:
    // init() runs before autorelease() hands the reference to the pool, so callers must not
    // release the result themselves.
    static Screen* create() {
        auto* screen = new Screen();
        screen->init();
        screen->autorelease();
        return screen;
    }
    void touchUpButton(engine::Ref* sender, Control::EventType event) { controlEvents.push_back(event); }
    void touchButton(engine::Ref* sender, Widget::TouchEventType type) { touchEvents.push_back(type); }

    // Events are kept in order of arrival and are not cleared between touches, so the counts in a
    // test add up.
    std::vector<Control::EventType> controlEvents;
    std::vector<Widget::TouchEventType> touchEvents;
};

class UtilityButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->setFrameSize(engine::Size(960, 640));
        engine::Director::getInstance()->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::NoBorder);
        // The 100 by 40 size matters: a control button built without a title is expected to take
        // it over.
        engine::SpriteFrameCache::getInstance()->registerFrame("button_square_blue.png", engine::Size(100, 40));
        engine::SpriteFrameCache::getInstance()->registerFrame("button_square_blue_tap.png", engine::Size(100, 40));
        screen = Screen::create();
        engine::Director::getInstance()->runWithScene(screen);
    }
    // Writes the index straight into the settings. Text built or converted afterwards follows it,
    // which lets the Khmer test switch from 1 to 0 midway.
    void storeIndex(int index) {
        engine::Settings::getInstance()->setInteger(LanguageHelper::kLanguageIndexKey, index);
    }

    EngineScope scope;
    Screen* screen = nullptr;
};

}  // namespace

TEST_F(UtilityButtonsTest, AControlButtonFiresOnlyForATouchReleasedInside) {
    auto* normal = engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue.png");
    auto* pressed = engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue_tap.png");
    engine::Label* title = engine::Label::createWithTTF("Xếp Xong", "fonts/Roboto-Bold.ttf", 25);
    engine::ui::ControlButton* button = Utility::createButton(title, normal, pressed, screen, &Screen::touchUpButton);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(button));  // handed to the engine like its creates
    EXPECT_EQ(button->getTitleLabelForState(Control::State::Normal), title);
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::Highlighted), pressed);
    // With both of these off, the pressed look comes from the highlighted sprite alone.
    EXPECT_FALSE(button->doesAdjustBackgroundImage());
    EXPECT_FALSE(button->getZoomOnTouchDown());
    button->setPosition(200, 200);
    screen->addChild(button);

    engine::TouchInjector::tap(button);
    EXPECT_EQ(screen->controlEvents, std::vector<Control::EventType>{Control::EventType::TouchUpInside});

    // The touch begins on the button, centred near (200, 200), and ends far away at (900, 600).
    // The count therefore stays at the one event left by the tap above.
    engine::TouchInjector::touchDown(engine::TouchInjector::worldCentre(button));
    engine::TouchInjector::touchUp(engine::Vec2(900, 600));
    EXPECT_EQ(screen->controlEvents.size(), 1u);
}

TEST_F(UtilityButtonsTest, AControlButtonWithoutTitleOrPressedLookTakesItsBackgroundSize) {
    auto* normal = engine::Scale9Sprite::createWithSpriteFrameName("button_square_blue.png");
    // Null is accepted for both the title and the pressed sprite; the title then reads as empty
    // text and the size comes from the normal sprite.
    engine::ui::ControlButton* button = Utility::createButton(nullptr, normal, nullptr, screen, &Screen::touchUpButton);
    EXPECT_EQ(button->getCurrentTitle(), "");
    EXPECT_EQ(button->getContentSize(), engine::Size(100, 40));
}

TEST_F(UtilityButtonsTest, UIButtonsUseFramesAndLoadTheDisabledOneOnlyWhenNamed) {
    engine::ui::Button* plain =
        Utility::createButtonWithNoText(screen, &Screen::touchButton, engine::Size(179, 57), "button_square_blue.png",
                                        "button_square_blue_tap.png", "");
    EXPECT_EQ(plain->getNormalPicture().getName(), "button_square_blue.png");
    EXPECT_EQ(plain->getNormalPicture().getResType(), Widget::TextureResType::Plist);
    EXPECT_EQ(plain->getPressedPicture().getName(), "button_square_blue_tap.png");
    EXPECT_FALSE(plain->getDisabledPicture().isLoaded());
    // Scale9 is what lets the 100 by 40 frame fill the requested 179 by 57.
    EXPECT_TRUE(plain->isScale9Enabled());
    EXPECT_EQ(plain->getContentSize(), engine::Size(179, 57));
    plain->setPosition(300, 300);
    screen->addChild(plain);
    // A widget button reports both halves of a tap, unlike the control button above, whose handler
    // hears only the release inside.
    engine::TouchInjector::tap(plain);
    EXPECT_EQ(screen->touchEvents,
              (std::vector<Widget::TouchEventType>{Widget::TouchEventType::Began, Widget::TouchEventType::Ended}));

    // The language is pinned before the button is built, because the title's font depends on it.
    storeIndex(2);
    engine::ui::Button* titled = Utility::createButtonWithText(
        screen, &Screen::touchButton, "Nhận", engine::Size(120, 50), "button_square_blue.png",
        "button_square_blue_tap.png", "button_square_blue_disabled.png");
    EXPECT_EQ(titled->getTitleText(), "Nhận");
    EXPECT_EQ(titled->getTitleFontName(), "fonts/Roboto-Bold.ttf");
    EXPECT_FLOAT_EQ(titled->getTitleFontSize(), 22);
    // SetUp() registers no frame under this name, so only the stored name is checked, not a
    // picture or its size.
    EXPECT_EQ(titled->getDisabledPicture().getName(), "button_square_blue_disabled.png");
}

TEST_F(UtilityButtonsTest, KhmerTitlesAndTextsMoveToTheSystemFont) {
    storeIndex(1);
    engine::ui::Button* button =
        Utility::createButtonWithText(screen, &Screen::touchButton, "Nhận", engine::Size(120, 50),
                                      "button_square_blue.png", "button_square_blue_tap.png", "");
    // The font is read from the title's renderer, which shows the kind of label actually drawn.
    engine::Label* title = button->getTitleRenderer();
    EXPECT_EQ(title->getKind(), engine::Label::Kind::SystemFont);
    EXPECT_EQ(title->getSystemFontName(), "arial");
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 22);
    // The height is 1.6 times the font size: 35.2 for size 22 here, and 32 for the size 20 text
    // below. The width stays 0.
    EXPECT_EQ(title->getDimensions(), engine::Size(0, 22 * 1.6f));

    // The conversion replaces even a Khmer font file by the system font, and keeps the font size.
    engine::ui::Text* text = engine::ui::Text::create("Số dư:", "fonts/KhmerOS.ttf", 20);
    LanguageHelper::getInstance()->convertUITextKhmer(text);
    EXPECT_EQ(text->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(text->getFontSize(), 20);
    EXPECT_EQ(text->getTextAreaSize(), engine::Size(0, 32));

    // Under index 0 the same call changes neither the font nor the text area.
    storeIndex(0);
    engine::ui::Text* latin = engine::ui::Text::create("Số dư:", "fonts/Roboto-Regular.ttf", 20);
    LanguageHelper::getInstance()->convertUITextKhmer(latin);
    EXPECT_EQ(latin->getFontName(), "fonts/Roboto-Regular.ttf");
    EXPECT_EQ(latin->getTextAreaSize(), engine::Size(0, 0));
}
