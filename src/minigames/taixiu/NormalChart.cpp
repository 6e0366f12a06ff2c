/*
 * Lays the rounds out in list order and counts the sides as it draws: a result of 1 counts as xiu,
 * other values as tai.
 */
#include "minigames/taixiu/NormalChart.h"

#include "Controller/NewTaiXiuController/NewTaiXiuController.h"

NormalChart* NormalChart::create(const engine::Size& size) {
    auto* chart = new NormalChart();
    if (!chart->init(size)) {
        chart->release();
        return nullptr;
    }
    chart->autorelease();
    return chart;
}

void NormalChart::drawChartLogic() {
    int column = 0;
    int row = -1;
    for (TaiXiuChartObj* chart : NewTaiXiuController::getInstance()->getListChartObj()) {
        row += 1;
        // The seventh round goes to column 1, row 0, which is drawn at grid row 5.
        if (row > 5) {
            column += 1;
            row = 0;
        }
        if (chart->getResult() == 1) {
            drawWhiteCircle(column, 5 - row);
            ++xiuCount;
        } else {
            drawBlackCircle(column, 5 - row);
            ++taiCount;
        }
    }
}
