/*
 * Drives the settings panel and its language picker with injected touches, then checks stored
 * settings, audio volumes, messages to the host and widget state. The fixture puts a fresh scene
 * on the director, and a test then calls buildPanel() and, where touches matter, openPanel(),
 * which waits out the fade. Widgets are found by name inside their list row, while the picker is
 * found by tag on screenLayer, since it is not a child of the panel. The panel, screenLayer and
 * two counters are shared between helpers and tests, so a test that swaps the screen must point
 * those members at the new nodes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Utils/Configure.h"
#include "Utils/PhoneHelper.h"
#include "engine/AudioEngine.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/ui/ControlSwitch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/Main/PanelMultipleLanguage.h"
#include "scenes/Main/PanelSettingGame.h"
#include "scenes/Main/UIItemLanguage.h"
#include "scenes/MainTestBed.h"

namespace {

// The settings panel in a screen of its own, over a full-screen catcher that counts the touches
// that reach it.
class SettingsPanelTest : public MainTestBed {
protected:
    void SetUp() override { useScreenHeight(kHeight); }

    // Frame size and design size are set alike, so touch points and layout sizes share one scale.
    // The call replaces the whole scene, so a panel or picker from an earlier call must not be
    // used afterwards; call buildPanel() again. The catcher is added to the scene and not to
    // screenLayer, which keeps it out of searches made under screenLayer.
    void useScreenHeight(float height) {
        director()->setFrameSize(engine::Size(kWidth, height));
        director()->setDesignResolutionSize(kWidth, height, engine::ResolutionPolicy::NoBorder);
        screenLayer = engine::Layer::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screenLayer);
        addTouchCatcher(scene);
        director()->replaceScene(scene);
        step();
    }
    // Places the panel flush with the right edge of the visible area: its x is the visible width
    // less its own width of 400. The panel is still closed on return, so tests can look at the
    // state before show(). Calling this again overwrites the panel member without removing the
    // earlier panel from its parent.
    PanelSettingGame* buildPanel() {
        panel = PanelSettingGame::create();
        panel->setPosition(director()->getVisibleSize().width - panel->getContentSize().width, 0.0f);
        panel->setOnReload([this] { ++ownerReloads; });
        screenLayer->addChild(panel, 100, NewMainScene::kTagMainScene_PanelSetting);
        return panel;
    }
    // Waits for the full fade, because the position and opacity of the layout root are checked,
    // and rows touched, on the assumption that the panel has arrived.
    void openPanel() {
        panel->show();
        advance(PanelSettingGame::kFadeSeconds);
    }
    // Compares the names of the list's own items, not of their descendants. Gives null when no
    // item matches, but needs a built panel, since the list that is found is used at once.
    engine::Node* row(const std::string& name) const {
        for (engine::ui::Widget* item : engine::NodeQuery::findByType<engine::ui::ListView>(panel)->getItems()) {
            if (item->getName() == name) return item;
        }
        return nullptr;
    }
    // Looks up a widget below one named row. The result is null when the row is missing, when the
    // row holds no such name, or when the widget is of another type, so an ASSERT_NE against null
    // covers all three.
    template <class Widget>
    Widget* inRow(const std::string& rowName, const std::string& name) const {
        engine::Node* found = row(rowName);
        return found != nullptr ? dynamic_cast<Widget*>(engine::NodeQuery::findByName(found, name)) : nullptr;
    }
    engine::Node* languageArea() const { return inRow<engine::Node>("panel_language", "panel_change_language"); }
    // Null until the language area has been touched. It depends on screenLayer being the node that
    // holds the panel, which is why the main screen test reassigns that member.
    PanelMultipleLanguage* picker() const {
        return dynamic_cast<PanelMultipleLanguage*>(screenLayer->getChildByTag(PanelSettingGame::kTagLanguagePicker));
    }
    // The world point at `fraction` of the slider's bar.
    static engine::Vec2 alongSlider(engine::ui::Slider* slider, float fraction) {
        // A fraction of 0.25 on a bar 200 wide gives local x = 50, at half the bar's height,
        // before the conversion to world space. The fraction is not clamped, so callers keep it
        // between 0 and 1.
        const engine::Size& size = slider->getContentSize();
        return slider->convertToWorldSpace(engine::Vec2(size.width * fraction, size.height / 2));
    }

    // Parent of the panel and the place where the picker is looked up.
    engine::Layer* screenLayer = nullptr;
    PanelSettingGame* panel = nullptr;
    // Raised by the callback that buildPanel() installs; a panel obtained in another way does not
    // change it.
    int ownerReloads = 0;
    int touchesBeneath = 0;

private:
    // The z-order of -1 puts the catcher beneath screenLayer, and its listener takes its priority
    // from the scene graph, so nodes drawn above are offered a touch first. A touch is counted
    // here when nothing above has swallowed it.
    void addTouchCatcher(engine::Scene* scene) {
        engine::Layer* catcher = engine::Layer::create();
        scene->addChild(catcher, -1);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBeneath;
            // Returning true claims the touch, which swallowing requires.
            return true;
        };
        engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, catcher);
    }
};

}  // namespace

TEST_F(SettingsPanelTest, BuiltClosedFromTheLayoutWithItsSwitchesTextsAndHiddenCheckBoxes) {
    buildPanel();

    EXPECT_EQ(panel->getContentSize(), engine::Size(400, kHeight));
    // Positions are relative to the panel, so x = 400 is exactly one panel width to the right of
    // the open position.
    EXPECT_EQ(panel->getLayoutRoot()->getPosition(), engine::Vec2(400, 0)) << "closed: outside its own area";
    EXPECT_FALSE(panel->isOpen());
    auto* invite = inRow<engine::ui::ControlSwitch>("panel_invite", "toogle_invite");
    auto* vibrate = inRow<engine::ui::ControlSwitch>("panel_viberate", "toogle_viberate");
    ASSERT_NE(invite, nullptr);
    ASSERT_NE(vibrate, nullptr);
    EXPECT_FALSE(invite->isOn());
    EXPECT_TRUE(vibrate->isOn());
    // The first element spells out its pair type because nothing can be deduced from the bare
    // braces of the other two; they take the type of the first.
    for (const auto& [rowName, box] : {std::pair<const char*, const char*>{"panel_invite", "checkbox_invite"},
                                       {"panel_viberate", "checkbox_viberate"},
                                       {"panel_fb", "checkbox_fb"}}) {
        EXPECT_FALSE(inRow<engine::Node>(rowName, box)->isVisible()) << box;
    }
    // These are the English strings, so the expectations hold only while English is the language
    // in force.
    const std::pair<const char*, const char*> texts[] = {
        {"txt_header_option", "Options"}, {"txt_sound", "Sound"},         {"txt_background_music", "Music"},
        {"txt_logout", "Log out"},        {"txt_email", "Email Support"}, {"txt_current_language", "English"}};
    for (const auto& [name, shown] : texts) {
        // The cast gives null both for a missing name and for a widget that is not a Text, and the
        // assertion stops the test before the string is read.
        auto* widget = dynamic_cast<engine::ui::Text*>(engine::NodeQuery::findByName(panel, name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->getString(), shown) << name;
    }
}

TEST_F(SettingsPanelTest, SlidersStartAtThePersistedVolumesOrAtZeroWithSoundOffLeavingThePersistedValues) {
    // Three situations: nothing stored gives 100 on both sliders, stored values of 70 and 40 show
    // as they are, and the same stored values with sound off show as 0.
    const struct {
        bool persist;
        bool soundOn;
        int effects;
        int music;
    } cases[] = {{false, true, 100, 100}, {true, true, 70, 40}, {true, false, 0, 0}};
    for (const auto& setup : cases) {
        SCOPED_TRACE(testing::Message() << "persisted " << setup.persist << ", sound " << setup.soundOn);
        engine::Settings* settings = engine::Settings::getInstance();
        // Settings outlive a pass of the loop, so both keys are cleared first; otherwise a pass
        // without stored values could read those of an earlier one.
        settings->remove(Configure::kEffectPercentKey);
        settings->remove(Configure::kMusicPercentKey);
        if (setup.persist) {
            settings->setInteger(Configure::kEffectPercentKey, 70);
            settings->setInteger(Configure::kMusicPercentKey, 40);
        }
        // Has to come before buildPanel(), because the sliders are checked without the panel ever
        // being shown.
        Configure::shareInstance()->setSound(setup.soundOn);

        buildPanel();

        EXPECT_EQ(inRow<engine::ui::Slider>("panel_sound", "slider_sound")->getPercent(), setup.effects);
        EXPECT_EQ(inRow<engine::ui::Slider>("panel_sound_bg", "slider_sound_bg")->getPercent(), setup.music);
        // Showing 0 for muted sound must not be written back, or the user's 70 and 40 would be
        // lost when sound is turned on again.
        if (setup.persist) {
            EXPECT_EQ(settings->getInteger(Configure::kEffectPercentKey), 70);
            EXPECT_EQ(settings->getInteger(Configure::kMusicPercentKey), 40);
        }
        // Takes this panel away so that the next pass has a single panel under the tag.
        panel->removeFromParent();
    }
}

TEST_F(SettingsPanelTest, MovingASliderPersistsAndAppliesItsVolumeAtOnceEvenWithSoundOff) {
    Configure::shareInstance()->setSound(false);
    buildPanel();
    openPanel();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();

    auto* effects = inRow<engine::ui::Slider>("panel_sound", "slider_sound");
    // One touch at a quarter of the bar has to show up in two scales: 25 as a percentage in the
    // slider, the settings and the panel, and 0.25 in the audio engine.
    engine::TouchInjector::tap(alongSlider(effects, 0.25f));
    EXPECT_EQ(effects->getPercent(), 25);
    EXPECT_EQ(engine::Settings::getInstance()->getInteger(Configure::kEffectPercentKey), 25);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.25f);
    EXPECT_EQ(panel->getEffectsVolume(), 25);

    auto* music = inRow<engine::ui::Slider>("panel_sound_bg", "slider_sound_bg");
    // The drag starts at 0.5 and ends at 0.8, so a stored 80 shows that the value follows the
    // movement and does not stay where the finger went down.
    engine::TouchInjector::touchDown(alongSlider(music, 0.5f));
    engine::TouchInjector::touchMove(alongSlider(music, 0.8f));
    engine::TouchInjector::touchUp(alongSlider(music, 0.8f));
    EXPECT_EQ(engine::Settings::getInstance()->getInteger(Configure::kMusicPercentKey), 80);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.8f);
    EXPECT_EQ(engine::Settings::getInstance()->getInteger(Configure::kEffectPercentKey), 25)
        << "each slider its own key";
    EXPECT_FALSE(Configure::shareInstance()->getSound()) << "the sliders leave the sound switch alone";
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(SettingsPanelTest, OpenItSwallowsEveryTouchAndATouchOutsideClosesIt) {
    buildPanel();
    openPanel();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(panel->getLayoutRoot()->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(panel->getLayoutRoot()->getOpacity(), 255);

    engine::TouchInjector::tap(engine::Vec2(kWidth - 5, 5));  // below the last row, inside the panel
    EXPECT_TRUE(panel->isOpen());

    engine::TouchInjector::tap(engine::Vec2(100, 300));
    // The open flag drops with the touch itself, while the layout root needs the fade time to
    // reach its closed position.
    EXPECT_FALSE(panel->isOpen());
    advance(PanelSettingGame::kFadeSeconds);
    EXPECT_EQ(panel->getLayoutRoot()->getPosition(), engine::Vec2(400, 0));
    EXPECT_EQ(touchesBeneath, 0) << "the closing touch reaches nothing beneath";

    engine::TouchInjector::tap(engine::Vec2(100, 300));
    // This also proves that the catcher works, without which the zero counted above would mean
    // nothing.
    EXPECT_EQ(touchesBeneath, 1) << "a closed panel takes no touches";
}

TEST_F(SettingsPanelTest, SupportRowsCallMailOrOpenTheFanPageAndLogOutKeepsThePanelOpen) {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setString(PanelSettingGame::kSupportPhoneKey, "1900 1234");
    settings->setString(PanelSettingGame::kFanPageKey, "https://example.com/fanpage");
    settings->setString(PhoneHelper::kSupportEmailKey, "help@example.com");
    // Each predicate asks for exactly one message, so a row that acts twice on one touch fails as
    // well as a row that does nothing.
    const struct {
        const char* row;
        bool closes;
        std::function<bool(TestHost&)> hostWasAsked;
    } cases[] = {
        {"panel_support", true,
         [](TestHost& host) {
             auto commands = host.commands();
             return commands.size() == 1 && commands[0].command == 2 && commands[0].first == "1900 1234";
         }},
        {"panel_email", true,
         [](TestHost& host) {
             auto mails = host.channelMessages("MailHelper");
             return mails.size() == 1 && mails[0].params().text("_to") == "help@example.com";
         }},
        {"panel_fb", false,
         [](TestHost& host) {
             auto pages = host.channelMessages("openBrowser");
             return pages.size() == 1 && pages[0].params().text("url") == "https://example.com/fanpage";
         }},
        {"panel_logout", false,
         [](TestHost& host) {
             auto sent = host.sentMessages();
             return sent.size() == 1 && sent[0].has_loginmsg() && sent[0].loginmsg().command() == LOGOUT;
         }},
    };
    logIn();
    buildPanel();
    for (const auto& touch : cases) {
        SCOPED_TRACE(touch.row);
        // Rows marked as closing leave the panel shut, so it is shown again before each touch.
        openPanel();
        // Comes right before the touch, so that messages from logging in are not counted with the
        // single logout message.
        clearSent();

        EXPECT_TRUE(engine::TouchInjector::tap(row(touch.row)));

        EXPECT_TRUE(touch.hostWasAsked(client.host()));
        EXPECT_EQ(panel->isOpen(), !touch.closes);
        EXPECT_EQ(dynamic_cast<engine::ui::Layout*>(row(touch.row))->getBackGroundColorType(),
                  engine::ui::Layout::BackGroundColorType::None)
            << "the highlight of the touch goes when it ends";
    }
}

TEST_F(SettingsPanelTest, TheLanguageAreaOpensOnePickerBelowItInTheUpperHalfAndAboveItInTheLowerHalf) {
    const struct {
        float screenHeight;
        bool downwards;
    } cases[] = {{kHeight, false}, {2 * kHeight, true}};
    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.screenHeight);
        // Replacing the scene also drops the previous pass's panel and picker, so the count of one
        // picker below starts afresh.
        useScreenHeight(screen.screenHeight);
        buildPanel();
        openPanel();

        engine::TouchInjector::tap(languageArea());
        // The second touch comes while the picker may already exist and must not add another one.
        engine::TouchInjector::tap(languageArea());

        ASSERT_NE(picker(), nullptr);
        EXPECT_EQ(engine::NodeQuery::findAllByType<PanelMultipleLanguage>(screenLayer).size(), 1u);
        EXPECT_EQ(picker()->isOpensDownwards(), screen.downwards);
        const engine::Size& area = languageArea()->getContentSize();
        // Three rows, each three quarters of the area's height: an area 40 high gives rows of 30
        // and a picker 90 high.
        EXPECT_EQ(picker()->getContentSize(), engine::Size(area.width, 3 * area.height * 3 / 4));
        // The lower left corner of the area in world space. The picker is a child of screenLayer,
        // so its own position can be compared with this directly.
        const engine::Vec2 corner = languageArea()->convertToWorldSpace(engine::Vec2::ZERO);
        const float pickerTop = picker()->getPositionY() + picker()->getContentSize().height;
        // The picker touches the area without a gap: opening down, its top edge meets the area's
        // bottom; opening up, its bottom edge meets the area's top.
        if (screen.downwards) {
            EXPECT_FLOAT_EQ(pickerTop, corner.y);
        } else {
            EXPECT_FLOAT_EQ(picker()->getPositionY(), corner.y + area.height);
        }
        EXPECT_FLOAT_EQ(picker()->getPositionX(), corner.x);
        EXPECT_TRUE(panel->isOpen());
    }
}

TEST(LanguagePickerOrderTest, KhmerIsAlwaysTheRowNearestTheSettingsRow) {
    EngineScope scope;
    const struct {
        // With rows 30 high the expected y runs 60, 30, 0 from top to bottom. CAM is therefore at
        // 60 when the picker opens downwards and at 0 when it opens upwards, next to the area in
        // both cases.
        bool downwards;
        std::vector<int> topToBottom;
    } cases[] = {{true, {CAM, ENG, VN}}, {false, {VN, ENG, CAM}}};
    for (const auto& order : cases) {
        PanelMultipleLanguage* picker = PanelMultipleLanguage::create(150, 30, order.downwards);
        for (size_t i = 0; i < order.topToBottom.size(); ++i) {
            engine::Node* row = picker->getListLayer()->getChildByTag(order.topToBottom[i]);
            ASSERT_NE(row, nullptr);
            EXPECT_FLOAT_EQ(row->getPositionY(), static_cast<float>(2 - i) * 30) << order.downwards;
        }
    }
}

class LanguagePickerTest : public SettingsPanelTest {
protected:
    // Returns null when the touch opened no picker, so tests assert on the result before they use
    // rowOf(), which needs an existing picker.
    PanelMultipleLanguage* openPicker() {
        buildPanel();
        openPanel();
        engine::TouchInjector::tap(languageArea());
        advance(PanelMultipleLanguage::kShowSeconds);
        return picker();
    }
    // Rows carry their language constant as tag, so the lookup does not depend on the order in
    // which they are shown.
    UIItemLanguage* rowOf(int language) const {
        return dynamic_cast<UIItemLanguage*>(picker()->getListLayer()->getChildByTag(language));
    }
    // The default of -1 tells an empty setting apart from a stored index of 0.
    static int storedLanguage() {
        return engine::Settings::getInstance()->getInteger(LanguageHelper::kLanguageIndexKey, -1);
    }
};

TEST_F(LanguagePickerTest, NothingStoredMarksEnglishAndTheChoiceIsStoredWhenTheTouchEndsOnItsRow) {
    // Must run before the picker is built, since the marked row is decided from what is stored.
    LanguageTables::useShippedFreshInstall();
    ASSERT_NE(openPicker(), nullptr);
    EXPECT_TRUE(rowOf(ENG)->getIsFocus());
    EXPECT_EQ(rowOf(ENG)->getBackGroundColorType(), engine::ui::Layout::BackGroundColorType::Solid);
    EXPECT_EQ(rowOf(ENG)->getLabel()->getTextColor(), engine::Color4B::BLACK);
    EXPECT_EQ(picker()->getListLayer()->getOpacity(), 150);

    engine::TouchInjector::touchDown(engine::TouchInjector::worldCentre(rowOf(VN)));
    EXPECT_EQ(storedLanguage(), -1) << "nothing is chosen while the finger is down";
    EXPECT_TRUE(rowOf(ENG)->getIsFocus());

    engine::TouchInjector::touchUp();

    EXPECT_EQ(storedLanguage(), VN);
    EXPECT_TRUE(rowOf(VN)->getIsFocus());
    EXPECT_FALSE(rowOf(ENG)->getIsFocus());
    EXPECT_EQ(rowOf(ENG)->getLabel()->getTextColor(), engine::Color4B::WHITE);
    EXPECT_EQ(ownerReloads, 1);
    // After a choice the picker is hidden and its listener disabled, but the node stays on the
    // layer, so picker() is still not null here.
    EXPECT_FALSE(picker()->getListLayer()->isVisible());
    EXPECT_FALSE(picker()->getPickerListener()->isEnabled());
    EXPECT_TRUE(panel->isOpen());
}

TEST_F(LanguagePickerTest, ACancelledTouchChangesNothing) {
    ASSERT_NE(openPicker(), nullptr);

    engine::TouchInjector::touchDown(engine::TouchInjector::worldCentre(rowOf(CAM)));
    engine::TouchInjector::touchCancel();

    // Unlike the fresh install case, English is already stored at the start, so ENG and not -1
    // means that nothing was written.
    EXPECT_EQ(storedLanguage(), ENG);
    EXPECT_FALSE(rowOf(CAM)->getIsFocus());
    EXPECT_TRUE(rowOf(ENG)->getIsFocus());
    EXPECT_EQ(ownerReloads, 0);
    EXPECT_TRUE(picker()->getListLayer()->isVisible());
}

TEST_F(LanguagePickerTest, ChoosingTheMarkedLanguageAgainReloadsAgain) {
    ASSERT_NE(openPicker(), nullptr);

    engine::TouchInjector::tap(rowOf(ENG));

    EXPECT_EQ(storedLanguage(), ENG);
    EXPECT_TRUE(rowOf(ENG)->getIsFocus());
    // Choosing the current language is not short-cut: the owner is still told to reload.
    EXPECT_EQ(ownerReloads, 1);
}

TEST_F(LanguagePickerTest, ATouchOutsideOnlyHidesThePicker) {
    ASSERT_NE(openPicker(), nullptr);

    // The point is outside the picker but within the settings panel, below its rows.
    engine::TouchInjector::tap(engine::Vec2(kWidth - 5, 5));

    EXPECT_FALSE(picker()->getListLayer()->isVisible());
    EXPECT_TRUE(panel->isOpen()) << "the settings panel beneath stays open";
    EXPECT_EQ(storedLanguage(), ENG);
    EXPECT_EQ(ownerReloads, 0);
}

TEST_F(LanguagePickerTest, ChoosingAnotherLanguageOnTheMainScreenRewritesThePanelInIt) {
    logIn();
    openMainScreen();
    // The helpers work on these two members, so they are pointed at the main screen's own panel
    // and at the layer that will hold its picker.
    panel = main->getPanelSetting();
    screenLayer = main;
    openPanel();
    engine::TouchInjector::tap(languageArea());
    advance(PanelMultipleLanguage::kShowSeconds);
    ASSERT_NE(picker(), nullptr);

    engine::TouchInjector::tap(rowOf(VN));

    // Finds the widget by name on every call, so the strings are read from whatever the panel
    // holds after the choice.
    auto shown = [this](const char* name) {
        return dynamic_cast<engine::ui::Text*>(engine::NodeQuery::findByName(panel, name))->getString();
    };
    EXPECT_EQ(shown("txt_logout"), "Đăng xuất");
    EXPECT_EQ(shown("txt_current_language"), "Tiếng Việt");
}
