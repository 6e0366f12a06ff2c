#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

// A button drawn as one sprite whose frame follows its state (normal, pressed, disabled). Its
// swallowing touch listener sits at a fixed priority its creator gives, not in scene-graph order;
// a touch that travels more than 15 points in either axis no longer fires it. Only the button's own
// visibility counts for touches. Positioned by its centre.
class NewUIButton : public engine::Layer {
public:
    enum StatusButton { NORMAL = 0, PRESSED = 1, DISABLED = 2 };
    static constexpr float kTapTravel = 15.0f;

    // Empty names mean no such frame.
    static NewUIButton* create(const std::string& normal, const char* pressed, int priority,
                               const std::string& disabled);
    static NewUIButton* create();
    ~NewUIButton() override;

    using engine::Layer::init;
    bool init(const std::string& normal, const char* pressed, int priority, const std::string& disabled);

    void setEnable(bool enable);
    bool isEnable() const { return enabled_; }
    void setStatusButton(StatusButton status);
    StatusButton getStatusButton() const { return status_; }
    void setPath(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void setScaleButton(float scale);
    float getScaleButton() const { return scaleButton_; }
    void setOpacityButton(int opacity);

    engine::Sprite* getSprite() const { return sprite_; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

    std::function<void(engine::Node*)> callbackTouch;

    std::string getTypeName() const override { return "NewUIButton"; }

protected:
    NewUIButton() = default;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded();

    engine::Sprite* sprite_ = nullptr;
    std::string normalName_;
    std::string pressedName_;
    std::string disabledName_;
    StatusButton status_ = NORMAL;
    float scaleButton_ = 1.0f;
    bool enabled_ = true;
    bool moved_ = false;
    engine::Vec2 touchStart_;
    engine::Vec2 touchPoint_;
    engine::EventListenerTouchOneByOne* listener_ = nullptr;
};
