#pragma once

#include <string>

#include "scenes/rewards/QuestFragment.h"

// The free-coin panel of the new players' quests: the quest layout.
class NewUserFragment : public QuestFragment {
public:
    // Autoreleased; null when the layout fails to initialise.
    static NewUserFragment* create(const engine::Size& size) { return createPanel<NewUserFragment>(size); }

    std::string getTypeName() const override { return "NewUserFragment"; }

private:
    friend class QuestFragment;
    NewUserFragment() = default;
};
