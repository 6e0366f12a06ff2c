#pragma once

#include <string>

#include "ui/BaseDialog.h"

// The MoMo dialog: the wallet's QR picture, loaded from a link beside three paragraphs of top-up
// instructions, and a round close button. It only shows; nothing is sent from it. The screen
// behind it is not dimmed.
class DialogQrCode : public BaseDialog {
public:
    // Autoreleased; null when the dialog cannot be initialised.
    static DialogQrCode* create(std::string title, std::string link);
    bool init(std::string title, std::string link);

    void createBody_UI() override;

    const std::string& getLink() const { return link_; }

private:
    DialogQrCode();

    void turnOkIntoCloseButton();
    void addQrPicture();
    void addInstructions();

    std::string link_;
};
