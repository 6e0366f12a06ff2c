#pragma once

#include <string>

#include "engine/RefVector.h"
#include "scenes/rewards/BaseFragment.h"
#include "scenes/rewards/DailyQuestModel.h"

namespace engine::ui {
class ListView;
}  // namespace engine::ui

// The quest layout the new-user, daily-quest and achievement panels share: column titles, a note,
// the list of quests and a receive button that calls the notify callback. Nothing fills the quests
// or enables the button yet, so the panel shows its fixed texts and an inactive button.
class QuestFragment : public BaseFragment {
public:
    static constexpr int kTagReceive = 1;

    using BaseFragment::init;
    virtual bool init(const engine::Size& size);
    void showContentView(bool show) override;

    void onTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::ListView* getQuestList() const { return questList_; }

    std::string getTypeName() const override { return "QuestFragment"; }

protected:
    QuestFragment() = default;

    template <class Panel>
    static Panel* createPanel(const engine::Size& size) {
        auto* panel = new Panel();
        if (!panel->init(size)) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        return panel;
    }

private:
    void createTitle();
    void createListDailyQuest();

    engine::ui::ListView* questList_ = nullptr;
    float listHeight_ = 0.0f;
    bool receiveEnabled_ = false;
    engine::RefVector<DailyQuestModel> quests_;
};
