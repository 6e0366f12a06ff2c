#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "minigames/slotmachine/SlotMachineLineObj.h"

namespace engine {
class Node;
}  // namespace engine
class UIFruitColumn;

// The fixed table of the 25 pay lines and how the slot screen builds them on its background: the
// labels in two columns beside the reels, the polylines through the reel cells, hidden at first.
class SlotPayLines {
public:
    static constexpr int kLineCount = 25;
    static constexpr float kOuterWidth = 6.0f;
    static constexpr float kInnerWidth = 2.0f;

    SlotPayLines() = delete;

    // The rows line `number` (1 to 25) crosses on reels 1 to 5.
    static SlotMachineLineObj::Rows rowsOf(int number);
    // The label numbers of the left and right columns, top to bottom.
    static const std::vector<int>& leftColumn();
    static const std::vector<int>& rightColumn();

    // The five points of `rows` on the reels, in the background's space.
    static std::vector<engine::Vec2> getListPoints(const std::vector<UIFruitColumn*>& reels,
                                                   const SlotMachineLineObj::Rows& rows);
    // All 25 lines on `background`, sorted by number (element k is line k + 1), polylines hidden.
    static engine::RefVector<SlotMachineLineObj> createListLineObj(engine::Node* background,
                                                                   const std::vector<UIFruitColumn*>& reels);

private:
    static void createALineObj(engine::Node* background, const std::vector<UIFruitColumn*>& reels, int number,
                               const engine::Vec2& labelPosition, engine::RefVector<SlotMachineLineObj>& lines);
    static void addColumn(engine::Node* background, const std::vector<UIFruitColumn*>& reels,
                          const std::vector<int>& numbers, const engine::Vec2& top,
                          engine::RefVector<SlotMachineLineObj>& lines);
    static void sortListLineObj(engine::RefVector<SlotMachineLineObj>& lines);
};
