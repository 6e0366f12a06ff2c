/*
 * Draws the rounds as streaks of numbered circles and counts the sides on the way; customLayout
 * passes the counts on, so they are complete only after drawChartLogic has run.
 */
#include "minigames/taixiu/ColumnChart.h"

#include "Controller/NewTaiXiuController/NewTaiXiuController.h"

ColumnChart* ColumnChart::create(const engine::Size& size) {
    auto* chart = new ColumnChart();
    if (!chart->init(size)) {
        chart->release();
        return nullptr;
    }
    chart->autorelease();
    return chart;
}

void ColumnChart::drawChartLogic() {
    int column = -1;
    int row = -1;
    int previous = -1;
    for (TaiXiuChartObj* chart : NewTaiXiuController::getInstance()->getListChartObj()) {
        const int result = chart->getResult();
        // The first side differs from -1 and opens column 0. Seven equal results fill rows 0 to 5,
        // and the seventh starts the next column.
        if (result != previous) {
            column += 1;
            row = 0;
        } else if (++row > 5) {
            column += 1;
            row = 0;
        }
        if (result == 1) {
            drawWhiteCircleWithText(column, 5 - row, chart->getTotalScore());
            ++xiuCount;
        } else {
            drawBlackCircleWithText(column, 5 - row, chart->getTotalScore());
            ++taiCount;
        }
        previous = result;
    }
}
