#pragma once

#include <string>
#include <utility>

#include "engine/Layer.h"

// Placeholder of the QR-code dialog: it keeps its title and text and becomes visible when shown;
// the code itself comes with the shop work.
class DialogQrCode : public engine::Layer {
public:
    // Autoreleased; null when the layer cannot be initialised.
    static DialogQrCode* create(std::string title, std::string text);

    virtual void showDialog();
    const std::string& getTitle() const { return title_; }
    const std::string& getText() const { return text_; }

private:
    DialogQrCode() = default;

    std::string title_;
    std::string text_;
};
