/*
 * Builds the running scene that dialog tests start from and gives them helpers to place a dialog,
 * find its parts and count what it lets through. The screen size and scales are set before the
 * pictures are registered and the scene is run, and the touch catcher is added last because it
 * hangs on that scene. A test then adds a dialog above the catcher, sends touches and reads the
 * counter or the tap sounds to see what the dialog did.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineScope.h"
#include "support/FrameStepper.h"
#include "support/LanguageTables.h"

// A running 960 x 720 screen (height ratio 1.125, so a missed ratio shows) with the shipped
// language tables and the dialog pictures registered at known sizes. Under the dialogs lies a
// full-screen catcher that counts the touches reaching it.
class DialogsTestScene : public ::testing::Test {
protected:
    static constexpr float kWidth = 960.0f;
    static constexpr float kHeight = 720.0f;
    // The shown height over the 640-point design height: 720 / 640 = 1.125.
    static constexpr float kRatio = kHeight / 640.0f;
    static constexpr const char* kTapSound = "Sound/general/button_tap.mp3";
    // The natural size of "bg_dialog.png".
    static constexpr float kFrameWidth = 600.0f;
    static constexpr float kFrameHeight = 300.0f;
    // The natural size of the layout dialogs' button pictures.
    static constexpr float kButtonWidth = 160.0f;
    static constexpr float kButtonHeight = 60.0f;

    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(kWidth, kHeight));
        director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::NoBorder);
        Utility::setHeightRatio(kRatio);
        // The two scales differ on purpose of the chosen size: X is 960 / 960 = 1 and Y is 720 /
        // 640 = 1.125, so a dialog that uses one in place of the other gives a different number.
        Utility::sharedUtility()->setScaleX(kWidth / 960.0f);
        Utility::sharedUtility()->setScaleY(kHeight / 640.0f);
        useLanguage(2);
        registerPictures();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        addTouchCatcher();
        // Cleared as the last step, so that taps() counts plays from the test body alone.
        engine::AudioEngine::getInstance()->clearRecord();
    }

    static void useLanguage(int index) { LanguageTables::useShipped(index); }

    // Registers a name with a size only, which lets expected positions be worked out from the
    // numbers given here.
    static void frame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance()->registerFrame(name, engine::Size(width, height));
    }

    static void registerPictures() {
        frame("bg_dialog.png", kFrameWidth, kFrameHeight);
        for (const char* name : {"bg_btn_yes_normal.png", "bg_btn_yes_press.png", "bg_btn_no_normal.png",
                                 "bg_btn_no_press.png", "bg_btn_xanh_normal.png", "bg_btn_xanh_press.png"}) {
            frame(name, kButtonWidth, kButtonHeight);
        }
        for (const char* name :
             {"button_square_blue.png", "button_square_blue_tap.png", "button_square_blue_disabled.png",
              "button_square_green.png", "button_square_green_tap.png", "button_square_red.png",
              "button_square_red_tap.png", "dialog_button_ok_disable.png"}) {
            frame(name, 120.0f, 40.0f);
        }
        frame("button_circle_red.png", 50.0f, 44.0f);
        frame("button_circle_redtap.png", 50.0f, 44.0f);
        frame("button_icon_cross.png", 30.0f, 30.0f);
        frame("dautruong_dialog_inframe.png", 100.0f, 100.0f);
        frame("dialog_textbox_nhapcuoc.png", 200.0f, 40.0f);
        frame("khungloimoi.png", 280.0f, 130.0f);
        frame("separated_line.png", 250.0f, 2.0f);
        frame("button_dongy.png", 70.0f, 30.0f);
        frame("button_tuchoi.png", 70.0f, 30.0f);
        frame("khungsogiay.png", 40.0f, 24.0f);
        frame("icon_gold_new.png", 24.0f, 24.0f);
        frame("icon_chip_new.png", 22.0f, 22.0f);
        frame("topbar_feedback.png", 200.0f, 80.0f);
        frame("topbar_feedback_icon1.png", 40.0f, 40.0f);
    }

    static engine::Vec2 centre() { return engine::Vec2(kWidth / 2.0f, kHeight / 2.0f); }

    // Adds a framed dialog as its creators do: centred on the visible area.
    void addCentred(engine::Node* dialog, int z = 1009, int tag = engine::Node::INVALID_TAG) {
        dialog->setPosition(centre());
        scene->addChild(dialog, z, tag);
    }

    static size_t taps() { return engine::AudioEngine::getInstance()->countPlays(kTapSound); }

    // The world position of a node's anchor point.
    static engine::Vec2 world(const engine::Node* node) {
        // A node's position is given in its parent's space, so the parent does the conversion. The
        // node must therefore have a parent.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    EngineScope scope;
    FrameStepper frames;
    engine::Scene* scene = nullptr;
    // Goes up by one for each touch that begins on the catcher; it stays the same when a dialog
    // swallows the touch.
    int touchesBeneath = 0;

private:
    void addTouchCatcher() {
        engine::Layer* catcher = engine::Layer::create();
        scene->addChild(catcher, 0);
        engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Returning true claims the touch. The lambda holds the fixture's address, so it may run
        // only while the fixture lives.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBeneath;
            return true;
        };
        // Scene graph priority asks nodes drawn in front first, so the catcher at z-order 0 is
        // reached after a dialog has let the touch pass.
        engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, catcher);
    }
};
