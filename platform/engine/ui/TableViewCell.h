#pragma once

#include <string>

#include "engine/Node.h"

namespace engine::ui {

// One row (or column) of a table view. The table places it by its bottom-left corner and
// remembers which index it shows; a cell that scrolled out of view is kept for reuse.
class TableViewCell : public Node {
public:
    static constexpr long INVALID_INDEX = -1;

    static TableViewCell* create();
    bool init() override;

    long getIdx() const { return idx_; }
    void setIdx(long idx) { idx_ = idx; }
    // Forgets the index (the table does this when it puts the cell aside).
    void reset() { idx_ = INVALID_INDEX; }

    std::string getTypeName() const override { return "TableViewCell"; }
    std::string describe() const override { return "idx=" + std::to_string(idx_); }

protected:
    TableViewCell() = default;

private:
    long idx_ = INVALID_INDEX;
};

}  // namespace engine::ui
