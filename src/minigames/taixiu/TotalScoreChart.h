#pragma once

#include "minigames/taixiu/BaseChart.h"

// The sum of the dice of every round as a green line through numbered circles: white for Xỉu,
// black for Tài.
class TotalScoreChart : public BaseChart {
public:
    static TotalScoreChart* create(const engine::Size& size);

    void drawChartLogic() override;
    void customLayout() override;

    std::string getTypeName() const override { return "TotalScoreChart"; }

private:
    TotalScoreChart() = default;
};
