#pragma once

#include <functional>
#include <string>

#include "engine/ui/CheckBox.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
namespace ui {
class ListView;
class Text;
}  // namespace ui
}  // namespace engine

// The lobby's slide-in settings panel, built from the editor layout "Layer_Settings.csb": the
// invitation and vibration switches, the effects and music volumes, the language, the fan page,
// telephone and mail support and log-out. Closed, its layout waits outside the panel's area to the
// right; open, it covers the panel's area and swallows every touch, and a touch outside it closes it.
class PanelSettingGame : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "Layer_Settings.csb";
    // The settings the support and fan-page rows use.
    static constexpr const char* kSupportPhoneKey = "SupportPhoneNumber";
    static constexpr const char* kSupportLineKey = "SupportLine";
    static constexpr const char* kFanPageKey = "FanPageUrl";
    static constexpr int kTagLanguagePicker = 111;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kSlideSeconds = 0.5f;

    static PanelSettingGame* create();
    bool init() override;

    virtual std::function<void()> getOnReload() const { return onReload_; }
    virtual void setOnReload(std::function<void()> callback) { onReload_ = std::move(callback); }

    void show();
    void dismiss();
    // After a language change: the owner's reload, then this panel's texts.
    void onReload();
    void ReloadAllText();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void valueChanged(engine::Ref* sender, engine::ui::Control::EventType event);
    void onSliderEvent(engine::Ref* sender, engine::ui::Slider::EventType event);
    void onTouchPanelSetting(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBox::EventType event);
    void createControlSwitch(engine::Node* row, std::string name, bool on);

    int getMusicVolume() const { return musicVolume_; }
    int getEffectsVolume() const { return effectsVolume_; }
    engine::Node* getLayoutRoot() const { return layoutRoot_; }
    bool isOpen() const;

    std::string getTypeName() const override { return "PanelSettingGame"; }

private:
    PanelSettingGame();

    void createUI();
    void buildRows();
    engine::Node* row(const std::string& name) const;
    // The named node inside the named row, or null (logged) when the layout lacks it.
    engine::Node* rowChild(const std::string& rowName, const std::string& childName) const;
    void setRowIcon(const std::string& rowName, const std::string& iconName, const std::string& frame);
    void hideCheckBox(const std::string& rowName, const std::string& name);
    void makeTouchArea(engine::Node* node);
    void createSlider(const std::string& rowName, const std::string& name, int percent);
    void setText(const std::string& rowName, const std::string& textName, const std::string& text, bool khmer);
    void openLanguagePicker(engine::Node* area);

    engine::Node* layoutRoot_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    int musicVolume_ = 100;
    int effectsVolume_ = 100;
    std::function<void()> onReload_;
};
