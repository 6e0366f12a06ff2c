/*
 * Lays out a quest row with the task in the left half, then the reward and a status element. init
 * builds the whole row once, and updateStatus changes the model and replaces the status element
 * alone. Both go through createStatus, which picks a caption or the claimed picture from the
 * model's status.
 */
#include "scenes/rewards/UIDailyQuestCell.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scenes/rewards/DailyQuestModel.h"
#include "scenes/rewards/FreeCoinRowParts.h"

namespace {
constexpr float kTextSize = 18.0f;
constexpr int kStatusDepth = 100;
}  // namespace

UIDailyQuestCell* UIDailyQuestCell::create(float width, float height, float margin, DailyQuestModel* model) {
    auto* row = new UIDailyQuestCell();
    if (!row->init(width, height, margin, model)) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool UIDailyQuestCell::init(float width, float height, float margin, DailyQuestModel* model) {
    // Refuses a null model before its title and reward are read; create then releases the row and
    // returns null.
    if (!engine::ui::Layout::init() || model == nullptr) return false;
    model_ = model;
    setContentSize(engine::Size(width, height));

    // The text box starts at the margin and ends at the row's middle: width 600 and margin 15 give
    // a box 285 wide, from 15 to 300.
    engine::Label* title = engine::Label::createWithTTF(model->getTitle(), FreeCoinRowParts::kBoldFont, kTextSize,
                                                        engine::Size(width / 2.0f - margin, height),
                                                        engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    title->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    title->setPosition(engine::Vec2(margin, height / 2.0f));
    addChild(title);

    FreeCoinRowParts::addReward(this, model->getReward());
    createStatus();
    return true;
}

void UIDailyQuestCell::createStatus() {
    // Removed before the status is looked at, so a status without a case leaves the place empty
    // instead of showing the old element.
    removeChildByTag(kTagStatus, true);
    engine::Node* status = nullptr;
    switch (model_->getStatus()) {
        case kQuest_Unfinished:
        case kQuest_Finished:
            status = engine::Label::createWithTTF(model_->getTitleStatus(), FreeCoinRowParts::kBoldFont, kTextSize);
            break;
        case kQuest_Claimed:
            status = engine::Sprite::createWithSpriteFrameName(kClaimedFrame);
            break;
        default:
            return;
    }
    status->setPosition(FreeCoinRowParts::statusPosition(getContentSize()));
    addChild(status, kStatusDepth, kTagStatus);
}

void UIDailyQuestCell::updateStatus(int status) {
    // Stored first, since createStatus reads the status back from the model.
    model_->setStatus(static_cast<TypeStatusDailyQuest>(status));
    createStatus();
}
