#pragma once

#include <string>

#include "ui/BaseDialog.h"

// The standard notice: a title, a wrapped message and one Ok button.
class NewDialogOK : public BaseDialog {
public:
    // Autoreleased; null when init fails.
    static NewDialogOK* create(std::string title, std::string content);
    using BaseDialog::init;
    bool init(std::string title, std::string content);
    void createBody_UI() override;

protected:
    NewDialogOK() = default;
    std::string content;
};
