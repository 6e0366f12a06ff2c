#pragma once

#include <string>

#include "scenes/rewards/BaseFragment.h"

namespace engine::ui {
class Button;
class EditBox;
}  // namespace engine::ui

// The gift-code panel: a box for a code of at most 15 characters and a "Xác nhận" button that
// sends the box's text as typed, empty or not. The server's verdict reaches the player through the
// screen beneath (money update, server message).
class GiftCodeFragment : public BaseFragment {
public:
    static constexpr int kMaxCodeLength = 15;

    // Autoreleased; null when the layout fails to initialise.
    static GiftCodeFragment* create(const engine::Size& size);

    using BaseFragment::init;
    virtual bool init(const engine::Size& size);
    void showContentView(bool show) override;

    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::EditBox* getCodeBox() const { return codeBox_; }
    engine::ui::Button* getSendButton() const { return sendButton_; }

    std::string getTypeName() const override { return "GiftCodeFragment"; }

protected:
    GiftCodeFragment() = default;

private:
    void createContent();

    engine::ui::EditBox* codeBox_ = nullptr;
    engine::ui::Button* sendButton_ = nullptr;
};
