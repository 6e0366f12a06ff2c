#pragma once

#include <string>

#include "scenes/rewards/LoadingPanel.h"

// A content panel of the events screen.
class BaseEventFragment : public LoadingPanel {
public:
    // A panel with the solid background; null when the layout fails to initialise.
    static BaseEventFragment* create(const engine::Size& size);

    std::string getTypeName() const override { return "BaseEventFragment"; }

protected:
    BaseEventFragment() = default;
};
