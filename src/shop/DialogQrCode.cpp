#include "shop/DialogQrCode.h"

DialogQrCode* DialogQrCode::create(std::string title, std::string text) {
    auto* dialog = new DialogQrCode();
    if (!dialog->init()) {
        dialog->release();
        return nullptr;
    }
    dialog->title_ = std::move(title);
    dialog->text_ = std::move(text);
    dialog->setVisible(false);
    dialog->autorelease();
    return dialog;
}

void DialogQrCode::showDialog() { setVisible(true); }
