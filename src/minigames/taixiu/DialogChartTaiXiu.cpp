#include "minigames/taixiu/DialogChartTaiXiu.h"

DialogChartTaiXiu* DialogChartTaiXiu::create(std::string title) {
    auto* dialog = new DialogChartTaiXiu();
    if (!dialog->init()) {
        dialog->release();
        return nullptr;
    }
    dialog->title_ = std::move(title);
    dialog->setVisible(false);
    dialog->autorelease();
    return dialog;
}

void DialogChartTaiXiu::showDialog() { setVisible(true); }
