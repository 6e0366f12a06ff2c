#pragma once

#include <string>

#include "engine/ui/Layout.h"

class DailyQuestModel;

// A quest row: the task, its reward and its state (a caption, or the claimed mark). The model is
// not owned and outlives the row. Positioned by its lower left corner.
class UIDailyQuestCell : public engine::ui::Layout {
public:
    static constexpr int kTagStatus = 1;
    static constexpr const char* kClaimedFrame = "freemcoin_icon_claimed.png";

    // Autoreleased; null when the layout fails to initialise.
    static UIDailyQuestCell* create(float width, float height, float margin, DailyQuestModel* model);

    using engine::ui::Layout::init;
    virtual bool init(float width, float height, float margin, DailyQuestModel* model);

    // The model takes the status and the status element is built again.
    void updateStatus(int status);

    std::string getTypeName() const override { return "UIDailyQuestCell"; }

protected:
    UIDailyQuestCell() = default;

private:
    void createStatus();

    DailyQuestModel* model_ = nullptr;
};
