#pragma once

#include <string>

#include "ui/BaseDialog.h"

// Placeholder of the daily-reward dialog: a layout dialog with its title and an Ok button that
// reports to its delegate; the reward ladder comes with the rewards work.
class NewDialogDailyReward : public BaseDialog {
public:
    // Autoreleased; null when init fails.
    static NewDialogDailyReward* create(std::string title);
    using BaseDialog::init;
    bool init(std::string title);
    void createBody_UI() override;

protected:
    NewDialogDailyReward() = default;
};
