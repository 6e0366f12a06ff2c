#pragma once

#include <string>

#include "ui/BaseDialog.h"

// The standard confirmation: a title, a wrapped message, Yes ("Đồng ý") and No ("Không").
class NewDialogYesNo : public BaseDialog {
public:
    // Autoreleased; null when init fails.
    static NewDialogYesNo* create(std::string title, std::string content);
    using BaseDialog::init;
    bool init(std::string title, std::string content);
    void createBody_UI() override;

protected:
    NewDialogYesNo() = default;
    std::string content;
};
