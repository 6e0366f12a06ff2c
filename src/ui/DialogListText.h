#pragma once

#include <string>

#include "engine/Geometry.h"
#include "ui/BaseWarningDialog.h"

// A long text under a title, in a scrolling area; closed by the frame's close button.
class DialogListText : public BaseWarningDialog {
public:
    // Autoreleased; null when init fails. The caller adds it to a scene and calls showDialog.
    static DialogListText* create(std::string title, std::string text);
    using BaseWarningDialog::init;
    bool init(std::string title, std::string text);
    engine::ui::Layout* createComponent() override;

protected:
    DialogListText();

    engine::ui::Layout* component = nullptr;
    engine::Size size;
    std::string text;
};
