#pragma once

#include "minigames/taixiu/BaseChart.h"

// One plain circle per round, column by column from the top, six to a column, with the side counts.
class NormalChart : public BaseChart {
public:
    static NormalChart* create(const engine::Size& size);

    void drawChartLogic() override;
    void customLayout() override { addSideCounts(taiCount, xiuCount); }

    int getTaiCount() const { return taiCount; }
    int getXiuCount() const { return xiuCount; }

    std::string getTypeName() const override { return "NormalChart"; }

private:
    NormalChart() = default;

    int taiCount = 0;
    int xiuCount = 0;
};
