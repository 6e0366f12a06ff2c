#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scale9Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class InviteDelegate;
class InviteGameObj;

// The banner of a friend's invitation to a table: it slides down at the top right of the screen,
// names the friend, the game and the stake, counts 15 seconds down and offers accept and decline.
// Accept hands over to the delegate; decline and the end of the count only close the banner.
// Once the banner slides out its buttons do nothing.
//
// Made with `new`, then init, which reads the player controller's current invitation. The banner
// holds a reference on each node it keeps, from init (or its setter) to its destruction.
class PanelInvite : public engine::Layer {
public:
    static constexpr int kCountDownSeconds = 15;
    static constexpr int kTagYes = 1;
    static constexpr int kTagNo = 2;

    PanelInvite() = default;
    ~PanelInvite() override;
    // False when the layer fails or the player controller holds no invitation.
    bool init() override;

    virtual engine::Scale9Sprite* getbg() const { return bg_; }
    virtual void setbg(engine::Scale9Sprite* frame) { hold(bg_, frame); }
    virtual engine::Label* getLabel_Name() const { return labelName_; }
    virtual void setLabel_Name(engine::Label* label) { hold(labelName_, label); }
    virtual engine::Label* getLabel_Content() const { return labelContent_; }
    virtual void setLabel_Content(engine::Label* label) { hold(labelContent_, label); }
    virtual engine::Label* getLabel_Money() const { return labelMoney_; }
    virtual void setLabel_Money(engine::Label* label) { hold(labelMoney_, label); }
    virtual engine::ui::ControlButton* getButtonYes() const { return buttonYes_; }
    virtual void setButtonYes(engine::ui::ControlButton* button) { hold(buttonYes_, button); }
    virtual engine::ui::ControlButton* getButtonNo() const { return buttonNo_; }
    virtual void setButtonNo(engine::ui::ControlButton* button) { hold(buttonNo_, button); }
    virtual engine::Label* getTimer() const { return timer_; }
    virtual void setTimer(engine::Label* label) { hold(timer_, label); }
    virtual int getCountDown() const { return countDown_; }
    virtual void setCountDown(int seconds) { countDown_ = seconds; }
    virtual InviteDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(InviteDelegate* delegate) { delegate_ = delegate; }
    // Slides the banner in, plays the chime and starts the count.
    virtual void show();
    // Stops the count, slides the banner out and removes it 1 s later.
    virtual void dismiss();

    void update(float dt) override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchButton(engine::Ref* sender, engine::ui::Control::EventType event);
    void callbackAction();
    void createEventListener();
    void setEventTouchEnable(bool enabled);

private:
    template <class T>
    static void hold(T*& field, T* node) {
        if (field == node) return;
        if (node) node->retain();
        if (field) field->release();
        field = node;
    }
    void buildContent(const InviteGameObj& invitation);
    void buildButtons(float separatorY);
    void buildTimer();

    engine::Scale9Sprite* bg_ = nullptr;
    engine::Label* labelName_ = nullptr;
    engine::Label* labelContent_ = nullptr;
    engine::Label* labelMoney_ = nullptr;
    engine::ui::ControlButton* buttonYes_ = nullptr;
    engine::ui::ControlButton* buttonNo_ = nullptr;
    engine::Label* timer_ = nullptr;
    int countDown_ = kCountDownSeconds;
    InviteDelegate* delegate_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    float elapsed_ = 0.0f;
    bool closing_ = false;
};
