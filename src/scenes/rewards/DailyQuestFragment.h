#pragma once

#include <string>

#include "scenes/rewards/QuestFragment.h"

// The free-coin panel of the daily quests (and of any tab kind without a panel of its own): the quest layout.
class DailyQuestFragment : public QuestFragment {
public:
    // Autoreleased; null when the layout fails to initialise.
    static DailyQuestFragment* create(const engine::Size& size) { return createPanel<DailyQuestFragment>(size); }

    std::string getTypeName() const override { return "DailyQuestFragment"; }

private:
    friend class QuestFragment;
    DailyQuestFragment() = default;
};
