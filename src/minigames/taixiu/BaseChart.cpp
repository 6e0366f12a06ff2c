/*
 * Builds a chart once, from the bottom up: init works out the cell size, draws the grid, lets the
 * subclass plot on it, then adds the backdrop and the subclass's labels. Circles and lines go into
 * gridLayer and are placed in its coordinates, while labels go onto the chart itself. The drawing
 * helpers need cell and gridLayer, so they can be used from drawChartLogic onwards but not
 * earlier.
 */
#include "minigames/taixiu/BaseChart.h"

#include <cstdio>

#include "engine/DrawNode.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kCircleFile = "TaiXiu/circle.png";
constexpr uint8_t kBackdropOpacity = 120;

}  // namespace

// The chart is returned autoreleased, so a caller has to add it to a parent or retain it to keep
// it.
BaseChart* BaseChart::create(const engine::Size& size) {
    auto* chart = new BaseChart();
    if (!chart->init(size)) {
        chart->release();
        return nullptr;
    }
    chart->autorelease();
    return chart;
}

bool BaseChart::init(const engine::Size& size) {
    if (!engine::ui::Layout::init()) return false;
    // Rounded down to whole units, and every later position is a multiple of it. A height of 250
    // over 6 rows gives 41, and with 21 columns the chart becomes 984 by 307.5: three columns and
    // one and a half rows more than the grid, as a margin. A subclass that wants other columns or
    // rows has to set them before this.
    cell = static_cast<int>(size.height / rows);
    setIgnoreAnchorPointForPosition(false);
    setContentSize(engine::Size(static_cast<float>(cell * (columns + 3)), cell * (rows + 1.5f)));

    gridLayer = engine::ui::Layout::create();
    gridLayer->setContentSize(size);
    gridLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    gridLayer->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(gridLayer, 2);
    drawLines();
    drawChartLogic();

    backdropLayer = engine::ui::Layout::create();
    backdropLayer->setContentSize(getContentSize());
    backdropLayer->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::Solid);
    backdropLayer->setBackGroundColor(engine::Color3B(0, 0, 0));
    backdropLayer->setBackGroundColorOpacity(kBackdropOpacity);
    // Added after the grid but with a lower order, so it is drawn behind the grid and the labels.
    addChild(backdropLayer, 1);
    customLayout();
    return true;
}

void BaseChart::drawLines() {
    const engine::Size grid = gridLayer->getContentSize();
    auto line = [this](const engine::Vec2& from, const engine::Vec2& to) {
        engine::DrawNode* node = engine::DrawNode::create();
        node->setLineWidth(2);
        node->drawLine(from, to, lineColour);
        gridLayer->addChild(node);
    };
    // Both loops include their upper bound, since 21 columns need 22 lines and 6 rows need 7.
    // lineColour is read here, so a change made after init does not recolour the lines.
    for (int i = 0; i <= columns; ++i) {
        line(engine::Vec2(static_cast<float>(cell * i), 0), engine::Vec2(static_cast<float>(cell * i), grid.height));
    }
    for (int j = 0; j <= rows; ++j) {
        line(engine::Vec2(0, static_cast<float>(cell * j)), engine::Vec2(grid.width, static_cast<float>(cell * j)));
    }
}

// Puts a circle into a cell, counting columns from the left and rows from the bottom, both from 0.
// It is one unit smaller than the cell: for a cell of 41 the diameter is 40, and column 2 has its
// centre at 20 + 1 + 82 = 103. The indices are not checked against the grid.
engine::Sprite* BaseChart::drawCircle(int column, int row, const engine::Color3B& colour) {
    const int diameter = cell - 1;
    engine::Sprite* circle = engine::Sprite::create(kCircleFile);
    const float width = circle->getContentSize().width;
    // The scale follows from the picture's width alone, so a picture 80 wide is drawn at 0.5 for a
    // diameter of 40. The test avoids a division by zero for an empty picture.
    if (width > 0) circle->setScale(diameter / width);
    circle->setPosition(engine::Vec2(static_cast<float>(diameter / 2 + 1 + cell * column),
                                     static_cast<float>(diameter / 2 + 1 + cell * row)));
    circle->setColor(colour);
    gridLayer->addChild(circle);
    return circle;
}

engine::Sprite* BaseChart::drawBlackCircle(int column, int row) {
    return drawCircle(column, row, engine::Color3B(0, 0, 0));
}
engine::Sprite* BaseChart::drawWhiteCircle(int column, int row) {
    return drawCircle(column, row, engine::Color3B(255, 255, 255));
}
engine::Sprite* BaseChart::drawRedCircle(int column, int row) {
    return drawCircle(column, row, engine::Color3B(255, 0, 0));
}
engine::Sprite* BaseChart::drawBlueCircle(int column, int row) {
    return drawCircle(column, row, engine::Color3B(0, 0, 255));
}
engine::Sprite* BaseChart::drawYellowCircle(int column, int row) {
    return drawCircle(column, row, engine::Color3B(255, 255, 0));
}

engine::Sprite* BaseChart::circleWithText(int column, int row, int number, const engine::Color3B& fill,
                                          const engine::Color3B& ink) {
    engine::Sprite* circle = drawCircle(column, row, fill);
    engine::ui::Text* label = engine::ui::Text::create(std::to_string(number), "Arial", 24);
    label->setColor(ink);
    // The centre is taken from the circle's unscaled size, because a child is placed in its
    // parent's own coordinates. The number shrinks with the circle: at scale 0.5 the size of 24
    // appears as 12.
    label->setPosition(engine::Vec2(circle->getContentSize().width / 2, circle->getContentSize().height / 2));
    circle->addChild(label);
    return circle;
}

engine::Sprite* BaseChart::drawBlackCircleWithText(int column, int row, int number) {
    return circleWithText(column, row, number, engine::Color3B(0, 0, 0), engine::Color3B(255, 255, 255));
}

engine::Sprite* BaseChart::drawWhiteCircleWithText(int column, int row, int number) {
    return circleWithText(column, row, number, engine::Color3B(255, 255, 255), engine::Color3B(0, 0, 0));
}

// The points are in the grid's coordinates, so the line moves with the grid. It is thicker than
// the grid's own lines, and among lines and circles the one added later covers the earlier.
engine::DrawNode* BaseChart::drawLineWithColor(const engine::Vec2& from, const engine::Vec2& to,
                                               const engine::Color4F& colour) {
    engine::DrawNode* node = engine::DrawNode::create();
    node->setLineWidth(3);
    node->drawLine(from, to, colour);
    gridLayer->addChild(node);
    return node;
}

engine::DrawNode* BaseChart::drawGreenLine(const engine::Vec2& from, const engine::Vec2& to) {
    return drawLineWithColor(from, to, engine::Color4F(0, 1, 0, 1));
}
engine::DrawNode* BaseChart::drawRedLine(const engine::Vec2& from, const engine::Vec2& to) {
    return drawLineWithColor(from, to, engine::Color4F(1, 0, 0, 1));
}
engine::DrawNode* BaseChart::drawBlueLine(const engine::Vec2& from, const engine::Vec2& to) {
    return drawLineWithColor(from, to, engine::Color4F(0, 0, 1, 1));
}
engine::DrawNode* BaseChart::drawYellowLine(const engine::Vec2& from, const engine::Vec2& to) {
    return drawLineWithColor(from, to, engine::Color4F(1, 1, 0, 1));
}
engine::DrawNode* BaseChart::drawWhiteLine(const engine::Vec2& from, const engine::Vec2& to) {
    return drawLineWithColor(from, to, engine::Color4F(1, 1, 1, 1));
}

// The position is in the chart's coordinates, so the label stays put when addSideCounts moves the
// grid.
void BaseChart::addNumberLabel(const std::string& text, float size, const engine::Vec2& position) {
    engine::ui::Text* label = engine::ui::Text::create(text, "Arial", size);
    label->setPosition(position);
    addChild(label, 2);
}

void BaseChart::addSideCounts(int tai, int xiu) {
    // Moves the grid down by half a cell to make room for the counts. With a cell of 41 and a grid
    // 246 high, the margins of 30.75 above and below become 50.75 and 10.75. Each call moves it
    // again, so a chart should call this once.
    gridLayer->setPosition(gridLayer->getPosition() - engine::Vec2(0, static_cast<float>(cell / 2)));
    char text[64];
    std::snprintf(text, sizeof(text), "Tài : %d", tai);
    engine::ui::Text* taiText = engine::ui::Text::create(text, "fonts/Roboto-Bold.ttf", 20);
    taiText->setPosition(engine::Vec2(getContentSize().width / 4,
                                      getContentSize().height - taiText->getContentSize().height / 2 - cell / 4));
    addChild(taiText, 2);
    std::snprintf(text, sizeof(text), "Xỉu : %d", xiu);
    engine::ui::Text* xiuText = engine::ui::Text::create(text, "fonts/Roboto-Bold.ttf", 20);
    // Takes the height of the first text, so both counts stand on one line, centred at a quarter
    // and three quarters of the width.
    xiuText->setPosition(engine::Vec2(getContentSize().width * 3 / 4, taiText->getPosition().y));
    addChild(xiuText, 2);
}
