#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

class BenefitsDelegate;
class BenefitsModel;

// A benefit row: what it offers, its reward and a button that asks the delegate for the benefit's
// action. The model is not owned and outlives the row. Positioned by its lower left corner.
class UIBenefitsCell : public engine::ui::Layout {
public:
    static constexpr int kTagButton = 1;
    static constexpr const char* kFacebookLogo = "FreeCoin/facebook_logo.png";

    // Autoreleased; null when the layout fails to initialise.
    static UIBenefitsCell* create(float width, float height, float margin, BenefitsModel* model, bool enabled);

    using engine::ui::Layout::init;
    virtual bool init(float width, float height, float margin, BenefitsModel* model, bool enabled);

    void setBenefitsDelegate(BenefitsDelegate* delegate) { delegate_ = delegate; }
    bool checkTypeBenefits(int kind) const;
    // Enabled with a white caption, or disabled with a grey one.
    void setEnableBtn(bool enabled);
    // The model takes the kind and the button is built again.
    void updateStatus(int kind);
    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Button* getButton() const { return button_; }

    std::string getTypeName() const override { return "UIBenefitsCell"; }

protected:
    UIBenefitsCell() = default;

private:
    void createStatus();
    void createButtonAction();

    BenefitsModel* model_ = nullptr;
    BenefitsDelegate* delegate_ = nullptr;
    engine::ui::Button* button_ = nullptr;
    engine::Vec2 buttonPosition_;
    bool enabled_ = false;
};
