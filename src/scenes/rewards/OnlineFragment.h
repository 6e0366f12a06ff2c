#pragma once

#include <string>

#include "engine/RefVector.h"
#include "scenes/rewards/BaseFragment.h"
#include "scenes/rewards/OnlineGameModel.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

// The online-reward panel: a note, a row of online-reward cells and a receive button that greys
// its caption and calls the notify callback. Nothing fills the cells or enables the button yet.
class OnlineFragment : public BaseFragment {
public:
    static constexpr int kOlderReceiveTag = 1;

    // Autoreleased; null when the layout fails to initialise.
    static OnlineFragment* create(const engine::Size& size);

    using BaseFragment::init;
    virtual bool init(const engine::Size& size);
    void showContentView(bool show) override;

    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Button* getReceiveButton() const { return receiveButton_; }

    std::string getTypeName() const override { return "OnlineFragment"; }

protected:
    OnlineFragment() = default;

private:
    void createButton();
    void createListGame();

    bool receiveEnabled_ = false;
    engine::ui::Button* receiveButton_ = nullptr;
    engine::RefVector<OnlineGameModel> games_;
};
