/*
 * Creates the plain event panel, autoreleased on success and released at once when init fails.
 */
#include "scenes/rewards/BaseEventFragment.h"

BaseEventFragment* BaseEventFragment::create(const engine::Size& size) {
    auto* panel = new BaseEventFragment();
    if (!panel->init(size, false)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}
