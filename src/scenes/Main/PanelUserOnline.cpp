/*
 * Builds a plate with two counters and moves each number either at once or in a roll spread over
 * frames. A roll runs through the shared rollTo: it gives the RollingCount its target and
 * schedules a step callback, which advances the count, rewrites the text and unschedules itself
 * once nothing remains. The stored count, its rolling flag and its schedule key belong together,
 * and the two counters keep separate sets, so one can roll while the other rests. The text
 * pointers are null until init has run, so every update must come after it.
 */
#include "scenes/Main/PanelUserOnline.h"

#include "Utils/LanguageHelper.h"
#include "Utils/Utility.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/Main_scene_res.h"

using TexturePacker::Main_scene_res;

namespace {

constexpr const char* kUsersKey = "PanelUserOnline::update_TotalUserOnline";
constexpr const char* kRoomsKey = "PanelUserOnline::update_TotalRoom";
constexpr float kCountFontSize = 22.0f;

std::string countText(int64_t value) { return Utility::convertGold(value, true); }

}  // namespace

PanelUserOnline* PanelUserOnline::create(int users, int rooms) {
    auto* panel = new PanelUserOnline();
    return engine::finishCreate(panel, panel->init(users, rooms));
}

bool PanelUserOnline::init(int users, int rooms) {
    if (!Layout::init()) return false;
    // The counts start at the numbers the texts show, so the first roll starts from them and not
    // from 0.
    users_.setValue(users);
    rooms_.setValue(rooms);

    background_ = Main_scene_res::createBg_slSprite();
    // The panel takes the background's size before anything is placed, because the positions below
    // are computed from the content size.
    setContentSize(background_->getBoundingBox().size);
    background_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(background_);

    engine::Sprite* divider = Main_scene_res::createLine_slSprite();
    divider->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    background_->addChild(divider);

    usersText_ = addLine(Main_scene_res::icon_online_new.c_str(), users, true);
    roomsText_ = addLine(Main_scene_res::icon_sl_phong.c_str(), rooms, false);
    return true;
}

engine::ui::Text* PanelUserOnline::addLine(const char* iconFrame, int value, bool upper) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame);
    const engine::Size& iconSize = icon->getContentSize();
    // The icon's centre lies three quarters of its height from the plate's edge, which leaves a
    // gap of a quarter. On a plate 120 high, an icon 40 high sits at y = 90 in the upper line and
    // at y = 30 in the lower.
    const float y = upper ? background_->getContentSize().height - iconSize.height * 3 / 4 : iconSize.height * 3 / 4;
    icon->setPosition(iconSize.width * 3 / 4, y);
    background_->addChild(icon);

    engine::ui::Text* text =
        engine::ui::Text::create(countText(value), LanguageHelper::getInstance()->getFontBold(), kCountFontSize);
    LanguageHelper::getInstance()->convertUITextKhmer(text);
    // Anchored at its left edge, the number keeps its start and grows to the right as it gains
    // digits.
    text->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    text->setPosition(getContentSize().width * 2 / 5, y);
    background_->addChild(text);
    return text;
}

void PanelUserOnline::setText_TotalUserOnline(int users) { usersText_->setString(countText(users)); }

void PanelUserOnline::setText_TotalRoom(int rooms) { roomsText_->setString(countText(rooms)); }

void PanelUserOnline::updateTotalUserOnline_RoomWithNoEffect(int users, int rooms) {
    // A later roll starts from the stored counts, not from the numbers written here.
    setText_TotalRoom(rooms);
    setText_TotalUserOnline(users);
}

void PanelUserOnline::updateTotalUserOnline_RoomWithEffect(int users, int rooms) {
    updateTotalUserOnlineWithEffect(users);
    updateTotalRoomWithEffect(rooms);
}

void PanelUserOnline::updateTotalUserOnlineWithEffect(int users) {
    rollTo(users_, usersRolling_, users, kUsersKey, &PanelUserOnline::update_TotalUserOnline);
}

void PanelUserOnline::updateTotalRoomWithEffect(int rooms) {
    rollTo(rooms_, roomsRolling_, rooms, kRoomsKey, &PanelUserOnline::update_TotalRoom);
}

// A roll still running is completed first: on the way from 100 to 200, a new target of 300 makes
// the count jump to 200 and roll the last 100. With 0.15 s and frames of 0.016 s the step is 100 /
// 9.375, cut to 10, so nine frames add 10 each and the tenth adds the rest.
void PanelUserOnline::rollTo(RollingCount& count, bool& rolling, int target, const char* key,
                             void (PanelUserOnline::*step)(float)) {
    if (rolling) unschedule(key);
    count.rollTo(target);
    schedule([this, step](float dt) { (this->*step)(dt); }, key);
    rolling = true;
}

void PanelUserOnline::update_TotalUserOnline(float /*dt*/) {
    users_.advance();
    // Checked after the advance, so the frame that reaches the target also ends the schedule and
    // still writes the final text. A roll to the value already held ends the same way on its first
    // frame.
    if (!users_.isRolling() && usersRolling_) {
        unschedule(kUsersKey);
        usersRolling_ = false;
    }
    setText_TotalUserOnline(getTotalUserOnline());
}

void PanelUserOnline::update_TotalRoom(float /*dt*/) {
    rooms_.advance();
    if (!rooms_.isRolling() && roomsRolling_) {
        unschedule(kRoomsKey);
        roomsRolling_ = false;
    }
    setText_TotalRoom(getTotalRoom());
}
