#pragma once

#include <string>

namespace engine::ui {

class EditBox;

// Hears what the player does with an edit box's keyboard.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    // The keyboard went away (its return key or otherwise); follows editBoxEditingDidEnd.
    virtual void editBoxReturn(EditBox* box) = 0;
};

}  // namespace engine::ui
