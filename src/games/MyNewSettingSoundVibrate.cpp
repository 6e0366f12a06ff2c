/*
 * Cycles one button through three states and keeps the saved sound and vibration switches in step
 * with it. The constructor derives the first state from the saved settings, init stacks three
 * hidden buttons, and changeState reveals the one for the current state and writes its switches. A
 * tap sets toggleState and goes through changeState again, so picture and settings change in one
 * place. Because init ends in changeState, creating the button writes the settings too.
 */
#include "games/MyNewSettingSoundVibrate.h"

#include "Utils/Configure.h"
#include "Utils/PhoneHelper.h"
#include "Utils/Utility.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Scale9Sprite.h"
#include "engine/Settings.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr int kFullPercent = 100;

// The switch pair that one state stands for. The table below is indexed by the state constants, so
// its order must follow them: entry 1, for kStateVibrate, is sound off and vibration on.
struct StateSwitches {
    bool sound;
    bool vibrate;
};

// Indexed by state.
constexpr StateSwitches kSwitches[] = {{true, true}, {false, true}, {false, false}};

// A volume that was never saved counts as 100, so a fresh installation is audible. One channel is
// enough: music at 0 with effects at 30 gives true.
bool anyVolumeAboveZero() {
    engine::Settings* settings = engine::Settings::getInstance();
    return settings->getInteger(Configure::kMusicPercentKey, kFullPercent) > 0 ||
           settings->getInteger(Configure::kEffectPercentKey, kFullPercent) > 0;
}

void playTap() { engine::AudioEngine::getInstance()->playEffect(MyNewSettingSoundVibrate::kTapSound); }

}  // namespace

MyNewSettingSoundVibrate* MyNewSettingSoundVibrate::create() {
    auto* toggle = new MyNewSettingSoundVibrate();
    return engine::finishCreate(toggle, toggle->init());
}

MyNewSettingSoundVibrate::MyNewSettingSoundVibrate() : toggleState(startingState()) {}

// The checks run in order and the first match wins. Sound on with music at 50 gives kStateSound
// whatever vibration says; sound on with both volumes at 0 gives it just when vibration is on as
// well.
int MyNewSettingSoundVibrate::startingState() {
    const Configure* settings = Configure::shareInstance();
    const bool sound = settings->getSound();
    const bool vibrate = settings->getVibrate();
    if (sound && anyVolumeAboveZero()) return kStateSound;
    if (sound && vibrate) return kStateSound;
    if (!sound && vibrate) return kStateVibrate;
    // Silent when sound is off, and also when it is on with both volumes at 0 and vibration off: the
    // player hears and feels nothing either way, and vibration is not switched on unasked.
    return kStateSilent;
}

bool MyNewSettingSoundVibrate::init() {
    if (!Layer::init()) return false;
    soundButton = addButton("button_sound.png", "button_sound_tap.png", kStateSound);
    silentButton = addButton("button_silent.png", "button_silent_tap.png", kStateSilent);
    vibrateButton = addButton("button_vibrate.png", "button_vibrate_tap.png", kStateVibrate);
    // The layer takes the size of one button, since the three lie on top of each other and do not
    // sit side by side.
    setContentSize(soundButton->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Has to follow the three addButton calls, because it uses all three pointers and finds the
    // button to show by its tag.
    changeState();
    return true;
}

engine::ui::ControlButton* MyNewSettingSoundVibrate::addButton(const char* normal, const char* pressed, int tag) {
    engine::ui::ControlButton* button = Utility::createButton(
        nullptr, engine::Scale9Sprite::createWithSpriteFrameName(normal),
        engine::Scale9Sprite::createWithSpriteFrameName(pressed), this, &MyNewSettingSoundVibrate::OnTouchUp);
    const engine::Size size = button->getContentSize();
    button->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // Starts hidden; changeState decides which button shows. The tag given below is the state, and
    // both getChildByTag and OnTouchUp depend on it.
    button->setVisible(false);
    addChild(button, 0, tag);
    return button;
}

void MyNewSettingSoundVibrate::OnTouchUp(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    switch (button->getTag()) {
        case kStateSound:
            // Played before changeState switches the sound off at the end of this method;
            // afterwards the tap would fall under the silent setting.
            playTap();
            PhoneHelper::sharedInstace()->vibrate("1");
            toggleState = kStateVibrate;
            break;
        case kStateVibrate:
            toggleState = kStateSilent;
            break;
        case kStateSilent:
            toggleState = kStateSound;
            playTap();
            break;
        default:
            // Leaves without changeState, so an unknown tag changes neither the picture nor the
            // settings.
            return;
    }
    changeState();
}

void MyNewSettingSoundVibrate::changeState() {
    for (engine::ui::ControlButton* button : {soundButton, silentButton, vibrateButton}) button->setVisible(false);
    // Protects both the child lookup and the index into kSwitches. For a state outside the range
    // the saved switches stay as they were.
    if (toggleState < kStateSound || toggleState > kStateSilent) return;
    getChildByTag(toggleState)->setVisible(true);
    const StateSwitches& switches = kSwitches[toggleState];
    Configure::shareInstance()->setSound(switches.sound);
    Configure::shareInstance()->setVibrate(switches.vibrate);
}
