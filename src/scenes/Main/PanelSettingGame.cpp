/*
 * Builds the settings page from an editor layout, slides it in and out, and passes what the user
 * does on its rows to the settings, the audio engine, the phone helper or the login controller.
 * The constructor reads the volumes, init() builds the rows and creates the touch listener, and
 * show() and dismiss() then switch that listener, whose enabled flag doubles as the open state.
 * Rows and their parts are found by node name, and a missing one is logged and skipped. A language
 * change comes back from the picker through onReload(), which refreshes the texts.
 */
#include "scenes/Main/PanelSettingGame.h"

#include "Controller/NewLoginController/NewLoginController.h"
#include "Utils/Configure.h"
#include "Utils/LanguageHelper.h"
#include "Utils/PhoneHelper.h"
#include "engine/AudioEngine.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Settings.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/ui/ControlSwitch.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "scenes/Main/PanelMultipleLanguage.h"
#include "ui/DialogFrameSupport.h"
#include "ui/Main_scene_res.h"

using TexturePacker::Main_scene_res;

namespace {

// Holds the parts of the on/off switches and also the ball of the volume sliders.
constexpr const char* kSwitchFolder = "res/SpriteSheet/MainScene/btn_on_off/";
constexpr const char* kSwitchCaptionFont = "Arial-BoldMT";
constexpr float kSwitchCaptionSize = 16.0f;
constexpr float kThumbScale = 1.15f;
constexpr const char* kEmailText = "Email Support";

// The translated rows: row, text node, language key.
struct TranslatedText {
    const char* row;
    const char* text;
    // The Vietnamese wording is itself the lookup key for LanguageHelper::getString(), so changing
    // a letter here changes which entry is found.
    const char* key;
};
// Row and text names are matched exactly against the layout, so spellings such as "viberate" have
// to stay as the layout has them. The fan page, support and mail rows are not listed because
// ReloadAllText() fills them without a translation key.
constexpr TranslatedText kTranslatedTexts[] = {
    {"panel_header_option", "txt_header_option", "Tuỳ chọn"}, {"panel_invite", "txt_invite", "Chức năng mời chơi"},
    {"panel_viberate", "txt_viberate", "Chế độ rung"},        {"panel_sound", "txt_sound", "Âm thanh"},
    {"panel_sound_bg", "txt_background_music", "Nhạc nền"},   {"panel_language", "txt_language", "Ngôn ngữ"},
    {"panel_header_help", "txt_header_help", "Hỗ trợ"},       {"panel_logout", "txt_logout", "Đăng xuất"},
};

// Row, icon node, frame of the main-screen sheet.
struct RowIcon {
    const char* row;
    const char* icon;
    // Points at a name held by Main_scene_res instead of copying it; buildRows() dereferences it
    // unchecked, so it must not be null.
    const std::string* frame;
};

engine::Sprite* switchPart(const char* file) { return engine::Sprite::create(std::string(kSwitchFolder) + file); }

engine::Label* switchCaption(const char* text) {
    return engine::Label::createWithSystemFont(text, kSwitchCaptionFont, kSwitchCaptionSize);
}

// A null sender, or one that is not a node, gives an empty name.
std::string nameOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? node->getName() : std::string();
}

}  // namespace

PanelSettingGame* PanelSettingGame::create() {
    auto* panel = new PanelSettingGame();
    return engine::finishCreate(panel, panel->init());
}

// With the sound switched off both volumes start at 0, but the stored percentages are left alone.
// A stored 70 shows as 0 on the slider and is still 70 in the settings until that slider is moved.
PanelSettingGame::PanelSettingGame() {
    engine::Settings* settings = engine::Settings::getInstance();
    musicVolume_ = settings->getInteger(Configure::kMusicPercentKey, 100);
    effectsVolume_ = settings->getInteger(Configure::kEffectPercentKey, 100);
    if (!Configure::shareInstance()->getSound()) {
        musicVolume_ = 0;
        effectsVolume_ = 0;
    }
}

// A layout without its list does not make this fail: the listener is still created and the panel
// can open and close, just without working rows.
bool PanelSettingGame::init() {
    if (!Layout::init()) return false;
    createUI();
    touchListener_ = DialogFrameSupport::createSwallowingListener(
        this, [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); });
    return true;
}

void PanelSettingGame::createUI() {
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    layoutRoot_ = engine::ui::LayoutReader::createNodeFromFile(kLayoutFile);
    const float rootWidth = layoutRoot_->getContentSize().width;
    // The layout keeps its designed width and is stretched to the visible height; the panel and
    // the list then take the same size.
    layoutRoot_->setContentSize(engine::Size(rootWidth, visibleHeight));
    setContentSize(layoutRoot_->getContentSize());
    addChild(layoutRoot_);
    // This is the closed position, one full width to the right: a layout 400 wide waits at x = 400
    // and show() moves it to x = 0.
    layoutRoot_->setPosition(rootWidth, 0.0f);

    list_ = dynamic_cast<engine::ui::ListView*>(layoutRoot_->getChildByName("listview"));
    if (list_ == nullptr) {
        engine::Log::write("PanelSettingGame::createUI: the layout has no list \"listview\"");
        return;
    }
    list_->setContentSize(layoutRoot_->getContentSize());
    buildRows();
    ReloadAllText();
}

// Joins the rows of the layout to their icons, switches, sliders and touch handlers. It needs
// list_, because row() searches there, and it should run once, since each run would add another
// pair of switches.
void PanelSettingGame::buildRows() {
    const RowIcon icons[] = {
        {"panel_invite", "ic_invite", &Main_scene_res::ic_notification},
        {"panel_viberate", "ic_viberate", &Main_scene_res::ic_viberate},
        {"panel_sound", "ic_sound", &Main_scene_res::ic_sound},
        {"panel_sound_bg", "ic_bg_music", &Main_scene_res::ic_sound_bg},
        {"panel_language", "ic_language", &Main_scene_res::icon_ngonngu},
        {"panel_fb", "ic_fb", &Main_scene_res::ic_fb},
        {"panel_support", "ic_support", &Main_scene_res::ic_support},
        {"panel_email", "ic_email", &Main_scene_res::ic_support},
        {"panel_logout", "ic_logout", &Main_scene_res::ic_logout},
    };
    for (const RowIcon& icon : icons) setRowIcon(icon.row, icon.icon, *icon.frame);

    if (engine::Node* invite = row("panel_invite")) createControlSwitch(invite, "toogle_invite", false);
    if (engine::Node* vibrate = row("panel_viberate")) createControlSwitch(vibrate, "toogle_viberate", true);
    // The switches added above take the place of these boxes, which are hidden but stay in the
    // tree, so the lookup by name below still finds them.
    hideCheckBox("panel_invite", "checkbox_invite");
    hideCheckBox("panel_viberate", "checkbox_viberate");
    hideCheckBox("panel_fb", "checkbox_fb");
    if (auto* invite = dynamic_cast<engine::ui::CheckBox*>(rowChild("panel_invite", "checkbox_invite"))) {
        invite->setSelected(false);
    }

    createSlider("panel_sound", "slider_sound", effectsVolume_);
    createSlider("panel_sound_bg", "slider_sound_bg", musicVolume_);

    // For the language the touch area is a child of the row, for the others the row itself.
    // onTouchPanelSetting() tells them apart by these node names.
    makeTouchArea(rowChild("panel_language", "panel_change_language"));
    for (const char* touchRow : {"panel_fb", "panel_support", "panel_email", "panel_logout"})
        makeTouchArea(row(touchRow));
}

// Searches the list's items in order and returns the first with that name. The log key contains
// the name, so every missing row gets its own message, while repeated lookups, as on each text
// reload, do not fill the log.
engine::Node* PanelSettingGame::row(const std::string& name) const {
    if (list_ != nullptr) {
        for (engine::ui::Widget* item : list_->getItems()) {
            if (item->getName() == name) return item;
        }
    }
    engine::Log::once("PanelSettingGame:" + name, "PanelSettingGame: the layout has no row \"" + name + "\"");
    return nullptr;
}

engine::Node* PanelSettingGame::rowChild(const std::string& rowName, const std::string& childName) const {
    engine::Node* parent = row(rowName);
    if (parent == nullptr) return nullptr;
    engine::Node* child = parent->getChildByName(childName);
    if (child == nullptr) {
        engine::Log::once("PanelSettingGame:" + childName,
                          "PanelSettingGame: the row \"" + rowName + "\" has no \"" + childName + "\"");
    }
    return child;
}

// The cast gives null both for a missing node and for one that is not a sprite; either way the
// layout's own picture stays.
void PanelSettingGame::setRowIcon(const std::string& rowName, const std::string& iconName, const std::string& frame) {
    if (auto* icon = dynamic_cast<engine::Sprite*>(rowChild(rowName, iconName))) icon->setSpriteFrame(frame);
}

void PanelSettingGame::hideCheckBox(const std::string& rowName, const std::string& name) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(rowChild(rowName, name));
    if (box == nullptr) return;
    box->setVisible(false);
    box->addEventListener(
        [this](engine::Ref* sender, engine::ui::CheckBox::EventType event) { onCheckBoxEvent(sender, event); });
}

// Takes the result of row() or rowChild() directly, so null is allowed. The node should also be a
// Layout, since onTouchPanelSetting() ignores senders of other types.
void PanelSettingGame::makeTouchArea(engine::Node* node) {
    auto* area = dynamic_cast<engine::ui::Widget*>(node);
    if (area == nullptr) return;
    area->setTouchEnabled(true);
    area->addTouchEventListener(
        [this](engine::Ref* sender, TouchEventType type) { onTouchPanelSetting(sender, type); });
}

void PanelSettingGame::createSlider(const std::string& rowName, const std::string& name, int percent) {
    auto* slider = dynamic_cast<engine::ui::Slider*>(rowChild(rowName, name));
    if (slider == nullptr) return;
    const std::string ball = std::string(kSwitchFolder) + "switch.png";
    slider->loadSlidBallTextures(ball, ball);
    // Set before the listener is attached, so the starting value can't reach onSliderEvent() and
    // be saved. With the sound off that would replace the stored percentage with 0.
    slider->setPercent(percent);
    slider->addEventListener(
        [this](engine::Ref* sender, engine::ui::Slider::EventType event) { onSliderEvent(sender, event); });
}

void PanelSettingGame::createControlSwitch(engine::Node* rowNode, std::string name, bool on) {
    engine::Sprite* thumb = switchPart("dot_btn_on.png");
    thumb->setScale(kThumbScale);
    engine::ui::ControlSwitch* control = engine::ui::ControlSwitch::create(
        switchPart("bg_btn_on_off.png"), switchPart("mask_left.png"), switchPart("mask_right.png"), thumb,
        switchCaption("On"), switchCaption("Off"));
    control->setName(name);
    // Anchored at the middle of its right edge: in a row of 400 by 60 the switch ends at x = 380
    // and is centred at y = 30, whatever its own width.
    control->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    const engine::Size& rowSize = rowNode->getContentSize();
    control->setPosition(rowSize.width - 20, rowSize.height / 2);
    // The first state is set before the target is added, so valueChanged() is not called for it.
    control->setOn(on);
    control->addTargetWithActionForControlEvents(this, &PanelSettingGame::valueChanged,
                                                 engine::ui::Control::EventType::ValueChanged);
    rowNode->addChild(control);
}

// Sets the text and also the current language's font, which is why rows with untranslated text
// pass through here on a reload too. The Khmer conversion comes last, when the widget has its
// final text and font.
void PanelSettingGame::setText(const std::string& rowName, const std::string& textName, const std::string& text,
                               bool khmer) {
    auto* widget = dynamic_cast<engine::ui::Text*>(rowChild(rowName, textName));
    if (widget == nullptr) return;
    LanguageHelper* language = LanguageHelper::getInstance();
    widget->setString(text);
    widget->setFontName(language->getFontNormal());
    if (khmer) language->convertUITextKhmer(widget);
}

// Reads the language afresh on every call, so it serves both the first fill from createUI() and
// later changes, and calling it again is harmless. The default index 2 matches the picker's
// initial language.
void PanelSettingGame::ReloadAllText() {
    engine::Log::format("PanelSettingGame::ReloadAllText , type_language : %d ",
                        engine::Settings::getInstance()->getInteger(LanguageHelper::kLanguageIndexKey, 2));
    LanguageHelper* language = LanguageHelper::getInstance();
    for (const TranslatedText& entry : kTranslatedTexts) {
        setText(entry.row, entry.text, language->getString(entry.key), true);
    }
    if (auto* facebook = dynamic_cast<engine::ui::Text*>(rowChild("panel_fb", "txt_facebook"))) {
        // Gives the text back unchanged; the call is made for the font that setText() applies.
        setText("panel_fb", "txt_facebook", facebook->getString(), false);
    }
    setText("panel_support", "txt_support", engine::Settings::getInstance()->getString(kSupportLineKey), false);
    setText("panel_email", "txt_email", kEmailText, false);
    engine::Node* area = rowChild("panel_language", "panel_change_language");
    // This text lies one level deeper, inside the touch area, so it takes a second lookup, and the
    // area may be null.
    if (auto* current =
            dynamic_cast<engine::ui::Text*>(area != nullptr ? area->getChildByName("txt_current_language") : nullptr)) {
        current->setString(language->getLanguageName());
    }
}

// Follows the listener, not the animation: it turns true when show() is called and false when
// dismiss() is called, while the layout is still moving.
bool PanelSettingGame::isOpen() const { return touchListener_ != nullptr && touchListener_->isEnabled(); }

// The slide takes 0.5 s and the fade 1 s, so the layout reaches its place at about half opacity
// and goes on brightening. The listener is enabled at once, so touches are already caught during
// the slide. Needs a finished init(), as layoutRoot_ and touchListener_ are used unchecked.
void PanelSettingGame::show() {
    if (list_ != nullptr) list_->jumpToTop();
    layoutRoot_->setOpacity(0);
    layoutRoot_->runAction(engine::Spawn::create(engine::FadeTo::create(kFadeSeconds, 255),
                                                 engine::MoveTo::create(kSlideSeconds, engine::Vec2::ZERO)));
    touchListener_->setEnabled(true);
}

void PanelSettingGame::dismiss() {
    // Disabled before the animation starts, so this listener catches no more touches while the
    // layout slides out.
    touchListener_->setEnabled(false);
    const engine::Vec2 closed(layoutRoot_->getContentSize().width, 0.0f);
    layoutRoot_->runAction(
        engine::Spawn::create(engine::FadeTo::create(kFadeSeconds, 0), engine::MoveTo::create(kSlideSeconds, closed)));
}

void PanelSettingGame::onReload() {
    // The owner may have set no callback, and calling an empty std::function throws.
    if (onReload_) onReload_();
    ReloadAllText();
}

bool PanelSettingGame::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (DialogFrameSupport::touchFallsOn(this, touch)) {
        engine::Log::write("PanelSettingGame::onTouchBegan , disable panel setting game");
    } else {
        dismiss();
    }
    // The touch is claimed in both cases, so the tap that closes the panel does not also press
    // something beneath it.
    return true;
}

void PanelSettingGame::valueChanged(engine::Ref* sender, engine::ui::Control::EventType /*event*/) {
    auto* control = dynamic_cast<engine::ui::ControlSwitch*>(sender);
    if (control == nullptr) return;
    engine::Log::format("PanelSettingGame::valueChanged , %s : %s", control->getName().c_str(),
                        control->isOn() ? "ON" : "OFF");
}

// Saves and applies the volume on every slider event, whatever its type, so there is no separate
// step to confirm it. The slider's name decides which volume changes; a slider with another name
// is logged but changes nothing.
void PanelSettingGame::onSliderEvent(engine::Ref* sender, engine::ui::Slider::EventType /*event*/) {
    auto* slider = dynamic_cast<engine::ui::Slider*>(sender);
    if (slider == nullptr) return;
    const int percent = slider->getPercent();
    // Dividing by 100.0 keeps the fraction: 35 becomes 0.35, where an integer division would give
    // 0.
    const float volume = static_cast<float>(percent / 100.0);
    engine::Log::format("PanelSettingGame::onSliderEvent , volume : %f", volume);
    engine::Settings* settings = engine::Settings::getInstance();
    if (slider->getName() == "slider_sound") {
        engine::Log::format("slider sound , percent : %d", percent);
        effectsVolume_ = percent;
        engine::AudioEngine::getInstance()->setEffectsVolume(volume);
        settings->setInteger(Configure::kEffectPercentKey, percent);
    } else if (slider->getName() == "slider_sound_bg") {
        engine::Log::format("slider sound bg , percent : %d", percent);
        musicVolume_ = percent;
        engine::AudioEngine::getInstance()->setBackgroundMusicVolume(volume);
        settings->setInteger(Configure::kMusicPercentKey, percent);
    }
}

// Began tints the touched row, any other phase clears the tint, and an action needs Ended, so a
// cancelled touch does nothing. The support and mail rows also close the panel; log-out, the fan
// page and the language leave it open.
void PanelSettingGame::onTouchPanelSetting(engine::Ref* sender, TouchEventType type) {
    auto* widget = dynamic_cast<engine::ui::Layout*>(sender);
    if (widget == nullptr) return;
    if (type == TouchEventType::Began) {
        widget->setBackGroundColorType(BackGroundColorType::Solid);
        widget->setBackGroundColor(engine::Color3B(30, 144, 255));
        widget->setBackGroundColorOpacity(40);
        return;
    }
    widget->setBackGroundColorType(BackGroundColorType::None);
    if (type != TouchEventType::Ended) return;

    const std::string& name = widget->getName();
    engine::Settings* settings = engine::Settings::getInstance();
    if (name == "panel_support") {
        engine::Log::write("HelloWorld::onTouchPanelSetting , panel_support");
        PhoneHelper::sharedInstace()->callTo(settings->getString(kSupportPhoneKey));
        dismiss();
    } else if (name == "panel_email") {
        engine::Log::write("HelloWorld::onTouchPanelSetting , panel_email");
        PhoneHelper::sharedInstace()->showMailHelper();
        dismiss();
    } else if (name == "panel_logout") {
        engine::Log::write("HelloWorld::onTouchPanelSetting , panel_logout");
        NewLoginController::getInstance()->request_Logout();
    } else if (name == "panel_fb") {
        engine::Log::write("HelloWorld::onTouchPanelSetting , panel_facebook");
        PhoneHelper::sharedInstace()->openBrowser(settings->getString(kFanPageKey));
    } else if (name == "panel_change_language") {
        openLanguagePicker(widget);
    }
}

// Places the picker under this panel's parent instead of inside the panel, so it does not move
// with the sliding layout and its position has to be converted from world space. Without a parent
// nothing opens.
void PanelSettingGame::openLanguagePicker(engine::Node* area) {
    // The area's lower-left corner: the picker hangs from that edge whatever the area's anchor.
    const engine::Vec2 corner = area->convertToWorldSpace(engine::Vec2::ZERO);
    engine::Log::write("HelloWorld::onTouchPanelSetting , panel_change_language");
    engine::Log::format("pos ( %f , %f ) ", corner.x, corner.y);
    engine::Node* screen = getParent();
    if (screen == nullptr) return;
    // A closed picker stays under the parent, hidden, so the previous one is removed before a new
    // one takes the same tag.
    screen->removeChildByTag(kTagLanguagePicker);
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // The list opens towards the larger part of the screen: with a visible height of 640, a corner
    // at y = 400 opens it downwards and one at y = 200 upwards.
    const bool downwards = corner.y >= visibleHeight / 2;
    const engine::Size& areaSize = area->getContentSize();
    // Picker rows are three quarters of the area's height: an area 60 high gives rows of 45.
    PanelMultipleLanguage* picker = PanelMultipleLanguage::create(areaSize.width, areaSize.height * 3 / 4, downwards);
    picker->setOnReload([this] { onReload(); });
    // Downwards, the picker's top meets the area's lower edge: a corner at y = 400 and a picker
    // 135 high give y = 265. Upwards, its bottom meets the area's upper edge: a corner at y = 200
    // and an area 60 high give y = 260.
    const engine::Vec2 place = downwards ? corner - engine::Vec2(0.0f, picker->getContentSize().height)
                                         : corner + engine::Vec2(0.0f, areaSize.height);
    picker->setPosition(screen->convertToNodeSpace(place));
    picker->setTag(kTagLanguagePicker);
    screen->addChild(picker, 100);
    picker->show();
}

// Anything but Selected counts as 0, and a sender without one of the three names is ignored.
void PanelSettingGame::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBox::EventType event) {
    const std::string name = nameOf(sender);
    const int checked = event == engine::ui::CheckBox::EventType::Selected ? 1 : 0;
    if (name == "checkbox_invite" || name == "checkbox_viberate" || name == "checkbox_fb") {
        engine::Log::format("%s , isChecked : %d", name.c_str(), checked);
    }
}
