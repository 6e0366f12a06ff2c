#include "scenes/rewards/NewDialogDailyReward.h"

#include "Utils/LanguageHelper.h"
#include "engine/ui/Text.h"

NewDialogDailyReward* NewDialogDailyReward::create(std::string title) {
    auto* dialog = new NewDialogDailyReward();
    if (!dialog->init(std::move(title))) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool NewDialogDailyReward::init(std::string title) {
    if (!BaseDialog::init(std::move(title))) return false;
    setup_OK_Button(LanguageHelper::getInstance()->getString("OK"));
    return true;
}

void NewDialogDailyReward::createBody_UI() {
    engine::ui::Text* message = createMessage("");
    createMessageBody(message, frameNaturalSize().width);
}
