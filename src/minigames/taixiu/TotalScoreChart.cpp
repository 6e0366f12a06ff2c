/*
 * Plots each round's dice total from the controller's chart list, left to right in list order, on
 * the grid inherited from BaseChart. Rounds are one cell apart, and the height is divided into 18
 * steps, one for each point of the total.
 */
#include "minigames/taixiu/TotalScoreChart.h"

#include "Controller/NewTaiXiuController/NewTaiXiuController.h"
#include "engine/Sprite.h"

TotalScoreChart* TotalScoreChart::create(const engine::Size& size) {
    auto* chart = new TotalScoreChart();
    if (!chart->init(size)) {
        chart->release();
        return nullptr;
    }
    chart->autorelease();
    return chart;
}

void TotalScoreChart::drawChartLogic() {
    engine::Vec2 previous;
    // Integer division drops the remainder: a height of 200 gives a step of 11, so a total of 18
    // lands at 198.
    const int step = static_cast<int>(gridLayer->getContentSize().height) / 18;
    int round = 0;
    for (TaiXiuChartObj* chart : NewTaiXiuController::getInstance()->getListChartObj()) {
        const int total = chart->getTotalScore();
        // The total comes from the wire: placed in floating point, where no value overflows.
        const engine::Vec2 point(static_cast<float>(cell * (round + 1)),
                                 static_cast<float>(step) * static_cast<float>(total));
        engine::Sprite* circle =
            chart->getResult() == 1 ? drawWhiteCircleWithText(0, 0, total) : drawBlackCircleWithText(0, 0, total);
        circle->setPosition(point);
        circle->setLocalZOrder(100);
        // previous starts at the origin, so no line leads into the first circle.
        if (previous.x != 0 && previous.y != 0) drawGreenLine(previous, point);
        previous = point;
        ++round;
    }
}

void TotalScoreChart::customLayout() {
    // Whole-number quarters: a cell of 42 gives 10, which puts the labels at x = 30.
    const int quarter = cell / 4;
    gridLayer->setPosition(gridLayer->getPosition() - engine::Vec2(0, static_cast<float>(quarter)));
    const float x = static_cast<float>(3 * quarter);
    const float height = gridLayer->getContentSize().height;
    addNumberLabel("3", 20, engine::Vec2(x, static_cast<float>(2 * quarter)));
    addNumberLabel("10+", 20, engine::Vec2(x, quarter + height / 2));
    addNumberLabel("18", 20, engine::Vec2(x, quarter + height));
}
