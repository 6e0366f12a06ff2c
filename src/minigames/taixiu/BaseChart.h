#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/ui/Layout.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine

// A chart of the latest Tài Xỉu rounds on a grid of square cells over a dark backdrop. A subclass
// plots the controller's chart list (oldest round first) in drawChartLogic and adds its labels in
// customLayout; both run once, while the chart is built.
class BaseChart : public engine::ui::Layout {
public:
    static constexpr int kColumns = 21;
    static constexpr int kRows = 6;

    // Nothing uses it; the dialog makes the four subclasses.
    static BaseChart* create(const engine::Size& size);

    using engine::ui::Layout::init;
    virtual bool init(const engine::Size& size);
    virtual void drawChartLogic() {}
    virtual void customLayout() {}

    void drawLines();
    engine::Sprite* drawCircle(int column, int row, const engine::Color3B& colour);
    engine::Sprite* drawBlackCircle(int column, int row);
    engine::Sprite* drawWhiteCircle(int column, int row);
    engine::Sprite* drawRedCircle(int column, int row);
    engine::Sprite* drawBlueCircle(int column, int row);
    engine::Sprite* drawYellowCircle(int column, int row);
    engine::Sprite* drawBlackCircleWithText(int column, int row, int number);
    engine::Sprite* drawWhiteCircleWithText(int column, int row, int number);
    engine::DrawNode* drawLineWithColor(const engine::Vec2& from, const engine::Vec2& to,
                                        const engine::Color4F& colour);
    engine::DrawNode* drawGreenLine(const engine::Vec2& from, const engine::Vec2& to);
    engine::DrawNode* drawRedLine(const engine::Vec2& from, const engine::Vec2& to);
    engine::DrawNode* drawBlueLine(const engine::Vec2& from, const engine::Vec2& to);
    engine::DrawNode* drawYellowLine(const engine::Vec2& from, const engine::Vec2& to);
    engine::DrawNode* drawWhiteLine(const engine::Vec2& from, const engine::Vec2& to);
    static bool isXiuValue(int sum) { return sum < 11; }

    engine::ui::Layout* getGridLayer() const { return gridLayer; }
    int getCell() const { return cell; }

    std::string getTypeName() const override { return "BaseChart"; }

protected:
    BaseChart() = default;

    // Adds a "%d" label in "Arial" to the chart.
    void addNumberLabel(const std::string& text, float size, const engine::Vec2& position);
    // The Tài and Xỉu counts of the circle charts, above the grid.
    void addSideCounts(int tai, int xiu);

    engine::ui::Layout* gridLayer = nullptr;
    engine::ui::Layout* backdropLayer = nullptr;
    engine::Color4F lineColour{1.0f, 1.0f, 1.0f, 1.0f};
    int columns = kColumns;
    int rows = kRows;
    int cell = 0;

private:
    engine::Sprite* circleWithText(int column, int row, int number, const engine::Color3B& fill,
                                   const engine::Color3B& ink);
};
