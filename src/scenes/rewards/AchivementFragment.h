#pragma once

#include <string>

#include "scenes/rewards/QuestFragment.h"

// The free-coin panel of the achievements: the quest layout.
class AchivementFragment : public QuestFragment {
public:
    // Autoreleased; null when the layout fails to initialise.
    static AchivementFragment* create(const engine::Size& size) { return createPanel<AchivementFragment>(size); }

    std::string getTypeName() const override { return "AchivementFragment"; }

private:
    friend class QuestFragment;
    AchivementFragment() = default;
};
