#include "scenes/rewards/NewDialogDailyReward.h"

#include "Utils/LanguageHelper.h"
#include "engine/Create.h"
#include "engine/ui/Text.h"

NewDialogDailyReward* NewDialogDailyReward::create(std::string title) {
    auto* dialog = new NewDialogDailyReward();
    return engine::finishCreate(dialog, dialog->init(std::move(title)));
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
