/*
 * Turns the fixed line table into line objects on the slot screen. createListLineObj() walks the
 * two label columns; for each number it makes a line with its label, finds the row centres on the
 * reels and draws a two-layer curve through them. The finished list is then sorted by number and
 * its curves hidden. The points are worked out once, so the reels must be in their final places on
 * the background beforehand.
 */
#include "minigames/slotmachine/SlotPayLines.h"

#include <algorithm>

#include "Utils/Utility.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "minigames/slotmachine/UIFruitColumn.h"

namespace {

const SlotMachineLineObj::Rows kRows[SlotPayLines::kLineCount] = {
    {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}, {1, 1, 2, 1, 1}, {1, 1, 0, 1, 1},
    {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {1, 2, 1, 0, 1}, {1, 0, 1, 2, 1}, {2, 2, 1, 2, 2},
    {0, 0, 1, 0, 0}, {2, 1, 1, 1, 2}, {0, 1, 1, 1, 0}, {2, 1, 0, 1, 2}, {0, 1, 2, 1, 0},
    {2, 2, 1, 0, 0}, {0, 0, 1, 2, 2}, {2, 1, 1, 1, 0}, {0, 1, 1, 1, 2}, {2, 1, 0, 0, 0},
    {0, 1, 2, 2, 2}, {2, 2, 2, 1, 0}, {0, 0, 0, 1, 2}, {1, 2, 1, 2, 1}, {1, 0, 1, 0, 1}};

const engine::Vec2 kLeftTop(85, 500);
const engine::Vec2 kRightTop(870, 500);
const engine::Color4F kOuterColour(engine::Color3B(86, 253, 238));
const engine::Color4F kInnerColour(engine::Color3B(250, 255, 254));
constexpr float kSplineTension = 5.0f;
constexpr unsigned kSplineSegments = 5;

}  // namespace

SlotMachineLineObj::Rows SlotPayLines::rowsOf(int number) {
    if (number < 1 || number > kLineCount) return {};
    return kRows[number - 1];
}

const std::vector<int>& SlotPayLines::leftColumn() {
    // Together with rightColumn() this must name every number from 1 to 25 once; the sorted list
    // can be indexed by number only because of that.
    static const std::vector<int> numbers = {20, 8, 2, 14, 17, 7, 1, 10, 23, 15, 9, 3, 21};
    return numbers;
}

const std::vector<int>& SlotPayLines::rightColumn() {
    static const std::vector<int> numbers = {18, 5, 12, 24, 6, 22, 16, 11, 19, 13, 4, 25};
    return numbers;
}

std::vector<engine::Vec2> SlotPayLines::getListPoints(const std::vector<UIFruitColumn*>& reels,
                                                      const SlotMachineLineObj::Rows& rows) {
    std::vector<engine::Vec2> points;
    for (size_t i = 0; i < reels.size() && i < rows.size(); ++i) {
        engine::Log::format("data[%zu] : %d", i, rows[i]);
        const engine::Rect box = reels[i]->getBoundingBox();
        // The centres of three equal rows: on a reel 300 high, row 0 lies at 50, row 1 at 150 and
        // row 2 at 250 above its lower edge. The box is in the parent's space, so the points fit
        // curves drawn on that same parent.
        const float fraction = rows[i] == 0 ? 1.0f / 6 : rows[i] == 1 ? 0.5f : 5.0f / 6;
        points.emplace_back(box.origin.x + box.size.width / 2, box.origin.y + box.size.height * fraction);
    }
    return points;
}

engine::RefVector<SlotMachineLineObj> SlotPayLines::createListLineObj(engine::Node* background,
                                                                      const std::vector<UIFruitColumn*>& reels) {
    engine::RefVector<SlotMachineLineObj> lines;
    addColumn(background, reels, leftColumn(), kLeftTop, lines);
    addColumn(background, reels, rightColumn(), kRightTop, lines);
    sortListLineObj(lines);
    for (SlotMachineLineObj* line : lines) line->hide();
    return lines;
}

// Each label of a column sits 7/6 of a label height below the one above it.
void SlotPayLines::addColumn(engine::Node* background, const std::vector<UIFruitColumn*>& reels,
                             const std::vector<int>& numbers, const engine::Vec2& top,
                             engine::RefVector<SlotMachineLineObj>& lines) {
    engine::Vec2 position = top;
    for (int number : numbers) {
        createALineObj(background, reels, number, position, lines);
        const engine::Label* label = lines.back()->getMyLabel();
        // With a label 24 high the next one goes 28 lower, from 500 to 472.
        position.y -= label->getContentSize().height * 7 / 6;
    }
}

void SlotPayLines::createALineObj(engine::Node* background, const std::vector<UIFruitColumn*>& reels, int number,
                                  const engine::Vec2& labelPosition, engine::RefVector<SlotMachineLineObj>& lines) {
    SlotMachineLineObj* line = SlotMachineLineObj::create(number, labelPosition, rowsOf(number));
    background->addChild(line->getMyLabel(), 100);
    Utility::setNodeScale(line->getMyLabel(), 1);
    const std::vector<engine::Vec2> points = getListPoints(reels, line->getIndexArray());

    engine::DrawNode* outer = engine::DrawNode::create();
    outer->setLineWidth(kOuterWidth);
    outer->drawCardinalSpline(points, kSplineTension, kSplineSegments, kOuterColour);
    background->addChild(outer, number + 10);
    engine::DrawNode* inner = engine::DrawNode::create();
    inner->setLineWidth(kInnerWidth);
    inner->drawCardinalSpline(points, kSplineTension, kSplineSegments, kInnerColour);
    // As a child of the outer curve, the inner one is shown and hidden with it, so only the outer
    // node is handed to the line. The widths 6 and 2 leave a rim of 2 on either side.
    outer->addChild(inner);

    line->addDrawNode(outer);
    lines.pushBack(line);
    // Drops the reference from create(); the list now holds its own.
    line->release();
}

void SlotPayLines::sortListLineObj(engine::RefVector<SlotMachineLineObj>& lines) {
    // These are bare pointers: `lines` keeps the objects alive until `ordered` has taken its
    // references, so it must not be replaced earlier.
    std::vector<SlotMachineLineObj*> sorted = lines.items();
    std::stable_sort(sorted.begin(), sorted.end(), [](const SlotMachineLineObj* a, const SlotMachineLineObj* b) {
        return a->getIndex() < b->getIndex();
    });
    engine::RefVector<SlotMachineLineObj> ordered;
    for (SlotMachineLineObj* line : sorted) ordered.pushBack(line);
    lines = ordered;
}
