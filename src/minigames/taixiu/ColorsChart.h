#pragma once

#include "minigames/taixiu/BaseChart.h"

namespace engine::ui {
class Text;
}

// The three dice of every round as three lines (die 1 red, die 2 yellow, die 3 blue); a tap on a
// legend hides or shows its die's line.
class ColorsChart : public BaseChart {
public:
    static ColorsChart* create(const engine::Size& size);

    void drawChartLogic() override;
    void customLayout() override;

    engine::ui::Layout* getDieLayer(int die) const { return dieLayers[die]; }

    std::string getTypeName() const override { return "ColorsChart"; }

private:
    ColorsChart() = default;

    void plotDie(int die);
    engine::ui::Text* legend(const std::string& name, const engine::Color3B& colour, int die);

    engine::ui::Layout* dieLayers[3] = {};
};
