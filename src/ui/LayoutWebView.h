#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
namespace ui {
class ControlButton;
class WebView;
}  // namespace ui
}  // namespace engine

// A screen-sized layer with a top bar, a close button and one web view loading a page; while shown
// it takes every touch, so nothing below reacts. The page closes it by navigating to any address of
// the "quenfold" scheme. Addresses come from the server, so only http and https pages are opened.
// Positioned by its centre.
class LayoutWebView : public engine::Layer {
public:
    static constexpr int kWebViewTag = 10;
    static constexpr const char* kCallbackScheme = "quenfold";

    static LayoutWebView* create();
    bool init() override;

    // Shows the layer with a new web view loading `url`; an address that is not http or https is
    // refused and logged, and the layer stays as it was.
    void visible(const std::string& url);
    void invi();
    void callbackFromJS(engine::ui::WebView* view, const std::string& url);
    void onTouchUp(engine::Ref* sender, engine::ui::Control::EventType event);
    void StartLoading(engine::ui::WebView* view, const std::string& url);
    void LoadFinish(engine::ui::WebView* view, const std::string& url);

    engine::ui::WebView* getWebView() const;
    engine::Sprite* getBar() const { return bar_; }
    engine::ui::ControlButton* getCloseButton() const { return closeButton_; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

    std::string getTypeName() const override { return "LayoutWebView"; }

protected:
    LayoutWebView() = default;

private:
    engine::EventListenerTouchOneByOne* listener_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::ui::ControlButton* closeButton_ = nullptr;
};
