#pragma once

#include <functional>
#include <string>

#include "Controller/NewPaymentController/NetworkProviderObj.h"
#include "Controller/NewPaymentController/NewPaymentController.h"
#include "data.pb.h"
#include "shop/PaymentPanelDialog.h"

class PaymentCardInfo;

// The scratch-card panel: on the left what each card value is worth in chips, on the right the
// card's network, code and serial, sent for verification by the send button. The verdict reaches
// the screens through the payment controller, not this panel. Without any network nothing is
// sent. A sent card locks the button until its verdict (11117 or 11116), a server notice, a lost
// connection or the check's time-out, so a double tap sends once and a corrected card can follow
// a refusal at once.
class DialogTheCao : public PaymentPanelDialog {
public:
    // Longer than the operator's check of a card takes.
    static constexpr float kCardCheckSeconds = NewPaymentController::kVerificationAnswerSeconds;

    // Autoreleased; null when the layer cannot be initialised. The card data stays the shop data's.
    static DialogTheCao* create(PaymentCardInfo* cardInfo);
    bool init(PaymentCardInfo* cardInfo);
    using PaymentPanelDialog::init;

    void eventNapBtn() override;

    engine::ui::EditBox* getCodeBox() const { return codeBox_; }
    engine::ui::EditBox* getSerialBox() const { return serialBox_; }
    const engine::RefVector<NetworkProviderObj>& getProviders() const { return providers_; }
    Telco getChosenTelco() const { return chosenTelco_; }
    // A card sent from any card dialog awaits its verdict.
    static bool isSending();
    const std::string& getChosenName() const { return chosenName_; }

    // Assigned by the shop; never called here.
    std::function<void(std::string)> callbackLink;
    // Called first when the player sends a card.
    std::function<void()> callbackNap;

protected:
    engine::RefVector<NewUIGirdViewCell> createProviderDropdownList() override;
    void onTouchUpContent(int index) override;

private:
    DialogTheCao() = default;
    void createTextbox();
    void createButton();
    void createListItems();
    void createHeaders();

    PaymentCardInfo* cardInfo_ = nullptr;
    engine::RefVector<NetworkProviderObj> providers_;
    engine::ui::EditBox* codeBox_ = nullptr;
    engine::ui::EditBox* serialBox_ = nullptr;
    Telco chosenTelco_ = static_cast<Telco>(0);
    std::string chosenName_;
};
