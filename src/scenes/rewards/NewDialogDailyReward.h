#pragma once

#include <string>

#include "ui/BaseDialog.h"

// The daily log-in reward: one cell per day of the schedule that came with the log-in answer,
// today's highlighted, and one Receive button, which asks the delegate's onOkBtnAction with the
// dialog's tag (the screen base then asks the server for the reward) and closes the dialog.
class NewDialogDailyReward : public BaseDialog {
public:
    // Autoreleased; null when init fails.
    static NewDialogDailyReward* create(std::string title);
    using BaseDialog::init;
    bool init(std::string title);
    // The row of day cells, read from the log-in controller's record (none before a log-in).
    void createBody_UI() override;

protected:
    NewDialogDailyReward() = default;
};
