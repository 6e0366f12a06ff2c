#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}  // namespace engine::ui

// The small dialog frame: a full-screen layout with a dark backdrop and a frame with a title and a
// red close button, fitted around the one content layout a subclass hands to addComponent. The
// frame joins the dialog only with its content.
class BaseWarningDialog : public engine::ui::Layout {
public:
    BaseWarningDialog() = default;
    ~BaseWarningDialog() override;
    bool init() override;

    // Touch on: the dialog takes every touch its children do not. No animation.
    virtual void showDialog();
    // Touch off, the backdrop clears at once, the frame fades out in 0.35 s and the dialog empties.
    virtual void dismissDialog();
    // The content layout; none here.
    virtual engine::ui::Layout* createComponent() { return nullptr; }

    void setTitle(std::string title);
    void addComponent(engine::ui::Layout* layout);
    void removeAll();
    void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Text* title = nullptr;
    // Held by the dialog from init on, since it is no child until addComponent.
    engine::ui::ImageView* frame = nullptr;
};
