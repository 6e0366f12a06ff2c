#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class Scale9Sprite;
class Touch;
namespace ui {
class ControlButton;
}  // namespace ui
}  // namespace engine

// What the framed dialogs (UIEmptyDialog, UIDialogCustom) share: a dim layer that takes every
// touch, a nine-slice frame of `sizeDialog` and its showing and hiding. The dialog, its dim layer and
// its frame share one centre, the dialog's position. Each subclass adds its title and buttons.
//
// Once the closing animation has started, the buttons built with whileOpen do nothing, so one press
// sends one request; showing the dialog again makes them live again. An override of autoRemove or
// autoDisable calls the base's.
class FramedDialog : public engine::Layer {
public:
    FramedDialog();

    // Claims every touch that reaches the dialog.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    virtual engine::Label* getYesTitle() const { return yesTitle; }
    virtual void setYesTitle(engine::Label* label) { yesTitle = label; }
    virtual engine::ui::ControlButton* getBtnYes() const { return btnYes; }
    virtual void setBtnYes(engine::ui::ControlButton* button) { btnYes = button; }
    virtual engine::ui::ControlButton* getBtnCancle() const { return btnCancle; }
    virtual void setBtnCancle(engine::ui::ControlButton* button) { btnCancle = button; }
    virtual engine::ui::ControlButton* getBtnClose() const { return btnClose; }
    virtual void setBtnClose(engine::ui::ControlButton* button) { btnClose = button; }
    // Hidden at once, touch listener off.
    virtual void disableDialog();
    // The closing animation (fade and shrink), then disableDialog; the dialog stays a child.
    virtual void autoRemove();
    // As autoRemove without the shrink.
    virtual void autoDisable();
    // The entrance again, after the dialog was hidden.
    virtual void showDialog();

    void enableDialog();
    void setEventTouchEnable(bool enabled);
    void afterFadeRemove();

protected:
    // From autoRemove or autoDisable until the dialog is shown again.
    bool isClosing() const { return closing; }
    // A button handler of this dialog (of subclass T) that runs only while the dialog is not closing.
    template <class T>
    engine::ui::Control::Handler whileOpen(void (T::*handler)(engine::Ref*, engine::ui::Control::EventType)) {
        T* self = static_cast<T*>(this);
        return [self, handler](engine::Ref* sender, engine::ui::Control::EventType event) {
            if (!self->isClosing()) (self->*handler)(sender, event);
        };
    }
    // The layer, its touch listener, the dim layer and the frame (entering); false only when the
    // layer fails to initialise.
    bool buildFrame();

    engine::Label* yesTitle = nullptr;
    engine::ui::ControlButton* btnYes = nullptr;
    engine::ui::ControlButton* btnCancle = nullptr;
    engine::ui::ControlButton* btnClose = nullptr;
    engine::LayerColor* layerDim = nullptr;
    engine::Size sizeDialog;
    engine::Scale9Sprite* bgDialog = nullptr;
    engine::Label* lbTitle = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    bool closing = false;
};
