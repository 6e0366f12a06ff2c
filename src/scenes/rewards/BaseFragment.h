#pragma once

#include <functional>
#include <string>

#include "scenes/rewards/LoadingPanel.h"

// A content panel of the free-coin dialog. Its notify callback, set by the dialog, is what a
// panel's receive button calls.
class BaseFragment : public LoadingPanel {
public:
    using NotifyCallback = std::function<void()>;

    // A panel with the solid background; null when the layout fails to initialise.
    static BaseFragment* create(const engine::Size& size);

    void setNotifyCallBack(NotifyCallback callback) { notifyCallback_ = std::move(callback); }

    std::string getTypeName() const override { return "BaseFragment"; }

protected:
    BaseFragment() = default;

    void callNotify() const;

private:
    NotifyCallback notifyCallback_;
};
