#include "shop/DialogQrCode.h"

#include "engine/Create.h"

DialogQrCode* DialogQrCode::create(std::string title, std::string text) {
    auto* dialog = new DialogQrCode();
    if (!engine::finishCreate(dialog, dialog->init())) return nullptr;
    dialog->title_ = std::move(title);
    dialog->text_ = std::move(text);
    dialog->setVisible(false);
    return dialog;
}

void DialogQrCode::showDialog() { setVisible(true); }
