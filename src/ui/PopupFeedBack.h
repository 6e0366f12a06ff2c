#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
namespace ui {
class Button;
class ImageView;
}  // namespace ui
}  // namespace engine

class FeedBackModel;

// A bar that slides down across the top of the screen with a bouncing icon, a feedback text and
// agree and decline buttons; either button slides it up and removes it. It reports nothing.
class PopupFeedBack : public engine::ui::Layout {
public:
    static constexpr const char* kChime = "Sound/general/VanMoi.mp3";

    // Autoreleased; null when init fails. The model is not kept alive by the pop-up.
    static PopupFeedBack* create(const engine::Size& size, FeedBackModel* model);
    using engine::ui::Layout::init;
    virtual bool init(const engine::Size& size, FeedBackModel* model);

    void createEventListener();
    void createBackground();
    void createIconFreeBack();
    void createButtons();
    void createTextFeebBack(const std::string& text);
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void show();
    void dismiss();
    void callBackAction();

protected:
    PopupFeedBack() = default;

    engine::ui::ImageView* bar = nullptr;
    engine::ui::ImageView* icon = nullptr;
    engine::ui::Button* agreeButton = nullptr;
    engine::ui::Button* declineButton = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    FeedBackModel* model = nullptr;
};
