/*
 * Creates the plain free-coin panel and gives subclasses a guarded way to call the dialog back.
 */
#include "scenes/rewards/BaseFragment.h"

BaseFragment* BaseFragment::create(const engine::Size& size) {
    auto* panel = new BaseFragment();
    if (!panel->init(size, false)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

void BaseFragment::callNotify() const {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (notifyCallback_) notifyCallback_();
}
