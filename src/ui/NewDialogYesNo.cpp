/*
 * Builds a two-button question on BaseDialog: init stores the message, the base calls back into
 * createBody_UI, and the two buttons follow once that has succeeded.
 */
#include "ui/NewDialogYesNo.h"

#include "Utils/LanguageHelper.h"
#include "engine/Create.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

NewDialogYesNo* NewDialogYesNo::create(std::string title, std::string content) {
    auto* dialog = new NewDialogYesNo();
    return engine::finishCreate(dialog, dialog->init(title, content));
}

bool NewDialogYesNo::init(std::string title, std::string contentValue) {
    // The body builder, which BaseDialog::init calls, reads the content.
    content = contentValue;
    if (!BaseDialog::init(title)) return false;
    LanguageHelper* language = LanguageHelper::getInstance();
    setup_YesNo_Button(language->getString("Đồng ý"), language->getString("Không"));
    return true;
}

void NewDialogYesNo::createBody_UI() {
    engine::ui::Text* message = createMessage(content);
    // Uses the frame's full width, so the frame must exist before the body is built.
    createMessageBody(message, frame->getContentSize().width);
}
