#pragma once

#include <string>
#include <utility>

#include "engine/Layer.h"

// Placeholder of the Tài Xỉu chart dialog: it keeps its title and becomes visible when shown; the
// charts come with the Tài Xỉu work.
class DialogChartTaiXiu : public engine::Layer {
public:
    // Autoreleased; null when the layer cannot be initialised.
    static DialogChartTaiXiu* create(std::string title);

    virtual void showDialog();
    const std::string& getTitle() const { return title_; }

private:
    DialogChartTaiXiu() = default;

    std::string title_;
};
