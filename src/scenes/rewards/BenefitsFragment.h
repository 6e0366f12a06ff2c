#pragma once

#include <string>

#include "scenes/rewards/BaseFragment.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

class BenefitsDelegate;
class UIBenefitsCell;

// The video-ads panel: a prompt and a "Xem" button that asks the host to open a video ad; the
// host's report that the ad was watched goes to the free-coin layer. It shows its content on the
// dialog's code 11239 only.
class BenefitsFragment : public BaseFragment {
public:
    // The code the dialog sends its panels once a benefits panel exists.
    static constexpr int kShowContentCode = 11239;
    // Enables (payload given) or disables the video row's button.
    static constexpr int kVideoRowCode = 0;

    // Autoreleased; null when the layout fails to initialise.
    static BenefitsFragment* create(const engine::Size& size);

    using BaseFragment::init;
    virtual bool init(const engine::Size& size);
    void showContentView(bool show) override;
    void notification(int code, engine::Ref* payload) override;

    void setBenefitsDelegate(BenefitsDelegate* delegate) { delegate_ = delegate; }
    BenefitsDelegate* getBenefitsDelegate() const { return delegate_; }
    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Button* getWatchButton() const { return watchButton_; }

    std::string getTypeName() const override { return "BenefitsFragment"; }

protected:
    BenefitsFragment() = default;

private:
    void createContentVideoAds();
    // The first benefit row of that kind; none while the panel lists no rows.
    UIBenefitsCell* findBenefitsCellAt(int kind) const;

    engine::ui::ListView* benefitList_ = nullptr;
    engine::ui::Button* watchButton_ = nullptr;
    BenefitsDelegate* delegate_ = nullptr;
};
