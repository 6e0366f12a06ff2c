#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Scale9Sprite;
}  // namespace engine

// One tappable cell of a NewUIGridView: up to three nine-slice pictures (normal, pressed, disabled)
// and a touch listener of its own that never swallows, so a scroll container below still scrolls.
// The cell is positioned by its centre.
class NewUIGirdViewCell : public engine::Layer {
public:
    enum StatusButton { NORMAL = 0, PRESSED = 1, DISABLED = 2 };

    // Pictures from image files; an empty normal name gives an empty picture, empty pressed and
    // disabled names give none.
    static NewUIGirdViewCell* create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled);
    static NewUIGirdViewCell* create();
    // Pictures from sprite frames; `capInsets` applies to the normal picture when it is not empty.
    static NewUIGirdViewCell* createWithSpriteFrame(const std::string& normal, const std::string& pressed,
                                                    const std::string& disabled, const engine::Rect& capInsets);
    ~NewUIGirdViewCell() override;

    using engine::Layer::init;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
    bool initWithSpriteFrame(const std::string& normal, const std::string& pressed, const std::string& disabled,
                             const engine::Rect& capInsets);

    // The object travels with the cell. setData takes over one reference of the caller's, which the
    // cell gives back when it is destroyed or handed another object.
    virtual engine::Ref* getData() const { return data_; }
    virtual void setData(engine::Ref* data);
    virtual bool getTouchEnable() const { return touchEnable_; }
    virtual void setTouchEnable(bool enable) { touchEnable_ = enable; }

    void setStatusButton(StatusButton status);
    StatusButton getStatusButton() const { return status_; }
    void hightlight() { setStatusButton(PRESSED); }
    void unHighlight() { setStatusButton(NORMAL); }
    void setEnable(bool enable) { setStatusButton(enable ? NORMAL : DISABLED); }
    // New names; the pictures themselves stay as they were built.
    void setPath(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void setScaleButton(float scale);
    float getScaleButton() const { return scaleButton_; }
    void setOpacityButton(int opacity);
    void reSize(const engine::Size& size);

    // Pop in and out one after another, by tag.
    void effectScaleIn();
    void effectScaleOut();

    void eventTouchBegan();
    void eventTouchEnd();
    void processTouch();

    engine::Scale9Sprite* getNormalImage() const { return normal_; }
    engine::Scale9Sprite* getPressedImage() const { return pressed_; }
    engine::Scale9Sprite* getDisabledImage() const { return disabled_; }

    std::function<void(engine::Node*)> callbackTouchNode;
    std::function<void(int)> callbackTouchBegan;
    std::function<void(int)> callbackTouchEnd;

    std::string getTypeName() const override { return "NewUIGirdViewCell"; }

protected:
    NewUIGirdViewCell() = default;

private:
    template <class Make>
    bool build(const std::string& normal, const std::string& pressed, const std::string& disabled, Make make);
    engine::Scale9Sprite* addHiddenImage(engine::Scale9Sprite* image);

    engine::Scale9Sprite* normal_ = nullptr;
    engine::Scale9Sprite* pressed_ = nullptr;
    engine::Scale9Sprite* disabled_ = nullptr;
    std::string normalName_;
    std::string pressedName_;
    std::string disabledName_;
    StatusButton status_ = NORMAL;
    float scaleButton_ = 1.0f;
    engine::Ref* data_ = nullptr;
    bool touchEnable_ = true;
    engine::EventListenerTouchOneByOne* listener_ = nullptr;
};
