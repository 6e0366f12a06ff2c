/*
 * Builds a one-button notice on BaseDialog: init stores the message, the base then calls back into
 * createBody_UI to lay it out, and the button is added last.
 */
#include "ui/NewDialogOK.h"

#include "Utils/LanguageHelper.h"
#include "engine/Create.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

NewDialogOK* NewDialogOK::create(std::string title, std::string content) {
    auto* dialog = new NewDialogOK();
    return engine::finishCreate(dialog, dialog->init(title, content));
}

bool NewDialogOK::init(std::string title, std::string contentValue) {
    // The body builder, which BaseDialog::init calls, reads the content.
    content = contentValue;
    if (!BaseDialog::init(title)) return false;
    LanguageHelper* language = LanguageHelper::getInstance();
    setup_OK_Button(language->getString("OK"));
    return true;
}

void NewDialogOK::createBody_UI() {
    engine::ui::Text* message = createMessage(content);
    // The body is a third wider than the message: 300 gives 300 * 4 / 3 = 400.
    createMessageBody(message, message->getContentSize().width * 4.0f / 3.0f);
}
