#pragma once

#include "minigames/taixiu/BaseChart.h"

// One numbered circle per round; a new column at every change of side and after six in a column,
// with the side counts.
class ColumnChart : public BaseChart {
public:
    static ColumnChart* create(const engine::Size& size);

    void drawChartLogic() override;
    void customLayout() override { addSideCounts(taiCount, xiuCount); }

    int getTaiCount() const { return taiCount; }
    int getXiuCount() const { return xiuCount; }

    std::string getTypeName() const override { return "ColumnChart"; }

private:
    ColumnChart() = default;

    int taiCount = 0;
    int xiuCount = 0;
};
