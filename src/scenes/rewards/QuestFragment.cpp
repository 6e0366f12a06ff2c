/*
 * Fills the quest panel whenever it is shown: headings, separator and note first, then the
 * scrolling list and the receive button. The title step must run before the list step, because it
 * works out listHeight_, which sizes both the list and its rows. A tap on the button ends in the
 * notify callback.
 */
#include "scenes/rewards/QuestFragment.h"

#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "scenes/rewards/FreeCoinPanelParts.h"
#include "scenes/rewards/UIDailyQuestCell.h"
#include "ui/DialogFrameSupport.h"

namespace {
using Parts = FreeCoinPanelParts;

constexpr float kFirstColumnX = 30.0f;
constexpr float kListBottom = 100.0f;
constexpr float kListRoom = 60.0f;
constexpr float kRowMargin = 15.0f;
// Divides the list height into rows: a list 300 high gives rows 100 high.
constexpr int kRowsShown = 3;
constexpr int kListDepth = 100;
constexpr const char* kNote = "Nhiệm vụ mỗi ngày : hoàn thành nhiệm vụ mỗi ngày để nhận Mcoin miển phí!";
}  // namespace

bool QuestFragment::init(const engine::Size& size) { return BaseFragment::init(size, false); }

// Hiding stops after the base call; only showing builds anything.
void QuestFragment::showContentView(bool show) {
    BaseFragment::showContentView(show);
    if (!show) return;
    // Forgets the list of an earlier show, so getQuestList answers null until createListDailyQuest
    // sets the new one.
    questList_ = nullptr;
    createTitle();
    createListDailyQuest();
}

void QuestFragment::createTitle() {
    engine::ui::Layout* content = getContent();
    const engine::Size size = content->getContentSize();
    engine::ui::Text* quest = Parts::text("NHIỆM VỤ", Parts::kBoldFont, Parts::kTitleSize);
    const float titleHeight = quest->getContentSize().height;
    // The first heading's height sets the line for all three. With content 400 high and a heading
    // 20 high, the headings are centred at 380 and the separator at 360.
    const float y = size.height - titleHeight;
    const struct {
        engine::ui::Text* title;
        float x;
    } columns[] = {{quest, kFirstColumnX},
                   {Parts::text("THƯỞNG", Parts::kBoldFont, Parts::kTitleSize), size.width / 2.0f},
                   {Parts::text("TRẠNG THÁI", Parts::kBoldFont, Parts::kTitleSize), size.width * 3.0f / 4.0f}};
    for (const auto& column : columns) {
        column.title->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        column.title->setPosition(engine::Vec2(column.x, y));
        content->addChild(column.title);
    }

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("dialog_seperateline.png");
    const float lineWidth = line->getContentSize().width;
    // Stretches the separator across the content; the test avoids dividing by a zero width.
    if (lineWidth > 0.0f) line->setScaleX(size.width / lineWidth);
    line->setPosition(engine::Vec2(size.width / 2.0f, y - titleHeight));
    content->addChild(line);

    engine::ui::Text* note = Parts::addNote(content, kNote);
    // Content 500 high, a heading of 20 and a note of 30 leave 500 - 2 * 50 - 60 = 340 for the
    // list.
    listHeight_ = size.height - 2.0f * (titleHeight + note->getContentSize().height) - kListRoom;
}

void QuestFragment::createListDailyQuest() {
    engine::ui::Layout* content = getContent();
    questList_ = engine::ui::ListView::create();
    questList_->setDirection(engine::ui::ScrollView::Direction::Vertical);
    questList_->setTouchEnabled(true);
    questList_->setBounceEnabled(true);
    questList_->setContentSize(engine::Size(content->getContentSize().width, listHeight_));
    questList_->setPosition(engine::Vec2(0.0f, kListBottom));
    content->addChild(questList_, kListDepth);
    const float width = questList_->getContentSize().width;
    for (DailyQuestModel* quest : quests_) {
        // A null quest makes create return null, and that row is left out.
        if (UIDailyQuestCell* row = UIDailyQuestCell::create(width, listHeight_ / kRowsShown, kRowMargin, quest)) {
            questList_->pushBackCustomItem(row);
        }
    }

    // The button hangs on the fragment rather than on the content, so the one from an earlier show
    // is removed by tag before another is added.
    removeChildByTag(kTagReceive, true);
    engine::ui::Button* receive = Parts::receiveButton(
        this, [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onTouchEvent(sender, type); },
        receiveEnabled_);
    addChild(receive, 0, kTagReceive);
}

void QuestFragment::onTouchEvent(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    // Other touch phases are ignored, so one completed press gives one sound and one notification.
    if (type != engine::ui::Widget::TouchEventType::Ended) return;
    DialogFrameSupport::playTapSound();
    callNotify();
}
