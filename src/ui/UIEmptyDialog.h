#pragma once

#include <string>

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

// The older framed dialog: a dim layer that takes every touch, a nine-slice frame with a title, a
// Yes button ("OK", tag 1), a Cancel button ("Hủy", tag 2) and a hidden close button (tag 0). A
// subclass may set `sizeDialog` before it calls init(title), then adds its content to the frame and
// overrides touchUpButton for its OK button. The dialog, its dim layer and its frame share one
// centre, the dialog's position.
//
// Made with `new` (one reference held by the creator) or by a subclass's create.
class UIEmptyDialog : public engine::Layer {
public:
    UIEmptyDialog();
    using engine::Layer::init;
    // Builds the dim layer, frame, title and buttons; false only when the layer fails to initialise.
    bool init(std::string title);

    // Claims every touch that reaches the dialog.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    virtual engine::Label* getNoTitle() const { return noTitle; }
    virtual void setNoTitle(engine::Label* label) { noTitle = label; }
    virtual engine::Label* getYesTitle() const { return yesTitle; }
    virtual void setYesTitle(engine::Label* label) { yesTitle = label; }
    virtual engine::ui::ControlButton* getBtnYes() const { return btnYes; }
    virtual void setBtnYes(engine::ui::ControlButton* button) { btnYes = button; }
    virtual engine::ui::ControlButton* getBtnCancle() const { return btnCancle; }
    virtual void setBtnCancle(engine::ui::ControlButton* button) { btnCancle = button; }
    virtual engine::ui::ControlButton* getBtnClose() const { return btnClose; }
    virtual void setBtnClose(engine::ui::ControlButton* button) { btnClose = button; }
    // All three buttons: Cancel (2) and close (0) close the dialog; every button plays the tap sound.
    virtual void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event);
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

    static constexpr int kTagButtonClose = 0;
    static constexpr int kTagButtonYes = 1;
    static constexpr int kTagButtonCancel = 2;

protected:
    engine::Label* noTitle = nullptr;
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
    void createTitle(const std::string& title);
    void createButtons();
};
