#pragma once

#include <cstdint>
#include <string>

#include "data.pb.h"
#include "ui/UIEmptyDialog.h"

// The pop-up of money the server has just given (or taken): the amount with its money icon and the
// server's description under the title, with a chime and a particle burst for a gain. OK closes it.
class PanelReceiveDailyReward : public UIEmptyDialog {
public:
    static constexpr const char* kGainSound = "Sound/general/GoodHand.mp3";

    PanelReceiveDailyReward(std::string description, MoneyType type);
    bool init() override;
    using UIEmptyDialog::init;
    void setContent(int64_t amount, const char* description);
    void touchUpButton(engine::Ref* sender, engine::ui::Control::EventType event) override;

protected:
    engine::Label* lbDescription = nullptr;
    engine::Label* lbAmount = nullptr;
    std::string description;
    MoneyType moneyType;
};
