/*
 * Lets the player pick a display language from a short list of rows that slides open from a
 * settings row, downwards or upwards. init() reads the saved language, fills the entries and has
 * buildList() turn them into rows inside a clipping node; show() and dismiss() then only move,
 * hide or reveal that same list. Each row's tag is its language code, which links a tapped row,
 * the saved setting and the marked row. Choosing a row saves its code, runs the reload callback
 * and closes the list.
 */
#include "scenes/Main/PanelMultipleLanguage.h"

#include <vector>

#include "Utils/LanguageHelper.h"
#include "data.pb.h"
#include "engine/ClippingNode.h"
#include "engine/Create.h"
#include "engine/DrawNode.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeTo.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/Settings.h"
#include "engine/Spawn.h"
#include "engine/Touch.h"
#include "scenes/Main/ItemLanguageObj.h"
#include "scenes/Main/UIItemLanguage.h"
#include "ui/DialogFrameSupport.h"

namespace {

constexpr uint8_t kShownOpacity = 150;

}  // namespace

PanelMultipleLanguage* PanelMultipleLanguage::create(float rowWidth, float rowHeight, bool opensDownwards) {
    auto* picker = new PanelMultipleLanguage();
    return engine::finishCreate(picker, picker->init(rowWidth, rowHeight, opensDownwards));
}

bool PanelMultipleLanguage::init(float rowWidth, float rowHeight, bool opensDownwards) {
    if (!Layout::init()) return false;
    rowWidth_ = rowWidth;
    rowHeight_ = rowHeight;
    opensDownwards_ = opensDownwards;
    // English applies until a choice has been stored.
    currentLanguage_ = engine::Settings::getInstance()->getInteger(LanguageHelper::kLanguageIndexKey, ENG);
    items_.pushBack(ItemLanguageObj::create("Khmer", CAM, true));
    items_.pushBack(ItemLanguageObj::create("English", ENG, true));
    items_.pushBack(ItemLanguageObj::create("Tiếng Việt", VN, true));
    buildList();

    touchListener_ = DialogFrameSupport::createSwallowingListener(
        this, [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); });
    return true;
}

void PanelMultipleLanguage::buildList() {
    std::vector<ItemLanguageObj*> shown;
    for (ItemLanguageObj* item : items_) {
        if (item->getIsShow()) shown.push_back(item);
    }
    const int count = static_cast<int>(shown.size());
    // The height follows the shown entries only: three rows of 50 give 150, which is also the
    // distance show() slides the list.
    const float listHeight = static_cast<float>(count) * rowHeight_;
    setContentSize(engine::Size(rowWidth_, listHeight));
    listLayer_ = engine::LayerColor::create(engine::Color4B::BLACK, rowWidth_, listHeight);

    // Khmer, the first entry, is always the row nearest to the settings row.
    for (int i = 0; i < count; ++i) {
        ItemLanguageObj* item = shown[static_cast<size_t>(i)];
        UIItemLanguage* row =
            UIItemLanguage::create(i, item->getLanguageName(), rowWidth_, rowHeight_, item->isFocus());
        row->setTag(item->getMyLanguage());
        row->addTouchEventListener(
            [this](engine::Ref* sender, TouchEventType type) { onTouchItemLanguage(sender, type); });
        // Slot 0 is at the bottom because y grows upwards. With three rows opening downwards, i =
        // 0 gets slot 2, the top; opening upwards it gets slot 0.
        const int slot = opensDownwards_ ? count - i - 1 : i;
        row->setPosition(0.0f, static_cast<float>(slot) * rowHeight_);
        listLayer_->addChild(row);
    }

    // The stencil covers the list's resting place and stays still while the layer moves, so rows
    // appear only as they slide into it.
    engine::DrawNode* stencil = engine::DrawNode::create();
    const engine::Color4F white(1.0f, 1.0f, 1.0f, 0.5f);
    stencil->drawPolygon({engine::Vec2(0, 0), engine::Vec2(rowWidth_, 0), engine::Vec2(rowWidth_, listHeight),
                          engine::Vec2(0, listHeight)},
                         white, 0.0f, engine::Color4F::WHITE);
    engine::ClippingNode* clipping = engine::ClippingNode::create(stencil);
    clipping->addChild(listLayer_, -1);
    clipping->setPosition(0.0f, 0.0f);
    // Removing the old clipping node first lets a rebuild replace the list instead of stacking a
    // second one.
    removeChildByTag(kTagClipping);
    addChild(clipping, 101, kTagClipping);
}

// Null when no row carries that code, so callers must check.
UIItemLanguage* PanelMultipleLanguage::rowOfLanguage(int language) const {
    return dynamic_cast<UIItemLanguage*>(listLayer_->getChildByTag(language));
}

void PanelMultipleLanguage::show() {
    const float distance = getContentSize().height;
    const float d = opensDownwards_ ? distance : -distance;
    listLayer_->setVisible(true);
    listLayer_->setOpacity(0);
    // Starts one full list height away, outside the stencil, and the MoveBy of -d brings it back
    // to exactly where it was.
    listLayer_->setPositionY(listLayer_->getPositionY() + d);
    listLayer_->runAction(engine::Spawn::create(engine::FadeTo::create(kShowSeconds, kShownOpacity),
                                                engine::MoveBy::create(kShowSeconds, engine::Vec2(0.0f, -d))));
    touchListener_->setEnabled(true);
}

void PanelMultipleLanguage::dismiss() {
    listLayer_->setVisible(false);
    touchListener_->setEnabled(false);
}

void PanelMultipleLanguage::onTouchItemLanguage(engine::Ref* sender, TouchEventType type) {
    auto* row = dynamic_cast<UIItemLanguage*>(sender);
    if (row == nullptr) return;
    // Only a touch that ends on the row chooses: a finger that slides away changes nothing.
    if (type != TouchEventType::Ended) return;
    // Unmarking comes first, so tapping the current language again leaves its row marked.
    if (UIItemLanguage* marked = rowOfLanguage(currentLanguage_)) marked->setFocus(false);
    row->setFocus(true);
    currentLanguage_ = row->getTag();
    // Stored before the callback, so that a reload reading the setting finds the new language. The
    // callback must leave this panel alive, as dismiss() still uses its members.
    engine::Settings::getInstance()->setInteger(LanguageHelper::kLanguageIndexKey, currentLanguage_);
    if (onReload_) onReload_();
    dismiss();
}

bool PanelMultipleLanguage::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (DialogFrameSupport::touchFallsOn(this, touch)) {
        engine::Log::write("PanelMultipleLanguage::onTouchBegan , touch panel multiple language");
    } else {
        dismiss();
    }
    // The touch is claimed in both cases, including the one that closes the list.
    return true;
}
