#include "minigames/taixiu/DialogChartTaiXiu.h"

#include "engine/Create.h"

DialogChartTaiXiu* DialogChartTaiXiu::create(std::string title) {
    auto* dialog = new DialogChartTaiXiu();
    if (!engine::finishCreate(dialog, dialog->init())) return nullptr;
    dialog->title_ = std::move(title);
    dialog->setVisible(false);
    return dialog;
}

void DialogChartTaiXiu::showDialog() { setVisible(true); }
